// One ball: its number, its cell and its cracks, and how it falls, pops and opens.
#pragma once

#include "core/cell.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class AudioManager;
class BoardManager;
class BombManager;
class LevelManager;
class MirvoManager;
class PlayerPrefsManager;
class ScoreManager;
class Sprite;
class TutorialManager;

class Ball : public Component {
 public:
  struct Settings {
    float ballSpeed = 0;  // the share of the remaining way that a fall covers in a second
    Vec2 poppingBallZoomSize{1};
    float poppingBallDuration = 0;
  };

  // The last falling ball has landed; the tutorial gets `startTutorial` instead.
  static inline Event<> onBallMoved;
  static inline Event<> startTutorial;
  // The last ball of a wave has popped.
  static inline Event<> onBallDestroyed;

  Ball(int number, Settings settings) : settings(settings), number(number) {}

  int Number() const { return number; }
  Cell BoardPos() const { return boardPos; }
  int Crack() const { return crack; }

  // Names, sizes and saves the ball. Entering it in the grid is up to the caller.
  void Configure(Cell _boardPos, bool isTopBall);
  void ReScale(float value);
  void SetCrack(int value);
  void ChangeSprite(int _crack);
  void SetBoardPosition(int xx, int yy) { boardPos = {xx, yy}; }
  // Puts the ball on a cell's tile at once.
  void JumpTo(Cell cell);
  // Moves the waiting ball along its row, and tints the column below it.
  void MoveOverColumn(int column);

  // The player's request to drop the waiting ball.
  void BallDroppped();
  void DropTheBallFromTop();
  void DropTheBalls(int targetY, float waitTime);
  Routine MoveTheBallCo(int targetY, bool isTopBall, float waitTime);
  // Enters the ball in another row of the grid and of the saved game, without moving it there.
  void ChangeRow(int row);

  void DestroyBall(bool isViaBomb, float waitTime);
  Routine DestroyBallCo(bool isViaBomb, float waitTime);
  int GetBallPointByLevel() const;
  int CalculateLevelPointMultipler() const;
  void CheckTheNearBallsForGray();
  void CrackTheBall();

  // Set by the template. "Puan": points.
  std::vector<std::string> ballImages;  // by crack
  Template destroyEffectPrefab;
  Template puanTextPrefab;
  Color puanColor;
  Sprite* spriteRenderer = nullptr;

 private:
  void Created() override;
  void LeaveCell();
  int ComboFactor() const;
  void ShowPoints(int points);
  void Open();

  const Settings settings;
  const int number;
  Cell boardPos;
  int crack = 0;
  Vec3 defaultLocalScale{1};

  BoardManager* board = nullptr;
  MirvoManager* mirvoManager = nullptr;
  PlayerPrefsManager* playerPrefsManager = nullptr;
  AudioManager* audioManager = nullptr;
  LevelManager* levelManager = nullptr;
  ScoreManager* scoreManager = nullptr;
  BombManager* bombManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
};

}  // namespace mirvo
