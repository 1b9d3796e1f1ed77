// Draws a picture with an SDL renderer, sharp at any scale.
#pragma once

#include "host/sdl/texture_cache.h"

namespace mirvo {

class PictureRenderer {
 public:
  PictureRenderer(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path artFolder)
      : renderer(renderer), cache(renderer, fonts, std::move(artFolder)) {}

  // `pictureScale` is the real pixels in one pixel of the picture.
  void Draw(const Picture& picture, float pictureScale);
  // For when the renderer has lost its textures.
  void Reset() { cache.Clear(); }

 private:
  void Draw(const GradientShape& shape, const Stroke& stroke);
  void Draw(const BoxShape& shape, const Stroke& stroke);
  void Draw(const ArtShape& shape, const Stroke& stroke);
  void Draw(const TextShape& shape, const Stroke& stroke);
  void Fill(SDL_Rect rect, Color color);
  void Copy(const TextureCache::Entry& entry, Vec2 center, float zoom, float alpha, float degrees);
  SDL_Rect Snap(Rect rect) const;

  SDL_Renderer& renderer;
  TextureCache cache;
  float scale = 1;
  int picturesDrawn = 0;
};

}  // namespace mirvo
