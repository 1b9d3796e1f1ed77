// A free bomb that flies from the board to the bomb button, where it becomes a coin.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo {

class AudioManager;
class BombManager;
class Sprite;

class GiftBomb : public Component {
 public:
  struct Settings {
    float moveSpeed = 0;  // the share of the remaining way that it covers in a second
  };

  explicit GiftBomb(Settings settings) : settings(settings) {}

  // An element of the UI, whose position is in screen pixels.
  void SetTarget(SceneObject* _target) { target = _target; }
  void MoveToTarget() { StartRoutine(MoveToTargetCo()); }

  // Set by the template.
  Sprite* spriteRenderer = nullptr;

 private:
  void FirstFrame() override;
  Routine MoveToTargetCo();
  void DestroyObj();

  const Settings settings;
  SceneObject* target = nullptr;
  BombManager* bombManager = nullptr;
  AudioManager* audioManager = nullptr;
};

}  // namespace mirvo
