// PNG and JPEG through SDL_image.
#pragma once

#include <filesystem>

#include "host/sdl/sdl_handles.h"
#include "platform/images.h"

namespace mirvo {

class SdlImageCodec final : public ImageCodec {
 public:
  std::optional<Texture> Decode(const std::string& bytes) const override;
  std::string EncodePng(const Texture& texture) const override;
};

Texture ToTexture(SDL_Surface& surface);
// As large as fits in that size. None, with an error in the log, if it cannot be drawn.
SurfacePtr LoadSvg(const std::filesystem::path& path, int width, int height);

}  // namespace mirvo
