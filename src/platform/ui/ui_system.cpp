/*
 * Turns input into scrolling, focus moves and submitted controls, and drives the layout and
 * painting of the canvas. Handlers run inside Claim as input arrives: scrolling and focus by press
 * happen at once, while moves and commands wait for Update. Refresh arranges the canvas before it
 * settles focus and hover, because both depend on current frames.
 */
#include "platform/ui/ui_system.h"

#include <cmath>

#include "platform/scene/scene.h"

namespace mirvo {
namespace {

constexpr float kFirstRepeatSeconds = 0.45f;
constexpr float kRepeatSeconds = 0.13f;
constexpr float kWheelStep = 110;

// One of the four directions with y down, or none.
Vec2 Direction(Vec2 value) {
  // The vertical is tested first, so up and right together give (0, -1). The sign flips because
  // input has y up.
  if (std::abs(value.y) >= kPressPoint) return {0, value.y > 0 ? -1 : 1};
  if (std::abs(value.x) >= kPressPoint) return {value.x > 0 ? 1 : -1, 0};
  return Vec2(0);
}

}  // namespace

SceneObject& UiSystem::CreateCanvas(Scene& scene, float height) {
  // The height fixes the scale and the width follows from the screen: a height of 1000 on a screen
  // 2000 pixels high gives a scale of 2.
  canvasHeight = height;
  canvas = &scene.Create("Canvas").Add<LayoutElement>();
  return canvas->Object();
}

void UiSystem::UseActions(std::string_view description) {
  ActionMap& map = actions.emplace(input, description).Map("UI");
  const auto listen = [&](std::string_view name, auto handler) {
    subscriptions.push_back(map.Get(name).performed.Add(
        [handler](const ActionContext& context) { handler(context.value); }));
  };
  listen("Point", [this](Vec2 value) { OnPoint(value); });
  listen("Click", [this](Vec2 value) { OnClick(value.x >= kPressPoint); });
  listen("ScrollWheel", [this](Vec2 value) { OnWheel(value); });
  listen("Navigate", [this](Vec2 value) { OnNavigate(value); });
  listen("Submit", [this](Vec2) { OnSubmit(); });
  listen("Cancel", [this](Vec2) { OnCancel(); });
  // Claim reads `actions`, so the hook is set only after the map exists.
  input.claim = std::bind_front(&UiSystem::Claim, this);
}

bool UiSystem::HasModal() const {
  return focus.FrontScope() && focus.FrontScope()->kind == FocusScope::Kind::Modal;
}

std::vector<Control*> UiSystem::ReachableControls() const {
  auto controls = canvas->Object().GetScene().FindAll<Control>();
  std::erase_if(controls, [this](const Control* control) {
    // The hit test leaves out controls whose centre is covered by something that blocks the
    // pointer. It needs a canvas that has been laid out.
    return !control->IsUsable() || canvas->HitTest(control->Frame().Center()) != control;
  });
  return controls;
}

void UiSystem::Update(float seconds) {
  if (untilRepeat && (*untilRepeat -= seconds) <= 0) {
    // The timer is set anew rather than added to, so one long frame repeats the move once, not
    // several times.
    untilRepeat = kRepeatSeconds;
    focus.Move(heldDirection);
  }
  // Moves go first, so a direction and a submit in the same frame submit the newly focused
  // control. The command is cleared before it runs, so one that it queues itself is kept for the
  // next Update.
  for (const Vec2 direction : std::exchange(moves, {})) focus.Move(direction);
  if (const auto intent = std::exchange(command, nullptr)) intent();
}

void UiSystem::Refresh() {
  if (!canvas) return;
  canvas->Arrange({{0, 0}, CanvasSize()});
  focus.Refresh(canvas->Object().GetScene());
  hovered = UsableUnderPointer();
}

void UiSystem::Paint(Picture& picture) const {
  if (canvas) canvas->Paint(Painter(picture));
}

bool UiSystem::Claim(const InputDevice& device, const InputControl& control) {
  // This must be set before the feed, during which the handlers can still raise it. While a modal
  // is open, all input is claimed.
  isClaimed = HasModal();
  const bool wasDown = isPointerDown;
  actions->Map("UI").Feed(device, control, false);
  // A finger that has lifted hovers over nothing. A mouse has ended the press before its touch.
  if (device.Id() == kTouchscreen && wasDown && !isPointerDown) pointer.reset();
  return isClaimed;
}

void UiSystem::OnPoint(Vec2 pixel) {
  const Vec2 point = pixel / Scale();
  // The drag is measured from the old pointer, so it must come before the update. Moving up from y
  // 300 to 280 scrolls by 20. Without an earlier point there is nothing to compare, and no jump.
  if (pressed && pointer) pressed->Scroll(pointer->y - point.y);
  pointer = point;
}

void UiSystem::OnClick(bool isDown) {
  const bool wasDown = std::exchange(isPointerDown, isDown);
  if (isDown && !wasDown) {
    // Kept until the next press, so the release is claimed along with its press, even if it
    // happens elsewhere. A press that began off the UI stays unclaimed when no modal is open.
    isPressOnUi = UnderPointer() != nullptr;
    pressed = UsableUnderPointer();
    if (pressed && pressed->isNavigable) focus.Set(pressed);
  } else if (!isDown && wasDown) {
    const Handle<Control> control = std::exchange(pressed, nullptr);
    // Only a release over the control that was pressed submits it; sliding off cancels. Usability
    // is tested again when the command runs, as it may have changed by then.
    if (control && control == UsableUnderPointer()) {
      command = [control] {
        if (control && control->IsUsable()) control->Submit();
      };
    }
  }
  isClaimed |= isPressOnUi;
}

void UiSystem::OnWheel(Vec2 notches) {
  if (Control* control = UsableUnderPointer()) control->Scroll(-notches.y * kWheelStep);
}

void UiSystem::OnNavigate(Vec2 value) {
  const Vec2 direction = Direction(value);
  // A held direction that reports again changes nothing, so only a new one restarts the repeat
  // delay.
  if (direction == std::exchange(heldDirection, direction)) return;
  untilRepeat.reset();
  // An arrow that was pressed for the ball does not go on to move the focus of a panel.
  if (direction == Vec2(0) || !Focused()) return;
  untilRepeat = kFirstRepeatSeconds;
  moves.push_back(direction);
}

void UiSystem::OnSubmit() {
  if (!Focused()) return;
  isClaimed = true;
  command = [this] {
    if (Focused() && Focused()->IsUsable()) Focused()->Submit();
  };
}

void UiSystem::OnCancel() {
  if (!HasModal()) return;
  // The scope is fixed now but checked again in Update, where it may no longer be shown. A later
  // command in the same frame replaces this one.
  command = [scope = Handle(focus.FrontScope())] {
    if (scope && scope->Object().IsShown() && scope->onBack) scope->onBack();
  };
}

LayoutElement* UiSystem::UnderPointer() const {
  return canvas && pointer ? canvas->HitTest(*pointer) : nullptr;
}

Control* UiSystem::UsableUnderPointer() const {
  auto* control = dynamic_cast<Control*>(UnderPointer());
  return control && control->IsUsable() ? control : nullptr;
}

}  // namespace mirvo
