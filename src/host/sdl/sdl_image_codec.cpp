/*
 * Converts between encoded images and the program's own ARGB textures, with SDL surfaces as the
 * step between. Failures differ by direction: decoding answers with nothing, drawing an SVG logs
 * and returns null, and encoding throws.
 */
#include "host/sdl/sdl_image_codec.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"

namespace mirvo {

using Stream = Owned<SDL_RWops, SDL_RWclose>;

Texture ToTexture(SDL_Surface& surface) {
  const SurfacePtr argb = AsArgb(surface);
  const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
  // The end pointer is width times height pixels on, which holds because ARGB rows have no
  // padding.
  return {argb->w, argb->h, {pixels, pixels + argb->w * argb->h}};
}

SurfacePtr LoadSvg(const std::filesystem::path& path, int width, int height) {
  const Stream file(SDL_RWFromFile(path.c_str(), "rb"));
  SurfacePtr surface(file ? IMG_LoadSizedSVG_RW(file.get(), width, height) : nullptr);
  if (!surface) Log::Error("Cannot draw {0}: {1}", path.string(), SDL_GetError());
  return surface;
}

std::optional<Texture> SdlImageCodec::Decode(const std::string& bytes) const {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  // Both checks put the stream back where it was, so the load below starts at the first byte.
  // Other formats stop here, even if SDL_image could read them.
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // `SDL_FALSE` leaves closing to `stream`, which would otherwise close it a second time.
  const SurfacePtr surface(IMG_Load_RW(stream.get(), SDL_FALSE));
  return surface ? std::optional(ToTexture(*surface)) : std::nullopt;
}

std::string SdlImageCodec::EncodePng(const Texture& texture) const {
  // Must come before the copy, which trusts the pixel count to fit the surface. The product is
  // taken in 64 bits, so large sides do not overflow.
  if (std::ssize(texture.argb) != std::int64_t{texture.width} * texture.height) {
    throw std::invalid_argument("the texture's pixels do not match its size");
  }
  const SurfacePtr surface = NewSurface(texture.width, texture.height);
  std::ranges::copy(texture.argb, static_cast<std::uint32_t*>(surface->pixels));

  // Room for pixels that do not compress at all, and the format's own overhead.
  std::string bytes(texture.argb.size() * 6 + 4096, '\0');
  const Stream stream(
      Checked(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), "encode"));
  if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + IMG_GetError());
  }
  // The stream's position after writing is the length of the PNG, so the unused room is cut off.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace mirvo
