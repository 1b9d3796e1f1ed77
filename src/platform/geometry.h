// Points, rectangles and colours.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mirvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, size}; }

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size / 2.f; }
  // The centre stays put while each side moves by the amount: a width of 10 grown by 2 becomes 14.
  // A negative amount shrinks.
  Rect Grown(float by) const { return {min - by, size + 2 * by}; }
  Rect Moved(Vec2 by) const { return {min + by, size}; }

  // Min edges are inside and max edges outside, so adjoining rectangles do not both claim a point
  // on their shared border.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y &&
           other.min.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
};

// Takes 0xRRGGBB: 0xFF8000 gives r 1, g 128/255 and b 0.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

// The weight is not clamped, so a t outside 0 to 1 goes past the two colours.
constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace mirvo
