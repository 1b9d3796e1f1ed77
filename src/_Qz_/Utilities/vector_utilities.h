// The middle of several points.
#pragma once

#include <numeric>
#include <span>

#include "platform/geometry.h"

namespace mirvo::VectorUtilities {

inline Vec3 GetCenter(Vec3 v0, Vec3 v1) { return (v0 + v1) * 0.5f; }

// Not a number when there are no vectors.
inline Vec3 GetCenterOfMass(std::span<const Vec3> vectors) {
  return std::accumulate(vectors.begin(), vectors.end(), Vec3(0)) /
         static_cast<float>(vectors.size());
}

}  // namespace mirvo::VectorUtilities
