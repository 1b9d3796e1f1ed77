/*
 * Turns a picture's strokes, in order, into SDL draw calls, so that later strokes cover earlier
 * ones. `std::visit` sends each shape to its own overload: gradients and the straight parts of
 * boxes are filled as rectangles, while round corners, art and text are textures borrowed from the
 * cache. The public `Draw` stores the scale first, because the overloads use it to turn picture
 * pixels into real ones.
 */
#include "host/sdl/picture_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirvo {
namespace {

constexpr int kPicturesBetweenSweeps = 120;
// Enough for the few shades between two dark colours.
constexpr int kGradientBands = 48;

}  // namespace

void PictureRenderer::Draw(const Picture& picture, float pictureScale) {
  // Cached textures were made for the old scale, so none of them would be sharp at the new one.
  if (std::exchange(scale, pictureScale) != pictureScale) cache.Clear();
  for (const Stroke& stroke : picture) {
    if (stroke.clip) {
      const SDL_Rect clip = Snap(*stroke.clip);
      SDL_RenderSetClipRect(&renderer, &clip);
    }
    std::visit([&](const auto& shape) { Draw(shape, stroke); }, stroke.shape);
    if (stroke.clip) SDL_RenderSetClipRect(&renderer, nullptr);
  }
  picturesDrawn = (picturesDrawn + 1) % kPicturesBetweenSweeps;
  // A text or corner goes at the first sweep that finds it unused since the sweep before.
  if (picturesDrawn == 0) cache.DropUnused();
}

void PictureRenderer::Draw(const GradientShape& shape, const Stroke& stroke) {
  const SDL_Rect whole = Snap(stroke.rect);
  for (int band = 0; band < kGradientBands; ++band) {
    // Both edges are worked out from the whole height, so rounding leaves no gap between bands. At
    // a height of 100 the first band covers 0 to 2, the second 2 to 4 and the last 97 to 100.
    const int top = whole.h * band / kGradientBands;
    const int bottom = whole.h * (band + 1) / kGradientBands;
    Fill({whole.x, whole.y + top, whole.w, bottom - top},
         Mix(shape.top, shape.bottom, band / (kGradientBands - 1.f)));
  }
}

void PictureRenderer::Draw(const BoxShape& shape, const Stroke& stroke) {
  const auto [x, y, w, h] = Snap(stroke.rect);
  Color color = shape.color;
  color.a *= stroke.alpha;
  const int line = shape.outline > 0 ? std::max(1, Whole(shape.outline * stroke.zoom * scale)) : 0;
  // The radius is at least the outline's width, and at most half of the shorter side, so that
  // opposite corners cannot overlap.
  const int r = std::min({std::max(line, Whole(shape.radius * stroke.zoom * scale)), w / 2, h / 2});

  // With an outline, the four fills are the sides of a frame. Without one, they are a top, a
  // middle and a bottom, and the fourth is empty: 100 by 40 with a radius of 8 gives 84 by 8, 100
  // by 24 and 84 by 8. Those three share no pixel, so a translucent colour is not blended twice.
  const int band = line > 0 ? line : r;
  Fill({x + r, y, w - 2 * r, band}, color);
  Fill({x + r, y + h - band, w - 2 * r, band}, color);
  Fill({x, y + r, line > 0 ? line : w, h - 2 * r}, color);
  Fill({x + w - line, y + r, line, h - 2 * r}, color);
  if (r <= 0) return;

  SDL_Texture* disc = cache.Disc(r, line, color).texture.get();
  // The cached disc carries the colour but not its alpha, which has to be set again before each
  // use.
  SDL_SetTextureAlphaMod(disc, ToSdl(color).a);
  for (const int right : {0, 1}) {
    for (const int lower : {0, 1}) {
      const SDL_Rect quarter{right * r, lower * r, r, r};
      const SDL_Rect corner{x + right * (w - r), y + lower * (h - r), r, r};
      SDL_RenderCopy(&renderer, disc, &quarter, &corner);
    }
  }
}

void PictureRenderer::Draw(const ArtShape& shape, const Stroke& stroke) {
  // The texture is made at its size before zooming, and `Copy` applies the zoom, so art that zooms
  // in and out keeps one texture. A width of 100 at zoom 2 and scale 1 asks for 50.
  const auto& art = cache.Art(shape.name, stroke.rect.size * scale / stroke.zoom, shape.tint);
  Copy(art, stroke.rect.Center() * scale, stroke.zoom, stroke.alpha * shape.tint.a, shape.degrees);
}

void PictureRenderer::Draw(const TextShape& shape, const Stroke& stroke) {
  const auto& line = cache.Text(shape.text, shape.weight, shape.size * scale, shape.color);
  Vec2 center = stroke.rect.Center() * scale;
  // Half of the width left over. A line of 120 in a box of 200 has a slack of 40, and moving its
  // centre 40 to the left puts it against the left edge.
  const float slack = (stroke.rect.size.x * scale - line.size.x * stroke.zoom) / 2;
  if (shape.align != TextAlign::Center) center.x += shape.align == TextAlign::Left ? -slack : slack;
  Copy(line, center, stroke.zoom, stroke.alpha * shape.color.a, 0);
}

void PictureRenderer::Fill(SDL_Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const auto [r, g, b, a] = ToSdl(color);
  SDL_SetRenderDrawBlendMode(&renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, r, g, b, a);
  SDL_RenderFillRect(&renderer, &rect);
}

void PictureRenderer::Copy(const TextureCache::Entry& entry, Vec2 center, float zoom, float alpha,
                           float degrees) {
  const Vec2 size = entry.size * zoom;
  const Vec2 corner = center - size / 2.f;
  const SDL_Rect place{Whole(corner.x), Whole(corner.y), Whole(size.x), Whole(size.y)};
  if (!entry.texture || SDL_RectEmpty(&place)) return;
  SDL_SetTextureAlphaMod(entry.texture.get(), ToSdl({.a = alpha}).a);
  SDL_RenderCopyEx(&renderer, entry.texture.get(), nullptr, &place, degrees, nullptr,
                   SDL_FLIP_NONE);
}

SDL_Rect PictureRenderer::Snap(Rect rect) const {
  const Vec2 min = rect.min * scale;
  const Vec2 max = rect.Max() * scale;
  // The size comes from the rounded edges, not from rounding the size, so that neighbours meet. At
  // scale 1.5, spans 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5.
  return {Whole(min.x), Whole(min.y), Whole(max.x) - Whole(min.x), Whole(max.y) - Whole(min.y)};
}

}  // namespace mirvo
