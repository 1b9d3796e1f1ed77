// Gives the focus to a chosen control whenever its panel is shown.
#pragma once

#include "platform/log.h"
#include "platform/ui/ui_system.h"

namespace mirvo {

class SetSelected : public Component {
 public:
  // The second is for when the first is missing or hidden.
  explicit SetSelected(SceneObject* first, SceneObject* second = nullptr)
      : selectedFirst(first), selectedSecond(second) {}

 private:
  void Enabled() override {
    Log::Info("SetSelected enabled:{0}", Object().name);
    StartRoutine(SetSelectedCo());
  }

  Routine SetSelectedCo() {
    co_await EndOfFrame{};
    if (selectedFirst && selectedFirst->IsActive()) {
      Ui().Focus(selectedFirst);
    } else if (selectedSecond && selectedSecond->IsActive()) {
      Ui().Focus(selectedSecond);
    }
  }

  SceneObject* selectedFirst;
  SceneObject* selectedSecond;
};

}  // namespace mirvo
