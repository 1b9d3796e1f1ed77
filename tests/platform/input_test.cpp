/*
 * Feeds made-up device events to the input system and checks which actions answer, in what order
 * and with what values. The fixture listens to the whole action set and notes names in performed
 * and the values of Move in moves, so a test enables the actions it needs, posts events and
 * compares the notes. Actions that are not enabled stay silent, which is why the tests start with
 * Enable.
 */
#include <gmock/gmock.h>

#include "input/fire_tv_key_test.h"
#include "input/player_input_actions.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DeviceId kPad{DeviceKind::Gamepad};

struct InputTest : testing::Test, BareEngine {
  InputTest() {
    // Subscribes to the actions of all maps. The subscriptions are kept in a member because a
    // listener is dropped with its Subscription.
    for (Action* action : actions) {
      subscriptions.push_back(action->performed.Add([this, action](const ActionContext& context) {
        performed.push_back(action->name);
        if (action->name == "Move") moves.push_back(context.value);
      }));
    }
  }

  void Tap(DeviceId device, const char* control) {
    Post(DeviceEvent::Button(device, control, true));
    Post(DeviceEvent::Button(device, control, false));
  }

  PlayerInputActions actions{engine.input};
  std::vector<Subscription> subscriptions;
  std::vector<std::string> performed;
  std::vector<Vec2> moves;
};

TEST_F(InputTest, EachControlPerformsItsActions) {
  // The lists are exact in order and number: a tap of the down arrow performs Move once but
  // Navigate twice. The empty list for "x" shows that an unbound key performs nothing.
  const std::tuple<DeviceId, const char*, std::vector<std::string>> cases[]{
      {kKeyboard, "space", {"Drop"}},
      {kKeyboard, "downArrow", {"Move", "Drop", "Navigate", "Navigate"}},
      {kKeyboard, "b", {"Bomb"}},
      {kKeyboard, "enter", {"Bomb", "Submit"}},
      {kKeyboard, "escape", {"Escape", "Cancel"}},
      {kKeyboard, "contextMenu", {"Escape"}},
      {kKeyboard, "x", {}},
      {kPad, "dpad/left", {"Move", "Navigate", "Navigate"}},
      {kPad, "buttonSouth", {"Drop", "Submit"}},
      {kPad, "buttonNorth", {"Bomb"}},
      {kPad, "buttonEast", {"Escape", "Cancel"}},
      {kPad, "select", {"Escape", "Cancel"}},
  };
  actions.Enable();
  for (const auto& [device, control, expected] : cases) {
    // Without this the notes of the previous control would count towards the next one.
    performed.clear();
    Tap(device, control);
    EXPECT_EQ(performed, expected) << control;
  }
}

TEST_F(InputTest, ArrowsCombineAndAHeldOneIsReportedOnEnabling) {
  // Pressed before the map is enabled, so it gives no move yet. Once enabled, the map reports the
  // held key as (1, 0), the first of the three moves.
  Post(DeviceEvent::Button(kKeyboard, "rightArrow", true));
  EXPECT_THAT(moves, IsEmpty());
  actions.Player.Enable();
  Post(DeviceEvent::Button(kKeyboard, "upArrow", true));
  Post(DeviceEvent::Button(kKeyboard, "leftArrow", true));
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0], Vec2(1, 0));
  // Right and up together are scaled to length 1, so each part is 1 / sqrt(2), about 0.71. Left
  // then cancels right and leaves (0, 1).
  EXPECT_NEAR(moves[1].x, 0.71, 0.01);
  EXPECT_EQ(moves[2], Vec2(0, 1));
}

TEST_F(InputTest, AStickHasADeadZoneAndDoesNotJitter) {
  actions.Player.Enable();
  // 0.1 and -0.15 fall in the dead zone. 0.72 and 0.69 lie within 0.02 of the 0.7 already reported
  // and are passed over, while 1 is far enough away. The last, 0.05, is in the dead zone again and
  // returns the value to 0 without performing Move.
  for (const float x : {0.1f, -0.15f, 0.7f, 0.72f, 0.69f, 1.f, 0.05f}) {
    Post(DeviceEvent::Vector(kPad, "leftStick", {x, 0}));
  }
  EXPECT_THAT(moves, ElementsAre(Vec2(0.7f, 0), Vec2(1, 0)));
  EXPECT_EQ(actions.Player.Move.value, Vec2(0));
}

TEST_F(InputTest, AnUnpluggedPadLetsGoOfItsButtons) {
  actions.Player.Enable();
  Post(DeviceEvent::Button(kPad, "buttonSouth", true));
  // If the pad's button still counted as held, the space bar would not be a new press and the
  // second Drop would be missing.
  Post(DeviceEvent::Removed(kPad));
  Tap(kKeyboard, "space");
  EXPECT_THAT(performed, ElementsAre("Drop", "Drop"));
}

