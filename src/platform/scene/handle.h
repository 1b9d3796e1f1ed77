// A reference that knows when its target is gone.
#pragma once

#include <memory>

namespace mirvo {

// The base of whatever a `Handle` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() = default;

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<const void> life = std::make_shared<bool>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target) {
    if (target) life = static_cast<const Tracked*>(target)->life;
  }

  T* Get() const { return life.expired() ? nullptr : target; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<const void> life;
};

}  // namespace mirvo
