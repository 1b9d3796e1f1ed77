// The game's core: holds the board, starts and restores games, and drives each turn.
#pragma once

#include "board/grid.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class AudioManager;
class Ball;
class BoardManager;
class BombManager;
class Button;
class DropManager;
class LeaderBoardAndAchieventController;
class LevelManager;
class MatchFinderMv;
class MenuManager;
class PlayerPrefsManager;
class RateManager;
class ScoreManager;
class TutorialManager;
class Zoom;

class MirvoManager : public Component {
 public:
  struct Settings {
    int nullCellsCountForBombActive = 0;  // bombs are offered with fewer empty cells than this
    int nullCellsCountForExtraPoint = 0;  // the field counts as cleared with this many
    int numberOfRowsToPopWithBombCoin = 0;
    int numberOfRowsToPopWithAdWatch = 0;
    float reScaleValue = 1;  // the size of the rising balls
    int lastSpawnedBall = 0;
  };

  explicit MirvoManager(Settings settings)
      : lastSpawnedBall(settings.lastSpawnedBall), settings(settings) {}

  // The board. The waiting ball is not in the grid; a falling one is, in the cell it falls to.
  Grid<Handle<Ball>>& BoardBalls() { return boardBalls; }
  Ball* TopBall() const;
  int ComboCount() const { return comboCount; }
  int DroppedTheBallCount() const { return droppedTheBallCount; }
  int LastSpawnBallViaCrackedBall() const { return lastSpawnBallViaCrackedBall; }
  // A saved game was restored, and has not had its first end-of-turn test.
  bool IsGameLoaded() const { return isGameLoaded; }
  // The turn is over, and the player may drop or bomb.
  bool IsAtRest() const { return isAtRest; }
  // A ball waits, and the play screen is showing.
  bool HasBallInPlay() const;
  bool HasBallsInMotion() const { return !movingBalls.empty() || !poppingBalls.empty(); }

  void ClearBoardBallsArray();
  void IncreaseComboCount() { ++comboCount; }
  void SetComboCount(int value) { comboCount = value; }
  // The waiting ball was dropped or bombed, and with that a turn begins.
  void ClearTheTopBall();
  void IncreaseDroppedTheBallCount() { ++droppedTheBallCount; }
  void SetLastSpawnBallNumberViaCrackedBall(int value) { lastSpawnBallViaCrackedBall = value; }

  // Starting a game.
  void StartNormalGame(int level);
  void StartRushModeGame();
  void SetFirstValues(int level, bool willTheLastGameCheck);
  void RefreshGameModeText();

  // The turn.
  void IsGameOver();  // the end-of-turn test
  void MoveTheBottomBallsToBoard();
  void BombButtonClicked();

  // Spawning.
  void SpawnTopBall(int ballNo);
  void SpawnLevelBalls(int ballCount);
  void SpawnBottomBallsToBoard();
  // Makes a ball and enters it in the grid.
  Ball& PlaceBall(int number, Cell cell);

  // The saved game.
  bool IsLastGameFound();
  void LoadLastGame();

  std::vector<Handle<Ball>> movingBalls;
  std::vector<Handle<Ball>> poppingBalls;
  int lastSpawnedBall;

  // Set by the scene.
  std::vector<Template> Balls;  // by number
  Template levelBallPrefab;
  SceneObject* levelBallsParent = nullptr;
  SceneObject* BallsParent = nullptr;
  SceneObject* EffectsParent = nullptr;
  SceneObject* TrashParent = nullptr;
  SceneObject* popupsParent = nullptr;
  SceneObject* tutorialPanel = nullptr;
  Button* tutorialButton = nullptr;
  std::vector<Zoom*> tutorialPointers;
  SceneObject* tutorialModeText = nullptr;
  SceneObject* bombGroup = nullptr;
  SceneObject* rushModeGroup = nullptr;
  Component* rewardSlider = nullptr;  // its delayed ad belongs to the game that earned it

 private:
  void Created() override;
  void GameOverManagerNewGameCallBack();
  void MenuManagerMvSetFirstValuesCallBack(bool willTheLastGameCheck);
  void ContinueTheGameWithEarnedRewardCallBack();

  void BeginNewGame(int level);
  Routine StartNewGameCo(int level);
  void EndPendingWork();
  void ClearTheBoard();
  void PutAwayTutorial();

  int CountNullCells() const;
  bool HasLost() const;
  void GameOver();
  void ContiuneTutorial();
  void FindAllMatches();

  Ball& CreateBall(int number, Cell cell, bool isTopBall);
  void SpawnRushLEvelFirstBalls();

  const Settings settings;
  Grid<Handle<Ball>> boardBalls;
  Handle<Ball> topBall;
  int comboCount = 0;
  int droppedTheBallCount = 0;
  int lastSpawnBallViaCrackedBall = 0;
  bool isGameLoaded = false;
  bool skipsCountdownOnce = false;  // a restored game's turn has already been counted
  bool isAtRest = false;
  bool islevelUp = false;  // a push happened; the next ball to drop completes the level-up

  ScoreManager* scoreManager = nullptr;
  BombManager* bombManager = nullptr;
  PlayerPrefsManager* playerPrefsManager = nullptr;
  LevelManager* levelManager = nullptr;
  BoardManager* board = nullptr;
  MatchFinderMv* matchFinder = nullptr;
  MenuManager* menuManager = nullptr;
  RateManager* rateManager = nullptr;
  AudioManager* audioManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  DropManager* dropManager = nullptr;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
};

}  // namespace mirvo
