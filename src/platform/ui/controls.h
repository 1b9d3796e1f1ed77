// The elements that the player operates: buttons, toggles and scroll views.
#pragma once

#include "platform/ui/layout_element.h"
#include "platform/ui/theme.h"

namespace mirvo {

class Control : public LayoutElement {
 public:
  Control() { blocksPointer = true; }

  bool IsUsable() const { return interactable && Object().IsShown() && !Object().IsDestroyed(); }

  // A tap on it, or the confirm button while it has the focus.
  virtual void Submit() {}
  // An arrow while it has the focus, y down. True if that was used up, and the focus stays.
  virtual bool Nudge(Vec2 /*direction*/) { return false; }
  // A drag or the wheel, in canvas units.
  virtual void Scroll(float /*distance*/) {}

  // The name of the operation that it is bound to.
  std::string id;
  bool interactable = true;
  // False for a control that gets the focus only when the game gives it.
  bool isNavigable = true;
  float radius = theme::kButtonRadius;

 protected:
  void PaintFocusRing(const Painter& painter) const;
};

class Button : public Control {
 public:
  void Submit() override;

  std::function<void()> onPress;
  Color color = theme::kControl;

 protected:
  void PaintSelf(const Painter& painter) const override;
  void PaintChildren(const Painter& painter) const override;
  // How far the face stands above its base, in canvas units.
  float Lift() const;
};

// A button that shows a switch at its right, and flips it before it reports the press.
class Toggle : public Button {
 public:
  static constexpr Vec2 kSwitchSize{112, 64};

  void Submit() override;

  bool isOn = false;

 private:
  void PaintSelf(const Painter& painter) const override;
};

// Shows as much of its one child as fits.
class ScrollView : public Control {
 public:
  bool Nudge(Vec2 direction) override;
  void Scroll(float distance) override;

  // How far the content has been moved; (0, 0) shows its top.
  Vec2 contentPosition{0};

 private:
  void ArrangeContent(Rect inner) override;
  void PaintSelf(const Painter& painter) const override;
  void PaintChildren(const Painter& painter) const override;

  float overflow = 0;
};

}  // namespace mirvo
