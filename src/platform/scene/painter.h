// Adds shapes to a picture as the poses of the enclosing objects move, zoom and fade them.
#pragma once

#include "platform/drawing.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class Painter {
 public:
  explicit Painter(Picture& picture) : picture(&picture) {}

  void Add(Shape shape, Rect rect) const {
    if (alpha <= 0 || zoom <= 0) return;
    picture->push_back({std::move(shape), Place(rect), zoom, alpha, clip});
  }

  // `center` is the object's place on the screen, `unit` the pixels in one unit of the offset.
  Painter Posed(const Pose& pose, Vec2 center, float unit) const {
    Painter inner = *this;
    inner.shift += zoom * (center * (1 - pose.zoom) + pose.offset * Vec2(unit, -unit));
    inner.zoom *= pose.zoom;
    inner.alpha *= pose.alpha;
    return inner;
  }

  Painter ClippedTo(Rect rect) const {
    Painter inner = *this;
    inner.clip = Place(rect);
    return inner;
  }

  Painter Into(Picture& other) const {
    Painter same = *this;
    same.picture = &other;
    return same;
  }

 private:
  Rect Place(Rect rect) const { return {rect.min * zoom + shift, rect.size * zoom}; }

  Picture* picture;
  Vec2 shift{0};
  float zoom = 1;
  float alpha = 1;
  std::optional<Rect> clip;
};

}  // namespace mirvo
