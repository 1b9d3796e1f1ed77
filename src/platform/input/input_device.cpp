/*
 * Keeps the last reported value of each control of a device and derives the ones that were not
 * reported themselves. Write stores a value under its name; Read looks there first, then builds a
 * "dpad" from its four buttons or a stick's side from the stick. Whatever remains unknown reads as
 * at rest.
 */
#include "platform/input/input_device.h"

#include <algorithm>
#include <cctype>
#include <glm/geometric.hpp>

namespace mirvo {

std::string_view NameOf(DeviceKind kind) {
  // In the order of DeviceKind, whose value is the index.
  constexpr std::string_view kNames[]{"Keyboard", "Mouse", "Touchscreen", "Gamepad"};
  return kNames[static_cast<int>(kind)];
}

std::string InputControl::DisplayName() const {
  std::string text;
  // Unsigned, because std::isupper is undefined for negative values.
  for (const unsigned char letter : name) {
    // A capital or a slash starts a new word, so "leftStick/up" becomes "Left Stick Up".
    if (std::isupper(letter) && !text.empty()) text += ' ';
    const bool startsWord = text.empty() || text.back() == ' ';
    text += letter == '/' ? ' ' : static_cast<char>(startsWord ? std::toupper(letter) : letter);
  }
  return text;
}

std::string InputDevice::Name() const {
  // Number 0 is left out: "Gamepad", then "Gamepad1".
  return std::string(NameOf(id.kind)) + (id.number > 0 ? std::to_string(id.number) : "");
}

Vec2 InputDevice::Read(std::string_view name) const {
  const auto found = std::ranges::find(controls, name, &InputControl::name);
  if (found != controls.end()) return found->value;

  if (name == "dpad") {
    const auto isDown = [this](std::string_view part) { return Read(part).x >= kPressPoint; };
    return CombineDirections(isDown("dpad/up"), isDown("dpad/down"), isDown("dpad/left"),
                             isDown("dpad/right"));
  }
  if (name.find("Stick/") != name.npos) {
    const auto slash = name.find('/');
    const auto side = name.substr(slash + 1);
    const Vec2 way =
        CombineDirections(side == "up", side == "down", side == "left", side == "right");
    // The part of the stick that points to that side, never negative: at (-0.6, 0.3), "left" reads
    // 0.6, "up" 0.3 and "right" 0.
    return {std::max(0.f, glm::dot(Read(name.substr(0, slash)), way)), 0};
  }
  return Vec2(0);
}

void InputDevice::Write(const InputControl& control) {
  const auto found = std::ranges::find(controls, control.name, &InputControl::name);
  (found == controls.end() ? controls.emplace_back() : *found) = control;
}

Vec2 CombineDirections(bool up, bool down, bool left, bool right) {
  const Vec2 sum(right - left, up - down);
  // Zero is returned as it is, since normalizing it would divide by zero. Up and right give (1,1),
  // which becomes about (0.71, 0.71).
  return sum == Vec2(0) ? sum : glm::normalize(sum);
}

}  // namespace mirvo
