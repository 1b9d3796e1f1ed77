// Curves for animations. Each takes a progress from 0 to 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirvo {

// Fast, then slow.
inline float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// Like `EaseOut`, but it swings a little past 1 before it settles.
inline float Overshoot(float t) { return EaseOut(t) + 2.2f * t * (1 - t) * (1 - t); }

// From 0 up to 1 and back, smoothly.
inline float Swell(float t) { return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * t); }

// The progress through one stretch of a clip.
inline float During(float t, float from, float to) {
  return std::clamp((t - from) / (to - from), 0.f, 1.f);
}

}  // namespace mirvo
