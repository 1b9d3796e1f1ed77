// Box colliders: the one under a point, mouse drags on them, and contacts between triggers.
#pragma once

#include <utility>

#include "platform/scene/scene.h"

namespace mirvo {

struct Pointer;

class Collider : public Component {
 public:
  // A trigger meets other triggers; a solid collider meets points.
  enum class Kind { Solid, Trigger };

  Collider(Kind kind, Vec2 size) : kind(kind), size(size) {}

  Rect Bounds() const { return Rect::Around(Object().Position(), size * Vec2(Object().Scale())); }

  const Kind kind;
  // Each frame while a mouse press that began on this collider is held.
  Event<> dragged;
  // With the other object: when a contact begins, and on each later frame while it lasts.
  Event<SceneObject&> contactBegan;
  Event<SceneObject&> contactStayed;

 private:
  Vec2 size;
};

Collider* ColliderAt(const Scene& scene, Vec2 point);

class Contacts {
 public:
  void Update(const Scene& scene, const Camera& camera, const Pointer& mouse);

 private:
  using Pair = std::pair<Handle<Collider>, Handle<Collider>>;

  Handle<Collider> held;
  std::vector<Pair> touching;
};

}  // namespace mirvo