TEST_F(InputTest, TheQuickestClickIsATouchOverTwoFrames) {
  // Position and press go straight to engine.input and only the release goes through the fixture's
  // Post, so the whole click arrives together. The touch must still show as pressed first and as
  // released a frame later, or code that looks once a frame would miss the click.
  engine.input.Post(DeviceEvent::Vector(kMouse, "position", {30, 40}));
  engine.input.Post(DeviceEvent::Button(kMouse, "leftButton", true));
  Post(DeviceEvent::Button(kMouse, "leftButton", false));
  const Pointer& touch = engine.input.PrimaryTouch();
  EXPECT_TRUE(touch.isPressed);
  EXPECT_EQ(touch.position, Vec2(30, 40));
  Frames();
  EXPECT_TRUE(touch.wasReleased);
  Frames();
  EXPECT_FALSE(touch.wasReleased);
}

TEST_F(InputTest, MasksAndDeviceListsNarrowWhatIsHeard) {
  actions.Enable();
  actions.bindingMask = "Gamepad";
  Tap(kKeyboard, "w");
  EXPECT_THAT(performed, IsEmpty());
  // The mask is lifted before the device list is set, so the second half tests the list alone: the
  // same action is refused from the keyboard and accepted from the pad.
  actions.bindingMask.reset();
  actions.devices = {kPad};
  Tap(kKeyboard, "b");
  Tap(kPad, "buttonNorth");
  EXPECT_THAT(performed, ElementsAre("Bomb"));
}

TEST_F(InputTest, ACallbackObjectHearsAllThreePhasesUntilItIsRemoved) {
  using enum ActionContext::Phase;
  struct : IPlayerActions {
    void OnMove(const ActionContext&) override {}
    void OnDrop(const ActionContext& context) override { phases.push_back(context.phase); }
    void OnBomb(const ActionContext&) override {}
    void OnEscape(const ActionContext&) override {}
    std::vector<ActionContext::Phase> phases;
  } listener;
  actions.Player.Enable();
  actions.Player.SetCallbacks(&listener);
  // Adding the listener a second time must have no effect, otherwise each phase would be noted
  // twice.
  actions.Player.AddCallbacks(&listener);
  Tap(kKeyboard, "space");
  actions.Player.RemoveCallbacks(&listener);
  Tap(kKeyboard, "space");
  EXPECT_THAT(listener.phases, ElementsAre(Started, Performed, Canceled));
}

TEST_F(InputTest, TheSetIsCompleteOrFailsAtOnce) {
  EXPECT_EQ(std::distance(actions.begin(), actions.end()), 14);
  // An action is found by its map and name, as here, or by its name alone, as below.
  EXPECT_EQ(actions.FindAction("Player/Drop"), &actions.Player.Drop);
  EXPECT_EQ(actions.FindBinding("<XRController>/trigger")->action, "Click");
  actions.Dispose();
  EXPECT_EQ(actions.FindAction("Drop"), nullptr);

  for (const std::string name : {R"("UI")", R"("RightClick")"}) {
    std::string description(PlayerInputActions::kDescription);
    // Replaces the letter after the opening quote, so "UI" becomes "_I" wherever it stands. The
    // loop ends because a changed name no longer matches, and the quotes keep longer names that
    // contain it untouched.
    for (std::size_t at; (at = description.find(name)) != name.npos;) description[at + 1] = '_';
    EXPECT_THROW(PlayerInputActions(engine.input, description), std::runtime_error) << name;
  }
}

TEST_F(InputTest, TheKeyLoggerListsEveryHeldButtonWhileItIsEnabled) {
  const LogCapture log;
  SceneObject& logger = scene.Create("Logger").Add<FireTVKeyTest>().Object();
  scene.Wake();
  Post(DeviceEvent::Vector(kMouse, "position", {1, 1}));
  Post(DeviceEvent::Button(kKeyboard, "leftArrow", true));
  // A new press lists what is held, not just the new button: the arrow is logged alone, then once
  // more with B. The mouse position is no button and the space bar comes after the logger is
  // hidden, so neither leaves a line.
  Post(DeviceEvent::Button(kKeyboard, "b", true));
  logger.SetActive(false);
  Tap(kKeyboard, "space");
  const char* arrow = "Device: Keyboard, Control: leftArrow, DisplayName: Left Arrow";
  EXPECT_THAT(log.lines, ElementsAre(arrow, arrow, "Device: Keyboard, Control: b, DisplayName: B"));
}

}  // namespace
}  // namespace mirvo
