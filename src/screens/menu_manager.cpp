/*
 * Runs the in-game menu by turning button presses into changes of the game's state, and by
 * swapping three panels of which Open leaves one active. Entering the MENU state comes back
 * through GameStateChangedCallBack, which opens the main panel and, on arrival from the title
 * screen, also connects the leaderboard and asks the board to restore a saved game. Leaving the
 * menu either resumes the loaded game or returns to the previous state. The scene lookups in
 * Created must have run before a button is handled.
 */
#include "screens/menu_manager.h"

#include "board/match_finder_mv.h"
#include "board/mirvo_manager.h"
#include "core/game_manager.h"
#include "core/ui_text.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "screens/audio_manager.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {

void MenuManager::Created() {
  const Scene& scene = GetScene();
  audioManager = scene.Find<AudioManager>();
  mirvoManager = scene.Find<MirvoManager>();
  matchFinder = scene.Find<MatchFinderMv>();
  tutorialManager = scene.Find<TutorialManager>();
  leaderBoardAndAchieventController = scene.Find<LeaderBoardAndAchieventController>();
}

void MenuManager::FirstFrame() { versionText->SetText("v" + device.AppVersion()); }

void MenuManager::PlayGame() {
  // The mode is reset to NORMAL for either path; StartTutorial then replaces it with TUTORIAL if
  // the tutorial has not been played.
  GameManager::Instance->SetGameModu(GameMode::NORMAL);
  if (!tutorialManager->IsTutorialPlayed()) return StartTutorial();
  GameManager::Instance->SetGameState(GameState::MENU);
}

void MenuManager::StartTutorial() {
  GameManager::Instance->SetGameState(GameState::GAME);
  // The mode must be set before the event is raised, so that whoever handles startTutorial already
  // finds TUTORIAL as the current mode.
  GameManager::Instance->SetGameModu(GameMode::TUTORIAL);
  startTutorial.Raise();
}

void MenuManager::GameStateChangedCallBack(GameState gameState) {
  if (gameState != GameState::MENU) return;
  Open(menuPanel);
  // Opening the menu from a running game stops here. Without this check, each such visit would ask
  // the board to prepare itself again in the middle of play.
  if (GameManager::Instance->LastGameState() != GameState::MAINMENU) return;
  leaderBoardAndAchieventController->ConnectToLeaderBoardPlayServices();
  setFirstValues.Raise(true);
}

// The order of the checks makes one press undo one layer. With the difficulty panel open in the
// MENU state, the first press goes back to the menu panel and the second closes the menu.
void MenuManager::MenuButton() {
  Log::Info("Menu Button Pressed...");
  // Shown, not merely active: a game started from the difficulty panel leaves its switch on.
  if (chooseDifficultyPanel->IsShown()) return ChooseDifficultyPanelCloseButton();
  if (CantAccessToRankPanel->IsShown()) return RankContinueButton();
  if (CurrentState() == GameState::MENU) return CloseButton();
  // Until the tutorial has been played once, a press during play does nothing, so the player
  // cannot leave it for the menu this way.
  if (!tutorialManager->IsTutorialPlayed()) return;

  // During a replayed tutorial, the continue button appears only if there is a last game to go
  // back to.
  if (CurrentMode() == GameMode::TUTORIAL) ShowContinueGameButton(mirvoManager->IsLastGameFound());
  GameManager::Instance->SetGameState(GameState::MENU);
}

void MenuManager::CloseButton() {
  Log::Info("Close Button Pressed...");
  // A loaded game needs its board set up again, so it takes the longer way; otherwise stepping
  // back to the previous state is enough.
  if (mirvoManager->IsGameLoaded()) return ContinueLastGameButton();
  GameManager::Instance->SetLastGameStateToGameState();
}

void MenuManager::ContinueLastGameButton() {
  Log::Info("Continue Last Game Button Pressed...");
  mirvoManager->SetFirstValues(0, true);
  GameManager::Instance->SetGameState(GameState::GAME);
  ShowContinueGameButton(false);
  // The restored board settles as it would after a wave of pops.
  mirvoManager->SetComboCount(1);
  matchFinder->BallDestroyedBack();
}

void MenuManager::ShowContinueGameButton(bool value) {
  continueGameButton->Object().SetActive(value);
}

void MenuManager::RankButton() {
  Log::Info("Rank Button Pressed...");
  // True means that the leaderboard was opened and no panel is needed; false falls through to the
  // explanation.
  if (leaderBoardAndAchieventController->LeaderBoardGoster()) return;
  Open(CantAccessToRankPanel);
  cantAccessTextLocalizedStringEvent->SetEntry(UiText("Cant Access To Rank Android"));
}

void MenuManager::MainMenuButton() { GameManager::Instance->SetGameState(GameState::MAINMENU); }

void MenuManager::SoundButton() { audioManager->SetSound(!audioManager->soundFx(), true); }

void MenuManager::VibrationButton() {
  audioManager->SetVibration(!audioManager->vibration(), true);
}

// Compares by address, so a panel outside the list would hide all three. The three pointers are
// used unchecked and must be set.
void MenuManager::Open(const SceneObject* panel) {
  for (SceneObject* each : {menuPanel, chooseDifficultyPanel, CantAccessToRankPanel}) {
    each->SetActive(each == panel);
  }
}

}  // namespace mirvo
