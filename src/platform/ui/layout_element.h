// A rectangle of the UI, which lays out its children as a stack, a row or a column.
#pragma once

#include <optional>

#include "platform/scene/painter.h"

namespace mirvo {

enum class Flow { Stack, Row, Column };
enum class Align { Stretch, Start, Center, End };

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Sizes are in canvas units. The object's position is its centre, in screen pixels.
class LayoutElement : public Component {
 public:
  // The size that it wants, given the most width it can have.
  Vec2 Measure(float availableWidth) const;
  void Arrange(Rect place);
  void Paint(const Painter& outer) const;
  // The frontmost element here or below that stops the pointer at that point of the canvas.
  LayoutElement* HitTest(Vec2 point);

  const Rect& Frame() const { return frame; }
  Rect ScreenRect() const { return ToScreen(frame); }

  Flow flow = Flow::Stack;
  float gap = 0;
  Insets padding;
  // Where the children of a row or column gather when none of them grows.
  Align justify = Align::Center;

  std::optional<float> preferredWidth;  // gives way where there is less room
  std::optional<float> preferredHeight;
  // Its share of the room that is left in its row or column.
  float grow = 0;
  Align alignX = Align::Stretch;
  Align alignY = Align::Stretch;
  // Stands at its object's own position, outside the flow.
  bool isPinned = false;
  bool blocksPointer = false;

 protected:
  virtual Vec2 MeasureContent(float width) const;
  virtual void ArrangeContent(Rect inner);
  virtual void PaintSelf(const Painter& /*painter*/) const {}
  virtual void PaintChildren(const Painter& painter) const;

  Rect ToScreen(Rect rect) const;
  float Pixels(float units) const;

 private:
  using Elements = std::vector<LayoutElement*>;

  Elements ShownChildren() const;
  Elements FlowingChildren() const;
  std::vector<float> RowWidths(const Elements& row, float width) const;
  void ArrangeLine(const Elements& line, Rect inner, int axis);
  void ArrangeWithin(Rect room);

  Rect frame;
};

// An element with a background.
class Panel : public LayoutElement {
 public:
  std::optional<GradientShape> gradient;
  std::optional<Color> fill;
  std::optional<Color> edge;
  float edgeWidth = 3;
  float radius = 0;

 protected:
  void PaintSelf(const Painter& painter) const override;
};

class Image : public LayoutElement {
 public:
  explicit Image(std::string art) : art(std::move(art)) {}

  std::string art;
  Color tint;

 private:
  void PaintSelf(const Painter& painter) const override;
};

}  // namespace mirvo
