// The two level-up panels: the plain one, and the one with the reward slider.
#include "app/panels/panels.h"
#include "platform/scene/animator.h"
#include "platform/scene/contacts.h"

namespace mirvo {
namespace {

constexpr Vec2 kCellSize{112, 96};
// Taken off the drawn width only: a cell is filled 104 wide, while the reach given to `Pinned`
// stays at 112, the distance between cells, so contact has no gaps.
constexpr float kCellGap = 8;

// `reach` is in canvas units and the collider in pixels: at a scale of 0.5, 112 by 96 becomes 56
// by 48. The scale is read once, so the collider does not follow a later change.
View Pinned(View view, Vec2 offset, Vec2 reach) {
  const float pixels = view.Object().GetScene().GetEngine().ui.Scale();
  view.Object().Add<Collider>(Collider::Kind::Trigger, reach * pixels);
  return view.Pinned(offset);
}

// The sum on a slowly turning sunburst.
View Prize(const GameKit& kit, XSlider& slider) {
  const View rays = kit.Icon("rays", 300).Tint(theme::kGold);
  // At `t` = 1 the pose is 360 degrees, which looks the same as 0, so the loop has no jump.
  slider._rotateAnimator = &rays.Object().Add<Animator>().Loop(
      "Rotate", 12, [](float t) { return Pose{.degrees = 360 * t}; });
  const View sum = kit.Text().FontSize(58).Bold().Into(slider._xSliderSecondIndicator);
  return kit.Stack({rays, kit.Column({kit.Icon("bomb", 92), sum}).Gap(-8)});
}

View Track(const GameKit& kit, View track, XSlider& slider, const std::vector<int>& multipliers) {
  // Half the distance between the outer cells' centres, which centres the row on 0. Five cells
  // give 4 * 112 / 2 = 224, and so centres at -224, -112, 0, 112 and 224. The list must not be
  // empty.
  const float end = (multipliers.size() - 1) * kCellSize.x / 2;
  const int highest = std::ranges::max(multipliers);
  float x = -end;
  for (const int multiplier : multipliers) {
    const bool isBest = multiplier == highest;
    const View text =
        kit.Text("x" + std::to_string(multiplier)).Bold().Tint(isBest ? theme::kInk : theme::kText);
    // The `1.f` keeps the division from being done in whole numbers: 2 out of 5 gives a weight of
    // 0.4, not 0.
    const Color color =
        isBest ? theme::kGold
               : Mix(theme::kDisabledControl, Rgb(0x7A90EA), 1.f * multiplier / highest);
    const View cell = kit.Stack({text}).Size(kCellSize.x - kCellGap, kCellSize.y).Fill(color, 22);
    track.Holding({Pinned(cell, {x, -28}, kCellSize)});
    cell.Object().Add<XSliderCell>(multiplier);
    x += kCellSize.x;
  }

  const View indicator = kit.Icon("pointer", 60).Named(XSlider::kIndicatorName);
  // The pointer starts at the left end, level with the two empty views that mark its limits. Its
  // reach is just 2 wide, far less than the icon, so it meets two cells only near their border.
  return track.Height(156).Holding({
      Pinned(indicator, {-end, 50}, {2, kCellSize.y}).Into(slider.xSliderIndicator),
      kit.Stack().Pinned({-end, 50}).Into(slider._sliderXminPoint),
      kit.Stack().Pinned({end, 50}).Into(slider._sliderXmaxPoint),
  });
}

View PlainPanel(const GameKit& kit) {
  auto& levels = kit.Find<LevelManager>();
  const View panel = kit.Dialog({
      kit.Icon("crown", 170).Tint(theme::kGold),
      kit.Heading().Into(levels.levelUpPanelTitleText),
      kit.Body().Into(levels.levelUpPanelText),
      kit.MainButton(UiText("Continue"), OPERATION(LevelManager, LevelUpPanelContinueButton)),
  });
  return panel.Into(levels.levelUpPanel);
}

View SliderPanel(const GameKit& kit, const Settings& settings) {
  auto& levels = kit.Find<LevelManager>();
  // Created empty, because the slider component sits on it and must exist before the prize, the
  // cells and the button can be tied to it.
  const View track = kit.Stack();
  auto& slider = track.Object().Add<XSlider>(settings.slider);
  // Both managers get the same slider.
  kit.Find<MirvoManager>().rewardSlider = levels.rewardSlider = &slider;
  const View watch =
      kit.MainButton(UiText("Watch For Bombs"), OPERATION(XSlider, RewardedBtnClicked), "video")
          .Holding({kit.Text().Bold().Tint(theme::kInk).Width(72).Into(slider._xSliderIndicator)});
  const View panel = kit.Dialog({
      kit.Heading().Into(levels.levelUpPanelWithSliderTitleText),
      kit.Body().Lines(2).Into(levels.levelUpPanelWithSliderPanelText),
      Prize(kit, slider),
      Track(kit, track, slider, settings.sliderMultipliers),
      watch.Into(slider.rewardedAdButton),
      kit.TextButton(UiText("Continue"), OPERATION(LevelManager, LevelUpPanelContinueButton)),
  });
  return kit.Focusing(panel.Named("LevelUp"), watch).Into(levels.levelUpPanelWithSlider);
}

}  // namespace

// The outer stack is what `BuildCanvas` hides and stores, while the level manager holds each panel
// separately. Inside the stack the plain panel starts visible and the slider one hidden.
View LevelUpPanel(const GameKit& kit, const Settings& settings) {
  return kit.Stack({PlainPanel(kit), SliderPanel(kit, settings).Hidden()});
}

}  // namespace mirvo
