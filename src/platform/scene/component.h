// A piece of behaviour on a scene object, called by the engine as the object lives its life.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace mirvo {

class Clock;
class Engine;
class InputSystem;
class Localization;
class Random;
class Scene;
class SceneObject;
class UiSystem;
struct Camera;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object; }

  // The first step runs at once. Routines end when the object is hidden or destroyed.
  void StartRoutine(Routine routine);
  void StopRoutines();
  // Delayed calls end only here, or when the object is destroyed.
  void CancelDelayedCalls();

 protected:
  virtual void Created() {}
  virtual void Enabled() {}
  virtual void FirstFrame() {}
  virtual void Update() {}
  virtual void Disabled() {}
  virtual void Destroyed() {}

  // For a routine that animates until it is stopped.
  void StartEndlessRoutine(Routine routine);
  // Names an operation, so that `CallAfter` can run it after some seconds of game time.
  void NameCall(const std::string& name, std::function<void()> operation);
  void CallAfter(const std::string& name, float seconds);

  // The subscription ends with this component.
  template <class... Args, class Handler>
  void Subscribe(Event<Args...>& event, Handler handler) {
    subscriptions.push_back(event.Add(std::move(handler)));
  }

  // Makes a callback safe to hand to something that may outlive this component.
  template <class Callback>
  auto WhileAlive(Callback callback) {
    return [self = Handle<Component>(this), callback](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }

  Engine& GetEngine() const;
  Scene& GetScene() const;
  const Camera& MainCamera() const;
  Clock& Time() const;
  Random& Dice() const;
  InputSystem& Input() const;
  UiSystem& Ui() const;
  Localization& Texts() const;

 private:
  friend class Scene;
  friend class SceneObject;

  void RefreshEnabled();

  SceneObject* object = nullptr;
  bool isCreated = false;
  bool isEnabled = false;
  bool hadFirstFrame = false;
  std::map<std::string, std::function<void()>> namedCalls;
  std::vector<Subscription> subscriptions;
};

}  // namespace mirvo
