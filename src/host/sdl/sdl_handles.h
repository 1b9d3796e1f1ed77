// Owners of SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace mirvo {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;

template <class T>
T* Checked(T* result, const std::string& what) {
  if (!result) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
  return result;
}

inline SurfacePtr NewSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return SurfacePtr(
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "make a surface"));
}

// In the layout of `Texture::argb`, whose rows have no padding.
inline SurfacePtr AsArgb(SDL_Surface& surface) {
  return SurfacePtr(Checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0),
                            "convert a surface"));
}

// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : running(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  Subsystem(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(running); }

  bool IsRunning() const { return running != 0; }

 private:
  Uint32 running;
};

}  // namespace mirvo
