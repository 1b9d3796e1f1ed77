// A marker that the tutorial puts on a cell: a target, a circle, or an arrow with a text.
#pragma once

#include "board/board_manager.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"
#include "platform/scene/world_drawing.h"

namespace mirvo {

class PointerCell : public Component {
 public:
  void StartAnimation() {
    if (animator && !animationParamaterBoolName.empty()) {
      animator->SetBool(animationParamaterBoolName, true);
    }
  }
  void SetPointerText(std::string text) { pointerText->text = std::move(text); }

  // Set by the template.
  std::string animationParamaterBoolName;
  SceneObject* spriteRenderer = nullptr;
  Animator* animator = nullptr;
  WorldText* pointerText = nullptr;

 private:
  void Created() override { board = GetScene().Find<BoardManager>(); }
  void FirstFrame() override { spriteRenderer->localScale = board->GetBoardTileSize(); }

  BoardManager* board = nullptr;
};

}  // namespace mirvo
