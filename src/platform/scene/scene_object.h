// A node of the scene. It owns its components and its children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace mirvo {

// What an animation does to the look of an object and its children. It moves no position.
struct Pose {
  Vec2 offset{0};  // world units, or canvas units in the UI; y points up
  float zoom = 1;
  float alpha = 1;
  float degrees = 0;  // turns the object's own art
};

class SceneObject final : public Tracked {
 public:
  SceneObject(Scene& scene, SceneObject* parent, std::string name);

  Scene& GetScene() const { return scene; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  SceneObject& AddChild(std::string childName);
  // None for an object at the top of the scene.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  // Becomes the last child, keeping its place and size in the world.
  void SetParent(SceneObject* newParent);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 Scale() const;

  // The object's own switch; it is shown when its ancestors' are on as well.
  bool IsActive() const { return isActive; }
  bool IsShown() const { return isActive && (!parent || parent->IsShown()); }
  void SetActive(bool value);

  // Its routines and delayed calls end now; the object goes at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return isDestroyed || (parent && parent->IsDestroyed()); }

  std::string name;
  Vec3 localPosition{0};
  Vec3 localScale{1};
  Pose pose;

 private:
  friend class Scene;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  // Here and below, hidden or not. The visit may add components and children.
  void ForEachComponent(const std::function<void(Component&)>& visit);

  Scene& scene;
  SceneObject* parent;
  bool isActive = true;
  bool isDestroyed = false;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};

// Fills a new object with its components and children.
using Template = std::function<void(SceneObject&)>;

}  // namespace mirvo
