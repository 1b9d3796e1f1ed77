// Matches, chains, points, levels, and both ends of a game.
#include "platform/scene/world_drawing.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using Turn = GameTest;

// In the row strings G is an untouched gray ball, g one cracked once and % one cracked twice. In
// the first case a 1 lands between 3 and 2: the row is a run of three, so the 3 pops, and the 1
// pops as a column of one. The 2 matches neither its row nor its column and stays.
TEST_F(Turn, BallsPopByTheirRunsAndCrackTheirNeighbours) {
  const struct {
    const char* what;
    SavedGame before;
    int column;
    Rows after;
    int points;
  } cases[]{
      {"across and down at once", {{"3.2...."}, 1}, 1, {"..2...."}, 7 + 7},
      {"a rising ball is in no run", {{"2......"}, 7, 5, 1, 0, 0, "G......"}, 0, {"7......"}, 7},
      {"a rising ball never pops", {{}, 7, 5, 1, 0, 0, "1......"}, 3, {"...7..."}, 0},
      {"the gray ball above cracks", {{"G......", "37....."}, 7}, 2, {"g77...."}, 7},
      {"gray balls count, and crack", {{"G.G...."}, 3}, 1, {"g.g...."}, 7},
      {"one hit from each ball", {{"3G....."}, 3}, 2, {".%....."}, 7 + 7},
      {"a gap ends a run", {{"77.7..."}, 5}, 4, {"77.75.."}, 0},
      {"a second wave counts fourfold", {{"3......", "37....."}, 7}, 2, {".77...."}, 7 + 28},
      {"a third, sixfold", {{"4......", "4......", "477...."}, 7}, 3, {".777..."}, 7 + 28 + 42},
  };
  for (auto [what, before, column, after, points] : cases) {
    SCOPED_TRACE(what);
    // At level 1 a pop in the first wave is worth 7 points, which the sums in the table rely on.
    before.level = 1;
    Continue(before);
    // If the board changed while loading, the drop would prove nothing, so the test stops here.
    ASSERT_EQ(Field(), before.rows);
    Drop(column);
    EXPECT_EQ(Field(), after);
    EXPECT_EQ(Score(), points);
    // The rising row must come through unpopped and uncracked, even next to a ball that popped.
    EXPECT_EQ(Row(0), before.rising);
    for (const Ball* ball : Core().BoardBalls()) {
      if (!ball || ball->Crack() == 0) continue;
      EXPECT_EQ(ball->spriteRenderer->art,
                ball->Crack() == 1 ? "ball_0_cracked" : "ball_0_shattered");
    }
  }
}

TEST_F(Turn, ABombIsTheFirstWaveOfItsChainAndAPushStartsANewChain) {
  Rows crowded = kCrowdedBoard;
  crowded.insert(crowded.begin(), "4......");
  Continue({.rows = crowded, .level = 1, .coins = 1});
  Key("b");
  // The thirteen balls of the first wave pay 7 each, and the pop after them already pays the
  // fourfold 28.
  EXPECT_EQ(Score(), (12 + 1) * 7 + 28);

  // The 2 pops only after the push has put a gray ball under it, making a column of two. It pays 7
  // and not 28, because the push restarts the wave count.
  Continue({.rows = {"2......"}, .icons = 1, .level = 1, .rising = "G......"});
  Drop(3);
  EXPECT_EQ(Score(), 7);
}

TEST_F(Turn, AWavePopsATenthOfASecondApartAndStandsStillInTheMenu) {
  Continue({.rows = {"444...."}, .top = 4, .level = 1});
  driver->Key("space");
  Until([&] { return Score() == 14; });
  EXPECT_TRUE(Shows("+7"));
  // Five frames bring nothing and the sixth pops the next ball, which is a tenth of a second at 60
  // frames a second.
  Frames(5);
  EXPECT_EQ(Score(), 14);
  Frames();
  EXPECT_EQ(Score(), 21);
  Key("escape");
  // Sixty frames would be enough for ten pops, so an unchanged score shows that the wave is
  // paused. Leaving the menu lets the fourth ball pop.
  Frames(60);
  EXPECT_EQ(Score(), 21);
  Key("escape");
  EXPECT_EQ(Score(), 28);
}

