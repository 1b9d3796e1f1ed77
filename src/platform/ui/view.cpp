/*
 * Adjusts a scene object and its layout element step by step, each call returning the same view
 * for chaining. Setters cast the element to the type that owns the field, so a fill on something
 * other than a Panel throws std::bad_cast.
 */
#include "platform/ui/view.h"

#include "platform/engine.h"

namespace mirvo {

View View::Holding(Views children) const {
  for (const View& child : children) {
    // Saved and restored around the change of parent, so an offset set by Pinned still counts from
    // the new parent.
    const Vec3 offset = child.object->localPosition;
    child.object->SetParent(object);
    child.object->localPosition = offset;
  }
  return *this;
}

View View::Named(std::string name) const {
  object->name = std::move(name);
  return *this;
}

View View::Hidden() const {
  object->SetActive(false);
  return *this;
}

View View::Pinned(Vec2 offset) const {
  // Converts to pixels at the present scale: at 2, an offset of (10, 20) becomes (20, 40).
  object->localPosition = {offset * object->GetScene().GetEngine().ui.Scale(), 0};
  return Set(&LayoutElement::isPinned, true);
}

View View::Fill(Color color, float radius) const {
  return Set(&Panel::fill, color).Set(&Panel::radius, radius);
}

View View::Edge(Color color, float width, float radius) const {
  return Set(&Panel::edge, color).Set(&Panel::edgeWidth, width).Set(&Panel::radius, radius);
}

View View::Tint(Color color) const {
  if (object->Get<Label>()) return Set(&Label::color, color);
  if (object->Get<Image>()) return Set(&Image::tint, color);
  return Set(&Button::color, color);
}

}  // namespace mirvo
