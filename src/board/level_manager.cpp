/*
 * Counts the level up during a game, stores progress and announces it by popup or panel. Configure
 * sets the starting values and must run before LevelUp, which raises the level first so that
 * storage, popups and the panel all see the new one. The best level also decides which start
 * levels are open.
 */
#include "board/level_manager.h"

#include "ads/ad_manager.h"
#include "board/by_level.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "core/ui_text.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "screens/popups_manager.h"
#include "screens/x_slider.h"
#include "services/leader_board_and_achievent_controller.h"

namespace mirvo {
namespace {

// Rows must ascend, because AtLevel keeps the last one reached: level 30 passes 1 and 25 and reads
// "Hard Level".
constexpr FromLevel<const char*> kLevelUpEntries[]{
    {1, "Easy Level"}, {25, "Hard Level"}, {50, "Very Hard Level"}};

// Each notice needs a parent with a Button. Nothing here locks a button again.
void Unlock(const std::vector<SceneObject*>& lockNotices) {
  for (SceneObject* notice : lockNotices) {
    notice->SetActive(false);
    notice->Parent()->Get<Button>()->interactable = true;
  }
}

}  // namespace

void LevelManager::Created() {
  const Scene& scene = GetScene();
  playerPrefsManager = scene.Find<PlayerPrefsManager>();
  popupsManager = scene.Find<PopupsManager>();
  scoreManager = scene.Find<ScoreManager>();
  leaderBoardAndAchieventController = scene.Find<LeaderBoardAndAchieventController>();

  bestLevel = playerPrefsManager->GetBestLevel(CurrentMode());
  bestLevelText->SetNumber(bestLevel);
  CheckForUnlockedTexts();
}

void LevelManager::Configure(int levelValue) {
  level = levelValue;
  const GameMode mode = CurrentMode();
  bestLevel = mode == GameMode::TUTORIAL ? 1 : playerPrefsManager->GetBestLevel(mode);
  // A game that starts at the stored best, say 30, counts as already announced, so reaching 31
  // shows no "Best Level". Level 1 is exempt: a new player gets the popup at level 2.
  isBestLevelPopped = level != 1 && level == bestLevel;
  levelText->color = levelColor;
  bestLevelText->color = isBestLevelPopped ? bestLevelColor : levelColor;
  levelText->SetNumber(level);
  bestLevelText->SetNumber(bestLevel);
}

void LevelManager::LevelUp() {
  Log::Info("LevelUp() çalıştı");
  level = SaturatingAdd(level, 1);
  levelText->SetNumber(level);
  playerPrefsManager->SetLevel(level);
  MakeGameContinuable();

  bool isFirstNewBest = false;
  if (level > bestLevel) {
    SetBestLevel(CurrentMode(), level);
    bestLevelText->color = bestLevelColor;
    // The exchange yields false just once a game, so later records raise the number without
    // another popup.
    isFirstNewBest = !std::exchange(isBestLevelPopped, true);
  }

  // With the defaults 5 and 50, level 45 gets a popup, while at 50 the popup gives way to the
  // panel.
  const bool isMilestone = level % settings.levelUpStateChecker == 0;
  if (isFirstNewBest) {
    popupsManager->ShowPopupText("Best Level", 0);
  } else if (level % settings.levelPopupChecker == 0 && !isMilestone) {
    popupsManager->ShowPopupText("Level", level);
  }
  if (isMilestone && CurrentMode() == GameMode::NORMAL) {
    leaderBoardAndAchieventController->SendScore();
    leaderBoardAndAchieventController->SendLevel();
    GameManager::Instance->SetGameState(GameState::LEVELUP);
  }
  AdManager::Instance->IsAdsReady();
}

void LevelManager::MakeGameContinuable() {
  // LoadLastGame always resumes in normal mode, so progress from another mode must not be saved as
  // a game to continue.
  if (CurrentMode() != GameMode::NORMAL) return;
  playerPrefsManager->SetLevel(level);
  playerPrefsManager->SetScore(scoreManager->Score());
  playerPrefsManager->SetIsGameContinue(true);
}

void LevelManager::SetBestLevel(GameMode gameMode, int value) {
  playerPrefsManager->SetBestLevel(gameMode, value);
  // A value for another mode is stored but leaves the label and the running game's best alone.
  if (gameMode == CurrentMode()) {
    bestLevel = value;
    bestLevelText->SetNumber(bestLevel);
  }
  CheckForUnlockedTexts();
}

void LevelManager::Lv50Button() {
  // The best level changes in memory only; the next Configure reads the stored one back.
  level = bestLevel = 50;
  CheckForUnlockedTexts();
  playerPrefsManager->SetTutorial(true);
}

void LevelManager::LevelUpPanelContinueButton() {
  if (rewardSlider->IsAdPending()) return;  // an interstitial now would cost the reward
  GameManager::Instance->SetGameState(GameState::GAME);
  AdManager::Instance->InterstitialAdShow();
}

void LevelManager::GameStateChangedCallBack(GameState gameState) {
  if (gameState == GameState::LEVELUP) ConfigureLevelUpPanel();
}

void LevelManager::ConfigureLevelUpPanel() {
  Log::Info("ConfigureLevelUpPanel()...");
  // Asked once, so that exactly one panel is active and the texts go to that same panel.
  const bool hasSlider = AdManager::Instance->RewardedInterstitialAdIsReady();
  levelUpPanel->SetActive(!hasSlider);
  levelUpPanelWithSlider->SetActive(hasSlider);

  Label* title = hasSlider ? levelUpPanelWithSliderTitleText : levelUpPanelTitleText;
  Label* text = hasSlider ? levelUpPanelWithSliderPanelText : levelUpPanelText;
  title->SetText(Texts().Get(UiText("Level")) + " - " + Texts().N0(level));
  text->SetEntry(UiText(AtLevel(kLevelUpEntries, level)));
}

void LevelManager::CheckForUnlockedTexts() {
  // A best of 60 passes both tests and opens both groups.
  if (bestLevel >= 50) Unlock(Lv50UnlockTexts);
  if (bestLevel >= 25) Unlock(Lv25UnlockTexts);
}

}  // namespace mirvo
