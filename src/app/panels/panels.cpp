/*
 * Adds behaviour to views that are already built: each function attaches components to the view's
 * object and returns the same view, so calls can be nested or chained. EachFrame and WhenShown
 * both rely on Hooks and set one of its two functions. Highlightable also registers its Zoom with
 * MirvoManager, so that manager must be in the scene before any such view is built.
 */
#include "app/panels/panels.h"

#include "screens/set_selected.h"
#include "screens/zoom.h"

namespace mirvo {
namespace {

class Hooks : public Component {
 public:
  // The defaults do nothing but must be there: a view sets only one of the two, and calling an
  // empty std::function throws.
  std::function<void()> onEnabled = [] {};
  std::function<void()> onUpdate = [] {};

 private:
  void Enabled() override { onEnabled(); }
  void Update() override { onUpdate(); }
};

}  // namespace

bool GameKit::IsLandscape() const {
  const Vec2 screen = scene.GetEngine().camera.screenSize;
  return screen.x > screen.y;
}

View GameKit::Focusing(View panel, View first, std::optional<View> second) const {
  panel.Object().Add<SetSelected>(&first.Object(), second ? &second->Object() : nullptr);
  return panel;
}

View GameKit::EachFrame(View view, std::function<void()> update) const {
  view.Object().Add<Hooks>().onUpdate = std::move(update);
  return view;
}

View GameKit::WhenShown(View view, std::function<void()> prepare) const {
  view.Object().Add<Hooks>().onEnabled = std::move(prepare);
  return view;
}

View Highlightable(const GameKit& kit, View view, float radius) {
  const View line = kit.Stack().Edge(theme::kGold, 7, radius).Hidden();
  SceneObject& object = view.Holding({line}).Object();
  object.Add<Animator>()
      .Loop("ZoomInOut", 0.9f, Pulse(1, 1.06f))
      .Loop("ZoomOutIn", 0.9f, Pulse(1.16f, 1.06f));
  auto& zoom = object.Add<Zoom>();
  zoom.focusLine = &line.Object();
  kit.Find<MirvoManager>().tutorialPointers.push_back(&zoom);
  return view;
}

}  // namespace mirvo
