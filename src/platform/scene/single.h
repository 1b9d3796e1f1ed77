// The base of a component of which a scene has one, reached through `Instance`.
#pragma once

#include "platform/scene/scene_object.h"

namespace mirvo {

template <class Self, class Base = Component>
class Single : public Base {
 public:
  using Base::Base;

  static inline Handle<Self> Instance;

 protected:
  // Called in place of `Created`, and only for the one that became the instance.
  virtual void CreatedAsInstance() {}

 private:
  void Created() final {
    if (Instance) return this->Object().Destroy();
    Instance = static_cast<Self*>(this);
    CreatedAsInstance();
  }
};

}  // namespace mirvo
