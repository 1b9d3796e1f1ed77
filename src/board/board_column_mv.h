// The invisible target over one column, by which a finger or the mouse moves and drops the ball.
#pragma once

#include "platform/scene/component.h"

namespace mirvo {

class Ball;
class BoardManager;
class MirvoManager;

class BoardColumnMv : public Component {
 public:
  void Configure(int brdX) { boardX = brdX; }
  void OnTouched();
  // The touch was released: the ball drops in the column it is in.
  void TouchedRelased();

 private:
  void Created() override;
  void FollowMouse();
  void MoveTopBallTo(int xx);

  int boardX = 0;
  BoardManager* board = nullptr;
  MirvoManager* mirvoManager = nullptr;
};

}  // namespace mirvo
