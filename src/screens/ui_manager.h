// Shows the one panel that belongs to the game's state, and hides the six others.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class UIManager : public Component, public IGameStateListener {
 public:
  void GameStateChangedCallBack(GameState gameState) override {
    const auto index = static_cast<std::size_t>(gameState);
    if (index < panels.size()) ShowPanel(panels[index]);
  }

  // Set by the scene.
  SceneObject* mainMenuPanel = nullptr;
  SceneObject* menuPanel = nullptr;
  SceneObject* gamePanel = nullptr;
  SceneObject* gameOverPanel = nullptr;
  SceneObject* levelUp = nullptr;
  SceneObject* rate = nullptr;
  SceneObject* watchAd = nullptr;

 private:
  void Created() override {
    panels = {mainMenuPanel, menuPanel, gamePanel, gameOverPanel, levelUp, rate, watchAd};
  }

  void ShowPanel(const SceneObject* panel) {
    for (SceneObject* entry : panels) {
      if (entry) entry->SetActive(entry == panel);
    }
  }

  std::vector<Handle<SceneObject>> panels;  // in the order of the states
};

}  // namespace mirvo
