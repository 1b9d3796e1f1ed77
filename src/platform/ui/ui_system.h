// The canvas over the world: lays it out, paints it, and gives its controls the player's input.
#pragma once

#include "platform/input/action_set.h"
#include "platform/scene/camera.h"
#include "platform/ui/focus.h"

namespace mirvo {

class UiSystem {
 public:
  UiSystem(InputSystem& input, const Camera& camera) : input(input), camera(camera) {}

  // Makes the object that all UI stands on, `height` canvas units high on any screen.
  SceneObject& CreateCanvas(Scene& scene, float height);
  // Listens through the map "UI" of that action description.
  void UseActions(std::string_view description);

  SceneObject* Canvas() const { return canvas ? &canvas->Object() : nullptr; }
  // Screen pixels in one canvas unit.
  float Scale() const { return camera.screenSize.y / canvasHeight; }
  Vec2 CanvasSize() const { return camera.screenSize / Scale(); }

  Control* Focused() const { return focus.Focused(); }
  // Gives the focus to the object's control, or to nothing.
  void Focus(const SceneObject* object) { focus.Set(object ? object->Get<Control>() : nullptr); }
  bool HasModal() const;
  bool IsHovered(const Control& control) const { return hovered == &control; }
  bool IsPressed(const Control& control) const { return pressed == &control && IsHovered(control); }
  // The usable controls that a tap on their centre would reach.
  std::vector<Control*> ReachableControls() const;

  // Carries out what this frame's input asked for.
  void Update(float seconds);
  // Lays everything out and settles the focus.
  void Refresh();
  void Paint(Picture& picture) const;

 private:
  bool Claim(const InputDevice& device, const InputControl& control);
  void OnPoint(Vec2 pixel);
  void OnClick(bool isDown);
  void OnWheel(Vec2 notches);
  void OnNavigate(Vec2 value);
  void OnSubmit();
  void OnCancel();
  LayoutElement* UnderPointer() const;
  Control* UsableUnderPointer() const;

  InputSystem& input;
  const Camera& camera;
  Handle<LayoutElement> canvas;
  float canvasHeight = 1;
  std::optional<ActionSet> actions;
  std::vector<Subscription> subscriptions;
  FocusKeeper focus;

  // Input is judged as it arrives, and acted on after the game's own actions.
  std::vector<Vec2> moves;
  std::function<void()> command;  // one a frame, since it may change the screen
  bool isClaimed = false;

  std::optional<Vec2> pointer;  // on the canvas; none once a finger has lifted
  bool isPointerDown = false;
  bool isPressOnUi = false;
  Handle<Control> hovered;
  Handle<Control> pressed;

  Vec2 heldDirection{0};
  std::optional<float> untilRepeat;
};

}  // namespace mirvo
