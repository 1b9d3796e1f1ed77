// The game's state machine: every change of screen goes through here.
#pragma once

#include "core/game_state.h"
#include "platform/device.h"
#include "platform/scene/single.h"

namespace mirvo {

class MirvoManager;

class GameManager : public Single<GameManager> {
 public:
  explicit GameManager(PlatformKind platform);

  mirvo::GameState GameState() const { return gameState; }
  mirvo::GameState LastGameState() const { return lastGameState; }
  mirvo::GameMode GameMode() const { return gameMode; }
  mirvo::DeviceType DeviceType() const { return deviceType; }

  // Tells every listener, then switches the banner and game time to suit.
  void SetGameState(mirvo::GameState _gameState);
  // "Modu": its mode.
  void SetGameModu(mirvo::GameMode _gameMode);
  void SetLastGameState(mirvo::GameState _gameState) { lastGameState = _gameState; }
  void SetLastGameStateToGameState() { SetGameState(lastGameState); }

 private:
  void CreatedAsInstance() override;
  void FirstFrame() override { SetGameState(GameState::MAINMENU); }

  mirvo::DeviceType deviceType;
  MirvoManager* mirvoManager = nullptr;
  mirvo::GameState gameState = GameState::MAINMENU;
  mirvo::GameState lastGameState = GameState::MAINMENU;
  mirvo::GameMode gameMode = GameMode::NORMAL;
};

inline GameState CurrentState() { return GameManager::Instance->GameState(); }
inline GameMode CurrentMode() { return GameManager::Instance->GameMode(); }

}  // namespace mirvo