TEST_F(Turn, AGrayBallOpensAtTheThirdHitAndPlaysInTheNextPass) {
  Continue({.rows = {"%......"}, .top = 2, .level = 1, .coins = 1});
  // The 2 pops in a run of two and gives the gray ball its third hit. It opens as a 1, which
  // stands alone and pops in the second wave for 28.
  dice.script = {{1, 7, 1}};
  Drop(1);
  EXPECT_THAT(Field(), IsEmpty());
  EXPECT_EQ(Score(), 7 + 28);
}

TEST_F(Turn, InRushAGrayBallOpensAtTheSecondHitAndASecondOneIsRedrawn) {
  OpenMenu();
  NewGame("MirvoManager.StartRushModeGame");
  const auto open = [&](Cell cell) {
    Ball& gray = Core().PlaceBall(kGrayBall, cell);
    gray.CrackTheBall();
    EXPECT_EQ(gray.Crack(), 2);
    gray.CrackTheBall();
    return Core().BoardBalls()[cell]->Number();
  };
  Core().SetLastSpawnBallNumberViaCrackedBall(4);
  // The last number from an opened ball is set to 4, so the first 1 is accepted. The second ball
  // draws 1 again, equal to the last, and is redrawn as 6.
  dice.script = {{1, 7, 1}, {1, 7, 1}, {1, 7, 6}};
  EXPECT_EQ(open({0, 7}), 1);
  EXPECT_EQ(open({1, 7}), 6);
  EXPECT_TRUE(log.Has("Yeni No : 6"));
}

// In Normal the factor equals the level up to 11, then is ten plus a tenth of the level, rounded
// down, up to 25. In Rush it is the level plus 6, up to 50. INT_MAX is in the table because adding
// to it would overflow.
TEST_F(Turn, PointsGrowWithTheLevelInEachMode) {
  const struct {
    int level, base, normal, rush;
  } cases[]{{1, 7, 1, 7},      {2, 14, 2, 8},      {3, 21, 3, 9},      {4, 25, 4, 10},
            {5, 30, 5, 11},    {9, 35, 9, 15},     {10, 50, 10, 16},   {11, 50, 11, 17},
            {19, 50, 11, 25},  {20, 50, 12, 26},   {25, 75, 12, 31},   {44, 75, 14, 50},
            {50, 125, 15, 50}, {149, 125, 24, 50}, {150, 125, 25, 50}, {INT_MAX, 125, 25, 50}};
  Continue({});
  const Ball& ball = *Core().TopBall();
  for (const auto& [level, base, normal, rush] : cases) {
    Get<LevelManager>().SetLevel(level);
    EXPECT_EQ(ball.GetBallPointByLevel(), base) << level;
    GameManager::Instance->SetGameModu(GameMode::NORMAL);
    EXPECT_EQ(ball.CalculateLevelPointMultipler(), normal) << level;
    GameManager::Instance->SetGameModu(GameMode::RUSH);
    EXPECT_EQ(ball.CalculateLevelPointMultipler(), rush) << level;
  }

  Continue({.rows = {"3......", "37....."}, .level = 1});
  GameManager::Instance->SetGameModu(GameMode::RUSH);
  Drop(2);
  // In Rush at level 1 a pop pays 7 * 7 = 49, and the second wave pays eight times that, against
  // four times in Normal.
  EXPECT_EQ(Score(), 49 + 392);
}

