// The level-up reward: an indicator sweeps over multipliers, and an ad pays the one it stops on.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo {

class Animator;
class Button;
class Image;
class Label;

class XSlider : public Component {
 public:
  static constexpr const char* kIndicatorName = "xSliderIndicator";

  struct Settings {
    float _speedIndicator = 5;  // the share of the remaining way that it covers in a second
  };

  explicit XSlider(Settings settings) : settings(settings) {}

  int& XValue() { return xValue; }
  void RewardedBtnClicked();
  // The button has been pressed, and the ad is about to show.
  bool IsAdPending() const { return _rewardedAdButtonClicked && Object().IsShown(); }

  // Set by the scene. The second label and the animator are optional.
  Image* xSliderIndicator = nullptr;
  Label* _xSliderIndicator = nullptr;
  Label* _xSliderSecondIndicator = nullptr;
  Animator* _rotateAnimator = nullptr;
  Button* rewardedAdButton = nullptr;
  SceneObject* _sliderXminPoint = nullptr;
  SceneObject* _sliderXmaxPoint = nullptr;

 private:
  void Created() override;
  void Enabled() override;
  void FirstFrame() override { _rewardedAdButtonClicked = false; }
  Routine MoveIndicatorToRightCo();
  Routine MoveIndicatorToLeftCo();
  // False once the indicator is at that end, or has been stopped. `way` is 1 for right, -1 for
  // left.
  bool StepTowards(const SceneObject& end, float way);
  // "Watch the rewarded interstitial."
  void ReklamOdulluGecisIzle();

  const Settings settings;
  int xValue = 0;
  bool _rewardedAdButtonClicked = false;
};

// One multiplier of the slider, on a child of the slider's object.
class XSliderCell : public Component {
 public:
  explicit XSliderCell(int xValue) : xValue(xValue) {}

 private:
  void Created() override;
  void OnContact(const SceneObject& other);

  int xValue;
  XSlider* xSlider = nullptr;
};

}  // namespace mirvo
