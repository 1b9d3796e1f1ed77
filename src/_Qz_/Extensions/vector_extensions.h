// A copy of a vector with some components replaced: `With(v, {.x = 5})`.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace mirvo::VectorExtensions {

struct Parts2 {
  std::optional<float> x{}, y{};
};

struct Parts3 {
  std::optional<float> x{}, y{}, z{};
};

inline Vec2 With(Vec2 v, Parts2 given = {}) {
  return {given.x.value_or(v.x), given.y.value_or(v.y)};
}

inline Vec3 With(Vec3 v, Parts3 given = {}) {
  return {given.x.value_or(v.x), given.y.value_or(v.y), given.z.value_or(v.z)};
}

}  // namespace mirvo::VectorExtensions
