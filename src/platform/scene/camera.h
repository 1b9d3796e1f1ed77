// An orthographic view, centred on the world's origin. World y points up, screen y down.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing.h"

namespace mirvo {

struct Camera {
  Vec2 screenSize{1};          // pixels
  float orthographicSize = 5;  // half the view's height, in world units
  GradientShape ground;
  std::vector<std::string> sortingLayers{"Default"};  // from the back to the front

  float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }

  Vec2 ScreenToWorld(Vec2 pixel) const {
    return (pixel - screenSize / 2.f) * Vec2(1, -1) / PixelsPerUnit();
  }
  Vec2 WorldToScreen(Vec2 point) const {
    return point * Vec2(1, -1) * PixelsPerUnit() + screenSize / 2.f;
  }
};

}  // namespace mirvo
