/*
 * Sweeps an indicator between two end points until the reward button is pressed, then shows a
 * rewarded ad for the multiplier last touched. Two routines take turns, one for each direction,
 * and both move through StepTowards. The cells write the multiplier into the slider on contact
 * with the indicator. _rewardedAdButtonClicked stops the sweep, and a delayed call then reads the
 * value.
 */
#include "screens/x_slider.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/scene/animator.h"
#include "platform/scene/clock.h"
#include "platform/scene/contacts.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace mirvo {
namespace {

// The indicator only ever nears an end, so it turns this far before it.
constexpr float kTurningDistance = 1;

}  // namespace

void XSlider::Created() {
  // CallAfter finds the method by this name, so the text here and in RewardedBtnClicked must stay
  // the same.
  NameCall("ReklamOdulluGecisIzle", [this] { ReklamOdulluGecisIzle(); });
}

// Runs at each showing, so it undoes the last press: without clearing the flag, the first step
// would end the sweep at once.
void XSlider::Enabled() {
  rewardedAdButton->interactable = true;
  _rewardedAdButtonClicked = false;
  if (_rotateAnimator) _rotateAnimator->SetBool("Rotate", true);
  StartEndlessRoutine(MoveIndicatorToRightCo());
}

Routine XSlider::MoveIndicatorToRightCo() {
  while (StepTowards(*_sliderXmaxPoint, 1)) co_await EndOfFrame{};
  // StepTowards also returns false after a press, so the flag decides between turning round and
  // stopping.
  if (!_rewardedAdButtonClicked) StartEndlessRoutine(MoveIndicatorToLeftCo());
}

Routine XSlider::MoveIndicatorToLeftCo() {
  while (StepTowards(*_sliderXminPoint, -1)) co_await EndOfFrame{};
  if (!_rewardedAdButtonClicked) StartEndlessRoutine(MoveIndicatorToRightCo());
}

bool XSlider::StepTowards(const SceneObject& end, float way) {
  SceneObject& indicator = xSliderIndicator->Object();
  const Vec3 position = indicator.Position();
  const float goal = end.Position().x;
  // Multiplying by way makes the remaining distance positive in both directions: from 3 to 10
  // rightwards gives 7, from 3 to -10 leftwards gives 13.
  if ((goal - position.x) * way <= kTurningDistance || _rewardedAdButtonClicked) return false;
  // A step of 0.1 s at speed 5 covers half of the remaining way. A step of 0.5 s would give 2.5,
  // so the clamp keeps a slow frame from overshooting the end.
  const float share = std::clamp(settings._speedIndicator * Time().Step(), 0.f, 1.f);
  indicator.SetPosition({std::lerp(position.x, goal, share), position.y, 0});
  return true;
}

void XSlider::RewardedBtnClicked() {
  rewardedAdButton->interactable = false;
  _rewardedAdButtonClicked = true;
  // The value is read when the delayed call runs, not now, so a contact reported in the meantime
  // still counts.
  CallAfter("ReklamOdulluGecisIzle", 1.5f);
}

void XSlider::ReklamOdulluGecisIzle() {
  Log::Info("Ödüllü Geçiş Reklamı Gösterilecek.");
  GameManager::Instance->SetGameState(GameState::GAME);
  AdManager::Instance->RewardedInterstitialAdShow(xValue);
}

void XSliderCell::Created() {
  xSlider = Object().Parent()->Get<XSlider>();
  Collider& collider = *Object().Get<Collider>();
  // Listening to lasting contacts as well keeps the value current while the indicator rests on a
  // cell.
  for (auto* contact : {&collider.contactBegan, &collider.contactStayed}) {
    Subscribe(*contact, [this](const SceneObject& other) { OnContact(other); });
  }
}

void XSliderCell::OnContact(const SceneObject& other) {
  // Other colliders may touch the cell, so the indicator is recognised by its object name, which
  // must equal kIndicatorName.
  if (other.name != XSlider::kIndicatorName) return;
  xSlider->XValue() = xValue;
  for (Label* label : {xSlider->_xSliderIndicator, xSlider->_xSliderSecondIndicator}) {
    if (label) label->SetText("x" + std::to_string(xValue));
  }
}

}  // namespace mirvo
