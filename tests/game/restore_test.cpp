// The saved game, and the borders between one game and the next.
#include "screens/menu_manager.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using Restore = GameTest;

constexpr const char* kContinue = "MenuManager.ContinueLastGameButton";

TEST_F(Restore, AGameIsContinuableFromItsFirstLevelUpAndComesBackAsItWas) {
  Continue({});
  Drop(0);
  Key("escape");
  NewGame();
  EXPECT_EQ(Core().DroppedTheBallCount(), 0);
  Drop(0);
  OpenMenu();
  // One drop in a new game is not enough to offer it for continuing; a level has to be gained
  // first.
  EXPECT_FALSE(CanPress(kContinue));

  NewGame();
  // Plays on until level 4 is reached and the rising row holds something, so that the comparison
  // below does not pass on an empty row 0.
  for (int turn = 0; Level() < 4 || Row(0) == "......."; ++turn) Drop(turn % 7);
  MoveTo(6);
  const auto state = [&] {
    return std::tuple(Field(), Row(0), Score(), Level(), Icons(), Coins(),
                      Core().TopBall()->Number());
  };
  const auto before = state();
  OpenMenu();
  Key("escape");  // closing the menu continues, too
  EXPECT_EQ(state(), before);
  EXPECT_EQ(CurrentState(), GameState::GAME);
  // The column the ball was moved to is not part of the save: it was left in column 6 and comes
  // back at home.
  EXPECT_EQ(Core().TopBall()->BoardPos(), kHomeCell);
}

TEST_F(Restore, AGameEndedInMidChainSettlesAndKeepsItsExtraIcon) {
  // The 7 dropped in column 2 makes the bottom row 377, so its 3 pops for 7 points and the menu
  // opens while the other 3 still hangs in row 2. Continuing lets that one fall, which makes 377
  // again, and it pops for 28 more.
  Continue({.rows = {"3......", "37....."}, .level = 1});
  MoveTo(2);
  driver->Key("space");
  Until([&] { return Score() == 7; });
  OpenMenu();
  EXPECT_THAT(Field(), ElementsAre("3......", ".77...."));
  EXPECT_EQ(Icons(), 5);
  Press(kContinue);
  EXPECT_THAT(Field(), ElementsAre(".77...."));
  EXPECT_EQ(Score(), 7 + 28);
  EXPECT_EQ(Icons(), 4);
}

TEST_F(Restore, ABallOpenedAfterTheRestoredWaitingBallIsNotExaminedYet) {
  dice.script = {{1, 7, 1}};
  // The 2 pops in its row of two and its neighbour opens as a 1, the scripted number. A lone 1
  // would pop if it were examined, so its staying shows that no further search has run.
  Continue({.rows = {"%2....."}, .coins = 1});
  EXPECT_THAT(Field(), ElementsAre("1......"));
}

TEST_F(Restore, ARestoredBoardTakesNeitherDropNorBombUntilItHasSettled) {
  Save({.rows = kCrowdedBoard, .coins = 1});
  OpenMenu();
  // Pressed through the driver without settling, so the bomb key and the drop key arrive while the
  // restored board is still at work. Both must be ignored: the saved coin and the added one
  // remain.
  driver->Press(kContinue);
  Get<BombManager>().AddBombCoin(1);
  driver->Key("b");
  driver->Key("space");
  Settle();
  EXPECT_EQ(Field(), kCrowdedBoard);
  EXPECT_EQ(Coins(), 2);
}

TEST_F(Restore, ARestoredGameThatIsLostAtOnceStaysLost) {
  Continue({.rows = kLostBoard, .top = kNoBall});
  for (int i = 0; i < 3; ++i) Key("escape");  // close the panel, open the menu, close the menu
  EXPECT_EQ(CurrentState(), GameState::GAMEOVER);
  // The game no longer counts as continuable. The fallback of 1 makes a missing key fail.
  EXPECT_EQ(prefs.GetInt("mirvoigcnt", 1), 0);
}

TEST_F(Restore, ThePendingEndOfARushGameDoesNotEndTheSavedGame) {
  Save({.rows = {"G7....."}});
  OpenMenu();
  NewGame("MirvoManager.StartRushModeGame");
  Core().PlaceBall(kGrayBall, {0, 8});
  // Starts the end of the rush game, which is still pending when the saved game is continued. If
  // it reached that game, the state would change and its continue flag would be lost.
  Core().IsGameOver();
  Key("escape");
  Press(kContinue);
  EXPECT_EQ(CurrentState(), GameState::GAME);
  EXPECT_EQ(prefs.GetInt("mirvoigcnt", 0), 1);
}

