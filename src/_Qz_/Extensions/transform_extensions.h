// Operations on the tree of scene objects.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo::TransformExtensions {

// The children leave at once, though they are only destroyed at the end of the frame.
inline void Clear(SceneObject& transform) {
  while (transform.ChildCount() > 0) {
    SceneObject& child = transform.Child(0);
    child.SetParent(nullptr);
    child.Destroy();
  }
}

}  // namespace mirvo::TransformExtensions
