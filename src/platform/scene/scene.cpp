/*
 * Takes components through their life: `Wake` creates and enables them, `Update` gives them their
 * frames, and `RemoveDestroyed` makes their last calls and frees them. Shown components are listed
 * in a cache that is rebuilt once the tree has changed.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace mirvo {

Scene::~Scene() { Retire(root); }

void Scene::Wake() {
  // Taken out first, so that components added during `Created` wait for another `Wake` instead of
  // growing the list being walked.
  const auto woken = std::exchange(sleeping, {});
  for (Component* component : woken) {
    if (!component) continue;
    component->isCreated = true;
    component->Created();
  }
  // A second pass, so that the enabling done here follows every `Created` of the batch.
  for (Component* component : woken) {
    if (component && !component->object->IsDestroyed()) component->RefreshEnabled();
  }
}

SceneObject& Scene::Instantiate(const Template& from, Vec3 position, SceneObject& parent) {
  SceneObject& object = parent.AddChild({});
  object.SetPosition(position);
  from(object);
  Wake();
  return object;
}

void Scene::Update() {
  const auto isLive = [](const Component* component) {
    return component->isEnabled && !component->object->IsDestroyed();
  };
  // A copy, because the calls below may change the tree and have the cached list rebuilt.
  // Components that appear meanwhile wait for the next update.
  const auto present = Shown();
  for (Component* component : present) {
    if (component->hadFirstFrame || !isLive(component)) continue;
    component->hadFirstFrame = true;
    component->FirstFrame();
  }
  for (Component* component : present) {
    if (component->hadFirstFrame && isLive(component)) component->Update();
  }
}

void Scene::RemoveDestroyed() {
  // A component's last call may destroy further objects.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // The handle is null when the object has already gone along with an ancestor.
    if (SceneObject* object = doomed[i]) {
      Retire(*object);
      // The returned owner is dropped at once, which frees the object and everything below it.
      object->Detach();
    }
  }
  doomed.clear();
}

bool Scene::HasNewComponents() const {
  return !std::ranges::all_of(Shown(), &Component::hadFirstFrame);
}

const std::vector<Component*>& Scene::Shown() const {
  if (std::exchange(isShownStale, false)) {
    shown.clear();
    CollectShown(root);
  }
  return shown;
}

void Scene::CollectShown(const SceneObject& object) const {
  if (!object.isActive || object.isDestroyed) return;
  for (const auto& component : object.components) shown.push_back(component.get());
  for (const auto& child : object.children) CollectShown(*child);
}

void Scene::Retire(SceneObject& object) {
  object.ForEachComponent([](Component& component) {
    // Each flag is cleared before its call, so retiring a component again repeats nothing, and one
    // that was never created hears nothing.
    if (std::exchange(component.isEnabled, false)) component.Disabled();
    if (std::exchange(component.isCreated, false)) component.Destroyed();
    component.StopRoutines();
    component.CancelDelayedCalls();
  });
}

}  // namespace mirvo