TEST_F(Restore, NoPendingWorkOfAnEarlierGameReachesARestoredOne) {
  // Each entry starts work that would go on in later frames, and the saved game is continued
  // before any frame has run. The single search in the log has to be the restored game's own, and
  // the board must stay as it was saved.
  const std::pair<const char*, std::function<void()>> earlier[]{
      {"gravity", [&] { Get<MatchFinderMv>().BallDestroyedBack(); }},
      {"a new game", [&] { Core().StartRushModeGame(); }},
      {"the tutorial", [&] { Get<MenuManager>().StartTutorial(); }},
  };
  content.tutorialSteps = {{.isFindAllMatches = true}};
  for (const auto& [what, begin] : earlier) {
    Continue({.rows = {"G7....."}});
    begin();
    log.lines.clear();
    Get<MenuManager>().ContinueLastGameButton();
    Settle();
    EXPECT_EQ(log.Count("FindAllMatches()"), 1) << what;
    EXPECT_THAT(Field(), ElementsAre("G7.....")) << what;
  }
}

TEST_F(Restore, TheOldBoardScoresNothingOnceANewGameIsChosen) {
  prefs.SetString("mirvobScrLong", "9000");
  OpenMenu();
  NewGame("MirvoManager.StartRushModeGame");
  Get<MatchFinderMv>().PopTheBalsWithBombCoin(7);
  Frames(12);
  Key("escape");
  NewGame();
  EXPECT_EQ(prefs.GetString("mirvobScrLong", ""), "9000");
  // Points from the rush pops arriving after the switch would be saved under the normal score key,
  // so its absence shows that none did.
  EXPECT_FALSE(prefs.HasKey("mirvoscrLong"));
}

TEST_F(Restore, ANewGameDoesNotInheritTheScoreOrLevelOfTheLast) {
  // Two ways to make a new game continuable without playing it. The saved 777 points and level 30
  // must not return with it.
  const std::function<void()> roads[]{[&] { Get<LevelManager>().LevelUp(); },
                                      [&] { AdManager::RewardForGameOver.Raise(); }};
  for (const auto& becomeContinuable : roads) {
    Save({.level = 30, .score = 777});
    OpenMenu();
    NewGame();
    becomeContinuable();
    const int level = Level();
    OpenMenu();
    EXPECT_EQ(std::pair(Score(), Level()), std::pair(std::int64_t{0}, level));
    EXPECT_TRUE(CanPress(kContinue));
  }
}

TEST_F(Restore, ImpossibleValuesReadAsDefaultsAndTheRestIsRestored) {
  // Six values are impossible: the waiting ball 8, 11 icons, level 0, -1 coins, and below the
  // number -3 and the crack 3. Each falls back on its own, so cell (1, 1) becomes empty and the
  // cracked ball whole, while the score of 42 and the 6 survive.
  Save({.rows = {"g76...."}, .top = 8, .icons = 11, .level = 0, .coins = -1, .score = 42});
  prefs.SetInt("mirvosbnbr1_1g", -3);
  prefs.SetInt("mirvosbcrck0_1c", 3);
  OpenMenu();
  EXPECT_THAT(Field(), ElementsAre("G.6...."));
  EXPECT_EQ(std::tuple(Icons(), Level(), Coins(), Score()), std::tuple(10, 1, 0, 42));
  EXPECT_FALSE(Core().TopBall());
  EXPECT_EQ(log.Count("using its default"), 6);
}

TEST_F(Restore, TheLargestStoredValuesDoNotOverflow) {
  // The dropped 1 pops for points, the last icon brings a level up, and a coin is added, so each
  // value would pass its limit. Signed overflow is undefined in C++, so they have to stay at the
  // maximum.
  Continue({.top = 1, .icons = 1, .level = INT_MAX, .coins = INT_MAX, .score = INT64_MAX});
  Drop(3);
  Get<BombManager>().AddBombCoin(1);
  EXPECT_EQ(std::tuple(Level(), Coins(), Score()), std::tuple(INT_MAX, INT_MAX, INT64_MAX));
}

TEST_F(Restore, AFullRisingRowAndAnEmptyCountdownDoNoHarm) {
  // The rising row has one free cell, which this turn fills.
  Continue({.icons = 2, .level = 50, .rising = "GGGGGG."});
  Drop(3);
  EXPECT_EQ(Row(0), "GGGGGGG");
  ASSERT_EQ(Icons(), 0);
  // Asks for another waiting ball when row 0 has no free cell and the countdown stands at 0. It
  // must still appear with the requested number.
  Core().ClearTheTopBall();
  Core().SpawnTopBall(4);
  EXPECT_EQ(Core().TopBall()->Number(), 4);
}

}  // namespace
}  // namespace mirvo
