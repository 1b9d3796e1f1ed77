/*
 * Loads image files as shared textures, saves textures as PNG and wraps a texture as a sprite. The
 * codec and the device come from the caller, so nothing is kept between calls.
 */
#include "_Qz_/Utilities/image_utilities.h"

#include "platform/files.h"
#include "platform/log.h"

namespace mirvo::ImageUtilities {

std::filesystem::path GetAndroidDCIMPath(const Device& device) {
  return device.Platform() == PlatformKind::Android ? device.CameraPicturesDirectory()
                                                    : device.DataDirectory();
}

std::shared_ptr<Texture> GetTextureAtPath(const ImageCodec& codec,
                                          const std::filesystem::path& path) {
  // A directory also ends here, silently, and never reaches the decoder.
  if (!std::filesystem::is_regular_file(path)) return nullptr;
  if (auto texture = codec.Decode(ReadFile(path))) {
    return std::make_shared<Texture>(std::move(*texture));
  }
  Log::Error("{0} is not a PNG or JPEG image.", path.string());
  return nullptr;
}

void SaveTextureToPath(const ImageCodec& codec, const Texture& texture,
                       const std::filesystem::path& path) {
  // Encoding stays outside the `try`, so the handler covers only the write.
  const std::string bytes = codec.EncodePng(texture);
  try {
    WriteFile(path, bytes);
    Log::Info("Image saved successfully!");
  } catch (const std::runtime_error& error) {
    Log::Error("Error saving image: {0}", error.what());
  }
}

std::optional<TextureSprite> SpriteFromTexture(std::shared_ptr<const Texture> texture) {
  if (!texture) return std::nullopt;
  // The size is read before the pointer is moved into the sprite, since a moved-from pointer is
  // null. At 100 pixels per unit, a width of 200 spans 2 units.
  const Rect whole{{0, 0}, {texture->width, texture->height}};
  return TextureSprite{std::move(texture), whole, {0.5f, 0.5f}, 100};
}

}  // namespace mirvo::ImageUtilities
