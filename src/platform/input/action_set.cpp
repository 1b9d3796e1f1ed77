/*
 * Turns changes of controls into started, performed and canceled events of named actions. The
 * constructor parses the JSON into maps, and enabling a map subscribes it to the input system,
 * which then calls Feed for each change. Feed finds the actions whose bindings are affected, works
 * out their new value and passes it to Notify, which picks the events. All maps of a set share its
 * one filter by reference, so a change to the filter counts from the next reading on.
 */
#include "platform/input/action_set.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace mirvo {
namespace {

Action::Type ParseType(const std::string& name) {
  if (name == "Value") return Action::Type::Value;
  if (name == "Button") return Action::Type::Button;
  if (name == "PassThrough") return Action::Type::PassThrough;
  throw std::runtime_error("unknown action type '" + name + "'");
}

// Actions come first because each binding looks up its action by name, and an unknown name throws.
void ParseMap(const nlohmann::json& source, ActionMap& map) {
  for (const auto& entry : source.at("actions")) {
    Action& action = map.actions.emplace_back();
    action.name = entry.at("name");
    action.type = ParseType(entry.at("type"));
    action.initialStateCheck = entry.value("initialStateCheck", false);
  }
  for (const auto& entry : source.at("bindings")) {
    Binding binding(entry.at("action"), entry.value("name", ""), entry.at("path"),
                    entry.value("groups", ""));
    auto& bindings = map.Get(binding.action).bindings;
    // A part joins the binding listed last for its action, so it must come after its composite.
    // With no binding before it, the index wraps round to a huge number and at() throws.
    const bool isPart = entry.value("isPartOfComposite", false);
    (isPart ? bindings.at(bindings.size() - 1).parts : bindings).push_back(std::move(binding));
  }
}

// For a Value or Button, going from (0,0) to (1,0) raises started and performed, on to (0,1)
// raises performed alone, and back to (0,0) raises canceled. A PassThrough raises performed each
// time, even for an unchanged or zero value.
void Notify(Action& action, Vec2 value) {
  using Phase = ActionContext::Phase;
  // Stored before any event is raised, so handlers that look at the action already see the new
  // value.
  const Vec2 before = std::exchange(action.value, value);
  if (action.type == Action::Type::PassThrough) {
    return action.performed.Raise({Phase::Performed, value});
  }
  if (value == before) return;
  if (value == Vec2(0)) return action.canceled.Raise({Phase::Canceled, value});
  if (before == Vec2(0)) action.started.Raise({Phase::Started, value});
  action.performed.Raise({Phase::Performed, value});
}

template <class List>
auto& Named(List& list, std::string_view name, const std::string& kind) {
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  if (found == list.end()) throw std::runtime_error("no " + kind + " '" + std::string(name) + "'");
  return *found;
}

}  // namespace

// A filter that is unset lets everything through, whereas an empty device list blocks every
// device.
bool InputFilter::Allows(const Binding& binding, const InputDevice& device) const {
  return (!bindingMask || binding.IsInGroup(*bindingMask)) &&
         (!devices || std::ranges::count(*devices, device.Id()) > 0);
}

void ActionMap::Enable() {
  if (IsEnabled()) return;
  subscription = input.onChange.Add(std::bind_front(&ActionMap::Feed, this));
  for (Action& action : actions) {
    const Vec2 value = Strongest(action);
    // Reports a control that was already held when the map was enabled. Without the flag, the
    // action stays at rest until one of its controls changes.
    if (action.initialStateCheck && value != Vec2(0)) Notify(action, value);
  }
}

void ActionMap::Disable() {
  subscription.reset();
  for (Action& action : actions) {
    // Ends what is still held: a Value or Button raises canceled, a PassThrough performs with
    // zero.
    if (action.value != Vec2(0)) Notify(action, Vec2(0));
  }
}

Action& ActionMap::Get(std::string_view actionName) { return Named(actions, actionName, "action"); }

void ActionMap::Feed(const InputDevice& device, const InputControl& control, bool isClaimed) {
  for (Action& action : actions) {
    const auto changed = std::ranges::find_if(action.bindings, [&](const Binding& binding) {
      return binding.IsAffectedBy(device, control) && filter.Allows(binding, device);
    });
    if (changed == action.bindings.end()) continue;

    const bool passesThrough = action.type == Action::Type::PassThrough;
    // A pass-through action reports the device that changed. The others weigh all devices again,
    // so with two bound buttons held, releasing one leaves the value at (1,0) and raises nothing.
    const Vec2 value = passesThrough ? changed->Read(device) : Strongest(action);
    if (isClaimed) {
      // Kept up to date silently, so that the next unclaimed change is compared with the real
      // state.
      action.value = value;
    } else {
      Notify(action, value);
    }
  }
}

Vec2 ActionMap::Strongest(const Action& action) const {
  Vec2 value(0);
  for (const Binding& binding : action.bindings) {
    for (const InputDevice& device : input.Devices()) {
      if (filter.Allows(binding, device)) value = Stronger(value, binding.Read(device));
    }
  }
  return value;
}

ActionSet::ActionSet(InputSystem& input, std::string_view description) {
  const auto document = nlohmann::json::parse(description);
  for (const auto& entry : document.at("maps")) {
    // The maps live in a list because an enabled map is subscribed by its address, which must not
    // move as others are added.
    ParseMap(entry, maps.emplace_back(input, filter, entry.at("name")));
  }
  for (const auto& scheme : document.at("controlSchemes")) {
    controlSchemes.push_back(scheme.at("name"));
  }
}

ActionMap& ActionSet::Map(std::string_view mapName) { return Named(maps, mapName, "action map"); }

}  // namespace mirvo
