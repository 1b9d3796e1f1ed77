// Ties an action to the controls that a path such as "<Keyboard>/space" or "*/{Submit}" names.
#pragma once

#include <optional>

#include "platform/input/input_device.h"

namespace mirvo {

class Binding {
 public:
  // A path for a kind of device that we do not have names no control, and stays silent.
  Binding(std::string action, std::string name, std::string path, std::string groups);

  bool IsAffectedBy(const InputDevice& device, const InputControl& control) const;
  // The most actuated of the controls that it names on that device.
  Vec2 Read(const InputDevice& device) const;
  bool IsInGroup(std::string_view group) const;

  std::string action;
  std::string name;  // of a part: "up", "down", "left" or "right"
  std::string path;
  std::string groups;
  std::vector<Binding> parts;  // of a "2DVector" composite

 private:
  struct Source {
    DeviceKind kind;
    std::string control;
  };

  std::vector<Source> sources;
};

// Whichever is further from rest.
Vec2 Stronger(Vec2 a, Vec2 b);

}  // namespace mirvo
