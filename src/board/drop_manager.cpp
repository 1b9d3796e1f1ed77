/*
 * Rolls a chance for a popped ball and, on a hit, puts a gift bomb at its cell with the button as
 * target; Created must have found the managers first.
 */
#include "board/drop_manager.h"

#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/gift_bomb.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"

namespace mirvo {

void DropManager::Created() {
  board = GetScene().Find<BoardManager>();
  bombManager = GetScene().Find<BombManager>();
}

void DropManager::GiftBomb(Cell boardPos) {
  if (bombManager->BombCoin() > 0 || CurrentMode() != GameMode::NORMAL || isGetGiftBomb) return;
  // With a rate of 25, draws 0 to 24 give a bomb.
  if (Dice().Between(0, 999) >= settings.giftBombRate) return;

  // A ball in column 0 drops its gift in column 1.
  const Vec3 place = board->TilePosition({std::clamp(boardPos.x, 1, 5), boardPos.y});
  Log::Info("GifBomb Spawn Position = ({0:.2f}, {1:.2f}, {2:.2f})", place.x, place.y, place.z);
  SceneObject& gift = GetScene().Instantiate(giftBombPrefab, place, *trashParent);
  gift.Get<mirvo::GiftBomb>()->SetTarget(giftBombTarget);
  isGetGiftBomb = true;
}

}  // namespace mirvo
