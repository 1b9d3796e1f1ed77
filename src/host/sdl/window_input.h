// Turns a window's keyboard, mouse and touch events into device events.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/input/input_system.h"

namespace mirvo {

class WindowInput {
 public:
  // From a point of the window, in fractions of its size, to a pixel of the game's screen.
  using ToScreen = std::function<Vec2(Vec2)>;

  void Translate(const SDL_Event& event, Vec2 windowSize, const ToScreen& toScreen,
                 InputSystem& input);

 private:
  void TranslateFinger(const SDL_TouchFingerEvent& finger, Vec2 pixel, InputSystem& input);

  std::optional<SDL_FingerID> primaryFinger;
};

}  // namespace mirvo
