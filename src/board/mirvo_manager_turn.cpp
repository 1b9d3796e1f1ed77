// The end of a turn: game over, the push, the next ball; and the bomb.
#include "board/ball.h"
#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/level_manager.h"
#include "board/match_finder_mv.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "screens/audio_manager.h"
#include "screens/rate_manager.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {

// Works through the end of a turn in a fixed order: a loss leaves before anything new is dealt,
// then come the bomb button, the bonus and the countdown. It ends in one of two ways, the delayed
// push or a new ball to drop. In the tutorial none of this runs, and control goes to
// ContiuneTutorial after the delay.
void MirvoManager::IsGameOver() {
  if (CurrentMode() == GameMode::TUTORIAL) return CallAfter("ContiuneTutorial", 1);

  isGameLoaded = false;
  if (HasLost()) {
    bombManager->SetBombButtonInteractableFalse();
    return CallAfter("GameOver", 1);
  }

  const int empty = CountNullCells();
  if (CurrentMode() == GameMode::NORMAL) {
    bombManager->Activate(empty < settings.nullCellsCountForBombActive);
  }
  // Equality, not a threshold: one empty cell more or less earns nothing, nor does level 1.
  if (empty == settings.nullCellsCountForExtraPoint && levelManager->Level() >= 2) {
    scoreManager->ExtraPoint();
  }
  // MoveTheBottomBallsToBoard sets this flag, so the turn that follows a push comes through here.
  if (islevelUp) SpawnLevelBalls(0);

  // The exchange clears the flag as it reads it, so just one turn goes by without looking at the
  // countdown.
  if (!std::exchange(skipsCountdownOnce, false)) {
    const int icons = levelBallsParent->ChildCount();
    // The rising balls are placed while one icon is still left, a step ahead of the push that
    // comes at zero. That push returns without dealing a ball to drop.
    if (icons == 1) SpawnBottomBallsToBoard();
    if (icons == 0) return CallAfter("MoveTheBottomBallsToBoard", 0.2f);
  }
  SpawnTopBall(kNoBall);
}

// There are two ways to lose: a ball in the top row, or a field without a single empty cell.
bool MirvoManager::HasLost() const {
  for (Cell cell{0, board->TopRow()}; cell.x < board->XMax(); ++cell.x) {
    if (const Ball* ball = boardBalls[cell]) {
      Log::Info("({0} , {1}) de top bulundu : Top = {2}", cell.x, cell.y, ball->Object().name);
      return true;
    }
  }
  if (CountNullCells() > 0) return false;
  Log::Info("--- Boş alan Bulunamadı ---");
  return true;
}

// The rising row lies below kFirstFieldRow and is not counted. A field of 7 by 7 cells with 40
// balls in it gives 9.
int MirvoManager::CountNullCells() const {
  int count = 0;
  for (int x = 0; x < board->XMax(); ++x) {
    for (int y = kFirstFieldRow; y <= board->LastFieldRow(); ++y) count += !boardBalls[{x, y}];
  }
  return count;
}

void MirvoManager::GameOver() {
  Log::Info("--- GAME OVER ---");
  if (CurrentMode() == GameMode::NORMAL && bombManager->BombCoin() > 0) {
    isAtRest = true;  // the game waits for the bomb
    StartRoutine(bombManager->ShowBombButtonAnimCo(true));
    audioManager->PlaySoundAndVibrate("GameFailed", true, VibrationType::Long);
  } else {
    // Cleared before the state changes, so that listeners told of GAMEOVER no longer find a game
    // to continue.
    playerPrefsManager->SetIsGameContinue(false);
    GameManager::Instance->SetGameState(GameState::GAMEOVER);
    audioManager->PlaySoundAndVibrate("GameOver", true, VibrationType::Long);
    rateManager->CheckforRateTheGame();
  }
  leaderBoardAndAchieventController->SendScore();
  leaderBoardAndAchieventController->SendLevel();
}

void MirvoManager::MoveTheBottomBallsToBoard() {
  comboCount = 0;
  islevelUp = true;
  for (int x = 0; x < board->XMax(); ++x) {
    if (!boardBalls[{x, kRisingRow}]) continue;
    // Goes from the top down, so that each ball moves into a cell already left by the one above.
    // With rows 0 to 2 filled, 2 goes to 3, then 1 to 2, then 0 to 1. A column without a rising
    // ball stays as it is.
    for (int y = board->LastFieldRow(); y >= kRisingRow; --y) {
      Ball* ball = boardBalls[{x, y}];
      if (!ball) continue;
      ball->ReScale(1);
      ball->ChangeRow(y + 1);
      ball->JumpTo({x, y + 1});
    }
  }
  if (CurrentMode() != GameMode::TUTORIAL) CallAfter("FindAllMatches", 0.3f);
}

void MirvoManager::BombButtonClicked() {
  Log::Info("BombButton Clicked...");
  if (!bombManager->IsBombButtonActive() || bombManager->BombCoin() <= 0) return;
  // A coin can make the button usable in the pauses of a turn, when no ball is in motion either.
  if (!isAtRest || HasBallsInMotion()) return;
  // At this count of empty cells IsGameOver pays the bonus, and no coin can be spent.
  if (CountNullCells() == settings.nullCellsCountForExtraPoint) return;
  bombManager->BombUsed();
  matchFinder->PopTheBalsWithBombCoin(settings.numberOfRowsToPopWithBombCoin);
}

// Costs no coin and has its own number of rows. Setting the state to GAME first also starts game
// time again.
void MirvoManager::ContinueTheGameWithEarnedRewardCallBack() {
  GameManager::Instance->SetGameState(GameState::GAME);
  levelManager->MakeGameContinuable();
  matchFinder->PopTheBalsWithBombCoin(settings.numberOfRowsToPopWithAdWatch);
}

void MirvoManager::ContiuneTutorial() { tutorialManager->StartTutorial(); }

void MirvoManager::FindAllMatches() { matchFinder->FindAllMatches(); }

}  // namespace mirvo
