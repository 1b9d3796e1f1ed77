// Draws pictures into memory, with the same code that draws the window.
#pragma once

#include "host/sdl/picture_renderer.h"
#include "host/sdl/sdl_image_codec.h"

namespace mirvo {

class Offscreen {
 public:
  // The members are built in declaration order, each from the one before, and destroyed in
  // reverse, so the textures go before their renderer and the renderer before the surface that it
  // draws on.
  Offscreen(Vec2 size, Fonts& fonts, std::filesystem::path artFolder)
      : surface(
            NewSurface(static_cast<int>(size.x), static_cast<int>(size.y), SDL_PIXELFORMAT_RGB888)),
        renderer(Checked(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
        pictures(*renderer, fonts, std::move(artFolder)) {}

  void Draw(const Picture& picture) {
    pictures.Draw(picture, 1);
    // SDL may hold draw calls back in a batch. Flushing puts them into the surface, which `Pixels`
    // reads directly.
    SDL_RenderFlush(renderer.get());
  }

  Texture Pixels() const { return ToTexture(*surface); }

 private:
  SurfacePtr surface;
  RendererPtr renderer;
  PictureRenderer pictures;
};

}  // namespace mirvo
