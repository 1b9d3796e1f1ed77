/*
 * Makes textures on request and hands the same one out again for the same kind, sizes, name and
 * colour. `Art`, `Text` and `Disc` each give `Get` a key and a function that makes a surface;
 * `Get` calls the function for a new key, tints the result and uploads it. The returned references
 * stay valid while other entries are added, until `DropUnused` or `Clear` removes theirs.
 */
#include "host/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "host/sdl/sdl_image_codec.h"

namespace mirvo {
namespace {

std::span<Uint32> Pixels(SDL_Surface& argb) {
  return {static_cast<Uint32*>(argb.pixels), static_cast<std::size_t>(argb.w * argb.h)};
}

// Done once here, since a software renderer copies untinted textures several times faster.
void Tint(SDL_Surface& argb, SDL_Color color) {
  for (Uint32& pixel : Pixels(argb)) {
    const auto channel = [pixel](int shift, Uint32 by) {
      // Scales one channel by the tint and shifts it back into place: 128 tinted by 100 becomes
      // 50. Alpha is left as it was.
      return (pixel >> shift & 0xFF) * by / 255 << shift;
    };
    pixel = (pixel & 0xFF000000) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
  }
}

SurfacePtr MakeDisc(int radius, int outline) {
  SurfacePtr surface = NewSurface(2 * radius, 2 * radius);
  auto pixel = Pixels(*surface).begin();
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      // How far the pixel's centre lies inside the edge, plus a half, so that cover fades from 1
      // to 0 across one pixel. With a radius of 8, the pixel at x 7, y 3 has its centre 8.28 from
      // the middle and gets a cover of 0.22.
      const float depth = radius - std::hypot(x + 0.5f, y + 0.5f) + 0.5f;
      float cover = std::clamp(depth, 0.f, 1.f);
      // Taking away a disc that is smaller by the outline leaves a ring, smooth on both sides.
      if (outline > 0) cover -= std::clamp(depth - outline, 0.f, 1.f);
      *pixel++ = static_cast<Uint32>(cover * 255) << 24 | 0xFFFFFF;
    }
  }
  return surface;
}

}  // namespace

SDL_Color ToSdl(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

const TextureCache::Entry& TextureCache::Art(const std::string& name, Vec2 size, Color color) {
  const int width = std::max(1, Whole(size.x));
  const int height = std::max(1, Whole(size.y));
  return Get(Kind::Art, width, height, name, color,
             [&] { return LoadSvg(artFolder / (name + ".svg"), width, height); });
}

const TextureCache::Entry& TextureCache::Text(const std::string& text, Weight weight, float pixels,
                                              Color color) {
  // Sizes are told apart in quarters of a pixel: 16 and 16.1 both give 64 and share a texture,
  // while 16.2 gives 65.
  return Get(Kind::Text, static_cast<int>(weight), Whole(pixels * 4), text, color,
             [&] { return fonts.Render(text, weight, pixels); });
}

const TextureCache::Entry& TextureCache::Disc(int radius, int outline, Color color) {
  return Get(Kind::Disc, radius, outline, {}, color, [&] { return MakeDisc(radius, outline); });
}

void TextureCache::DropUnused() {
  for (auto item = entries.begin(); item != entries.end();) {
    // Reading the mark also clears it, so an entry must be asked for again to survive the next
    // sweep. Art stays regardless, as it would have to be loaded from its file again.
    const bool isKept =
        std::exchange(item->second.wasUsed, false) || std::get<Kind>(item->first) == Kind::Art;
    item = isKept ? std::next(item) : entries.erase(item);
  }
}

const TextureCache::Entry& TextureCache::Get(Kind kind, int a, int b, const std::string& name,
                                             Color color, const std::function<SurfacePtr()>& make) {
  const SDL_Color tint = ToSdl(color);
  const auto [item, isNew] =
      entries.try_emplace({kind, a, b, tint.r << 16 | tint.g << 8 | tint.b, name});
  Entry& entry = item->second;
  entry.wasUsed = true;
  // When nothing could be made, the empty entry stays, so a missing file is not tried again for
  // each picture.
  if (const SurfacePtr made = isNew ? make() : nullptr) {
    const SurfacePtr surface = AsArgb(*made);
    Tint(*surface, tint);
    entry.texture.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
    // The surface's own size, which may be smaller than what was asked for.
    entry.size = {surface->w, surface->h};
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  return entry;
}

}  // namespace mirvo
