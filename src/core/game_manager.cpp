/*
 * Holds the current state and mode of the game and passes changes on to the rest of the scene. The
 * mirvoManager found at creation must be there before SetGameModu is called.
 */
#include "core/game_manager.h"

#include "ads/ad_manager.h"
#include "board/mirvo_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace mirvo {

GameManager::GameManager(PlatformKind platform)
    : deviceType(platform == PlatformKind::Desktop ? DeviceType::PC : DeviceType::Mobile) {}

void GameManager::CreatedAsInstance() { mirvoManager = GetScene().Find<MirvoManager>(); }

void GameManager::SetGameState(mirvo::GameState _gameState) {
  // Both fields change before the first listener is called, so listeners can already ask for the
  // new state and the one just left.
  lastGameState = std::exchange(gameState, _gameState);
  for (auto* listener : GetScene().FindAll<IGameStateListener>()) {
    listener->GameStateChangedCallBack(_gameState);
  }

  if (_gameState == GameState::GAME && gameMode != GameMode::TUTORIAL) {
    AdManager::Instance->BannerAdShow();
  } else {
    AdManager::Instance->BannerAdHide();
  }
  // Game time runs in GAME and LEVELUP and stands still in the other states.
  Time().SetScale(_gameState == GameState::GAME || _gameState == GameState::LEVELUP ? 1 : 0);
}

void GameManager::SetGameModu(mirvo::GameMode _gameMode) {
  gameMode = _gameMode;
  mirvoManager->RefreshGameModeText();
}

}  // namespace mirvo
