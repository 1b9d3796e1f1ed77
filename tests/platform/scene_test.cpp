/*
 * Pins down the order in which the scene calls its components, routines, events, contacts and
 * drawings. Most tests let things append words to the fixture's trace, run a number of frames and
 * compare the whole trace, so a call that is missing, doubled or out of order shows up. New
 * objects are woken with scene.Wake before the frames run. The frames are sixtieths of a second,
 * on which the tests of timing rest.
 */
#include <gmock/gmock.h>

#include "platform/scene/animator.h"
#include "platform/scene/single.h"
#include "platform/scene/world_drawing.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}

  void Created() override { trace.push_back("created"); }
  void Enabled() override { trace.push_back("enabled"); }
  void FirstFrame() override { trace.push_back("first"); }
  void Update() override { trace.push_back("update"); }
  void Disabled() override { trace.push_back("disabled"); }
  void Destroyed() override { trace.push_back("destroyed"); }

  Trace& trace;
};

// Makes these members of Component public, so that a test can call them from outside.
struct Actor : Component {
  using Component::CallAfter;
  using Component::NameCall;
  using Component::Subscribe;
  using Component::WhileAlive;
};

struct SceneTest : testing::Test, BareEngine {
  Actor& NewActor() {
    auto& actor = scene.Create("Actor").Add<Actor>();
    scene.Wake();
    return actor;
  }

  // Notes its name now, and again after each of its waits, having first done its deed.
  template <class Waited>
  Routine Steps(
      std::string name, Waited wait, std::function<void()> deed = [] {}) {
    // Runs at once, inside StartRoutine, and not in the next frame. The parameters are taken by
    // value because the routine outlives the call, and with it the caller's temporaries.
    trace.push_back(name + "0");
    co_await wait;
    deed();
    trace.push_back(name + "1");
    co_await wait;
    trace.push_back(name + "2");
  }

  Trace trace;
};

TEST_F(SceneTest, AComponentHearsOfEachTurnInItsLife) {
  SceneObject& parent = scene.Create("Parent");
  // A Handle turns false once its component is gone, where a plain reference would dangle.
  const Handle<Probe> probe = &parent.AddChild("Child").Add<Probe>(trace);
  scene.Wake();
  Frames(2);
  // Hiding or destroying the parent reaches the child's components too. Shown again, the probe
  // hears "enabled" but no second "first", and it gets no "update" because no frame passes before
  // Destroy.
  parent.SetActive(false);
  Frames();
  EXPECT_THAT(scene.FindAll<Probe>(), IsEmpty());
  parent.SetActive(true);
  parent.Destroy();
  EXPECT_TRUE(probe) << "it lasts until the end of the frame";
  Frames();
  EXPECT_FALSE(probe);
  EXPECT_THAT(trace, ElementsAre("created", "enabled", "first", "update", "update", "disabled",
                                 "enabled", "disabled", "destroyed"));
}

TEST_F(SceneTest, ANewParentKeepsAnObjectWhereItIsInTheWorld) {
  SceneObject& parent = scene.Create("Parent");
  parent.localPosition = {1, 2, 0};
  parent.localScale = {2, 4, 1};
  SceneObject& child = scene.Instantiate([](SceneObject&) {}, {5, 6, 0}, parent);
  // Instantiate takes a place in the world and works back to the local one: (5 - 1) / 2 = 2 and (6
  // - 2) / 4 = 1.
  EXPECT_EQ(child.localPosition, Vec3(2, 1, 0));
  child.SetParent(nullptr);
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(child.Position(), Vec3(5, 6, 0));
  // Set free, the child takes over the parent's scale as its own, so that its size in the world
  // stays the same.
  EXPECT_EQ(child.Scale(), Vec3(2, 4, 1));
}

