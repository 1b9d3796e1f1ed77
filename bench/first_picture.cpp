// Preloaded into a program, this prints a line once its first picture is on the screen.
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present =
      reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool isFirst = true;
  present(renderer);
  if (!std::exchange(isFirst, false)) return;
  std::puts("shown");
  std::fflush(stdout);
}
