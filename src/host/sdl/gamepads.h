// The game controllers that are plugged in, as they come and go.
#pragma once

#include <map>
#include <optional>

#include "host/sdl/sdl_handles.h"
#include "platform/input/input_system.h"

namespace mirvo {

class Gamepads {
 public:
  // Looking for controllers takes a moment, so it need not happen before the first picture.
  void Start();
  void Translate(const SDL_Event& event, InputSystem& input);
  // Once a frame: a stick reports one reading, however many its two axes sent.
  void PostSticks(InputSystem& input);
  void Rumble(int milliseconds);

 private:
  struct Pad {
    Owned<SDL_GameController, SDL_GameControllerClose> controller;
    bool hasMovedStick = false;
  };

  std::optional<Subsystem> subsystem;
  std::map<SDL_JoystickID, Pad> pads;
};

}  // namespace mirvo
