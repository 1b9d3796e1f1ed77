// New balls and countdown icons, whether the rules deal them or a saved game brings them back.
#include "_Qz_/Extensions/transform_extensions.h"
#include "board/ball.h"
#include "board/board_manager.h"
#include "board/level_manager.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "board/spawn_rules.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/scene/scene.h"
#include "screens/menu_manager.h"

namespace mirvo {

Ball& MirvoManager::CreateBall(int number, Cell cell, bool isTopBall) {
  const Vec3 position = board->TilePosition(cell);
  // The number is an index into Balls, and at() throws if there is no such template.
  Ball& ball = *GetScene().Instantiate(Balls.at(number), position, *BallsParent).Get<Ball>();
  ball.Configure(cell, isTopBall);
  return ball;
}

Ball& MirvoManager::PlaceBall(int number, Cell cell) {
  Ball& ball = CreateBall(number, cell, false);
  if (cell.y == kRisingRow) ball.ReScale(settings.reScaleValue);
  // Replaces whatever the grid held in that cell, so callers pass free ones.
  boardBalls[cell] = &ball;
  return ball;
}

// Deals a new ball for kNoBall, or brings back the given number. If a ball already waits it stays,
// but the combo, the rest flag and a due level-up are still handled.
void MirvoManager::SpawnTopBall(int ballNo) {
  comboCount = 0;
  if (!topBall) {
    if (ballNo == kNoBall) {
      // The last ball dealt is passed to the rules and then replaced; a restored number leaves it
      // unchanged.
      ballNo = lastSpawnedBall =
          SpawnRules::BallToDrop(Dice(), CurrentMode(), levelManager->Level(), lastSpawnedBall);
    }
    topBall = &CreateBall(ballNo, kHomeCell, true);
    // The icon stays until the frame ends, so it is saved too: a restored ball takes it again.
    if (levelBallsParent->ChildCount() > 0) levelBallsParent->Child(0).Destroy();
    // With 5 icons, 5 is saved. LoadLastGame builds 5 again and its own SpawnTopBall takes one.
    playerPrefsManager->SetLevelBallsCount(levelBallsParent->ChildCount());
  }
  // A restored game is not at rest until its first end-of-turn test.
  isAtRest = !isGameLoaded;
  // Cleared before the call, so one push raises the level once. The ball above was still dealt by
  // the old level's rules.
  if (std::exchange(islevelUp, false)) levelManager->LevelUp();
}

void MirvoManager::SpawnLevelBalls(int ballCount) {
  TransformExtensions::Clear(*levelBallsParent);
  // A saved count of 0 also gets a full countdown.
  if (ballCount == 0) ballCount = SpawnRules::Countdown(CurrentMode(), levelManager->Level());
  for (int i = 1; i <= ballCount; ++i) {
    GetScene().Instantiate(levelBallPrefab, levelBallsParent->Position(), *levelBallsParent).name =
        "LevelBall_" + std::to_string(i);
  }
  playerPrefsManager->SetLevelBallsCount(ballCount);
}

void MirvoManager::SpawnBottomBallsToBoard() {
  std::vector<bool> isFree;
  // Indexed by column; true where the rising row has no ball.
  for (int x = 0; x < board->XMax(); ++x) isFree.push_back(!boardBalls[{x, kRisingRow}]);
  for (const auto& [cell, number] :
       SpawnRules::RisingBalls(Dice(), CurrentMode(), levelManager->Level(), isFree)) {
    PlaceBall(number, cell);
  }
}

void MirvoManager::SpawnRushLEvelFirstBalls() {
  for (const auto& [cell, number] :
       SpawnRules::RushOpening(Dice(), board->XMax(), board->TopRow())) {
    PlaceBall(number, cell);
  }
}

bool MirvoManager::IsLastGameFound() {
  const bool isFound = playerPrefsManager->GetIsGameContinue();
  menuManager->ShowContinueGameButton(isFound);
  return isFound;
}

void MirvoManager::LoadLastGame() {
  // Comes first, because LevelManager's Configure picks the best level by the current mode.
  GameManager::Instance->SetGameModu(GameMode::NORMAL);
  scoreManager->Configure(true);
  levelManager->Configure(playerPrefsManager->GetLevel());
  // Set before SpawnTopBall, which reads isGameLoaded.
  isGameLoaded = skipsCountdownOnce = true;

  for (int y = 0; y < board->YMax(); ++y) {
    for (int x = 0; x < board->XMax(); ++x) {
      const int number = playerPrefsManager->LoadBallNumber({x, y});
      if (number == kNoBall) continue;
      Ball& ball = PlaceBall(number, {x, y});
      if (number == kGrayBall) ball.SetCrack(playerPrefsManager->LoadBallCrack({x, y}));
    }
  }

  const int waiting = playerPrefsManager->LoadTopBall(kHomeCell);
  // The icons must exist before SpawnTopBall takes one away and saves their count.
  SpawnLevelBalls(playerPrefsManager->GetLevelBallsCount());
  // Without this test, kNoBall would make SpawnTopBall deal a random ball.
  if (waiting != kNoBall) SpawnTopBall(waiting);
}

}  // namespace mirvo
