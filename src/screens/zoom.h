// A pulsing highlight, which draws the player's eye to a part of the screen.
#pragma once

#include "platform/scene/animator.h"

namespace mirvo {

enum class ZoomParam { ZoomInOut, ZoomOutIn };

class Zoom : public Component {
 public:
  void ZoomParamBool(ZoomParam param, bool value) {
    if (!animator) return;
    if (focusLine) focusLine->SetActive(value);
    animator->SetBool(param == ZoomParam::ZoomInOut ? "ZoomInOut" : "ZoomOutIn", value);
  }

  // Set by the scene; optional. Shown while the highlight is on.
  SceneObject* focusLine = nullptr;

 private:
  void Created() override { animator = Object().Get<Animator>(); }

  Animator* animator = nullptr;
};

}  // namespace mirvo