TEST_F(Turn, OnlyTheTenthWavePaysItsCoinBonusAndAchievements) {
  Continue({.rows = {"4......", "4......", "477...."}, .level = 1});
  for (int i = 0; i < 4; ++i) Core().IncreaseDroppedTheBallCount();
  driver->Key("space");
  // The count is set after the drop and before its waves, so the three waves of this board are the
  // ninth, tenth and eleventh. From the second wave on, a wave pays twice its number, which gives
  // the sum below.
  Core().SetComboCount(8);
  Until([&] { return Coins() == 1; });
  EXPECT_TRUE(Shows("x 10"));
  EXPECT_TRUE(Shows("+25,000"));
  Settle();
  EXPECT_EQ(Score(), 7 * 2 * (9 + 10 + 11) + 25000);
  // The eleventh wave must not pay a second coin.
  EXPECT_EQ(Coins(), 1);
  EXPECT_EQ(services.GetInt("achievement.x10_combos", 0), 1);
  EXPECT_EQ(services.GetInt("achievement.combo_master", 0), 1);
}

// The dropped 1 pops alone and leaves the field empty. At level 24 it pays 50 * 12 = 600 and the
// bonus is 25000. Level 1, or a fourth drop at level 2, pays for the pop only.
TEST_F(Turn, AClearedFieldPaysFromLevelTwoAndTheFifthDrop) {
  const struct {
    int level, earlierDrops, points;
  } cases[]{
      {1, 4, 7}, {2, 3, 28}, {24, 4, 600 + 25000}, {25, 4, 900 + 50000}, {51, 4, 1875 + 100000}};
  for (const auto& [level, earlierDrops, points] : cases) {
    Continue({.top = 1, .level = level});
    for (int i = 0; i < earlierDrops; ++i) Core().IncreaseDroppedTheBallCount();
    Drop(3);
    EXPECT_EQ(Score(), points) << level;
  }
}

TEST_F(Turn, TheCountdownEndsInAPushAndALevelUp) {
  Continue({.rows = {"g......"}, .icons = 2, .level = 2});
  EXPECT_EQ(Icons(), 1);
  // The rising row is drawn before the next ball: column 0 for its gray ball, then a 99 that rules
  // out a gray ball to drop, then the 6.
  dice.script = {{0, 6, 0}, {0, 99, 99}, {1, 7, 6}};
  Drop(3);
  EXPECT_EQ(Icons(), 0);
  EXPECT_EQ(Row(0), "G......");

  Drop(5);
  EXPECT_THAT(Field(), ElementsAre("g......", "G..7.6."));
  EXPECT_EQ(Row(0), ".......");
  // The saved crack has to move with its ball, which the push lifted from row 1 to row 2.
  EXPECT_EQ(prefs.GetInt("mirvosbcrck0_2c", 0), 1);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Icons(), 9) << "ten, the count of the level just finished, less the waiting ball";
}

TEST_F(Turn, LevelUpsShowOnePopupAndEveryFiftiethItsPanel) {
  const struct {
    int level, best;
    const char* shown;
    GameState state;
  } cases[]{{4, 9, "Level - 5", GameState::GAME},
            {9, 9, "Level - 10", GameState::GAME},
            {4, 1, "New best level!", GameState::GAME},
            {49, 60, "Masterful", GameState::LEVELUP}};
  // Reaching level 10 beats the best of 9 but still shows the popup for level 10, while level 5
  // against a best of 1 shows the new best. At level 50 the panel opens and the state changes.
  for (const auto& [level, best, shown, state] : cases) {
    prefs.SetInt("mirvosblvl", best);
    Continue({.icons = 1, .level = level});
    driver->Key("space");
    Until([&, level = level] { return Level() > level; });
    Frames();
    EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_EQ(CurrentState(), state);
    EXPECT_EQ(prefs.GetInt("mirvosblvl", 0), std::max(best, level + 1));
  }
  Key("escape");
  EXPECT_EQ(CurrentState(), GameState::GAME);

  GameManager::Instance->SetGameModu(GameMode::RUSH);
  Get<LevelManager>().SetLevel(49);
  Get<LevelManager>().LevelUp();
  EXPECT_EQ(CurrentState(), GameState::GAME) << "Rush has no panel";
}

