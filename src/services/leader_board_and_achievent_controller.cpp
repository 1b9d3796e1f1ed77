/*
 * Filters the game's results before they go on to the game-services component. A score or level is
 * read from its manager, compared with the best already reported in this run for the present mode,
 * and forwarded only if it is higher. Bests restored from the service go the other way, through
 * the setters into the managers. The components are looked up on creation, so no method may be
 * called before that.
 */
#include "services/leader_board_and_achievent_controller.h"

#include "board/level_manager.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/gpgs_controller.h"

namespace mirvo {
namespace {

// Raises the present mode's best of this run, if the value beats it.
template <class T>
bool Renews(T value, T& normalBest, T& rushBest, const char* what) {
  // Every mode except RUSH counts as normal here, so callers must turn the tutorial away first.
  const bool isRush = CurrentMode() == GameMode::RUSH;
  T& best = isRush ? rushBest : normalBest;
  // A tie is not news: after 500, another 500 is dropped and 501 passes. As the bests start at 0,
  // a result of 0 is not sent.
  if (value <= best) return false;
  best = value;
  Log::Info("Günlük {0}{1} Yenilendi Leaderboard için gönderilecek ", isRush ? "Rush " : "", what);
  return true;
}

}  // namespace

void LeaderBoardAndAchieventController::Created() {
  gPGSController = GetScene().Find<GPGSController>();
  iOSGameCenterController = GetScene().Find<IOSGameCenterController>();
  scoreManager = GetScene().Find<ScoreManager>();
  levelManager = GetScene().Find<LevelManager>();
}

void LeaderBoardAndAchieventController::ConnectToLeaderBoardPlayServices() {
  gPGSController->ConnectToGooglePlayServices();
}

bool LeaderBoardAndAchieventController::LeaderBoardGoster() {
  return gPGSController->LeaderBoardGoster();
}

void LeaderBoardAndAchieventController::SendScore() {
  if (CurrentMode() == GameMode::TUTORIAL) return;
  const std::int64_t score = scoreManager->Score();
  Log::Info("SendScore()... scoreManager.score = {0}", score);
  if (Renews(score, bestScore_Today, bestScoreRush_Today, "Skor")) {
    gPGSController->SendScoreToGooglePlay(score);
  }
}

void LeaderBoardAndAchieventController::SendLevel() {
  if (CurrentMode() == GameMode::TUTORIAL) return;
  const int level = levelManager->Level();
  Log::Info("levelManager.Level = {0}", level);
  if (Renews(level, bestLevel_Today, bestLevelRush_Today, "Level")) {
    gPGSController->SendLevelToGooglePlay(level);
  }
}

// No best is kept for combos, so each call is forwarded.
void LeaderBoardAndAchieventController::Send10xCombo() {
  gPGSController->Send10xComboToGooglePlay();
}

void LeaderBoardAndAchieventController::SetBestScore(GameMode gameMode, std::int64_t value) {
  scoreManager->SetBestScore(gameMode, value);
}

void LeaderBoardAndAchieventController::SetBestLevel(GameMode gameMode, int value) {
  levelManager->SetBestLevel(gameMode, value);
}

}  // namespace mirvo
