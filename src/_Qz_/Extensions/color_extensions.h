// Colours as text.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace mirvo::ColorExtensions {

// "#RRGGBB", without the alpha. Halves round to the even number.
inline std::string ToHex(Color color) {
  const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace mirvo::ColorExtensions
