/*
 * Checks which ball is dealt next, how long the countdown lasts, what rises from below and how a
 * Rush game opens. Most tests script the dice: each draw gives the lowest and highest number asked
 * for and then the result, so a test fixes the ranges and the order of the draws as well as the
 * outcome. Where only counts matter, the dice has no script. Gray balls have the number 0
 * throughout.
 */
#include "board/spawn_rules.h"

#include "support/rig.h"

namespace mirvo {
namespace {

using namespace SpawnRules;
using enum GameMode;
using Script = std::deque<ScriptedRandom::Draw>;

const std::vector<bool> kAllFree(7, true);

// An empty script at the end proves that the rule made all the draws listed for it.
int Dealt(GameMode mode, int level, int previous, Script script) {
  ScriptedRandom dice(std::move(script));
  const int number = BallToDrop(dice, mode, level, previous);
  EXPECT_THAT(dice.script, IsEmpty());
  return number;
}

int Grays(const std::vector<Placement>& balls) {
  return std::ranges::count(balls, 0, &Placement::number);
}

TEST(SpawnRules, TheChanceOfAGrayBallRisesWithTheLevel) {
  // The threshold is the chance in percent. At level 2 a draw of 10 gives a gray ball, while 11
  // leads to a second draw from 1 to 7. Levels 25, 50 and 100 are left out because they follow the
  // rule for start levels.
  const std::pair<int, int> thresholds[]{{2, 11},   {24, 11},  {26, 14},  {49, 14},  {51, 16},
                                         {59, 16},  {60, 17},  {70, 18},  {80, 19},  {90, 20},
                                         {99, 20},  {101, 21}, {150, 22}, {200, 23}, {250, 24},
                                         {300, 25}, {399, 25}, {400, 26}};
  for (const auto& [level, threshold] : thresholds) {
    EXPECT_EQ(Dealt(NORMAL, level, 3, {{0, 99, threshold - 1}}), 0) << level;
    EXPECT_EQ(Dealt(NORMAL, level, 3, {{0, 99, threshold}, {1, 7, 4}}), 4) << level;
  }
}

TEST(SpawnRules, StartLevelsAreGentleGrayFollowsGrayRarelyAndRushRedrawsARepeat) {
  for (const int level : {1, 25, 50, 100}) EXPECT_EQ(Dealt(NORMAL, level, 0, {{2, 7, 2}}), 2);
  // After a gray ball a single draw from 0 to 7 decides, so another gray has a chance of one in
  // eight instead of 26 percent.
  EXPECT_EQ(Dealt(NORMAL, 400, 0, {{0, 7, 0}}), 0);
  EXPECT_EQ(Dealt(RUSH, 1, 5, {{1, 7, 6}}), 6);
  // A repeat is redrawn once only, so a second 5 stands.
  EXPECT_EQ(Dealt(RUSH, 1, 5, {{1, 7, 5}, {1, 7, 5}}), 5);
}

TEST(SpawnRules, CountdownsShortenAndPushesGrow) {
  const struct {
    int level, countdown, rising, grays;
  } cases[]{{1, 10, 1, 1}, {2, 10, 1, 1}, {3, 9, 2, 1},  {4, 9, 2, 1},  {5, 8, 2, 1},
            {7, 8, 2, 1},  {8, 8, 3, 1},  {10, 7, 3, 1}, {14, 7, 3, 1}, {15, 7, 4, 2},
            {20, 7, 5, 2}, {24, 7, 5, 2}, {25, 6, 6, 2}, {29, 6, 6, 2}, {50, 5, 7, 3}};
  ScriptedRandom dice;
  for (const auto& [level, countdown, rising, grays] : cases) {
    const auto balls = RisingBalls(dice, NORMAL, level, kAllFree);
    EXPECT_EQ(Countdown(NORMAL, level), countdown) << level;
    EXPECT_EQ(std::ssize(balls), rising) << level;
    EXPECT_EQ(Grays(balls), grays) << level;
  }
  EXPECT_EQ(Countdown(RUSH, 60), 7);
  EXPECT_EQ(Grays(RisingBalls(dice, RUSH, 1, kAllFree)), 7);
}

TEST(SpawnRules, HighLevelsDrawTheirGrayCount) {
  // From level 51 on, a percent draw can cut the count to two: 10 does so at level 51, while 11
  // leaves three at level 74. From level 75 the count itself is drawn first. At level 30 there is
  // no percent draw, and the next draw is already a column.
  const std::tuple<int, Script, int> cases[]{{30, {{2, 3, 3}, {0, 6, 0}}, 3},
                                             {51, {{0, 99, 10}}, 2},
                                             {74, {{0, 99, 11}}, 3},
                                             {75, {{2, 4, 4}, {0, 99, 11}}, 4},
                                             {100, {{2, 5, 5}, {0, 99, 50}}, 5},
                                             {100, {{2, 5, 5}, {0, 99, 0}}, 2}};
  for (const auto& [level, script, grays] : cases) {
    ScriptedRandom dice(script);
    EXPECT_EQ(Grays(RisingBalls(dice, NORMAL, level, kAllFree)), grays) << level;
  }
}

TEST(SpawnRules, RisingBallsSeekFreeColumnsAndOnlyAsManyAsFitArePlaced) {
  // Level 3 raises two balls, one of them gray. The gray takes column 4, the second draw of 4 hits
  // a taken column, and the redraw gives column 1, where the 6 goes.
  ScriptedRandom dice({{0, 6, 4}, {0, 6, 4}, {0, 6, 1}, {1, 6, 6}});
  EXPECT_THAT(RisingBalls(dice, NORMAL, 3, kAllFree),
              ElementsAre(Placement{{4, 0}, 0}, Placement{{1, 0}, 6}));

  std::vector<bool> oneFree(7, false);
  oneFree[5] = true;
  // Level 50 asks for seven balls but one column is free. Gray balls are placed first, so the one
  // that fits is gray.
  EXPECT_THAT(RisingBalls(dice, NORMAL, 50, oneFree), ElementsAre(Placement{{5, 0}, 0}));
  // The tutorial always raises one gray ball in column 2, and nothing if that column is taken.
  EXPECT_THAT(RisingBalls(dice, TUTORIAL, 1, oneFree), IsEmpty());
  EXPECT_THAT(RisingBalls(dice, TUTORIAL, 1, kAllFree), ElementsAre(Placement{{2, 0}, 0}));
}

TEST(SpawnRules, TheGapsOfTheRushOpeningOnlyGrow) {
  Script script{{1, 2, 2}, {0, 6, 0}};
  // Each pair is a gap draw and the balls left in that row. The first row has gaps at 0 and 6, the
  // second draws 6 again and gains none, and the third adds column 3, leaving four balls.
  for (const auto& [gap, balls] : {std::pair{6, 5}, {6, 5}, {3, 4}}) {
    script.push_back({0, 6, gap});
    script.insert(script.end(), balls, {2, 7, 2});
  }
  ScriptedRandom dice(script);
  Rows rows(3, ".......");
  // Index 0 is the row at y 8, and at() throws for a ball outside rows 6 to 8.
  for (const auto& [cell, number] : RushOpening(dice, 7, 8))
    rows.at(8 - cell.y)[cell.x] = '0' + number;
  EXPECT_THAT(rows, ElementsAre(".22222.", ".22222.", ".22.22."));
}

}  // namespace
}  // namespace mirvo
