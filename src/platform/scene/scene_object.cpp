/*
 * Keeps the tree: who owns whom, where objects stand, and which are shown. Places and sizes are
 * stored relative to the parent and worked out by walking up to the root. Changes to what is shown
 * mark the scene's cached list as stale.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace mirvo {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : name(std::move(name)), scene(scene), parent(parent) {}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  scene.sleeping.emplace_back(component.get());
  scene.Invalidate();
  return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::AddChild(std::string childName) {
  // The cached list can stay as it is, since a new object has no components until `Attach`.
  return *children.emplace_back(std::make_unique<SceneObject>(scene, this, std::move(childName)));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  // Ownership moves out before the erase, which would otherwise delete this object. `parent` still
  // points to the old parent afterwards.
  auto self = std::move(*place);
  siblings.erase(place);
  scene.Invalidate();
  return self;
}

void SceneObject::SetParent(SceneObject* newParent) {
  // Read before the move, while the old ancestors still count.
  const Vec3 position = Position();
  const Vec3 scale = Scale();
  auto self = Detach();
  parent = newParent ? newParent : &scene.root;
  parent->children.push_back(std::move(self));
  localScale = scale / parent->Scale();
  SetPosition(position);
  ForEachComponent(&Component::RefreshEnabled);
}

Vec3 SceneObject::Position() const {
  return parent ? parent->Position() + parent->Scale() * localPosition : localPosition;
}

void SceneObject::SetPosition(Vec3 position) {
  // The inverse of `Position`: with a parent at 2 of scale 4, world 10 is stored as (10 - 2) / 4 =
  // 2. It needs a parent, and one with no zero in its scale.
  localPosition = (position - parent->Position()) / parent->Scale();
}

Vec3 SceneObject::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void SceneObject::SetActive(bool value) {
  if (value == isActive) return;
  isActive = value;
  scene.Invalidate();
  ForEachComponent(&Component::RefreshEnabled);
}

void SceneObject::Destroy() {
  if (isDestroyed) return;
  isDestroyed = true;
  scene.doomed.emplace_back(this);
  scene.Invalidate();
  // Only pending work ends here. `Disabled` and `Destroyed` follow when the scene removes the
  // object.
  ForEachComponent([](Component& component) {
    component.StopRoutines();
    component.CancelDelayedCalls();
  });
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) {
  // Indexed, with the size read anew each time, because a visit that adds something may reallocate
  // the vector. What it appends is visited too.
  for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachComponent(visit);
}

}  // namespace mirvo
