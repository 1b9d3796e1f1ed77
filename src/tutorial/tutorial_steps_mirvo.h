// One step of the tutorial, as assets/tutorial.json gives it.
#pragma once

#include "core/cell.h"
#include "platform/text/localization.h"

namespace mirvo {

enum class Direction { Left, Right, Up, Down };

constexpr Cell kNoCell{99, 99};

struct TutorialSteps_Mirvo {
  LocalizedString stepText;    // if not set, the previous text stays
  LocalizedString stepTextPC;  // in its place on a PC, if set
  bool isContiuneButtonEnable = false;
  bool isFindAllMatches = false;
  bool isContinuePops = false;  // after each wave the balls fall, without a step in between
  bool isComboPops = false;
  bool isBottomBallsSpawn = false;
  bool isBottomBallsMoveToBoard = false;
  // "Lower the rest": gravity. After a step without Continue, it runs before this step is entered.
  bool isKalanlariAsagiIndir = false;
  int ballNo = kNoBall;
  Cell pointerTargetPos = kNoCell;  // the drop is accepted in its column only
  Cell pointerCirclePos = kNoCell;
  Direction pointerTextDirection = Direction::Left;
  std::vector<std::string> pointerArrowTexts;
  std::vector<Cell> pointerArrowTextsPos;
  bool isFocusLevelEnable = false;
  bool isFocusLevelBallsEnable = false;
  bool isFocusBombButtonEnable = false;
  bool isBombButtonEnable = false;
};

// Throws, naming the step, if one is malformed, points off the board or names an unknown text.
std::vector<TutorialSteps_Mirvo> ParseTutorialSteps(const std::string& json,
                                                    const Localization& texts, int columns,
                                                    int rows);

}  // namespace mirvo
