// A ball's place on the board, and its fall.
#include "board/ball.h"

#include <glm/common.hpp>

#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/level_manager.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/world_drawing.h"
#include "screens/audio_manager.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// A fall covers a share of the remaining way each frame and so would creep towards its target
// without quite arriving. Within this distance it is snapped into place. At a share of 0.2, a fall
// of 1 unit takes 14 frames, as 0.8^14 is about 0.044.
constexpr float kLandingDistance = 0.05f;

}  // namespace

void Ball::Created() {
  const Scene& scene = GetScene();
  board = scene.Find<BoardManager>();
  mirvoManager = scene.Find<MirvoManager>();
  playerPrefsManager = scene.Find<PlayerPrefsManager>();
  audioManager = scene.Find<AudioManager>();
  levelManager = scene.Find<LevelManager>();
  scoreManager = scene.Find<ScoreManager>();
  bombManager = scene.Find<BombManager>();
  tutorialManager = scene.Find<TutorialManager>();
}

void Ball::Configure(Cell _boardPos, bool isTopBall) {
  Object().name = "Ball - " + std::to_string(number);
  boardPos = _boardPos;
  if (isTopBall) {
    playerPrefsManager->SaveTopBall(boardPos, number);
  } else {
    playerPrefsManager->SaveBallNumber(boardPos, number);
  }
  // Reads the size from a tile of the board, so BoardManager::CreateBoard must have run before.
  defaultLocalScale = board->GetBoardTileSize();
  ReScale(1);
}

// Scales from the stored tile size and not from the current scale, so repeated calls do not add up
// and ReScale(1) restores the ball.
void Ball::ReScale(float value) { spriteRenderer->Object().localScale = defaultLocalScale * value; }

// Keeps any value, but changes the art only within 1 to kLastCrack. At 0 the ball keeps the art of
// its number, and a value past the last crack tells CrackTheBall to open it.
void Ball::SetCrack(int value) {
  crack = value;
  if (value >= 1 && value <= kLastCrack) ChangeSprite(value);
}

void Ball::ChangeSprite(int _crack) { spriteRenderer->art = ballImages.at(_crack); }

void Ball::JumpTo(Cell cell) {
  boardPos = cell;
  Object().SetPosition(board->TilePosition(cell));
}

void Ball::MoveOverColumn(int column) {
  JumpTo({column, boardPos.y});
  board->ColourTheColumn(column);
}

void Ball::BallDroppped() {
  const int column = boardPos.x;
  // The request is ignored while the board is still moving, or when the cell right below the
  // waiting ball is taken, which means that the column is full.
  if (!mirvoManager->IsAtRest() || mirvoManager->BoardBalls()[{column, boardPos.y - 1}]) return;

  board->ResetColumnColor(column);
  if (CurrentMode() != GameMode::TUTORIAL) {
    // Empties the saved waiting place; ChangeRow saves the ball again under the cell it falls to.
    playerPrefsManager->SaveTopBall(kHomeCell, kNoBall);
  } else if (column == tutorialManager->focusItemColon()) {
    mirvoManager->BoardBalls()[{column, board->TopRow()}] = this;
  } else {
    return JumpTo(kHomeCell);
  }
  bombManager->SetBombButtonInteractableFalse();
  DropTheBallFromTop();
}

void Ball::DropTheBallFromTop() {
  mirvoManager->ClearTheTopBall();
  // DropTheBalls does not enter the ball here itself, so whoever starts a fall must do it first.
  // The landing takes it out again.
  mirvoManager->movingBalls.push_back(this);
  // Looks down for the first taken cell. From row 8, with the column's highest ball in row 3, it
  // stops at row 4.
  int row = boardPos.y;
  while (row > kFirstFieldRow && !mirvoManager->BoardBalls()[{boardPos.x, row - 1}]) --row;
  mirvoManager->IncreaseDroppedTheBallCount();
  DropTheBalls(row, 0);
}

void Ball::DropTheBalls(int targetY, float waitTime) {
  StartRoutine(MoveTheBallCo(targetY, false, waitTime));
}

Routine Ball::MoveTheBallCo(int targetY, bool /*isTopBall*/, float waitTime) {
  const Vec3 toPos = board->TilePosition({boardPos.x, targetY});
  // The cell is claimed before the first wait, so the grid and the saved game are ahead of the
  // picture and other balls can already reckon with the landing.
  ChangeRow(targetY);
  co_await Seconds{waitTime};

  while (Object().Position().y > toPos.y + kLandingDistance) {
    // The clamp keeps a long frame from overshooting: at speed 10 a step of 0.2 s would give 2,
    // and is cut to 1, the whole way.
    const float share = std::clamp(settings.ballSpeed * Time().Step(), 0.f, 1.f);
    Object().SetPosition(glm::mix(Object().Position(), toPos, share));
    co_await EndOfGameFrame{};
  }

  Object().SetPosition(toPos);
  // Must precede the check below, or the ball would count itself as moving and the last one to
  // land would raise no event.
  std::erase(mirvoManager->movingBalls, this);
  audioManager->PlaySoundAndVibrate("BallDrop", false, VibrationType::NoVib);
  if (mirvoManager->HasBallsInMotion()) co_return;
  (CurrentMode() == GameMode::TUTORIAL ? startTutorial : onBallMoved).Raise();
}

// LeaveCell needs the old row, so it comes first. When neighbours in a column both move down, the
// lower must go first: if the ball in row 5 entered row 4 before its occupant left, that
// occupant's LeaveCell would wipe the newcomer from the grid.
void Ball::ChangeRow(int row) {
  LeaveCell();
  boardPos.y = row;
  mirvoManager->BoardBalls()[boardPos] = this;
  playerPrefsManager->SaveBallNumber(boardPos, number);
  playerPrefsManager->SaveBallCrack(boardPos, crack);
}

void Ball::LeaveCell() {
  mirvoManager->BoardBalls()[boardPos] = nullptr;
  playerPrefsManager->SaveBallNumber(boardPos, kNoBall);
}

}  // namespace mirvo
