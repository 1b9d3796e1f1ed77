// The tree of objects, and the life of their components.
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "platform/scene/scene_object.h"

namespace mirvo {

class Scene {
 public:
  explicit Scene(Engine& engine) : engine(engine) {}
  ~Scene();

  Engine& GetEngine() const { return engine; }
  const SceneObject& Root() const { return root; }

  // The components added to it sleep until `Wake`, so that they can be wired to each other first.
  SceneObject& Create(std::string name) { return root.AddChild(std::move(name)); }
  // Tells the sleeping components that they are created, in the order they were added.
  void Wake();
  // Makes an object from a template, at a position in the world, and wakes it.
  SceneObject& Instantiate(const Template& from, Vec3 position, SceneObject& parent);

  // The first such component on a shown object. A scene without one is wrongly put together.
  template <class T>
  T* Find() const {
    for (Component* component : Shown()) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    throw std::logic_error(std::string("the scene has no ") + typeid(T).name());
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> matches;
    for (Component* component : Shown()) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  // First-frame calls, then per-frame calls.
  void Update();
  void RemoveDestroyed();
  bool HasNewComponents() const;

 private:
  friend class SceneObject;

  // The components of the shown, living objects, parents before children.
  const std::vector<Component*>& Shown() const;
  void CollectShown(const SceneObject& object) const;
  void Invalidate() { isShownStale = true; }
  static void Retire(SceneObject& object);

  Engine& engine;
  std::vector<Handle<Component>> sleeping;
  std::vector<Handle<SceneObject>> doomed;
  mutable std::vector<Component*> shown;
  mutable bool isShownStale = true;
  SceneObject root{*this, nullptr, "Scene"};
};

}  // namespace mirvo
