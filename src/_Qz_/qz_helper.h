// Runs an action after a delay, for code that has no component of its own.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo {

class QzHelper : public Component {
 public:
  static inline Handle<QzHelper> instance;

  void DelayCall(std::function<void()> action, float delay) {
    StartRoutine(ExecuteAfterDelay(std::move(action), delay));
  }

 private:
  void Created() override {
    if (instance) return Object().Destroy();
    instance = this;
  }

  static Routine ExecuteAfterDelay(std::function<void()> action, float delay) {
    co_await Seconds{delay};
    if (action) action();
  }
};

}  // namespace mirvo