TEST_F(SceneTest, TimedWaitsAndDelayedCallsStandStillWithGameTime) {
  Actor& actor = NewActor();
  actor.NameCall("Ring", [&] { trace.push_back("ring"); });
  actor.CallAfter("Ring", 0.1f);
  actor.StartRoutine(Steps("timed", Seconds{0.1f}));
  actor.StartRoutine(Steps("frame", EndOfFrame{}));
  engine.clock.SetScale(0);
  // With the scale at 0 the clock stands still but frames still pass, so waits for a frame go on
  // and waits for seconds do not. A wait that cannot advance does not keep the engine from
  // counting as settled.
  Frames(100);
  EXPECT_THAT(trace, ElementsAre("timed0", "frame0", "frame1", "frame2"));
  EXPECT_TRUE(engine.IsSettled());

  trace.clear();
  engine.clock.SetScale(1);
  // Five frames make 0.083 s, short of the 0.1 s asked for. The sixth reaches it, and the delayed
  // call comes before the routine.
  Frames(5);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_FALSE(engine.IsSettled());
  Frames();
  EXPECT_THAT(trace, ElementsAre("ring", "timed1"));
}

TEST_F(SceneTest, AStallDoesNotMakeTimeJump) {
  // A single frame that took 30 seconds moves the game clock by less than a tenth of a second.
  engine.Frame(30);
  EXPECT_LT(engine.clock.Now(), 0.1);
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwner) {
  Actor& actor = NewActor();
  // The destroyed owner's running routine still gets to its next wait, hence "a1". It does not
  // resume after that, and neither the other routine nor the delayed call is carried out.
  actor.StartRoutine(Steps("a", NextFrame{}, [&] { actor.Object().Destroy(); }));
  actor.StartRoutine(Steps("b", NextFrame{}));
  actor.NameCall("Ring", [&] { trace.push_back("ring"); });
  actor.CallAfter("Ring", 0);
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("a0", "b0", "a1"));
}

TEST_F(SceneTest, ARoutineMayStopItselfAndStartAnother) {
  Actor& actor = NewActor();
  actor.StartRoutine(Steps("a", EndOfFrame{}, [&] {
    // Stopping takes effect at the routine's next wait, so "a1" is still noted but "a2" is not.
    // The new routine starts inside the old one, which puts "b0" before "a1", and its first wait
    // does not end in the same frame.
    actor.StopRoutines();
    actor.StartRoutine(Steps("b", EndOfFrame{}));
  }));
  Frames();
  EXPECT_THAT(trace, ElementsAre("a0", "b0", "a1"));
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("a0", "b0", "a1", "b1", "b2"));
}

TEST_F(SceneTest, HidingEndsRoutinesButNotDelayedCalls) {
  Actor& actor = NewActor();
  actor.StartRoutine(Steps("a", NextFrame{}));
  actor.NameCall("Ring", [&] { trace.push_back("ring"); });
  actor.CallAfter("Ring", 0);
  // Compare the test of destruction above: a hidden object loses its routines, yet the call made
  // by name still rings.
  actor.Object().SetActive(false);
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("a0", "ring"));
}

TEST_F(SceneTest, SubscribersMayComeAndGoWhileTheirEventIsRaised) {
  Event<> event;
  Subscription first, second, third;
  first = event.Add([&] {
    // The callback drops its own subscription and then goes on to use its captures, so the event
    // must keep it alive until it returns. The second is gone before its turn comes, and the
    // third, added during the raise, waits for the next one.
    first.reset();
    second.reset();
    third = event.Add([&] { trace.push_back("third"); });
    trace.push_back("first");
  });
  second = event.Add([&] { trace.push_back("second"); });
  event.Raise();
  EXPECT_THAT(trace, ElementsAre("first"));
  event.Raise();
  EXPECT_THAT(trace, ElementsAre("first", "third"));
}

