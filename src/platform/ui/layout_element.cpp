/*
 * Lays out a tree of rectangles, paints it and finds what lies under a point. Layout runs from the
 * top down: a parent cuts its inner area into slots, fits a child into each, and the child then
 * does the same for its own children. Measuring and arranging share the same row widths, so a
 * height is measured at the width the child will get. Painting and hit-testing only read the
 * stored frames, so they are right only after an arrangement.
 */
#include "platform/ui/layout_element.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "platform/ui/ui_system.h"

namespace mirvo {
namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;

// Stretch shares the middle with Center. A slack of 10 gives 0 for Start, 10 for End and 5 for the
// other two.
float Offset(Align align, float slack) {
  if (align == Align::Start) return 0;
  return align == Align::End ? slack : slack / 2;
}

float Total(const std::vector<float>& lengths, float gap) {
  // The size is unsigned, so for an empty list the subtraction below would wrap to a huge number
  // of gaps.
  if (lengths.empty()) return 0;
  return std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

// Hands the room that `lengths` leave to the elements that grow.
void Distribute(const std::vector<LayoutElement*>& line, std::vector<float>& lengths, float room) {
  float shares = 0;
  for (const LayoutElement* element : line) shares += element->grow;
  // With no share to divide by, the room stays free for `justify` to place. Missing room is not
  // shared out either, so growing elements then keep their length. A room of 90 with shares 1 and
  // 2 adds 30 and 60.
  if (shares <= 0 || room <= 0) return;
  for (std::size_t i = 0; i < line.size(); ++i) lengths[i] += room * line[i]->grow / shares;
}

}  // namespace

// Preferred sizes include the padding, while content is measured without it and gets it added
// back. A preferred width of 500 with 300 available gives 300. When both sizes are preferred, the
// content is not measured at all.
Vec2 LayoutElement::Measure(float availableWidth) const {
  const Vec2 pad(padding.left + padding.right, padding.top + padding.bottom);
  const float width = std::min(preferredWidth.value_or(availableWidth), availableWidth);
  if (preferredWidth && preferredHeight) return {width, *preferredHeight};
  const Vec2 content = MeasureContent(width - pad.x) + pad;
  return {preferredWidth ? width : content.x, preferredHeight.value_or(content.y)};
}

Vec2 LayoutElement::MeasureContent(float width) const {
  const Elements children = FlowingChildren();
  const auto widths =
      flow == Flow::Row ? RowWidths(children, width) : std::vector(children.size(), width);
  Vec2 largest(0);
  std::vector<float> heights;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = children[i]->Measure(widths[i]);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    heights.push_back(size.y);
  }
  // A row adds up the widths handed out, not the sizes measured, so a growing child counts with
  // its whole share. Children of 100 by 40 and 60 by 50 with a gap of 10 make a row of 170 by 50,
  // a column of 100 by 100, or a stack of 100 by 50.
  return {flow == Flow::Row ? Total(widths, gap) : largest.x,
          flow == Flow::Column ? Total(heights, gap) : largest.y};
}

std::vector<float> LayoutElement::RowWidths(const Elements& row, float width) const {
  std::vector<float> widths;
  for (const LayoutElement* element : row) {
    // A child that does not grow is measured against the full width, not what its neighbours
    // leave, so the sum can exceed the row.
    widths.push_back(element->grow > 0 ? 0 : element->Measure(width).x);
  }
  const float room = width - Total(widths, gap);
  Distribute(row, widths, room);
  if (room < 0) {  // the widest gives way
    float& widest = *std::ranges::max_element(widths);
    // Widths of 300 and 200 with a gap of 20 in a row of 400 lack 120, so the first drops to 180.
    // Only one element shrinks, and not below 0, so a larger shortage still overflows.
    widest = std::max(0.f, widest + room);
  }
  return widths;
}

void LayoutElement::Arrange(Rect place) {
  // The frame must be stored first, since ScreenRect reads it. A pinned object keeps its position,
  // which is where its place came from.
  frame = place;
  if (!isPinned) Object().SetPosition({ScreenRect().Center(), 0});
  const Vec2 before(padding.left, padding.top);
  ArrangeContent({frame.min + before, frame.size - before - Vec2(padding.right, padding.bottom)});
}

