// The panel of a lost game: play on for an ad, start anew, or close it to look at the board.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class BombManager;
class Button;
class Label;

class GameOverManager : public Component, public IGameStateListener {
 public:
  static inline Event<> NewGame;

  // The first close hides the panel; the next opens the menu.
  void CloseButton();
  void WachRewardedAdButton();
  void NewGameButton();
  void GameStateChangedCallBack(GameState gameState) override;

  // Set by the scene.
  Button* watchAdButton = nullptr;
  Label* panelTextLocalizedStringEvent = nullptr;
  SceneObject* gameOverPanel = nullptr;

 private:
  void Created() override;

  BombManager* bombManager = nullptr;
};

}  // namespace mirvo
