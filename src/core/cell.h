// Board cells and ball numbers, as the board and the saved game both know them.
#pragma once

namespace mirvo {

// Column x from the left and row y from the bottom.
struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

constexpr int kRisingRow = 0;  // the balls that the next push moves up
constexpr int kFirstFieldRow = 1;
constexpr Cell kHomeCell{3, 8};  // where each ball to drop appears

constexpr int kGrayBall = 0;
constexpr int kHighestBall = 7;
constexpr int kNoBall = 99;  // an empty cell; or, in a request, "choose by the rules"
constexpr int kLastCrack = 2;
constexpr int kLongestCountdown = 10;

}  // namespace mirvo
