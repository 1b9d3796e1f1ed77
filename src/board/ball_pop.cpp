// A ball's pop: its points, and the cracks it leaves in its gray neighbours.
#include "board/ball.h"
#include "board/board_manager.h"
#include "board/by_level.h"
#include "board/level_manager.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/world_drawing.h"
#include "platform/text/localization.h"
#include "screens/audio_manager.h"

namespace mirvo {
namespace {

constexpr FromLevel<> kBasePoints[]{{0, 35}, {1, 7},  {2, 14},  {3, 21},  {4, 25},
                                    {5, 30}, {6, 35}, {10, 50}, {25, 75}, {50, 125}};

constexpr float kHighestPointsLift = 0.5f;

}  // namespace

void Ball::DestroyBall(bool isViaBomb, float waitTime) {
  StartRoutine(DestroyBallCo(isViaBomb, waitTime));
}

// The cell is freed before any wait, so the grid shows the gap while the pop is still to be seen.
// boardPos keeps its value, because the points and the neighbour check need it later. The caller
// must have entered the ball in poppingBalls.
Routine Ball::DestroyBallCo(bool isViaBomb, float waitTime) {
  LeaveCell();
  Object().SetParent(mirvoManager->TrashParent);
  co_await Seconds{waitTime};

  spriteRenderer->layer = "Effects";
  Object().localScale *= Vec3(settings.poppingBallZoomSize, 1);
  co_await Seconds{settings.poppingBallDuration};

  if (isViaBomb) audioManager->PlaySoundAndVibrate("BombPop", false, VibrationType::Short);
  GetScene().Instantiate(destroyEffectPrefab, Object().Position(), *mirvoManager->EffectsParent);
  // With a base of 35, level 6 outside RUSH and the third wave, this is 35 * 6 * 6 = 1260.
  const int points = GetBallPointByLevel() * CalculateLevelPointMultipler() * ComboFactor();
  ShowPoints(points);
  scoreManager->AddScore(points);
  // A bombed ball leaves its gray neighbours as they are.
  if (!isViaBomb) CheckTheNearBallsForGray();

  // The ball takes itself out before asking whether anything still moves, so the last of the wave
  // gets to raise the event. It is destroyed only afterwards and still exists while the listeners
  // run.
  std::erase(mirvoManager->poppingBalls, this);
  if (!mirvoManager->HasBallsInMotion()) {
    co_await EndOfFrame{};
    onBallDestroyed.Raise();
  }
  Object().Destroy();
}

int Ball::GetBallPointByLevel() const { return AtLevel(kBasePoints, levelManager->Level()); }

// In RUSH the result runs from 7 to 50, the latter from level 44 on. Elsewhere it equals the level
// up to 10 and then grows by one per ten levels, by integer division: 11 to 19 give 11, 25 gives
// 12, and from 150 on it stays at 25.
int Ball::CalculateLevelPointMultipler() const {
  const int level = levelManager->Level();
  if (CurrentMode() == GameMode::RUSH) return std::clamp(level, 1, 44) + 6;
  return std::clamp(level <= 10 ? level : level / 10 + 10, 1, 25);
}

// The first wave has no bonus. The third gives 6, or 12 in RUSH.
int Ball::ComboFactor() const {
  const int wave = mirvoManager->ComboCount();
  if (wave < 2) return 1;
  return wave * (CurrentMode() == GameMode::RUSH ? 4 : 2);
}

void Ball::ShowPoints(int points) {
  const Vec3 place = Object().Position() + Vec3(0, Dice().RealBetween(0, kHighestPointsLift), 0);
  SceneObject& object = GetScene().Instantiate(puanTextPrefab, place, *mirvoManager->EffectsParent);
  // Child 0 is the look that the FloatingText template adds.
  WorldText& label = *object.Child(0).Get<WorldText>();
  label.color = puanColor;
  label.text = "+" + Texts().N0(points);
  // Two digits or more are set smaller, at 2.7 instead of the template's 3.2.
  if (points >= 10) label.fontSize -= 0.5f;
  // At the board's sides a long number grows inwards.
  if (boardPos.x == 0) label.align = TextAlign::Left;
  if (boardPos.x == board->XMax() - 1) label.align = TextAlign::Right;
}

// The bounds keep the lookups inside the field, so balls in the hidden rising and top rows are not
// cracked. Diagonal neighbours do not count.
void Ball::CheckTheNearBallsForGray() {
  const auto& balls = mirvoManager->BoardBalls();
  const auto hit = [&](Cell cell) {
    if (balls[cell] && balls[cell]->Number() == kGrayBall) balls[cell]->CrackTheBall();
  };
  const auto [x, y] = boardPos;
  if (x > 0) hit({x - 1, y});
  if (x < board->XMax() - 1) hit({x + 1, y});
  if (y > kFirstFieldRow) hit({x, y - 1});
  if (y < board->LastFieldRow()) hit({x, y + 1});
}

void Ball::CrackTheBall() {
  SetCrack(crack + (CurrentMode() == GameMode::RUSH ? 2 : 1));
  playerPrefsManager->SaveBallCrack(boardPos, crack);
  // Past the last crack there is no art to show, so the ball gives way to the one inside it.
  if (crack > kLastCrack) Open();
}

void Ball::Open() {
  spriteRenderer->Object().SetActive(false);
  int inside = Dice().Between(1, kHighestBall);
  // In RUSH a 1 that follows a 1 is drawn again, but just once, so a second 1 in a row becomes
  // rarer and not impossible. The previous number has to be read before it is overwritten below.
  if (CurrentMode() == GameMode::RUSH && inside == 1 &&
      mirvoManager->LastSpawnBallViaCrackedBall() == 1) {
    inside = Dice().Between(1, kHighestBall);
    Log::Info("Kırılan Ball Numarası Yenilendi. Yeni No : {0}", inside);
  }
  mirvoManager->SetLastSpawnBallNumberViaCrackedBall(inside);
  // The new ball takes over this cell, which is why LeaveCell is not called: clearing the cell
  // after this would remove the newcomer.
  mirvoManager->PlaceBall(inside, boardPos);
  audioManager->PlaySoundAndVibrate("BallCrack", false, VibrationType::Short);
  Object().SetParent(mirvoManager->TrashParent);
  Object().Destroy();
}

}  // namespace mirvo
