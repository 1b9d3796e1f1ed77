// The play screen's controls: the menu button, the countdown and the bomb, above the board.
#include "app/panels/panels.h"
#include "platform/scene/animator.h"
#include "platform/scene/easing.h"
#include "screens/menu_manager.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

constexpr float kBarHeight = 124;
constexpr float kSideWidth = 220;
constexpr float kIconSize = 34;
constexpr Color kAdColor = Rgb(0x7454E8);
constexpr Color kBombColor = Rgb(0xE8604C);

// Here the arrows and the confirm button belong to the ball.
View BarButton(View button) { return button.Height(kBarHeight).Set(&Control::isNavigable, false); }

View Countdown(const GameKit& kit) {
  auto& core = kit.Find<MirvoManager>();
  core.levelBallPrefab = [](SceneObject& object) {
    View(object.Add<Image>("dot").Object()).Size(kIconSize, kIconSize).Tint(theme::kAccent);
  };
  const View icons = kit.Row().Gap(12).Padding(28, 0).Justify(Align::Start);
  const View track = kit.Stack({icons.Into(core.levelBallsParent)})
                         .Size(kLongestCountdown * (kIconSize + 12) + 44, 80)
                         .Fill(Rgb(0x0F152B), 40);
  return Highlightable(kit, track, 40).Into(kit.Find<TutorialManager>().levelBallsGroup);
}

View Bomb(const GameKit& kit) {
  auto& bombs = kit.Find<BombManager>();
  auto& tutorial = kit.Find<TutorialManager>();
  const View use = kit.Button(
      OPERATION(MirvoManager, BombButtonClicked),
      {kit.Icon("bomb", 80), kit.Text("0").FontSize(56).Bold().Into(bombs.bombCoinText)});
  const View buy = kit.Button(OPERATION(BombManager, BombAdButton),
                              {kit.Icon("bomb", 80), kit.Icon("video", 64)});
  const View group = kit.Stack({
      BarButton(use)
          .Padding(16, 0)
          .Gap(12)
          .Tint(kBombColor)
          .Into(bombs.bombButton)
          .Into(tutorial.bombButtonObj),
      BarButton(buy).Padding(16, 0).Gap(12).Tint(kAdColor).Hidden().Into(bombs.bombAdButton),
      Highlightable(kit, kit.Stack(), theme::kButtonRadius).Hidden().Into(tutorial.focusBombButton),
  });
  bombs.bombButton->interactable = false;
  bombs.bombButonAnimator =
      &group.Object()
           .Add<Animator>()
           .Loop("ShowBombButtonForUse", 0.7f,
                 [](float t) { return Pose{.zoom = 1 + 0.12f * Swell(t)}; })
           .OnTrigger("BombEarn", 0.4f, [](float t) { return Pose{.zoom = 1 + 0.25f * Swell(t)}; });
  return group.Named("Bomb")
      .Into(kit.Find<MirvoManager>().bombGroup)
      .Into(kit.Find<DropManager>().giftBombTarget);
}

// Says why the bomb button is pulsing.
View BombPrompt(const GameKit& kit) {
  const View notice =
      kit.Row({kit.Icon("bomb", 96), kit.Text(UiText("Bomb Prompt")).Bold().Lines(2)})
          .Padding(44, 30)
          .Fill(theme::kCard)
          .Edge(kBombColor, 6, theme::kCardRadius)
          .At(Align::Center, Align::Center)
          .Hidden();
  const Animator* animator = kit.Find<BombManager>().bombButonAnimator;
  return kit.EachFrame(kit.Stack({notice}).Padding(90, 0), [notice, animator] {
    notice.Object().SetActive(animator->GetBool("ShowBombButtonForUse"));
  });
}

}  // namespace

View PlayPanel(const GameKit& kit) {
  auto& core = kit.Find<MirvoManager>();
  const View menu = BarButton(kit.IconButton("menu", OPERATION(MenuManager, MenuButton)));
  const View rush =
      kit.Row({kit.Icon("rush", 72), kit.Text(UiText("Rush")).Bold().Tint(theme::kGold)});
  const View bar = kit.Row({
      kit.Stack({menu.Width(kSideWidth).Into(kit.Find<TutorialManager>().menuButton)})
          .Width(kSideWidth),
      kit.Spacer(),
      Countdown(kit),
      kit.Spacer(),
      kit.Stack({Bomb(kit), rush.Gap(14).Hidden().Into(core.rushModeGroup)}).Width(kSideWidth),
  });
  const View top = kit.Stack({bar.Gap(0).Size(1000, kBarHeight).AlignY(Align::Start)})
                       .Padding(0, kit.IsLandscape() ? 110 : 240);
  // The tutorial has no banner, so its label can have that strip.
  const View tutorialLabel =
      kit.Caption(UiText("Tutorial Caption")).Bold().Height(theme::kBannerHeight);

  const View panel =
      kit.Screen({top, BombPrompt(kit), TutorialPanel(kit),
                  tutorialLabel.AlignY(Align::End).Hidden().Into(core.tutorialModeText)},
                 FocusScope::Kind::Playfield);
  return panel.Set(&LayoutElement::blocksPointer, false);
}

}  // namespace mirvo
