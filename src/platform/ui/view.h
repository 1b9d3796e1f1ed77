// A piece of UI while it is being declared: each call adjusts it and hands it on.
#pragma once

#include <initializer_list>

#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace mirvo {

class View {
 public:
  explicit View(SceneObject& object) : object(&object) {}

  SceneObject& Object() const { return *object; }
  template <class T>
  T& As() const {
    return dynamic_cast<T&>(*object->Get<LayoutElement>());
  }

  View Holding(std::initializer_list<View> children) const;
  View Named(std::string name) const;
  View Hidden() const;

  // Leaves the object, or one of its components, in a field that wants it.
  View Into(SceneObject*& field) const {
    field = object;
    return *this;
  }
  template <class T>
  View Into(T*& field) const {
    field = object->Get<T>();
    return *this;
  }

  View Width(float width) const { return Set(&LayoutElement::preferredWidth, width); }
  View Height(float height) const { return Set(&LayoutElement::preferredHeight, height); }
  View Size(float width, float height) const { return Width(width).Height(height); }
  View Grow(float share = 1) const { return Set(&LayoutElement::grow, share); }
  View Gap(float gap) const { return Set(&LayoutElement::gap, gap); }
  View Padding(Insets insets) const { return Set(&LayoutElement::padding, insets); }
  View Padding(float x, float y) const { return Padding({x, y, x, y}); }
  View Justify(Align align) const { return Set(&LayoutElement::justify, align); }
  View AlignX(Align align) const { return Set(&LayoutElement::alignX, align); }
  View AlignY(Align align) const { return Set(&LayoutElement::alignY, align); }
  View At(Align x, Align y) const { return AlignX(x).AlignY(y); }
  // Its centre stands this far from its parent's, in canvas units with y down.
  View Pinned(Vec2 offset) const;

  View Fill(Color color, float radius = 0) const;
  View Edge(Color color, float width, float radius) const;
  // The colour of a label, an image or a button.
  View Tint(Color color) const;
  View FontSize(float size) const { return Set(&Label::size, size); }
  View Bold() const { return Set(&Label::weight, Weight::Bold); }
  View Lines(int maxLines) const { return Set(&Label::maxLines, maxLines); }
  View Aligned(TextAlign align) const { return Set(&Label::align, align); }

  template <class T, class Field, class Value>
  View Set(Field T::*field, Value value) const {
    As<T>().*field = std::move(value);
    return *this;
  }

 private:
  SceneObject* object;
};

using Views = std::initializer_list<View>;

}  // namespace mirvo
