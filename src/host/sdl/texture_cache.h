// Art, text and round corners as textures, made in the very size and colour they are shown in.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "host/sdl/fonts.h"

namespace mirvo {

class TextureCache {
 public:
  struct Entry {
    TexturePtr texture;  // none if there is nothing to draw
    Vec2 size{0};
    bool wasUsed = true;
  };

  TextureCache(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path artFolder)
      : renderer(renderer), fonts(fonts), artFolder(std::move(artFolder)) {}

  const Entry& Art(const std::string& name, Vec2 size, Color color);
  const Entry& Text(const std::string& text, Weight weight, float pixels, Color color);
  // A disc, or a ring if `outline` is above 0.
  const Entry& Disc(int radius, int outline, Color color);

  // Lets go of the texts and corners that have not been asked for since the last call.
  void DropUnused();
  void Clear() { entries.clear(); }

 private:
  enum class Kind { Art, Text, Disc };
  using Key = std::tuple<Kind, int, int, Uint32, std::string>;

  const Entry& Get(Kind kind, int a, int b, const std::string& name, Color color,
                   const std::function<SurfacePtr()>& make);

  SDL_Renderer& renderer;
  Fonts& fonts;
  std::filesystem::path artFolder;
  std::map<Key, Entry> entries;
};

SDL_Color ToSdl(Color color);
// The nearest pixel.
inline int Whole(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

}  // namespace mirvo
