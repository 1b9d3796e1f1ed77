// Now and then gives a player who has no bomb left one for free, once a game at most.
#pragma once

#include "core/cell.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class BoardManager;
class BombManager;

class DropManager : public Component {
 public:
  struct Settings {
    int giftBombRate = 0;  // the chance for each popped ball, in thousandths
  };

  explicit DropManager(Settings settings) : settings(settings) {}

  void Configure() { isGetGiftBomb = false; }
  // Draws the chance for a ball that pops in that cell.
  void GiftBomb(Cell boardPos);

  // Set by the scene.
  SceneObject* trashParent = nullptr;
  Template giftBombPrefab;
  SceneObject* giftBombTarget = nullptr;

 private:
  void Created() override;

  const Settings settings;
  bool isGetGiftBomb = false;
  BoardManager* board = nullptr;
  BombManager* bombManager = nullptr;
};

}  // namespace mirvo
