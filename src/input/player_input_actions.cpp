/*
 * Keeps a flat list of pointers to the actions in the set's maps, and answers lookups from that
 * list or from the maps. The pointers lead into the maps' own storage, so the list has to be
 * emptied when the maps are, as Dispose does.
 */
#include "input/player_input_actions.h"

#include <algorithm>

namespace mirvo {

PlayerInputActions::PlayerInputActions(InputSystem& input, std::string_view description)
    : set(input, description) {
  for (ActionMap& map : set.maps) {
    for (Action& action : map.actions) actions.push_back(&action);
  }
}

void PlayerInputActions::Enable() {
  for (ActionMap& map : set.maps) map.Enable();
}

void PlayerInputActions::Disable() {
  for (ActionMap& map : set.maps) map.Disable();
}

void PlayerInputActions::Dispose() {
  Disable();
  actions.clear();
  set.maps.clear();
}

bool PlayerInputActions::Contains(const Action& action) const {
  // Compares addresses, so an equal action of another set does not count.
  return std::ranges::count(actions, &action) > 0;
}

Action* PlayerInputActions::FindAction(std::string_view name) {
  for (ActionMap& map : set.maps) {
    for (Action& action : map.actions) {
      // A bare name finds the first map that has it; the longer form picks the map.
      if (name == action.name || name == map.name + '/' + action.name) return &action;
    }
  }
  return nullptr;
}

const Binding* PlayerInputActions::FindBinding(std::string_view path) const {
  const auto all = bindings();
  const auto found = std::ranges::find(all, path, &Binding::path);
  // The pointer leads to the action's own binding, so it outlives the local list.
  return found == all.end() ? nullptr : *found;
}

std::vector<const Binding*> PlayerInputActions::bindings() const {
  std::vector<const Binding*> all;
  for (const Action* action : actions) {
    for (const Binding& binding : action->bindings) {
      all.push_back(&binding);
      for (const Binding& part : binding.parts) all.push_back(&part);
    }
  }
  return all;
}

}  // namespace mirvo
