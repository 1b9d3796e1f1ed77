/*
 * Opens the game's window and runs its loop: `ReadEvents` passes input to the engine, the caller's
 * function advances the game, and `Present` draws what the engine composes. `shown` is the picture
 * last drawn, and an equal one is not drawn again; events that may have spoiled the window clear
 * it to force a redraw. `Viewport` places the game's screen both for drawing and for pointer
 * positions, so the two agree.
 */
#include "host/sdl/window.h"

#include <chrono>
#include <csignal>
#include <glm/common.hpp>
#include <thread>

#include "host/sdl/sdl_image_codec.h"
#include "platform/ui/theme.h"

namespace mirvo {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
constexpr float kShareOfDesktop = 0.9f;  // leaves room for a title bar
constexpr int kSmallestSide = 240;
constexpr int kIconSize = 64;

// Of a type that a signal handler may write. The handler does nothing but set it, and `Run` looks
// at it between frames.
volatile std::sig_atomic_t isAskedToEnd = 0;

float FitScale(Vec2 size, Vec2 room) { return std::min(room.x / size.x, room.y / size.y); }

SDL_Window* OpenWindow(const char* title, Vec2 size) {
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // Shrinks but does not enlarge. A screen of 1920 by 1080 on a usable desktop of 1600 by 900
    // has room for 1440 by 810, so it is scaled by 0.75. If the bounds are unknown, the size
    // stays.
    size *= std::min(1.f, FitScale(size, Vec2(desktop.w, desktop.h) * kShareOfDesktop));
  }
  size = glm::round(size);
  return Checked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "open a window");
}

}  // namespace

// The window, its renderer and the pictures need each other in that order, and are destroyed in
// reverse.
Window::Window(const char* title, Engine& engine, SdlDesktop& desktop, Fonts& fonts,
               const std::filesystem::path& artFolder)
    : engine(engine),
      gamepads(desktop.GetGamepads()),
      window(OpenWindow(title, engine.camera.screenSize)),
      renderer(Checked(SDL_CreateRenderer(window.get(), -1, 0), "draw in the window")),
      pictures(*renderer, fonts, artFolder) {
  SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
  if (const auto icon = LoadSvg(artFolder / "app_icon.svg", kIconSize, kIconSize)) {
    SDL_SetWindowIcon(window.get(), icon.get());
  }
}

void Window::Run(const std::function<bool(double)>& frame) {
  auto previous = SteadyClock::now();
  auto due = previous;
  while (!isAskedToEnd && ReadEvents()) {
    const auto now = SteadyClock::now();
    if (!frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count())) break;
    Present();
    gamepads.Start();

    // After a quick frame this sleeps out the rest of its sixtieth of a second. After a slow one
    // `due` moves up to now, so no burst of short frames follows.
    due = std::max(due + kFrameTime, SteadyClock::now());  // lost time is not made up for
    std::this_thread::sleep_until(due);
  }
}

bool Window::ReadEvents() {
  const auto toScreen = [this](Vec2 fraction) {
    const Rect viewport = Viewport();
    // From a fraction of the window to real pixels, then to the viewport, then to the game's
    // screen. With an output of 1000 by 500 and a screen of 400 by 400, the viewport is 500 by 500
    // at x 250, so the middle gives 200, 200. Points on the bars fall outside the screen: the left
    // edge gives x -200.
    return (fraction * OutputSize() - viewport.min) / viewport.size * engine.camera.screenSize;
  };
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      // The textures are lost with the device, and so is the picture in the window.
      pictures.Reset();
      shown.clear();
    }
    int width = 1, height = 1;
    // Mouse events count in window units, which can be fewer than the output's pixels on a dense
    // display. The size is read for each event, as a resize may be among them.
    SDL_GetWindowSize(window.get(), &width, &height);
    windowInput.Translate(event, {width, height}, toScreen, engine.input);
    gamepads.Translate(event, engine.input);
  }
  gamepads.PostSticks(engine.input);
  return true;
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      isMinimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      isMinimised = false;
      // A window that comes back needs a redraw too.
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      shown.clear();
      break;
  }
}

bool Window::Present() {
  if (isMinimised) return false;
  engine.Compose(next);
  if (next == shown) return false;
  // Swapping lets both pictures keep their storage from frame to frame.
  std::swap(next, shown);

  const Rect viewport = Viewport();
  // There are bars to paint when the viewport leaves part of the output free. `SDL_RenderClear`
  // fills the whole output, so it comes before the picture.
  if (viewport.size != OutputSize()) {
    const SDL_Color bars = ToSdl(theme::kGround.bottom);
    SDL_SetRenderDrawColor(renderer.get(), bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer.get());
  }
  const glm::ivec2 corner = viewport.min, size = viewport.size;
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(renderer.get(), &area);
  const Vec2 scale = viewport.size / engine.camera.screenSize;
  // The two ratios differ slightly because the viewport's size is rounded. A screen of 400 by 300
  // in 333 by 250 gives 0.8325 and 0.8333; the larger one covers the area to its last pixel.
  pictures.Draw(shown, std::max(scale.x, scale.y));
  // With a viewport in place, SDL would shift the touches that it reports.
  SDL_RenderSetViewport(renderer.get(), nullptr);
  SDL_RenderPresent(renderer.get());
  return true;
}

Rect Window::Viewport() const {
  const Vec2 screen = engine.camera.screenSize;
  const Vec2 size = glm::round(screen * FitScale(screen, OutputSize()));
  // The corner is rounded down to a whole pixel, so an odd pixel left over goes to the right or
  // bottom bar.
  return {glm::floor((OutputSize() - size) / 2.f), size};
}

Vec2 Window::OutputSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {width, height};
}

void EndOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isAskedToEnd = 1; });
}

}  // namespace mirvo