TEST_F(SceneTest, SubscriptionsAndCallbacksEndWithTheirComponent) {
  Event<> event;
  Actor& actor = NewActor();
  actor.Subscribe(event, [&] { trace.push_back("event"); });
  const auto callback = actor.WhileAlive([&] { trace.push_back("callback"); });
  // The first round reaches both callbacks. After the owner is destroyed, raising the event and
  // calling the wrapped callback in the second round do nothing.
  for (int round = 0; round < 2; ++round) {
    event.Raise();
    callback();
    if (round == 0) actor.Object().Destroy();
    Frames();
  }
  EXPECT_THAT(trace, ElementsAre("event", "callback"));
}

TEST_F(SceneTest, ASecondSingleInstanceRemovesItself) {
  struct Only : Single<Only> {};
  const Only& first = scene.Create("First").Add<Only>();
  const Handle<Only> second = &scene.Create("Second").Add<Only>();
  scene.Wake();
  Frames();
  EXPECT_EQ(Only::Instance, &first);
  EXPECT_FALSE(second);
}

TEST_F(SceneTest, TriggersReportTheBeginningAndTheStayOfAContact) {
  auto& still = scene.Create("Still").Add<Collider>(Collider::Kind::Trigger, Vec2(2));
  SceneObject& mover =
      scene.Create("Mover").Add<Collider>(Collider::Kind::Trigger, Vec2(2)).Object();
  const auto began =
      still.contactBegan.Add([&](auto& other) { trace.push_back("met " + other.name); });
  const auto stayed = still.contactStayed.Add([&](auto&) { trace.push_back("stay"); });
  scene.Wake();
  // Both boxes are 2 wide, so they touch while their centres are less than 2 apart. 3 is clear,
  // 1.5 begins a contact, 1 continues it, 3 ends it and 0 begins another. The frame in which a
  // contact begins reports no stay.
  for (const float x : {3.f, 1.5f, 1.f, 3.f, 0.f}) {
    mover.localPosition.x = x;
    Frames();
  }
  EXPECT_THAT(trace, ElementsAre("met Mover", "stay", "met Mover"));
  // Both triggers cover this point, but a trigger is not found by ColliderAt.
  EXPECT_EQ(ColliderAt(scene, {0, 0}), nullptr);
}

TEST_F(SceneTest, SwitchesLoopAndTriggersPlayOnce) {
  SceneObject& object = scene.Create("Animated");
  auto& animator = object.Add<Animator>()
                       .Loop("Grow", 1, [](float t) { return Pose{.zoom = 1 + t}; })
                       .OnTrigger("Fade", 1, [](float t) { return Pose{.alpha = 1 - t}; });
  scene.Wake();
  animator.SetBool("Grow", true);
  animator.SetTrigger("Fade");
  Frames(30);
  EXPECT_NEAR(object.pose.alpha, 0.5, 0.01);
  // After 30 + 45 frames 1.25 s have passed. The loop is a quarter into its second round, so the
  // zoom is 1.25, while the fade ended at 1 s and gave the alpha back as 1.
  Frames(45);
  EXPECT_NEAR(object.pose.zoom, 1.25, 0.01);
  EXPECT_EQ(object.pose.alpha, 1);
  // Switching off resets the pose at once, without waiting for a frame.
  animator.SetBool("Grow", false);
  EXPECT_EQ(object.pose.zoom, 1);
}

TEST_F(SceneTest, SortingLayersComeBeforeTheOrderOfTheTree) {
  engine.camera.sortingLayers = {"Default", "Front"};
  // A comes first in the tree but is drawn last, since its layer stands after the default one. C
  // is hidden and leaves no stroke.
  scene.Create("A").Add<Sprite>("a").layer = "Front";
  scene.Create("B").Add<Sprite>("b");
  scene.Create("C").Add<Sprite>("c").Object().SetActive(false);
  Picture picture;
  engine.Compose(picture);
  for (const Stroke& stroke : picture) {
    if (const auto* art = std::get_if<ArtShape>(&stroke.shape)) trace.push_back(art->name);
  }
  EXPECT_THAT(trace, ElementsAre("b", "a"));
}

}  // namespace
}  // namespace mirvo