TEST_F(Turn, ANewBestScoreIsAnnouncedOnceAndNotAtLevelOne) {
  const struct {
    int level, score, best, popups;
  } cases[]{{2, 0, 30, 1}, {2, 0, 84, 0}, {2, 30, 30, 0}, {1, 0, 0, 0}};
  // Three balls at level 2 pay 28 each, 84 in all. A best of 30 is passed at the second pop and
  // announced once, and a best of 84 is only equalled. A game that starts level with its best gets
  // no popup, though the higher score is still stored.
  for (const auto& [level, score, best, popups] : cases) {
    prefs.SetString("mirvobScrLong", std::to_string(best));
    Continue({.rows = {"33....."}, .top = 3, .level = level, .score = score});
    log.lines.clear();
    Drop(2);
    EXPECT_EQ(log.Count("mesaj = Best Score"), popups) << best;
    EXPECT_EQ(prefs.GetString("mirvobScrLong", ""), std::to_string(std::max<int>(best, Score())));
  }
}

TEST_F(Turn, AFullFieldOrABallPushedOverTheTopEndsTheGame) {
  Rows almostFull(7, "GGGGGGG");
  // The one gap is in the top row, so the gray ball dropped there fills the field without a match.
  almostFull[0] = "GGG.GGG";
  const std::pair<SavedGame, const char*> cases[]{
      {{.rows = almostFull, .top = 0}, "--- Boş alan Bulunamadı ---"},
      {{.rows = Rows(7, "G......"), .icons = 1, .rising = "G......"},
       "(0 , 8) de top bulundu : Top = Ball - 0"},
      // The ball over the top makes it a run of eight, so the 7 does not pop to save the game.
      {{.rows = Rows(7, "G......"), .icons = 1, .rising = "7......"}, "(0 , 8) de top bulundu"}};
  for (const auto& [saved, reason] : cases) {
    Continue(saved);
    log.lines.clear();
    Drop(3);
    EXPECT_TRUE(log.Has(reason));
    EXPECT_EQ(CurrentState(), GameState::GAMEOVER);
    // The default of 1 makes a missing key fail too.
    EXPECT_EQ(prefs.GetInt("mirvoigcnt", 1), 0);
  }
}

TEST_F(Turn, WholeGamesRunFromTheFirstDropToTheEnd) {
  services.SetInt("consent", 0);  // and so without any ad

  OpenMenu();
  NewGame();
  EXPECT_EQ(std::tuple(Level(), Icons(), Coins()), std::tuple(1, 9, 1));
  PlayToTheEnd();
  EXPECT_GT(Level(), 5);
  EXPECT_EQ(prefs.GetString("mirvobScrLong", ""), std::to_string(Score()));
  // Kept to show at the end that a whole Rush game leaves the saved Normal board as it was.
  const auto normalBoard = SavedBoard();

  Press("GameOverManager.NewGameButton");
  Press("MirvoManager.StartRushModeGame");
  // Rush counts down from seven, and the waiting ball has already used one.
  EXPECT_EQ(std::tuple(Level(), Icons(), Coins()), std::tuple(1, 6, 0));
  EXPECT_THAT(Field(), Not(IsEmpty()));
  PlayToTheEnd();
  EXPECT_GT(Level(), 2);
  EXPECT_EQ(prefs.GetInt("mirvosblvlRM", 0), Level());
  EXPECT_EQ(SavedBoard(), normalBoard);

  // After a Rush game the button starts the next Rush game directly, without the choice of mode
  // that followed the Normal game.
  driver->Press("GameOverManager.NewGameButton");
  EXPECT_EQ(std::pair(CurrentState(), CurrentMode()), std::pair(GameState::GAME, GameMode::RUSH));
}

}  // namespace
}  // namespace mirvo
