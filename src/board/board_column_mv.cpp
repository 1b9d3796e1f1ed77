/*
 * Turns touches and drags on a column into moves and drops of the waiting ball. A touch brings the
 * ball over this column, and a drag over whichever column the pointer has reached. The release
 * drops it where it is by then, which need not be the column touched first. The handlers ask
 * HasBallInPlay before they use TopBall, which MoveTopBallTo does not check.
 */
#include "board/board_column_mv.h"

#include "board/ball.h"
#include "board/board_manager.h"
#include "board/mirvo_manager.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/contacts.h"

namespace mirvo {
namespace {

// About half a cell: a drag enters a column at its left edge, not at its centre.
constexpr float kDragReach = 0.35f;

}  // namespace

void BoardColumnMv::Created() {
  board = GetScene().Find<BoardManager>();
  mirvoManager = GetScene().Find<MirvoManager>();
  Subscribe(Object().Get<Collider>()->dragged, [this] { FollowMouse(); });
}

void BoardColumnMv::OnTouched() {
  Log::Info("OnTouched...boardX: {0}", boardX);
  if (mirvoManager->HasBallInPlay()) MoveTopBallTo(boardX);
}

void BoardColumnMv::TouchedRelased() {
  Log::Info("TouchedRelased()...boardX: {0}", boardX);
  if (mirvoManager->HasBallInPlay()) mirvoManager->TopBall()->BallDroppped();
}

void BoardColumnMv::FollowMouse() {
  if (!mirvoManager->HasBallInPlay()) return;
  const float reach = MainCamera().ScreenToWorld(Input().Mouse().position).x + kDragReach;
  // Searches from the right for a tile whose middle lies before `reach`. With middles at 1 and 2,
  // a pointer at 1.7 reaches 2.05 and picks the second. Column 0 is taken untested, so pointers
  // beyond either side end in the outermost column.
  int column = board->XMax() - 1;
  while (column > 0 && board->TilePosition({column, kHomeCell.y}).x >= reach) --column;
  MoveTopBallTo(column);
}

void BoardColumnMv::MoveTopBallTo(int xx) { mirvoManager->TopBall()->MoveOverColumn(xx); }

}  // namespace mirvo
