// Turns touches, keys, gamepads and TV remotes into moves, drops, bombs and the back key.
#pragma once

#include "input/player_input_actions.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class BoardManager;
class BombManager;
class GameOverManager;
class LevelManager;
class MenuManager;
class MirvoManager;
class RateManager;

class KeyboardAndGamepadController : public Component {
 public:
  enum class Keybrd { LEFT, RIGHT, DOWN, ESCAPE, BOMB };

  // Set by the scene.
  const Camera* mainCamera = nullptr;

 private:
  void Created() override;
  void Enabled() override { inputActions->Player.Enable(); }
  void Disabled() override { inputActions->Player.Disable(); }
  void Update() override;

  void CheckTouchesForBallMovements();
  void OnMove(const ActionContext& context);
  void KeyPressed(Keybrd key);
  void MoveTopBallTo(int xx);
  void EscapePressed();
  void BombButtonPressed();

  Handle<SceneObject> touchedObj;  // the column that the present touch reached last
  int heldSide = 0;                // where Move is held; it steps once on getting there
  BoardManager* board = nullptr;
  MirvoManager* mirvoManager = nullptr;
  MenuManager* menuManager = nullptr;
  BombManager* bombManager = nullptr;
  GameOverManager* gameOverManager = nullptr;
  LevelManager* levelManager = nullptr;
  RateManager* rateManager = nullptr;
  std::optional<PlayerInputActions> inputActions;
};

}  // namespace mirvo
