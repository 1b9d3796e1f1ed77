/*
 * Keeps each attached controller open and turns SDL's events into those of the input system. SDL
 * reports controllers only once Start has run. Translate posts buttons at once, but axis motion
 * merely marks the pad. PostSticks, called after a frame's events, reads the marked pads and posts
 * their sticks.
 */
#include "host/sdl/gamepads.h"

#include <algorithm>
#include <utility>

namespace mirvo {
namespace {

constexpr std::pair<SDL_GameControllerButton, const char*> kButtons[]{
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
    {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    {SDL_CONTROLLER_BUTTON_BACK, "select"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

constexpr Uint16 kRumbleStrength = 0xA000;

// SDL gives a controller a new instance id whenever it is plugged in, so one that returns counts
// as a new device.
DeviceId IdOf(SDL_JoystickID instance) { return {DeviceKind::Gamepad, instance}; }

std::string ButtonName(Uint8 button) {
  for (const auto& [known, name] : kButtons) {
    if (button == known) return name;
  }
  // Buttons missing from the table keep SDL's own name, such as "start".
  const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
  return name ? name : "unknown";
}

Vec2 Stick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
  const auto read = [pad](SDL_GameControllerAxis axis) {
    // SDL's axes run from -32768 to 32767, so the lowest reading divided by 32767 falls just below
    // -1 and is cut off there.
    return std::max(-1.f, SDL_GameControllerGetAxis(pad, axis) / float{SDL_JOYSTICK_AXIS_MAX});
  };
  // SDL counts downwards as positive; the minus makes up positive.
  return {read(x), -read(y)};
}

}  // namespace

void Gamepads::Start() {
  // A repeated call changes nothing, as the subsystem is already held.
  if (!subsystem) subsystem.emplace(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Translate(const SDL_Event& event, InputSystem& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which)) {
        // On arrival the event carries a device index, but later events carry the instance id, so
        // the id is asked of the opened controller and used as the key.
        pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened))].controller.reset(
            opened);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Erasing the pad also closes its controller, through the owning handle.
      pads.erase(event.cdevice.which);
      input.Post(DeviceEvent::Removed(IdOf(event.cdevice.which)));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input.Post(DeviceEvent::Button(IdOf(event.cbutton.which), ButtonName(event.cbutton.button),
                                     event.cbutton.state == SDL_PRESSED));
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Without the check, indexing would add a pad with no controller for an id that is not open.
      if (pads.contains(event.caxis.which)) pads[event.caxis.which].hasMovedStick = true;
      break;
  }
}

void Gamepads::PostSticks(InputSystem& input) {
  for (auto& [instance, pad] : pads) {
    // Reads and clears the mark in one step, so a pad is skipped until an axis moves again. Both
    // sticks are posted even if only one moved.
    if (!std::exchange(pad.hasMovedStick, false)) continue;
    SDL_GameController* controller = pad.controller.get();
    const Vec2 left = Stick(controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    const Vec2 right = Stick(controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    input.Post(DeviceEvent::Vector(IdOf(instance), "leftStick", left));
    input.Post(DeviceEvent::Vector(IdOf(instance), "rightStick", right));
  }
}

void Gamepads::Rumble(int milliseconds) {
  // A length of zero sends zero strength, which stops a rumble under way, since SDL lets each call
  // replace the last.
  const Uint16 strength = milliseconds > 0 ? kRumbleStrength : 0;
  for (const auto& [instance, pad] : pads) {
    SDL_GameControllerRumble(pad.controller.get(), strength, strength, milliseconds);
  }
}

}  // namespace mirvo
