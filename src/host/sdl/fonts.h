// The game's typeface, measured for layout and rendered at any size.
#pragma once

#include <SDL_ttf.h>

#include <array>

#include "host/sdl/sdl_handles.h"
#include "platform/drawing.h"

namespace mirvo {

class Fonts final : public TextMetrics {
 public:
  Fonts();

  float Width(const std::string& text, Weight weight) const override;
  // White, to be tinted. None for a text with nothing to draw.
  SurfacePtr Render(const std::string& text, Weight weight, float pixels);

 private:
  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  };
  using Faces = std::array<Owned<TTF_Font, TTF_CloseFont>, 2>;  // by weight

  static Faces OpenFaces();

  Library library;
  // Apart, because a face forgets its glyphs whenever its size changes.
  Faces measuring;
  Faces rendering;
};

}  // namespace mirvo
