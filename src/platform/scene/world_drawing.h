// What the camera sees: sprites, plates and texts that stand in the world, by sorting layer.
#pragma once

#include "platform/scene/painter.h"

namespace mirvo {

class Drawable : public Component {
 public:
  // `center` is the object's place on the screen, `unit` the pixels in one of its local units.
  virtual void Paint(const Painter& painter, Vec2 center, Vec2 unit) const = 0;

  std::string layer = "Default";
  Color color;
  Vec2 size{1};
};

class Sprite : public Drawable {
 public:
  explicit Sprite(std::string art) : art(std::move(art)) {}
  void Paint(const Painter& painter, Vec2 center, Vec2 unit) const override;

  std::string art;
};

// A plain box with round corners.
class Plate : public Drawable {
 public:
  explicit Plate(float radius) : radius(radius) {}
  void Paint(const Painter& painter, Vec2 center, Vec2 unit) const override;

 private:
  float radius;
};

// One bold line, aligned in a box of `size`.
class WorldText : public Drawable {
 public:
  // The world units in one point of `fontSize`.
  static constexpr float kPoint = 0.1f;

  void Paint(const Painter& painter, Vec2 center, Vec2 unit) const override;

  std::string text;
  float fontSize = 3;
  TextAlign align = TextAlign::Center;
  // A pill as wide as the text, to lift it off what lies behind.
  std::optional<Color> backing;
  Vec2 backingMargin{0.8f, 0.35f};  // in heights of the text
};

void PaintWorld(const Scene& scene, const Camera& camera, Picture& picture);

}  // namespace mirvo
