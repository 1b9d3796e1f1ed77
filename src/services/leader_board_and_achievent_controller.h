// The game's one door to game services. It passes on only what beats this run's earlier reports.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/scene/component.h"

namespace mirvo {

class GPGSController;
class LevelManager;
class ScoreManager;

// There are no game services on iOS.
class IOSGameCenterController : public Component {};

class LeaderBoardAndAchieventController : public Component {
 public:
  void ConnectToLeaderBoardPlayServices();
  // "Show the leaderboard". False, and a new sign-in, if the player is signed out.
  bool LeaderBoardGoster();
  void SendScore();
  void SendLevel();
  void Send10xCombo();
  void SetBestScore(GameMode gameMode, std::int64_t value);
  void SetBestLevel(GameMode gameMode, int value);

 private:
  void Created() override;

  GPGSController* gPGSController = nullptr;
  IOSGameCenterController* iOSGameCenterController = nullptr;
  ScoreManager* scoreManager = nullptr;
  LevelManager* levelManager = nullptr;
  std::int64_t bestScore_Today = 0;
  std::int64_t bestScoreRush_Today = 0;
  int bestLevel_Today = 0;
  int bestLevelRush_Today = 0;
};

}  // namespace mirvo
