/*
 * Turns one SDL event at a time into named device events and posts them to the input system. Mouse
 * positions are first divided by the window's size, while fingers already come as fractions; both
 * then go through `toScreen`. `primaryFinger` is the state kept between calls, and it reduces
 * several fingers to one touch.
 */
#include "host/sdl/window_input.h"

#include <cctype>

namespace mirvo {
namespace {

// A remote's select and back keys arrive as enter and escape.
constexpr std::pair<SDL_Keycode, const char*> kKeys[]{
    {SDLK_LEFT, "leftArrow"},   {SDLK_RIGHT, "rightArrow"}, {SDLK_UP, "upArrow"},
    {SDLK_DOWN, "downArrow"},   {SDLK_RETURN, "enter"},     {SDLK_KP_ENTER, "enter"},
    {SDLK_SELECT, "enter"},     {SDLK_AC_BACK, "escape"},   {SDLK_APPLICATION, "contextMenu"},
    {SDLK_MENU, "contextMenu"},
};

constexpr std::pair<Uint8, const char*> kMouseButtons[]{{SDL_BUTTON_LEFT, "leftButton"},
                                                        {SDL_BUTTON_MIDDLE, "middleButton"},
                                                        {SDL_BUTTON_RIGHT, "rightButton"}};

// Any other key is named after its label: "Left Shift" is "leftShift".
std::string KeyName(SDL_Keycode key) {
  // The table goes first, so that its names win over SDL's labels: the return key is "enter", not
  // "return".
  for (const auto& [known, name] : kKeys) {
    if (key == known) return name;
  }
  std::string name = SDL_GetKeyName(key);
  std::erase(name, ' ');
  if (name.empty()) return "unknown";
  // The cast matters because `std::tolower` is undefined for negative values, which a label
  // outside ASCII can hold.
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

void WindowInput::Translate(const SDL_Event& event, Vec2 windowSize, const ToScreen& toScreen,
                            InputSystem& input) {
  const auto moveMouse = [&](int x, int y) {
    input.Post(DeviceEvent::Vector(kMouse, "position", toScreen(Vec2(x, y) / windowSize)));
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key held down sends further key-down events. Skipping them leaves one press and one
      // release.
      if (event.key.repeat) break;
      input.Post(
          DeviceEvent::Button(kKeyboard, KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN));
      break;
    case SDL_MOUSEMOTION:
      moveMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press or release is taken at the right place.
      moveMouse(event.button.x, event.button.y);
      // A button that is not in the table moves the mouse and posts nothing else.
      for (const auto& [button, name] : kMouseButtons) {
        if (button != event.button.button) continue;
        input.Post(DeviceEvent::Button(kMouse, name, event.type == SDL_MOUSEBUTTONDOWN));
      }
      break;
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a notch that smooth wheels and touchpads send.
      input.Post(
          DeviceEvent::Vector(kMouse, "scroll", {event.wheel.preciseX, event.wheel.preciseY}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A laptop's touchpad reports fingers too, but it is a mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
      TranslateFinger(event.tfinger, toScreen({event.tfinger.x, event.tfinger.y}), input);
      break;
  }
}

void WindowInput::TranslateFinger(const SDL_TouchFingerEvent& finger, Vec2 pixel,
                                  InputSystem& input) {
  // The first finger down is followed until it lifts, and others are ignored meanwhile. If a
  // second finger is still down then, it has to lift and touch again before it counts.
  if (finger.type == SDL_FINGERDOWN && !primaryFinger) primaryFinger = finger.fingerId;
  // With no finger being followed, the empty optional equals no id, so stray moves and lifts end
  // here as well.
  if (primaryFinger != finger.fingerId) return;
  input.Post(DeviceEvent::Vector(kTouchscreen, kTouchPosition, pixel));
  if (finger.type == SDL_FINGERMOTION) return;
  input.Post(DeviceEvent::Button(kTouchscreen, kTouchPress, finger.type == SDL_FINGERDOWN));
  // Let go of after the release is posted, so the next finger down can take over.
  if (finger.type == SDL_FINGERUP) primaryFinger.reset();
}

}  // namespace mirvo
