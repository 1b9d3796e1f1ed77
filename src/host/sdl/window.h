// The game's window, and the loop that keeps it running sixty frames a second.
#pragma once

#include "host/sdl/picture_renderer.h"
#include "host/sdl/sdl_desktop.h"
#include "host/sdl/window_input.h"
#include "platform/engine.h"

namespace mirvo {

class Window {
 public:
  // As large as the engine's screen, or as much of that as fits on the desktop.
  Window(const char* title, Engine& engine, SdlDesktop& desktop, Fonts& fonts,
         const std::filesystem::path& artFolder);

  // Calls `frame` with the seconds since the last call, until it answers false, the window is
  // closed, or the process is asked to end.
  void Run(const std::function<bool(double)>& frame);
  // Hands the waiting events to the engine. False once the window has been closed.
  bool ReadEvents();
  // Draws the engine's picture, unless that is what the window already shows. True if it drew.
  bool Present();

 private:
  void OnWindowEvent(const SDL_WindowEvent& event);
  // Where the game's screen stands, in real pixels: as large as its aspect allows, and centred.
  Rect Viewport() const;
  Vec2 OutputSize() const;

  Engine& engine;
  Gamepads& gamepads;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  RendererPtr renderer;
  PictureRenderer pictures;
  WindowInput windowInput;
  Picture shown;
  Picture next;
  bool isMinimised = false;
};

// From now on, SIGINT and SIGTERM make `Window::Run` return.
void EndOnSignals();

}  // namespace mirvo
