// Image files in and out.
#pragma once

#include <memory>

#include "platform/device.h"
#include "platform/geometry.h"
#include "platform/images.h"

namespace mirvo::ImageUtilities {

struct TextureSprite {
  std::shared_ptr<const Texture> texture;
  Rect rect;
  Vec2 pivot;
  float pixelsPerUnit;
};

// Where the camera keeps its pictures; on other platforms, our data folder.
std::filesystem::path GetAndroidDCIMPath(const Device& device);
// None for a missing file, and, with an error in the log, for one that holds no image.
std::shared_ptr<Texture> GetTextureAtPath(const ImageCodec& codec,
                                          const std::filesystem::path& path);
// A failed write is only logged.
void SaveTextureToPath(const ImageCodec& codec, const Texture& texture,
                       const std::filesystem::path& path);
std::optional<TextureSprite> SpriteFromTexture(std::shared_ptr<const Texture> texture);

}  // namespace mirvo::ImageUtilities
