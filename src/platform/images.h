// Pixel images and their file formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirvo {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // row by row from the top
  bool operator==(const Texture&) const = default;
};

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // None unless the bytes are a PNG or JPEG image.
  virtual std::optional<Texture> Decode(const std::string& bytes) const = 0;
  // Throws if the texture cannot be encoded.
  virtual std::string EncodePng(const Texture& texture) const = 0;
};

}  // namespace mirvo
