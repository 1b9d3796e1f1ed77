/*
 * Plays the tutorial with keys and by touch and checks its texts, its markers, the board and what
 * is saved. PlayThrough drives a run: as long as the mode is TUTORIAL it calls the test's own
 * check and then lets Advance make one move. The steps come from content.tutorialSteps, which a
 * test must change before it opens the menu. Deleting "mirvostut" makes OpenMenu start the
 * tutorial by itself; otherwise a test starts a replay from the menu.
 */
#include "support/rig.h"
#include "tutorial/pointer_cell.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

constexpr const char* kNext = "TutorialManager.ContinueButton";

struct Tutorial : GameTest {
  int Step() const { return Get<TutorialManager>().tutorialStep(); }

  // A waiting ball is dropped in the column the step asks for; without one, the step is waiting
  // for its continue button. The tap goes straight to the driver, so Settle has to follow it here.
  void Advance(bool byTouch) {
    const int column = Get<TutorialManager>().focusItemColon();
    if (!byTouch) return Core().TopBall() ? Drop(column) : Key("enter");
    if (!Core().TopBall()) return Press(kNext);
    driver->Tap(PixelOf({column, 6}));
    Settle();
  }

  void PlayThrough(
      bool byTouch, const std::function<void()>& atEachStep = [] {}) {
    for (int moves = 0; CurrentMode() == GameMode::TUTORIAL; ++moves) {
      // The limit ends a run that makes no progress. A failed ASSERT leaves only this function,
      // not the test that called it.
      ASSERT_LT(moves, 40) << "stuck at step " << Step();
      atEachStep();
      Advance(byTouch);
    }
  }

  // Each marker counts as a full board tile around its centre on the screen. Text may shrink to
  // fit its card, but not below 80 percent of its size.
  void ExpectTextClearOfMarkers() const {
    const Label& text = *Get<TutorialManager>().tutorialTextLocalizeStringEvent;
    const Rect card = text.Object().Parent()->Get<LayoutElement>()->ScreenRect();
    const Camera& camera = game->engine.camera;
    const Vec2 tile = Get<BoardManager>().GetBoardTileSize() * camera.PixelsPerUnit();
    for (const PointerCell* marker : game->engine.scene.FindAll<PointerCell>()) {
      const Vec2 center = camera.WorldToScreen(marker->Object().Position());
      EXPECT_FALSE(card.Overlaps(Rect::Around(center, tile))) << text.Text();
    }
    EXPECT_GE(text.FittedSize(), 0.8f * text.size) << text.Text();
  }

  // The arrows count the balls of one row or column, and a ring is around a ball.
  void ExpectMarkersOnTheirBalls(const TutorialSteps_Mirvo& step) const {
    SCOPED_TRACE(step.stepText.entry);
    const auto& balls = Core().BoardBalls();
    const bool isLeft = step.pointerTextDirection == Direction::Left;
    const auto& arrows = step.pointerArrowTextsPos;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
      const auto [x, y] = arrows[i];
      EXPECT_FALSE(balls[arrows[i]]) << "an arrow hides a ball";
      EXPECT_EQ(isLeft ? x : y, isLeft ? arrows[0].x : arrows[0].y);
      int place = 0;
      // A left arrow points at the ball beside it, and the loop counts from there down the column.
      // Otherwise the arrow points at the ball below, and the loop counts leftwards along the row.
      // Either way it stops at the first empty cell, so an arrow beside the upper of two stacked
      // balls must read "2".
      for (Cell cell = isLeft ? Cell{x - 1, y} : Cell{x, y - 1};
           balls.Contains(cell) && balls[cell]; --(isLeft ? cell.y : cell.x)) {
        ++place;
      }
      EXPECT_EQ(step.pointerArrowTexts[i], std::to_string(place));
    }
    EXPECT_TRUE(step.pointerCirclePos == kNoCell || balls[step.pointerCirclePos]);
  }
};

TEST_F(Tutorial, ReachesItsEndWithTrueTextsWhateverItsGrayBallsHold) {
  for (int inside = 0; inside < 14; ++inside) {
    prefs.DeleteKey("mirvostut");
    prefs.SetInt("lng", inside % 4);
    options.device = inside % 3 == 0 ? "tv" : "phone";
    const bool byTouch = inside < 7;
    content.settings.device.platformKind = byTouch ? PlatformKind::Android : PlatformKind::Desktop;
    // The first gray ball opens as each number from 1 to 7, once by touch and once by keys. The
    // second holds the same number in the touch runs and the next one in the key runs: run 8 gives
    // 2 and 3.
    dice.script = {{1, 7, inside % 7 + 1}, {1, 7, (inside + inside / 7) % 7 + 1}};
    OpenMenu();

    PlayThrough(byTouch, [&] {
      ExpectTextClearOfMarkers();
      const std::string entry = content.tutorialSteps[Step()].stepText.entry;
      // The checks on markers and board apply to steps with no ball left to drop.
      if (Core().TopBall()) return;
      ExpectMarkersOnTheirBalls(content.tutorialSteps[Step()]);
      if (entry == "Cracked") {
        EXPECT_EQ(Row(1), "..g76..");
      } else if (entry == "Chain Second") {
        EXPECT_EQ(Row(1), ".5%767.");
      } else if (entry == "Countdown" || entry == "Push") {
        EXPECT_EQ(Icons(), entry == "Countdown" ? 1 : 0);
      } else if (entry == "Level Up") {
        EXPECT_EQ(Level(), 2);
      } else if (entry == "Finale Done") {
        EXPECT_EQ(Core().ComboCount(), 7 + 1) << "seven waves, and the pass that finds nothing";
      }
    });
    // Both gray balls must have opened, or draws would be left over.
    EXPECT_THAT(dice.script, IsEmpty());
    EXPECT_EQ(CurrentState(), GameState::MENU);
    EXPECT_EQ(prefs.GetInt("mirvostut", 0), 1);
  }
}

