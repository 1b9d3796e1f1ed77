/*
 * Lays out small interfaces on a canvas 1000 wide, sends them keys, clicks, drags and the wheel,
 * and checks frames, focus and presses. Show puts the views on the canvas, wakes the scene and
 * runs a frame, so that the layout is done and a first control has the focus before any input
 * arrives. Buttons made by Named note their ids in pressed, and Key returns the id that has the
 * focus once the key is up.
 */
#include <gmock/gmock.h>

#include "input/player_input_actions.h"
#include "platform/ui/kit.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UiTest : testing::Test, BareEngine {
  UiTest() { engine.ui.UseActions(PlayerInputActions::kDescription); }

  void Show(Views views) {
    canvas.Holding(views);
    scene.Wake();
    Frames();
  }
  View Named(const std::string& id) {
    // The id is copied into the callback, because the argument is gone by the time the button is
    // pressed.
    return kit.Button({id, [this, id] { pressed.push_back(id); }}, {});
  }
  std::string Key(const char* name) {
    Post(DeviceEvent::Button(kKeyboard, name, true));
    Post(DeviceEvent::Button(kKeyboard, name, false));
    return engine.ui.Focused() ? engine.ui.Focused()->id : "";
  }
  void Drag(Vec2 from, Vec2 to) {
    Post(DeviceEvent::Vector(kMouse, "position", from));
    Post(DeviceEvent::Button(kMouse, "leftButton", true));
    Post(DeviceEvent::Vector(kMouse, "position", to));
    Post(DeviceEvent::Button(kMouse, "leftButton", false));
  }
  static Rect FrameOf(View view) { return view.As<LayoutElement>().Frame(); }

  Kit kit{scene};
  View canvas{engine.ui.CreateCanvas(scene, 1000)};
  std::vector<std::string> pressed;
};

TEST_F(UiTest, ARowSharesWhatIsLeftAndAPreferredWidthGivesWay) {
  const View fixed = kit.Stack().Size(200, 50), one = kit.Stack().Grow(1),
             two = kit.Stack().Grow(2);
  const View tooWide = kit.Stack().Size(1500, 10);
  Show({kit.Column({kit.Row({fixed, one, two}).Gap(100), tooWide}).Gap(0).Justify(Align::Start)});
  // Of 1000, the fixed part takes 200 and the two gaps 200. The remaining 600 is shared 1 to 2,
  // giving 200 and 400, and the first share begins at 200 + 100 = 300.
  EXPECT_EQ(FrameOf(one), (Rect{{300, 0}, {200, 50}}));
  EXPECT_EQ(FrameOf(two), (Rect{{600, 0}, {400, 50}}));
  // Asked for 1500, it gets the canvas's 1000.
  EXPECT_EQ(FrameOf(tooWide), (Rect{{0, 50}, {1000, 10}}));
}

TEST_F(UiTest, ALabelWrapsAndThenShrinksToFit) {
  const auto label = [&](int lines) {
    return kit.Text("aaaa bbbb cccc").FontSize(20).Width(100).Lines(lines);
  };
  const View wrapping = label(2), shrinking = label(1);
  Show({wrapping, shrinking});
  EXPECT_EQ(wrapping.As<Label>().FittedSize(), 20);
  // On two lines the text fits at its full size of 20. On one line it has to shrink until it is no
  // wider than 100, at a size near 14.
  EXPECT_NEAR(shrinking.As<Label>().FittedSize(), 14, 0.3);

  Picture picture;
  engine.ui.Paint(picture);
  std::vector<std::string> lines;
  // Each line of text is a stroke of its own. std::get throws on another kind of shape, so a stray
  // stroke would fail the test too.
  for (const Stroke& stroke : picture) lines.push_back(std::get<TextShape>(stroke.shape).text);
  EXPECT_THAT(lines, ElementsAre("aaaa bbbb", "cccc", "aaaa bbbb cccc"));
}

TEST_F(UiTest, ArrowsMoveTheFocusPastDisabledControlsAndItIsNeverLost) {
  const View last = Named("last");
  Show({kit.Dialog({Named("top"), kit.Row({Named("left").Grow(), Named("right").Grow()}),
                    Named("off").Set(&Control::interactable, false), last})});
  // The first control has the focus from the start and nothing lies above it, so it stays there.
  EXPECT_EQ(Key("upArrow"), "top");
  EXPECT_EQ(Key("downArrow"), "left");
  EXPECT_EQ(Key("rightArrow"), "right");
  EXPECT_EQ(Key("downArrow"), "last");
  // Hiding the focused control sends the focus back to the first one, and Enter then presses it.
  last.Hidden();
  Frames();
  EXPECT_EQ(Key("enter"), "top");
  EXPECT_THAT(pressed, ElementsAre("top"));
}

