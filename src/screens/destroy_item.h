// Removes its own object after a while.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo {

class DestroyItem : public Component {
 public:
  explicit DestroyItem(float seconds) : destoryTime(seconds) {}

  void DestroyTheItem() { Object().Destroy(); }

  float destoryTime;  // 0: never

 private:
  void FirstFrame() override {
    NameCall("DestroyTheItem", [this] { DestroyTheItem(); });
    if (destoryTime != 0) CallAfter("DestroyTheItem", destoryTime);
  }
};

}  // namespace mirvo
