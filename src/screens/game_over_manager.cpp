/*
 * Fits the lost-game panel to whether a rewarded ad is ready, and passes its buttons on to the
 * ads, the game state or the listeners of NewGame. It does not show the panel itself on the state
 * change, only prepares it.
 */
#include "screens/game_over_manager.h"

#include "ads/ad_manager.h"
#include "board/bomb_manager.h"
#include "core/game_manager.h"
#include "core/ui_text.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace mirvo {

void GameOverManager::Created() { bombManager = GetScene().Find<BombManager>(); }

void GameOverManager::GameStateChangedCallBack(GameState gameState) {
  if (gameState != GameState::GAMEOVER) return;
  bombManager->Configure();
  // Asked once, so that the text and the button cannot disagree if readiness changes in between.
  const bool ready = AdManager::Instance->RewardedAdIsReady();
  panelTextLocalizedStringEvent->SetEntry(UiText(ready ? "GameOver Watch Ad" : "GameOver No Ad"));
  watchAdButton->Object().SetActive(ready);
  AdManager::Instance->BannerAdHide();
}

void GameOverManager::CloseButton() {
  Log::Info("GameOver Menu Close Button Pressed....");
  // The panel's visibility is the only record of which close this is, so showing the panel again
  // makes the next close a first one.
  if (gameOverPanel->IsShown()) {
    gameOverPanel->SetActive(false);
    AdManager::Instance->InterstitialAdShow();
    AdManager::Instance->Configure();
  } else {
    Log::Warning("GameOver Panel is not active. ");
    GameManager::Instance->SetGameState(GameState::MENU);
  }
}

void GameOverManager::WachRewardedAdButton() {
  Log::Info("Wach Rewarded Ad Button Pressed....");
  AdManager::Instance->RewardedAdShow(true);
}

void GameOverManager::NewGameButton() {
  Log::Info("New Game Button Pressed....");
  NewGame.Raise();
}

}  // namespace mirvo
