// The in-game menu, and the way from the title screen into play.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class AudioManager;
class Button;
class Device;
class Label;
class LeaderBoardAndAchieventController;
class MatchFinderMv;
class MirvoManager;
class TutorialManager;

class MenuManager : public Component, public IGameStateListener {
 public:
  // Asks the board to prepare itself; with true, to restore a saved game.
  static inline Event<bool> setFirstValues;
  static inline Event<> startTutorial;

  explicit MenuManager(const Device& device) : device(device) {}

  void PlayGame();
  void StartTutorial();
  // Also the back key: closes what is open, or opens the menu.
  void MenuButton();
  void CloseButton();
  void ContinueLastGameButton();
  void ShowContinueGameButton(bool value);
  void NewGameButton() { Open(chooseDifficultyPanel); }
  void ChooseDifficultyPanelCloseButton() { Open(menuPanel); }
  void RankButton();
  void RankContinueButton() { Open(menuPanel); }
  void MainMenuButton();
  void SoundButton();
  void VibrationButton();
  void GameStateChangedCallBack(GameState gameState) override;

  // Set by the scene.
  Label* versionText = nullptr;
  Button* continueGameButton = nullptr;
  SceneObject* newGameButton = nullptr;
  SceneObject* menuPanel = nullptr;
  SceneObject* chooseDifficultyPanel = nullptr;
  SceneObject* CantAccessToRankPanel = nullptr;
  Label* cantAccessTextLocalizedStringEvent = nullptr;

 private:
  void Created() override;
  void FirstFrame() override;
  void Open(const SceneObject* panel);

  const Device& device;
  AudioManager* audioManager = nullptr;
  MirvoManager* mirvoManager = nullptr;
  MatchFinderMv* matchFinder = nullptr;
  TutorialManager* tutorialManager = nullptr;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
};

}  // namespace mirvo
