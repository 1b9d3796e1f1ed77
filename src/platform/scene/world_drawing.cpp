/*
 * Paints the ground, then the tree of objects, sorted into one picture per layer and joined from
 * back to front. Within a layer, parents come before their children and so lie beneath them. The
 * painter passed down the tree gathers the poses on the way.
 */
#include "platform/scene/world_drawing.h"

#include <algorithm>

#include "platform/engine.h"

namespace mirvo {
namespace {

void PaintBranch(const SceneObject& object, const Camera& camera, const Painter& outer,
                 std::vector<Picture>& layers) {
  // A switched-off object hides its whole branch. The branch of the UI's canvas is left out of the
  // world's layers.
  if (!object.IsActive() || &object == object.GetScene().GetEngine().ui.Canvas()) return;
  const Vec2 center = camera.WorldToScreen(object.Position());
  const Painter painter = outer.Posed(object.pose, center, camera.PixelsPerUnit());

  if (const auto* drawable = object.Get<Drawable>()) {
    const auto& names = camera.sortingLayers;
    // A name missing from the camera's list gives an index equal to the size, so `at` throws.
    Picture& layer = layers.at(std::ranges::find(names, drawable->layer) - names.begin());
    drawable->Paint(painter.Into(layer), center, Vec2(object.Scale()) * camera.PixelsPerUnit());
  }
  for (const auto& child : object.Children()) PaintBranch(*child, camera, painter, layers);
}

}  // namespace

void Sprite::Paint(const Painter& painter, Vec2 center, Vec2 unit) const {
  painter.Add(ArtShape{art, color, Object().pose.degrees}, Rect::Around(center, size * unit));
}

void Plate::Paint(const Painter& painter, Vec2 center, Vec2 unit) const {
  painter.Add(BoxShape{color, radius * unit.y}, Rect::Around(center, size * unit));
}

void WorldText::Paint(const Painter& painter, Vec2 center, Vec2 unit) const {
  // The text's height in pixels; the measured width below is relative to it.
  const float height = fontSize * kPoint * unit.y;
  const float width = GetEngine().metrics.Width(text, Weight::Bold) * height;
  const Vec2 margin = backing ? height * backingMargin : Vec2(0);
  const Vec2 whole = Vec2(width, height) + margin;

  // Half the free width, by which the centre moves to bring an edge flush. In a box of 100 pixels,
  // a text of 60 gives 20, so left alignment puts it from -50 to 10 around the old centre. A text
  // wider than the box gives a negative slack and still lines up.
  const float slack = (size.x * unit.x - whole.x) / 2;
  if (align != TextAlign::Center) center.x += align == TextAlign::Left ? -slack : slack;
  const Rect rect = Rect::Around(center, whole);
  // Added before the text, so that it lies behind it.
  if (backing) painter.Add(BoxShape{*backing, whole.y / 2}, rect);
  painter.Add(TextShape{text, color, height, Weight::Bold}, rect);
}

void PaintWorld(const Scene& scene, const Camera& camera, Picture& picture) {
  const Painter painter(picture);
  painter.Add(camera.ground, {{0, 0}, camera.screenSize});
  std::vector<Picture> layers(camera.sortingLayers.size());
  PaintBranch(scene.Root(), camera, painter, layers);
  for (Picture& layer : layers) std::ranges::move(layer, std::back_inserter(picture));
}

}  // namespace mirvo
