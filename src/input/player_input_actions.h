// The game's actions by name: the maps "Player" and "UI" of player_input_actions.json.
#pragma once

#include <map>

#include "platform/input/action_set.h"

namespace mirvo {

// Each operation is called when its action starts, is performed, and is cancelled.
struct IPlayerActions {
  virtual ~IPlayerActions() = default;
  virtual void OnMove(const ActionContext& context) = 0;
  virtual void OnDrop(const ActionContext& context) = 0;
  virtual void OnBomb(const ActionContext& context) = 0;
  virtual void OnEscape(const ActionContext& context) = 0;
};

// Registered through MapWrapper like IPlayerActions, so these too are called for all three phases.
struct IUIActions {
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const ActionContext& context) = 0;
  virtual void OnSubmit(const ActionContext& context) = 0;
  virtual void OnCancel(const ActionContext& context) = 0;
  virtual void OnPoint(const ActionContext& context) = 0;
  virtual void OnClick(const ActionContext& context) = 0;
  virtual void OnScrollWheel(const ActionContext& context) = 0;
  virtual void OnMiddleClick(const ActionContext& context) = 0;
  virtual void OnRightClick(const ActionContext& context) = 0;
  virtual void OnTrackedDevicePosition(const ActionContext& context) = 0;
  virtual void OnTrackedDeviceOrientation(const ActionContext& context) = 0;
};

// Ties the actions of one map to the methods of a callbacks interface. A derived struct fills
// handlers through Bind while it is built, and AddCallbacks later subscribes an instance to them
// all.
template <class Callbacks>
class MapWrapper {
 public:
  explicit MapWrapper(ActionMap& map) : map(map) {}

  void Enable() { map.Enable(); }
  void Disable() { map.Disable(); }
  bool enabled() const { return map.IsEnabled(); }

  void AddCallbacks(Callbacks* instance) {
    // Adding the same instance again does nothing, so it is not called twice for one event.
    if (!instance || registered.contains(instance)) return;
    for (const auto& [action, handler] : handlers) {
      // Makes three subscriptions for each handler: an instance added to Player, with its 4
      // actions, holds 12. Each keeps the bare pointer, so remove the instance before it is
      // destroyed.
      for (auto* phase : {&action->started, &action->performed, &action->canceled}) {
        registered[instance].push_back(phase->Add(std::bind_front(handler, instance)));
      }
    }
  }
  // Dropping the subscriptions is what ends the calls.
  void RemoveCallbacks(Callbacks* instance) { registered.erase(instance); }
  // Replaces all the instances registered so far; null leaves none.
  void SetCallbacks(Callbacks* instance) {
    registered.clear();
    AddCallbacks(instance);
  }

 protected:
  using Handler = void (Callbacks::*)(const ActionContext&);

  Action& Bind(std::string_view name, Handler handler) {
    // Returns the action in the map, not the entry in handlers, so the reference stays good when
    // the vector grows.
    return *handlers.emplace_back(&map.Get(name), handler).first;
  }

 private:
  ActionMap& map;
  std::vector<std::pair<Action*, Handler>> handlers;
  std::map<Callbacks*, std::vector<Subscription>> registered;
};

class PlayerInputActions {
  // Declared first because members below are initialised from it, and that happens in order of
  // declaration.
  ActionSet set;

 public:
  static const std::string_view kDescription;

  struct PlayerActions : MapWrapper<IPlayerActions> {
    using MapWrapper::MapWrapper;
    // Each initialiser also records the handler, so an action without a Bind here would not reach
    // the callbacks.
    Action& Move = Bind("Move", &IPlayerActions::OnMove);
    Action& Drop = Bind("Drop", &IPlayerActions::OnDrop);
    Action& Bomb = Bind("Bomb", &IPlayerActions::OnBomb);
    Action& Escape = Bind("Escape", &IPlayerActions::OnEscape);
  };

  struct UIActions : MapWrapper<IUIActions> {
    using MapWrapper::MapWrapper;
    Action& Navigate = Bind("Navigate", &IUIActions::OnNavigate);
    Action& Submit = Bind("Submit", &IUIActions::OnSubmit);
    Action& Cancel = Bind("Cancel", &IUIActions::OnCancel);
    Action& Point = Bind("Point", &IUIActions::OnPoint);
    Action& Click = Bind("Click", &IUIActions::OnClick);
    Action& ScrollWheel = Bind("ScrollWheel", &IUIActions::OnScrollWheel);
    Action& MiddleClick = Bind("MiddleClick", &IUIActions::OnMiddleClick);
    Action& RightClick = Bind("RightClick", &IUIActions::OnRightClick);
    Action& TrackedDevicePosition =
        Bind("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
    Action& TrackedDeviceOrientation =
        Bind("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
  };

  // Throws if the description lacks one of the maps or actions.
  explicit PlayerInputActions(InputSystem& input, std::string_view description = kDescription);

  void Enable();
  void Disable();
  // Ends the set: it has no actions any more, and its wrappers must not be used again.
  void Dispose();

  // Walks pointers to the actions, map by map.
  auto begin() const { return actions.begin(); }
  auto end() const { return actions.end(); }
  bool Contains(const Action& action) const;
  // By "Drop" or "Player/Drop".
  Action* FindAction(std::string_view name);
  // The first with that path. A composite is followed by its parts.
  const Binding* FindBinding(std::string_view path) const;
  std::vector<const Binding*> bindings() const;
  const std::vector<std::string>& controlSchemes() const { return set.controlSchemes; }

  // Refers to the set's own filter, as devices does, so assigning here changes the set itself.
  // Build the object where it is to stay, since references into it do not follow a move.
  std::optional<std::string>& bindingMask = set.filter.bindingMask;
  std::optional<std::vector<DeviceId>>& devices = set.filter.devices;
  PlayerActions Player{set.Map("Player")};
  UIActions UI{set.Map("UI")};

 private:
  // Filled by the constructor's body in the order of the maps; Contains and bindings see only what
  // is listed here.
  std::vector<Action*> actions;
};

}  // namespace mirvo
