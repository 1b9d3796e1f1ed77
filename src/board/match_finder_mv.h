// Resolves a turn: finds the balls that match their run, pops them, and lets the rest fall.
#pragma once

#include "core/cell.h"
#include "platform/scene/component.h"

namespace mirvo {

class AudioManager;
class BoardManager;
class BombManager;
class DropManager;
class LeaderBoardAndAchieventController;
class MirvoManager;
class PopupsManager;
class ScoreManager;
class TutorialManager;

class MatchFinderMv : public Component {
 public:
  struct Settings {
    float waitTimeAfterDestroyBalls = 0;  // between the starts of two falls
  };

  explicit MatchFinderMv(Settings settings) : settings(settings) {}

  void BallMovedCallBack() { FindAllMatches(); }
  // One pass over the board. It ends in a wave of pops, or in the end-of-turn test.
  void FindAllMatches();
  // The end of a wave.
  void BallDestroyedBack();
  // "Lower the remaining balls": one step of gravity.
  void KalanToplariAsagiIndir();
  // Pops the rising row, that many rows of the field, and the waiting ball.
  void PopTheBalsWithBombCoin(int rowCount);

 private:
  void Created() override;
  void PopsTheBall(bool isViaBomb);
  // The length of the unbroken line of balls through a cell.
  int RunThrough(Cell cell, Cell step) const;

  const Settings settings;
  BoardManager* board = nullptr;
  MirvoManager* mirvoManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  PopupsManager* popupsManager = nullptr;
  BombManager* bombManager = nullptr;
  ScoreManager* scoreManager = nullptr;
  DropManager* dropManager = nullptr;
  AudioManager* audioManager = nullptr;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
};

}  // namespace mirvo
