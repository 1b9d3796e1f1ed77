/*
 * Runs the chain of a turn as a loop of events. FindAllMatches collects a wave, PopsTheBall
 * destroys it, BallDestroyedBack schedules gravity, and a finished fall leads back to
 * FindAllMatches. The loop ends when a pass finds nothing and hands over to MirvoManager's
 * end-of-turn test. The wave, the falling balls and the combo count live in MirvoManager, which
 * can cancel the pending steps when a new game starts.
 */
#include "board/match_finder_mv.h"

#include "board/ball.h"
#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/drop_manager.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "core/constant_values.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "screens/audio_manager.h"
#include "screens/popups_manager.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

constexpr Cell kAcross{1, 0};
constexpr Cell kDown{0, -1};
constexpr float kSecondsBetweenPops = 0.1f;
constexpr float kSecondsBeforeGravity = 0.2f;

}  // namespace

void MatchFinderMv::Created() {
  const Scene& scene = GetScene();
  board = scene.Find<BoardManager>();
  mirvoManager = scene.Find<MirvoManager>();
  tutorialManager = scene.Find<TutorialManager>();
  popupsManager = scene.Find<PopupsManager>();
  bombManager = scene.Find<BombManager>();
  scoreManager = scene.Find<ScoreManager>();
  dropManager = scene.Find<DropManager>();
  audioManager = scene.Find<AudioManager>();
  leaderBoardAndAchieventController = scene.Find<LeaderBoardAndAchieventController>();

  Subscribe(Ball::onBallMoved, [this] { BallMovedCallBack(); });
  Subscribe(Ball::onBallDestroyed, [this] { BallDestroyedBack(); });
  NameCall("KalanToplariAsagiIndir", [this] { KalanToplariAsagiIndir(); });
}

void MatchFinderMv::FindAllMatches() {
  Log::Info("FindAllMatches() methodu çalıştı.");
  // SpawnTopBall sets the count to 0, so the first pass after a dropped ball makes it 1 and each
  // further pass adds one.
  mirvoManager->IncreaseComboCount();
  mirvoManager->movingBalls.clear();
  mirvoManager->poppingBalls.clear();

  // Oldest first. Balls younger than a waiting ball are left for the next turn.
  for (const auto& child : mirvoManager->BallsParent->Children()) {
    Ball* ball = child->Get<Ball>();
    if (ball == mirvoManager->TopBall()) break;
    const Cell cell = ball->BoardPos();
    if (cell.y < kFirstFieldRow) continue;
    // A ball numbered 3 pops in a row or column run of exactly 3. Matches are gathered before any
    // ball pops, so every run is measured on the same board.
    if (ball->Number() == RunThrough(cell, kAcross) || ball->Number() == RunThrough(cell, kDown)) {
      mirvoManager->poppingBalls.push_back(ball);
    }
  }

  if (mirvoManager->poppingBalls.empty()) return mirvoManager->IsGameOver();
  PopsTheBall(false);
}

int MatchFinderMv::RunThrough(Cell cell, Cell step) const {
  const auto& balls = mirvoManager->BoardBalls();
  int length = 1;
  // The cell itself counts as 1, then each side is walked to its first gap. From column 2, with
  // balls in 1, 3 and 4 and none in 0 or 5, the length is 4.
  for (const int way : {-1, 1}) {
    for (int distance = way;; distance += way, ++length) {
      const Cell next{cell.x + step.x * distance, cell.y + step.y * distance};
      // The row test keeps rising balls out of a column's run. Contains must come before the
      // lookup, because Grid throws for a cell off the board.
      if (next.y < kFirstFieldRow || !balls.Contains(next) || !balls[next]) break;
    }
  }
  return length;
}

void MatchFinderMv::PopsTheBall(bool isViaBomb) {
  const auto& wave = mirvoManager->poppingBalls;
  Log::Info("PopsTheBallCo()... Popping balls count #{0}", wave.size());
  if (wave.empty()) return;

  if (!isViaBomb) audioManager->PlaySoundAndVibrate("BallPop", false, VibrationType::Short);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    if (!isViaBomb) dropManager->GiftBomb(wave[i]->BoardPos());
    // Three balls start at 0, 0.1 and 0.2 seconds.
    wave[i]->DestroyBall(isViaBomb, i * kSecondsBetweenPops);
  }
}

void MatchFinderMv::BallDestroyedBack() {
  popupsManager->ShowCombo(mirvoManager->ComboCount());
  // Equality rather than a minimum, so a longer chain isn't rewarded again on each later wave.
  if (mirvoManager->ComboCount() == ConstantValues::comboCountForBombCoinReward) {
    bombManager->EarnedBombCoinByComboRewared();
    scoreManager->ExtraPoint();
    leaderBoardAndAchieventController->Send10xCombo();
  }
  if (CurrentMode() == GameMode::TUTORIAL && !tutorialManager->IsContinuePops()) {
    // The tutorial takes over here, and no gravity step is scheduled.
    return tutorialManager->StartTutorial();
  }
  CallAfter("KalanToplariAsagiIndir", kSecondsBeforeGravity);
}

void MatchFinderMv::KalanToplariAsagiIndir() {
  Log::Info("MathchFinder.KalanToplariAsagiIndir()  - - Kalan toplar aşağı indiriliyor.");
  auto& falling = mirvoManager->movingBalls;
  falling.clear();

  std::vector<int> targetRows;
  // The grid is walked from the bottom row up, so each ball takes the lowest free row of its
  // column. With the first, third and fourth field cells filled, the first ball stays, the third
  // drops to the second cell and the fourth to the third.
  std::vector<int> nextFreeRow(board->XMax(), kFirstFieldRow);
  for (Ball* ball : mirvoManager->BoardBalls()) {
    if (!ball || ball->BoardPos().y < kFirstFieldRow) continue;
    const int row = nextFreeRow[ball->BoardPos().x]++;
    if (row == ball->BoardPos().y) continue;
    falling.push_back(ball);
    targetRows.push_back(row);
  }
  // The falls start once the list is complete, so movingBalls already holds the whole wave when
  // the first ball moves.
  for (std::size_t i = 0; i < falling.size(); ++i) {
    falling[i]->DropTheBalls(targetRows[i], i * settings.waitTimeAfterDestroyBalls);
  }

  const bool tutorialLeads =
      CurrentMode() == GameMode::TUTORIAL &&
      tutorialManager->tutorialStep() >= TutorialManager::kStepThatLeadsChains;
  // With nothing falling, no ball reports a move, and the turn would stall without this direct
  // call.
  if (falling.empty() && !tutorialLeads) FindAllMatches();
}

void MatchFinderMv::PopTheBalsWithBombCoin(int rowCount) {
  auto& wave = mirvoManager->poppingBalls;
  wave.clear();
  for (Ball* ball : mirvoManager->BoardBalls()) {
    // A count of 2 takes rows 0, 1 and 2, the rising row included.
    if (ball && ball->BoardPos().y <= rowCount) wave.push_back(ball);
  }
  // The waiting ball isn't in the grid, so it is added by hand, before ClearTheTopBall forgets it.
  if (Ball* waiting = mirvoManager->TopBall()) {
    board->ResetColumnColor(waiting->BoardPos().x);
    wave.push_back(waiting);
  }
  mirvoManager->ClearTheTopBall();
  // The blast counts as the first wave; the pass after it makes the combo 2.
  mirvoManager->SetComboCount(1);
  PopsTheBall(true);
}

}  // namespace mirvo
