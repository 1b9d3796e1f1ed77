/*
 * Decides which balls are dealt: the next one to drop, the ones that rise, and the opening rows of
 * a rush game. The functions keep no state and touch no board; they draw from the dice they are
 * given and return numbers or placements for the caller to carry out. In the other modes most
 * values come from tables looked up by level, while RUSH uses fixed numbers.
 */
#include "board/spawn_rules.h"

#include <algorithm>
#include <set>

#include "board/by_level.h"

namespace mirvo::SpawnRules {
namespace {

struct Range {
  int min, max;
};

// The levels that deal neither gray balls nor ones.
constexpr int kGentleLevels[]{1, 25, 50, 100};

// The chance, in percent, that the ball to drop is gray.
constexpr FromLevel<> kGrayChance[]{{1, 11},   {25, 14},  {50, 16},  {60, 17},  {70, 18},
                                    {80, 19},  {90, 20},  {100, 21}, {150, 22}, {200, 23},
                                    {250, 24}, {300, 25}, {400, 26}};

// No entry may exceed kLongestCountdown, because PlayerPrefsManager rejects a larger saved count.
// Level 12 falls under the entry for 10 and gets 7.
constexpr FromLevel<> kCountdown[]{
    {1, kLongestCountdown}, {3, 9}, {5, 8}, {10, 7}, {25, 6}, {50, 5}};
constexpr int kRushCountdown = 7;

// How many balls rise, and how many of them are gray.
constexpr FromLevel<> kRising[]{{1, 1}, {3, 2}, {8, 3}, {15, 4}, {20, 5}, {25, 6}, {50, 7}};
constexpr FromLevel<Range> kRisingGrays[]{{1, {1, 1}},  {15, {2, 2}}, {30, {2, 3}},
                                          {50, {3, 3}}, {75, {2, 4}}, {100, {2, 5}}};
constexpr int kRushRising = 7;
constexpr int kTutorialRisingColumn = 2;

// From this level on, a push now and then brings just two gray balls.
constexpr int kMercyLevel = 51;
constexpr int kMercyChance = 11;
constexpr int kMercyGrays = 2;

constexpr int kLowestRushOpeningRow = 6;

// Between includes both ends, so there are 100 outcomes; a chance of 11 is met by 0 to 10.
bool Percent(Random& dice, int chance) { return dice.Between(0, 99) < chance; }

// At level 60 the table gives 3 grays, and in 11 of 100 cases the mercy rule makes it 2.
int RisingGrays(Random& dice, int level) {
  const auto [min, max] = AtLevel(kRisingGrays, level);
  const int grays = min == max ? min : dice.Between(min, max);
  return level >= kMercyLevel && Percent(dice, kMercyChance) ? kMercyGrays : grays;
}

}  // namespace

int BallToDrop(Random& dice, GameMode mode, int level, int previous) {
  if (mode == GameMode::RUSH) {
    const int number = dice.Between(1, kHighestBall);
    // One second roll makes a repeat rare without ruling it out: 1 in 49 instead of 1 in 7.
    return number == previous ? dice.Between(1, kHighestBall) : number;
  }
  if (std::ranges::count(kGentleLevels, level) > 0) return dice.Between(2, kHighestBall);
  // After a gray ball the level's chance is set aside, and gray is one of eight equal outcomes.
  if (previous == kGrayBall) return dice.Between(kGrayBall, kHighestBall);
  return Percent(dice, AtLevel(kGrayChance, level)) ? kGrayBall : dice.Between(1, kHighestBall);
}

int Countdown(GameMode mode, int level) {
  return mode == GameMode::RUSH ? kRushCountdown : AtLevel(kCountdown, level);
}

std::vector<Placement> RisingBalls(Random& dice, GameMode mode, int level,
                                   std::vector<bool> isFree) {
  const int lastColumn = static_cast<int>(isFree.size()) - 1;
  const int grays = mode == GameMode::RUSH ? kRushRising : RisingGrays(dice, level);
  if (mode == GameMode::TUTORIAL) {
    // With its one column taken, the tutorial gets no rising ball. The vector needs an entry for
    // that column.
    if (!isFree[kTutorialRisingColumn]) return {};
    return {{{kTutorialRisingColumn, kRisingRow}, kGrayBall}};
  }

  const int wanted = mode == GameMode::RUSH ? kRushRising : AtLevel(kRising, level);
  // This cap also lets the search for a free column end, since one is left in each round. If 7 are
  // wanted and 4 columns are free, 4 balls rise.
  const int count = std::min<int>(wanted, std::count(isFree.begin(), isFree.end(), true));
  std::vector<Placement> balls;
  for (int i = 0; i < count; ++i) {
    int column = dice.Between(0, lastColumn);
    while (!isFree[column]) column = dice.Between(0, lastColumn);
    // The vector is a copy, so crossing off a column does not reach the caller.
    isFree[column] = false;
    balls.push_back({{column, kRisingRow}, i < grays ? kGrayBall : dice.Between(1, lastColumn)});
  }
  return balls;
}

std::vector<Placement> RushOpening(Random& dice, int columns, int topRow) {
  std::set<int> gaps;
  if (dice.Between(1, 2) == 2) gaps.insert(dice.Between(0, columns - 1));

  std::vector<Placement> balls;
  for (int y = topRow; y >= kLowestRushOpeningRow; --y) {
    // Gaps are carried down from row to row, so a column once open stays open in the rows below. A
    // roll that hits an old gap adds none.
    gaps.insert(dice.Between(0, columns - 1));
    for (int x = 0; x < columns; ++x) {
      if (!gaps.contains(x)) balls.push_back({{x, y}, dice.Between(2, kHighestBall)});
    }
  }
  return balls;
}

}  // namespace mirvo::SpawnRules
