/*
 * Resolves a binding's path into pairs of device kind and control name, then answers from them
 * whether a change matters and what the controls read. The constructor does the resolving once;
 * IsAffectedBy and Read work on the resulting sources and do not look at the path again. A
 * composite has parts instead, which are bindings themselves, so each question is passed down to
 * them.
 */
#include "platform/input/binding.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace mirvo {
namespace {

struct Usage {
  std::string_view name;
  DeviceKind kind;
  const char* control;
};

// One usage may stand for several controls, even on the same kind of device; the constructor adds
// a source for each matching row.
constexpr Usage kUsages[]{
    {"{Submit}", DeviceKind::Keyboard, "enter"},
    {"{Submit}", DeviceKind::Gamepad, "buttonSouth"},
    {"{Back}", DeviceKind::Gamepad, "buttonEast"},
    {"{Back}", DeviceKind::Gamepad, "select"},
    {"{Cancel}", DeviceKind::Gamepad, "buttonEast"},
    {"{Cancel}", DeviceKind::Gamepad, "select"},
    {"{Cancel}", DeviceKind::Keyboard, "escape"},
};

constexpr DeviceKind kKinds[]{DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Touchscreen,
                              DeviceKind::Gamepad};

// Matches whole path segments: "dpad/up" is within "dpad", but "dpadx" is not.
bool IsWithin(std::string_view part, std::string_view whole) {
  return part.starts_with(whole) && (part.size() == whole.size() || part[whole.size()] == '/');
}

}  // namespace

Binding::Binding(std::string action, std::string name, std::string path, std::string groups)
    : action(std::move(action)),
      name(std::move(name)),
      path(std::move(path)),
      groups(std::move(groups)) {
  const auto slash = this->path.find('/');
  // A path without a slash, such as "2DVector", names no control and leaves the sources empty.
  if (slash == std::string::npos) return;
  const std::string device = this->path.substr(0, slash);
  std::string control = this->path.substr(slash + 1);
  std::ranges::replace(control, '*', '0');  // "touch*": only the primary touch is reported

  for (const DeviceKind kind : kKinds) {
    if (device != "*" && device != '<' + std::string(NameOf(kind)) + '>') continue;
    if (!control.starts_with('{')) sources.push_back({kind, control});
    for (const Usage& usage : kUsages) {
      if (usage.name == control && usage.kind == kind) sources.push_back({kind, usage.control});
    }
  }
}

// Names are compared both ways: a change of "leftStick" affects a binding to "leftStick/up", and a
// change of "dpad/up" affects one to "dpad".
bool Binding::IsAffectedBy(const InputDevice& device, const InputControl& control) const {
  const auto names = [&](const Source& source) {
    return source.kind == device.Id().kind &&
           (IsWithin(source.control, control.name) || IsWithin(control.name, source.control));
  };
  const auto isAffected = [&](const Binding& part) { return part.IsAffectedBy(device, control); };
  return std::ranges::any_of(sources, names) || std::ranges::any_of(parts, isAffected);
}

Vec2 Binding::Read(const InputDevice& device) const {
  // The parts are all read from the one device given, so a key and a gamepad button do not combine
  // into a diagonal. Several parts may share a side, and one pressed is enough.
  if (!parts.empty()) {
    const auto isDown = [&](std::string_view side) {
      return std::ranges::any_of(parts, [&](const Binding& part) {
        return part.name == side && part.Read(device).x >= kPressPoint;
      });
    };
    return CombineDirections(isDown("up"), isDown("down"), isDown("left"), isDown("right"));
  }
  Vec2 value(0);
  for (const Source& source : sources) {
    if (source.kind == device.Id().kind) value = Stronger(value, device.Read(source.control));
  }
  return value;
}

bool Binding::IsInGroup(std::string_view group) const {
  const auto isIn = [group](const Binding& part) { return part.IsInGroup(group); };
  // The added semicolons make the search match whole names: in "A;Bc", group "Bc" is found as
  // ";Bc;" but "B" is not. A composite belongs to the groups of its parts too.
  return (';' + groups + ';').find(';' + std::string(group) + ';') != std::string::npos ||
         std::ranges::any_of(parts, isIn);
}

// On a tie the first one stays.
Vec2 Stronger(Vec2 a, Vec2 b) { return glm::length(b) > glm::length(a) ? b : a; }

}  // namespace mirvo
