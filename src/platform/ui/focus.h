// Keeps the focus on a usable control of the frontmost panel, and moves it by direction.
#pragma once

#include "platform/ui/controls.h"

namespace mirvo {

// Marks a panel. The frontmost one that is shown has the focus to itself.
class FocusScope : public Component {
 public:
  enum class Kind {
    Playfield,  // nothing has the focus until the game gives it
    Panel,      // one of its controls always has it
    Modal,      // besides, it takes all input and holds game time still
  };

  explicit FocusScope(Kind kind) : kind(kind) {}

  const Kind kind;
  // The back key, in a modal panel.
  std::function<void()> onBack;

 private:
  friend class FocusKeeper;

  // What had the focus when another panel came to the front.
  Handle<Control> interrupted;
};

class FocusKeeper {
 public:
  Control* Focused() const { return focused; }
  FocusScope* FrontScope() const { return front; }

  void Set(Control* control);
  // To the nearest control that way, y down.
  void Move(Vec2 direction);
  // Call once the frame's panels have been shown and hidden.
  void Refresh(const Scene& scene);

 private:
  std::vector<Control*> Navigable() const;

  Handle<Control> focused;
  Handle<FocusScope> front;
};

}  // namespace mirvo
