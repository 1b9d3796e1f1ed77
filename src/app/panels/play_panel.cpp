// The play screen's controls: the menu button, the countdown and the bomb, above the board.
#include "app/panels/panels.h"
#include "platform/scene/animator.h"
#include "screens/menu_manager.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// Used for the buttons and for the bar that holds them, so the two stay equally high.
constexpr float kBarHeight = 124;
constexpr float kSideWidth = 220;
constexpr float kIconSize = 34;
constexpr Color kAdColor = Rgb(0x7454E8);
constexpr Color kBombColor = Rgb(0xE8604C);

// Here the arrows and the confirm button belong to the ball.
View BarButton(View button) { return button.Height(kBarHeight).Set(&Control::isNavigable, false); }

// The track starts without balls. MirvoManager gets the row to put them in and a function that
// turns an object into one ball.
View Countdown(const GameKit& kit) {
  auto& core = kit.Find<MirvoManager>();
  core.levelBallPrefab = [](SceneObject& object) {
    View(object.Add<Image>("dot").Object()).Size(kIconSize, kIconSize).Tint(theme::kAccent);
  };
  const View icons = kit.Row().Gap(12).Padding(28, 0).Justify(Align::Start);
  // The width fits the longest countdown exactly: n icons, n - 1 gaps of 12 and a padding of 28 on
  // both sides. For 10 balls that is 340 + 108 + 56 = 504, the same as 10 * 46 + 44. Change the 44
  // along with the gap or the padding.
  const View track = kit.Stack({icons.Into(core.levelBallsParent)})
                         .Size(kLongestCountdown * (kIconSize + 12) + 44, 80)
                         .Fill(theme::kReadout, 40);
  return Highlightable(kit, track, 40).Into(kit.Find<TutorialManager>().levelBallsGroup);
}

// The button that uses a bomb and the one that offers an ad share one place, and BombManager holds
// both pointers to swap them. The first starts disabled, in keeping with its count of 0.
View Bomb(const GameKit& kit) {
  auto& bombs = kit.Find<BombManager>();
  auto& tutorial = kit.Find<TutorialManager>();
  const auto button = [&](Operation operation, Color color, View beside) {
    const View view = kit.Button(std::move(operation), {kit.Icon("bomb", 80), beside});
    return BarButton(view).Padding(16, 0).Gap(12).Tint(color);
  };
  const View coins = kit.Text("0").FontSize(56).Bold().Into(bombs.bombCoinText);
  const View use = button(OPERATION(MirvoManager, BombButtonClicked), kBombColor, coins);
  const View buy = button(OPERATION(BombManager, BombAdButton), kAdColor, kit.Icon("video"));
  // The last entry is an empty stack that serves only as a frame for the tutorial's highlight,
  // apart from the buttons and their own states.
  const View group = kit.Stack({
      use.Set(&Control::interactable, false).Into(bombs.bombButton).Into(tutorial.bombButtonObj),
      buy.Hidden().Into(bombs.bombAdButton),
      Highlightable(kit, kit.Stack(), theme::kButtonRadius).Hidden().Into(tutorial.focusBombButton),
  });

  // The animator sits on the group, so a pulse moves whichever button is showing. BombPrompt reads
  // this pointer, which is why it must be set first.
  bombs.bombButonAnimator = &group.Object().Add<Animator>();
  // BombPrompt asks for this loop by the same name, so the two strings must stay equal.
  bombs.bombButonAnimator->Loop("ShowBombButtonForUse", 0.7f, Pulse(1, 1.12f));
  bombs.bombButonAnimator->OnTrigger("BombEarn", 0.4f, Pulse(1, 1.25f));
  group.Named("Bomb").Into(kit.Find<DropManager>().giftBombTarget);
  return group.Into(kit.Find<MirvoManager>().bombGroup);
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
  // The pointer is copied now, while building, so Bomb must already have run.
  const Animator* animator = kit.Find<BombManager>().bombButonAnimator;
  // The update hangs on the outer stack and switches only the notice inside it. On the notice
  // itself it would turn off the very object that carries it.
  return kit.EachFrame(kit.Stack({notice}).Padding(90, 0), [notice, animator] {
    notice.Object().SetActive(animator->GetBool("ShowBombButtonForUse"));
  });
}

View Bar(const GameKit& kit) {
  const View menu = BarButton(kit.IconButton("menu", OPERATION(MenuManager, MenuButton)));
  menu.Width(kSideWidth).Into(kit.Find<TutorialManager>().menuButton);
  const View rush = kit.Row({kit.Icon("rush", 72), kit.Text(UiText("Rush")).Bold()});
  rush.Gap(14).Hidden().Into(kit.Find<MirvoManager>().rushModeGroup);
  // Equal sides and two spacers keep the countdown in the middle. The sides leave 1000 - 2 * 220 =
  // 560 for the track, enough for 11 balls (550) but not for 12 (596).
  const View bar = kit.Row({
      kit.Stack({menu}).Width(kSideWidth),
      kit.Spacer(),
      Countdown(kit),
      kit.Spacer(),
      kit.Stack({Bomb(kit), rush}).Width(kSideWidth),
  });
  return AboveBoard(kit, bar.Gap(0).Size(1000, kBarHeight));
}

// The tutorial has no banner, so its label can have that strip.
View TutorialLabel(const GameKit& kit) {
  const View label = kit.Caption(UiText("Tutorial Caption")).Bold().Height(theme::kBannerHeight);
  return label.AlignY(Align::End).Hidden().Into(kit.Find<MirvoManager>().tutorialModeText);
}

}  // namespace

// The padding moves the view down from the top edge. Orientation is read once, while building, so
// a change of it takes effect only when the panel is built again.
View AboveBoard(const GameKit& kit, View view) {
  return kit.Stack({view.AlignY(Align::Start)}).Padding(0, kit.IsLandscape() ? 110 : 240);
}

// The braces evaluate from left to right, and Bar must come before BombPrompt because it creates
// the animator that the prompt copies. The screen covers the board, so it must not block the
// pointer.
View PlayPanel(const GameKit& kit) {
  const Views layers{Bar(kit), BombPrompt(kit), TutorialPanel(kit), TutorialLabel(kit)};
  return kit.Screen(layers, FocusScope::Kind::Playfield).Set(&LayoutElement::blocksPointer, false);
}

}  // namespace mirvo