TEST_F(UiTest, AClickCountsOnlyIfItEndsOnTheControlWhereItBegan) {
  const View a = Named("a"), b = Named("b");
  Show({kit.Dialog({a, b})});
  Drag(FrameOf(a).Center(), FrameOf(b).Center());
  EXPECT_THAT(pressed, IsEmpty());
  // The press began on a control, so the interface keeps it from the touch that the game reads.
  EXPECT_FALSE(engine.input.PrimaryTouch().wasReleased) << "the world never saw that press";
  Drag(FrameOf(b).Center(), FrameOf(b).Center() + 5.f);
  EXPECT_THAT(pressed, ElementsAre("b"));
  EXPECT_TRUE(engine.ui.IsHovered(b.As<Control>()));
}

TEST_F(UiTest, AScrollViewTakesArrowsUntilItsEndAndFollowsDragsAndTheWheel) {
  const View scroll = kit.Scroll(kit.Stack().Height(500)).Padding(0, 0).Height(300);
  Show({kit.Dialog({scroll.Set(&Control::id, "scroll"), Named("below")})});
  // A reference, not a copy, so the checks below see the current position.
  const float& position = scroll.As<ScrollView>().contentPosition.y;
  EXPECT_EQ(Key("downArrow"), "scroll");
  EXPECT_EQ(Key("downArrow"), "scroll");
  // The content is 500 high in a view of 300, so 200 is the furthest it can scroll. Only when that
  // is reached does the arrow move the focus on.
  EXPECT_EQ(position, 200);
  EXPECT_EQ(Key("downArrow"), "below");
  Drag(FrameOf(scroll).Center(), FrameOf(scroll).Center() + Vec2(0, 50));
  // Dragging down by 50 pulls the content along, from 200 back to 150. The wheel then asks for
  // more than is left and stops at 0.
  EXPECT_EQ(position, 150);
  Post(DeviceEvent::Vector(kMouse, "scroll", {0, 5}));
  EXPECT_EQ(position, 0);
}

TEST_F(UiTest, AModalPanelTakesAllInputAndGivesTheFocusBack) {
  PlayerInputActions actions(engine.input);
  const auto heard = actions.Player.Escape.performed.Add([&](auto) { pressed.push_back("game"); });
  actions.Player.Enable();
  SceneObject* modal = nullptr;
  Show({kit.Dialog({Named("first"), Named("second")}),
        kit.ModalDialog({Named("modal")}, [&] { modal->SetActive(false); }).Hidden().Into(modal)});
  EXPECT_EQ(Key("downArrow"), "second");

  modal->SetActive(true);
  Frames(2);
  EXPECT_FALSE(engine.clock.IsRunning());
  EXPECT_EQ(engine.ui.ReachableControls().size(), 1u);
  EXPECT_EQ(Key("upArrow"), "modal");
  // Closing the panel returns the focus to the control that had it before. This Escape is used up
  // by the panel, so the game hears only the next one.
  EXPECT_EQ(Key("escape"), "second");
  EXPECT_THAT(pressed, IsEmpty());
  Key("escape");
  EXPECT_THAT(pressed, ElementsAre("game"));
}

TEST(Localization, FormatsTextsAndNumbersAndFallsBackOnTheFirstLocale) {
  const LogCapture log;
  Localization texts({{"en", ",", {{{"T", "Hi"}, "Hi {1} of {0}"}, {{"T", "Bye"}, "Bye"}}},
                      {"de", ".", {{{"T", "Hi"}, "Hallo {0}"}}}});
  // With no arguments given, {0} stands for the table and {1} for the key.
  EXPECT_EQ(texts.Get({"T", "Hi"}), "Hi Hi of T");
  EXPECT_EQ(texts.N0(999), "999");
  // The minus sign is not counted as a digit, so no separator follows it.
  EXPECT_EQ(texts.N0(-100000), "-100,000");
  texts.Select(1);
  EXPECT_EQ(texts.Get({"T", "Hi"}, {"Ada"}), "Hallo Ada");
  EXPECT_EQ(texts.N0(1234567), "1.234.567");
  // The second locale lacks this text, so the first one supplies it and the gap is logged.
  EXPECT_EQ(texts.Get({"T", "Bye"}), "Bye");
  EXPECT_THAT(log.lines, ElementsAre("No 'de' text for 'Bye' in 'T'."));
}

}  // namespace
}  // namespace mirvo
