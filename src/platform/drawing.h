// A picture as a list of shapes in screen pixels, which a host turns into real pixels.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace mirvo {

enum class Weight { Regular, Bold };
enum class TextAlign { Left, Center, Right };

struct GradientShape {
  Color top, bottom;
  bool operator==(const GradientShape&) const = default;
};

struct BoxShape {
  Color color;
  float radius = 0;
  float outline = 0;  // the width of its line; 0 fills the box
  bool operator==(const BoxShape&) const = default;
};

struct ArtShape {
  std::string name;
  Color tint;
  float degrees = 0;
  bool operator==(const ArtShape&) const = default;
};

// One line, centred on the height of its rectangle.
struct TextShape {
  std::string text;
  Color color;
  float size = 0;
  Weight weight = Weight::Regular;
  TextAlign align = TextAlign::Center;
  bool operator==(const TextShape&) const = default;
};

using Shape = std::variant<GradientShape, BoxShape, ArtShape, TextShape>;

struct Stroke {
  Shape shape;
  Rect rect;
  // How much of the size comes from an animation. A host may prepare the shape once, at rest, and
  // stretch that.
  float zoom = 1;
  float alpha = 1;
  std::optional<Rect> clip;
  bool operator==(const Stroke&) const = default;
};

using Picture = std::vector<Stroke>;

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The width of a line set at size 1.
  virtual float Width(const std::string& text, Weight weight) const = 0;
};

}  // namespace mirvo
