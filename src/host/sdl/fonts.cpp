/*
 * Sets text in two weights, one font file for each. Width measures at a fixed size and returns the
 * width for a font size of 1, which layout can scale. Render sets the size on separate faces, so
 * measuring is never disturbed.
 */
#include "host/sdl/fonts.h"

#include <cmath>

namespace mirvo {
namespace {

constexpr const char* kFiles[]{MIRVO_FONT_DIR "/Manrope-Medium.ttf",
                               MIRVO_FONT_DIR "/Manrope-ExtraBold.ttf"};
constexpr int kMeasuringSize = 200;
// Sizes are given in whole points, so a low resolution makes for finer steps.
constexpr int kStepsPerPixel = 4;
// At 72 dots per inch a point is one pixel. At 72 / 4 = 18 it is a quarter of one.
constexpr int kDpi = 72 / kStepsPerPixel;

}  // namespace

Fonts::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot set text: ") + TTF_GetError());
}

Fonts::Fonts() : measuring(OpenFaces()), rendering(OpenFaces()) {}

Fonts::Faces Fonts::OpenFaces() {
  Faces faces;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    faces[i].reset(Checked(TTF_OpenFont(kFiles[i], kMeasuringSize), "open the font"));
    TTF_SetFontHinting(faces[i].get(), TTF_HINTING_NONE);  // so that widths scale evenly
  }
  return faces;
}

float Fonts::Width(const std::string& text, Weight weight) const {
  int width = 0;
  TTF_SizeUTF8(measuring[static_cast<int>(weight)].get(), text.c_str(), &width, nullptr);
  // A text 500 wide at size 200 gives 2.5, so at size 40 it takes 100.
  return static_cast<float>(width) / kMeasuringSize;
}

SurfacePtr Fonts::Render(const std::string& text, Weight weight, float pixels) {
  TTF_Font* face = rendering[static_cast<int>(weight)].get();
  // The floor of 1 keeps the size above zero. 20.3 pixels make 81.2 steps, rounded to 81, or 20.25
  // pixels.
  const int steps = static_cast<int>(std::lround(std::max(pixels, 1.f) * kStepsPerPixel));
  TTF_SetFontSizeDPI(face, steps, kDpi, kDpi);
  return SurfacePtr(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
}

}  // namespace mirvo