TEST_F(Tutorial, TheFirstCannotBeLeftAndTakesDropsInOneColumnOnly) {
  prefs.DeleteKey("mirvostut");
  OpenMenu();
  Key("escape");
  EXPECT_THAT(driver->Controls(), ElementsAre(kNext));
  Key("enter");
  EXPECT_TRUE(Shows("Steer to the mark"));
  // Column 5 is not the marked one, so the ball must go back to its start and leave the field
  // empty.
  Drop(5);
  EXPECT_THAT(Field(), IsEmpty());
  EXPECT_EQ(Core().TopBall()->BoardPos(), kHomeCell);
}

TEST_F(Tutorial, AReplayShowsNoAdAndLeavesTheSavedDataAlone) {
  Configure(R"({"AdManager": {"waitingTimeforAd": 0}})");
  Continue({.rows = {"g7....."}, .coins = 2, .score = 10});
  AdManager::Instance->BannerAdShow();
  Settle();
  // Without an ad on the screen beforehand, finding none during the replay would prove nothing.
  ASSERT_TRUE(CanPress("Ad.Banner"));
  Key("escape");
  // This is a copy, so later changes to the preferences cannot reach it.
  const auto before = prefs.All();
  Press("MenuManager.StartTutorial");
  // Cleared so that only ads loaded during the replay can add a "Loading" line.
  log.lines.clear();
  PlayThrough(true, [&] {
    EXPECT_THAT(driver->Controls(), Not(Contains(HasSubstr("Ad."))));
    if (Step() != 0) return;
    for (int i = 0; i < 2; ++i) Key("escape");  // to the menu and back
  });
  EXPECT_FALSE(log.Has("Loading"));
  EXPECT_EQ(prefs.All(), before);
  Key("enter");
  EXPECT_THAT(Field(), ElementsAre("g7....."));
  EXPECT_EQ(Coins(), 2);
}

TEST_F(Tutorial, AReplayCanBePausedOrLeftWithoutATrace) {
  OpenMenu();
  Press("MenuManager.StartTutorial");
  while (Step() < 4 || Core().TopBall()) Advance(false);
  Key("escape");
  // The menu must not offer to start a tutorial while one is paused. The next Escape returns to
  // the same step with its button in focus.
  EXPECT_FALSE(CanPress("MenuManager.StartTutorial"));
  Key("escape");
  EXPECT_EQ(Focus(), kNext);

  Key("escape");
  NewGame();
  // Leaving for a new game must also remove the markers that the tutorial put on the board.
  EXPECT_THAT(game->engine.scene.FindAll<PointerCell>(), IsEmpty());
  EXPECT_THAT(driver->Controls(), ElementsAre("MenuManager.MenuButton"));
}

TEST_F(Tutorial, ItTakesNoFurtherStepOnceANewGameIsChosen) {
  prefs.SetInt("mirvosblvl", 20);
  // The second step pushes the bottom row up. If Enter still reached the tutorial after the new
  // game was chosen, that step would run, and the best level of 20 must survive the attempt.
  content.tutorialSteps = {{.stepText = {"Tutorial", "Welcome"}, .isContiuneButtonEnable = true},
                           {.isBottomBallsMoveToBoard = true}};
  OpenMenu();
  Press("MenuManager.StartTutorial");
  Key("escape");
  Press("MenuManager.NewGameButton");
  driver->Press("MirvoManager.StartNormalGame(1)");
  Key("enter");
  EXPECT_EQ(prefs.GetInt("mirvosblvl", 0), 20);
}

TEST_F(Tutorial, WithoutStepsItCompletesAtOnce) {
  content.tutorialSteps.clear();
  prefs.DeleteKey("mirvostut");
  OpenMenu();
  // With no step to play, the menu opens in Normal mode even though the tutorial was not marked as
  // done.
  EXPECT_EQ(std::pair(CurrentState(), CurrentMode()), std::pair(GameState::MENU, GameMode::NORMAL));
}

TEST_F(Tutorial, AFaultyStepIsRefusedByItsNumber) {
  const std::pair<const char*, const char*> cases[]{
      {R"({"ballNo": 1, "pointerTargetPos": [7, 1]})", "(7, 1) is off the board"},
      {R"({"ballNo": 1})", "off the board"},
      {R"({"ballNo": 8, "pointerTargetPos": [0, 1]})", "no ball 8"},
      {R"({"pointerCirclePos": [0, -1]})", "off the board"},
      {R"({"pointerArrowTextsPos": [[0, 1]]})", "fewer arrow texts"},
      {R"({"stepTextPC": ["Tutorial", "Nonsense"]})", "no entry 'Nonsense'"},
      {R"({"isContinueButton": true})", "unknown field"}};
  const Localization texts(content.locales);
  for (const auto& [step, reason] : cases) {
    // The faulty step comes after an empty, valid one, so its number is 1, counting from 0. The
    // doubled braces give a literal {} in the text.
    const std::string json = fmt::format("[{{}}, {}]", step);
    // The board is 7 columns by 9 rows, so column 7 is just past the edge. A step with a ball but
    // no target is refused as off the board too.
    EXPECT_THAT([&] { ParseTutorialSteps(json, texts, 7, 9); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("step 1: "), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace mirvo
