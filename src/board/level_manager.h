// The level of the running game, the best level of its mode, and what a level-up brings.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class Label;
class LeaderBoardAndAchieventController;
class PlayerPrefsManager;
class PopupsManager;
class ScoreManager;
class XSlider;

class LevelManager : public Component, public IGameStateListener {
 public:
  struct Settings {
    int levelPopupChecker = 5;     // a popup at each multiple of this level
    int levelUpStateChecker = 50;  // the level-up panel at each multiple of this one
  };

  explicit LevelManager(Settings settings) : settings(settings) {}

  int Level() const { return level; }
  int BestLevel() const { return bestLevel; }

  void Configure(int levelValue);
  void LevelUp();
  // Stores level and score along with the flag, or the previous game's would be continued.
  void MakeGameContinuable();
  // The value becomes the best, without any comparison.
  void SetBestLevel(GameMode gameMode, int value);
  void SetLevel(int value) { level = value; }
  // A developer's shortcut: opens every start level for this run, and skips the tutorial.
  void Lv50Button();
  void LevelUpPanelContinueButton();
  void GameStateChangedCallBack(GameState gameState) override;

  // Set by the scene.
  Label* levelText = nullptr;
  Label* bestLevelText = nullptr;
  Color levelColor;
  Color bestLevelColor;
  std::vector<SceneObject*> Lv25UnlockTexts;  // lock notices, each a child of its button
  std::vector<SceneObject*> Lv50UnlockTexts;
  SceneObject* levelUpPanel = nullptr;
  Label* levelUpPanelTitleText = nullptr;
  Label* levelUpPanelText = nullptr;
  SceneObject* levelUpPanelWithSlider = nullptr;
  Label* levelUpPanelWithSliderTitleText = nullptr;
  Label* levelUpPanelWithSliderPanelText = nullptr;
  XSlider* rewardSlider = nullptr;

 private:
  void Created() override;
  void ConfigureLevelUpPanel();
  void CheckForUnlockedTexts();

  const Settings settings;
  bool isBestLevelPopped = false;
  int level = 1;
  int bestLevel = 1;

  PlayerPrefsManager* playerPrefsManager = nullptr;
  PopupsManager* popupsManager = nullptr;
  ScoreManager* scoreManager = nullptr;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
};

}  // namespace mirvo
