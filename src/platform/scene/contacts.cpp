/*
 * Turns the mouse and the boxes of shown colliders into events. Each update handles the drag
 * first, then compares the touching pairs with those of the update before.
 */
#include "platform/scene/contacts.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/scene/camera.h"

namespace mirvo {

Collider* ColliderAt(const Scene& scene, Vec2 point) {
  // Where solid boxes overlap, the first in tree order wins, so a parent comes before its child.
  for (Collider* collider : scene.FindAll<Collider>()) {
    if (collider->kind == Collider::Kind::Solid && collider->Bounds().Contains(point)) {
      return collider;
    }
  }
  return nullptr;
}

void Contacts::Update(const Scene& scene, const Camera& camera, const Pointer& mouse) {
  if (mouse.wasPressed) held = ColliderAt(scene, camera.ScreenToWorld(mouse.position));
  if (!mouse.isPressed) held = nullptr;
  if (held) held->dragged.Raise();

  auto triggers = scene.FindAll<Collider>();
  std::erase_if(triggers, [](const Collider* c) { return c->kind != Collider::Kind::Trigger; });
  // Each contact is kept as (a, b) and (b, a), so both sides get their event. The handle of a
  // removed collider gives null, so its old pairs match nothing.
  const auto before = std::exchange(touching, {});
  for (Collider* self : triggers) {
    for (Collider* other : triggers) {
      if (self == other || !self->Bounds().Overlaps(other->Bounds())) continue;
      const bool isOld = std::ranges::any_of(
          before, [&](const Pair& pair) { return pair.first == self && pair.second == other; });
      touching.emplace_back(self, other);
      (isOld ? self->contactStayed : self->contactBegan).Raise(other->Object());
    }
  }
}

}  // namespace mirvo
