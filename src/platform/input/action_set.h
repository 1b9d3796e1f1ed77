// Named actions, grouped in maps and bound to controls, built from a JSON description.
#pragma once

#include <list>

#include "platform/input/binding.h"
#include "platform/input/input_system.h"

namespace mirvo {

struct ActionContext {
  enum class Phase { Started, Performed, Canceled };
  Phase phase;
  Vec2 value;
};

struct Action {
  enum class Type { Value, Button, PassThrough };

  std::string name;
  Type type = Type::Button;
  bool initialStateCheck = false;
  std::vector<Binding> bindings;

  Vec2 value{0};
  Event<const ActionContext&> started, performed, canceled;
};

// Narrows what the actions of a set listen to.
struct InputFilter {
  std::optional<std::string> bindingMask;  // only bindings of this group
  std::optional<std::vector<DeviceId>> devices;

  bool Allows(const Binding& binding, const InputDevice& device) const;
};

class ActionMap {
 public:
  ActionMap(InputSystem& input, const InputFilter& filter, std::string name)
      : name(std::move(name)), input(input), filter(filter) {}

  void Enable();
  void Disable();
  bool IsEnabled() const { return subscription != nullptr; }
  // Throws if there is none of that name.
  Action& Get(std::string_view actionName);
  // An enabled map is fed by the input system. A claimed change is followed, but notifies nobody.
  void Feed(const InputDevice& device, const InputControl& control, bool isClaimed);

  const std::string name;
  std::list<Action> actions;

 private:
  Vec2 Strongest(const Action& action) const;

  InputSystem& input;
  const InputFilter& filter;
  Subscription subscription;
};

class ActionSet {
 public:
  // Throws if the description is malformed.
  ActionSet(InputSystem& input, std::string_view description);
  ActionSet(const ActionSet&) = delete;

  // Throws if there is none of that name.
  ActionMap& Map(std::string_view mapName);

  InputFilter filter;
  std::list<ActionMap> maps;
  std::vector<std::string> controlSchemes;
};

}  // namespace mirvo
