// Which balls come next. These tables are what makes the game harder as the level rises.
#pragma once

#include <vector>

#include "core/cell.h"
#include "core/game_state.h"
#include "platform/random.h"

namespace mirvo::SpawnRules {

struct Placement {
  Cell cell;
  int number;
  bool operator==(const Placement&) const = default;
};

int BallToDrop(Random& dice, GameMode mode, int level, int previous);
// How many balls are dropped in a level.
int Countdown(GameMode mode, int level);
// Only as many as fit; `isFree` tells for each column whether its rising cell is empty.
std::vector<Placement> RisingBalls(Random& dice, GameMode mode, int level,
                                   std::vector<bool> isFree);
// Three ragged rows at the top of the board, from where they fall.
std::vector<Placement> RushOpening(Random& dice, int columns, int topRow);

}  // namespace mirvo::SpawnRules