void LayoutElement::ArrangeContent(Rect inner) {
  const Elements children = FlowingChildren();
  if (flow == Flow::Stack) {
    for (LayoutElement* child : children) child->ArrangeWithin(inner);
  } else if (!children.empty()) {
    ArrangeLine(children, inner, flow == Flow::Row ? kAcross : kDown);
  }
  for (LayoutElement* child : ShownChildren()) {
    if (!child->isPinned) continue;
    // The object's position is in pixels and frames are in canvas units, hence the division. A
    // pinned child is measured against the whole canvas, not its parent's inner area.
    const Vec2 center = Vec2(child->Object().Position()) / Ui().Scale();
    child->Arrange(Rect::Around(center, child->Measure(Ui().CanvasSize().x)));
  }
}

void LayoutElement::ArrangeLine(const Elements& line, Rect inner, int axis) {
  std::vector<float> lengths;
  if (axis == kAcross) {
    lengths = RowWidths(line, inner.size.x);
  } else {
    for (const LayoutElement* element : line) {
      lengths.push_back(element->grow > 0 ? 0 : element->Measure(inner.size.x).y);
    }
    Distribute(line, lengths, inner.size.y - Total(lengths, gap));
  }

  Rect slot = inner;
  // Once a growing child has taken the free room, the slack is 0 and `justify` changes nothing.
  // Lengths totalling 300 in an inner size of 500 start 100 in when centred. Across the axis the
  // slot keeps the full inner size, and each child aligns itself there.
  slot.min[axis] += Offset(justify, inner.size[axis] - Total(lengths, gap));
  for (std::size_t i = 0; i < line.size(); ++i) {
    slot.size[axis] = lengths[i];
    line[i]->ArrangeWithin(slot);
    slot.min[axis] += lengths[i] + gap;
  }
}

void LayoutElement::ArrangeWithin(Rect room) {
  // A preferred size overrides Stretch on its axis, and the element is then centred in what is
  // left.
  const bool fillsWidth = alignX == Align::Stretch && !preferredWidth;
  const bool fillsHeight = alignY == Align::Stretch && !preferredHeight;
  const Vec2 wanted = fillsWidth && fillsHeight ? room.size : Measure(room.size.x);
  const Vec2 size(fillsWidth ? room.size.x : wanted.x, fillsHeight ? room.size.y : wanted.y);
  const Vec2 slack = room.size - size;
  Arrange({room.min + Vec2(Offset(alignX, slack.x), Offset(alignY, slack.y)), size});
}

void LayoutElement::Paint(const Painter& outer) const {
  const Painter painter = outer.Posed(Object().pose, ScreenRect().Center(), Ui().Scale());
  // The same posed painter goes to the children, so they follow this element's pose. They come
  // after it and so lie on top.
  PaintSelf(painter);
  PaintChildren(painter);
}

void LayoutElement::PaintChildren(const Painter& painter) const {
  for (const LayoutElement* child : ShownChildren()) child->Paint(painter);
}

LayoutElement* LayoutElement::HitTest(Vec2 point) {
  const Elements children = ShownChildren();
  // Later children are painted over earlier ones, so they are asked first. Children are asked
  // before their parent, even where the point lies outside the parent's frame.
  for (LayoutElement* child : children | std::views::reverse) {
    if (LayoutElement* hit = child->HitTest(point)) return hit;
  }
  return blocksPointer && frame.Contains(point) ? this : nullptr;
}

Rect LayoutElement::ToScreen(Rect rect) const {
  return {rect.min * Ui().Scale(), rect.size * Ui().Scale()};
}

float LayoutElement::Pixels(float units) const { return units * Ui().Scale(); }

LayoutElement::Elements LayoutElement::ShownChildren() const {
  Elements elements;
  elements.reserve(Object().Children().size());
  for (const auto& child : Object().Children()) {
    // An inactive object drops out with its whole subtree: it takes no room, is not painted and
    // cannot be hit.
    auto* element = child->IsActive() ? child->Get<LayoutElement>() : nullptr;
    if (element) elements.push_back(element);
  }
  return elements;
}

LayoutElement::Elements LayoutElement::FlowingChildren() const {
  Elements elements = ShownChildren();
  std::erase_if(elements, [](const LayoutElement* element) { return element->isPinned; });
  return elements;
}

void Panel::PaintSelf(const Painter& painter) const {
  // Later shapes cover earlier ones, so the edge must come last to stay visible over the fill.
  if (gradient) painter.Add(*gradient, ScreenRect());
  if (fill) painter.Add(BoxShape{*fill, Pixels(radius)}, ScreenRect());
  if (edge) painter.Add(BoxShape{*edge, Pixels(radius), Pixels(edgeWidth)}, ScreenRect());
}

void Image::PaintSelf(const Painter& painter) const {
  painter.Add(ArtShape{art, tint, Object().pose.degrees}, ScreenRect());
}

}  // namespace mirvo
