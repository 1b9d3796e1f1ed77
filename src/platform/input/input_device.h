// A keyboard, mouse, touchscreen or gamepad: its controls, and the events that change them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace mirvo {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };

struct DeviceId {
  DeviceKind kind;
  int number = 0;  // tells gamepads apart
  bool operator==(const DeviceId&) const = default;
};

constexpr DeviceId kKeyboard{DeviceKind::Keyboard};
constexpr DeviceId kMouse{DeviceKind::Mouse};
constexpr DeviceId kTouchscreen{DeviceKind::Touchscreen};

constexpr const char* kTouchPosition = "touch0/position";
constexpr const char* kTouchPress = "touch0/press";
constexpr float kPressPoint = 0.5f;

std::string_view NameOf(DeviceKind kind);

struct InputControl {
  std::string name;
  bool isButton = false;
  Vec2 value{0};  // a button's is its x

  bool IsPressed() const { return isButton && value.x >= kPressPoint; }
  // "leftArrow" reads "Left Arrow".
  std::string DisplayName() const;
};

struct DeviceEvent {
  enum class Type { State, Removed };

  static DeviceEvent Button(DeviceId device, std::string name, bool isDown) {
    return {Type::State, device, {std::move(name), true, {isDown ? 1 : 0, 0}}};
  }
  // A position in screen pixels, a scroll in notches, or a stick from -1 to 1 with y up.
  static DeviceEvent Vector(DeviceId device, std::string name, Vec2 value) {
    return {Type::State, device, {std::move(name), false, value}};
  }
  static DeviceEvent Removed(DeviceId device) { return {Type::Removed, device, {}}; }

  Type type;
  DeviceId device;
  InputControl control;
};

class InputDevice {
 public:
  explicit InputDevice(DeviceId id) : id(id) {}

  DeviceId Id() const { return id; }
  std::string Name() const;
  // Those that have reported so far, in the order they first did.
  const std::vector<InputControl>& Controls() const { return controls; }

  // Also reads what follows from other controls: "dpad" as a vector, "leftStick/up" as a button.
  Vec2 Read(std::string_view name) const;
  void Write(const InputControl& control);

 private:
  DeviceId id;
  std::vector<InputControl> controls;
};

// Four buttons as one vector: opposites cancel, and a diagonal has length 1.
Vec2 CombineDirections(bool up, bool down, bool left, bool right);

}  // namespace mirvo
