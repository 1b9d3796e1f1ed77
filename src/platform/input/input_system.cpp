/*
 * Queues device events as they are posted and applies them in Update, which is meant to run once a
 * frame. Applying an event stores the new value in its device, asks claim whether the change is
 * taken, updates the touch and mouse pointers, and last raises onChange. Mouse events also post
 * touchscreen events, so the primary touch follows the left button. A removed device is first
 * brought to rest through the same path, so listeners see its buttons go up.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace mirvo {
namespace {

// A stick nearer to the centre than this counts as at rest.
constexpr float kDeadZone = 0.2f;
// A stick that moved less than this is taken to be held still.
constexpr float kJitter = 0.08f;

void Follow(Pointer& pointer, const InputControl& control, bool isClaimed) {
  if (!control.isButton) {
    pointer.position = control.value;
    return;
  }
  const bool isDown = control.IsPressed();
  // A claimed change sets neither flag. As a claimed press also leaves isPressed false, its later
  // release is not reported as one either.
  if (!isClaimed) {
    pointer.wasPressed = isDown;
    pointer.wasReleased = !isDown && pointer.isPressed;
  }
  pointer.isPressed = isDown && !isClaimed;
}

}  // namespace

// Calls itself for the touch events, which go no further than the device check.
void InputSystem::Post(const DeviceEvent& event) {
  queue.push_back(event);
  if (event.device != kMouse) return;

  const InputControl& control = event.control;
  if (control.name == "position") {
    postedMousePosition = control.value;
    // The touch moves only while the button is down; a hovering mouse leaves it where it was.
    if (isPostedMouseDown) Post(DeviceEvent::Vector(kTouchscreen, kTouchPosition, control.value));
  } else if (control.name == "leftButton") {
    isPostedMouseDown = control.IsPressed();
    // The position goes first, so the touch is already in place when its press arrives.
    Post(DeviceEvent::Vector(kTouchscreen, kTouchPosition, postedMousePosition));
    Post(DeviceEvent::Button(kTouchscreen, kTouchPress, isPostedMouseDown));
  }
}

void InputSystem::Update() {
  for (Pointer* pointer : {&touch, &mouse}) pointer->wasPressed = pointer->wasReleased = false;

  std::vector<std::pair<DeviceId, std::string>> changedButtons;
  while (!queue.empty()) {
    if (queue.front().control.isButton) {
      const std::pair button(queue.front().device, queue.front().control.name);
      // The second change of the same button ends the frame, and everything behind it waits too,
      // which keeps the order. With a press and release queued together, this update applies the
      // press and the next one the release.
      if (std::ranges::count(changedButtons, button) > 0) break;
      changedButtons.push_back(button);
    }
    // Taken off the queue before it is applied, as listeners may post further events.
    const DeviceEvent event = std::move(queue.front());
    queue.pop_front();
    event.type == DeviceEvent::Type::Removed ? Remove(event) : Apply(event);
  }
}

InputDevice& InputSystem::DeviceFor(DeviceId id) {
  const auto found = std::ranges::find(devices, id, &InputDevice::Id);
  return found != devices.end() ? *found : devices.emplace_back(id);
}

void InputSystem::Apply(const DeviceEvent& event) {
  InputDevice& device = DeviceFor(event.device);
  InputControl control = event.control;
  const Vec2 before = device.Read(control.name);
  if (control.name.ends_with("Stick")) {
    if (glm::length(control.value) < kDeadZone) control.value = Vec2(0);
    // Measured from the last accepted value, so slow movement adds up until it counts. An accepted
    // value is zero or at least the dead zone away, so the return to rest always gets through.
    if (glm::distance(control.value, before) < kJitter) return;
  }
  // Repeats of a held key stop here, as does the release of a button that was not down.
  if (control.isButton && control.value == before) return;

  device.Write(control);
  // Listeners of onEvent get the event as posted, while claim and onChange get the value after the
  // dead zone.
  onEvent.Raise(event, &device);
  const bool isClaimed = claim && claim(device, control);
  if (event.device == kTouchscreen) Follow(touch, control, isClaimed);
  if (event.device == kMouse && (control.name == "position" || control.name == "leftButton")) {
    Follow(mouse, control, isClaimed);
  }
  onChange.Raise(device, control, isClaimed);
}

void InputSystem::Remove(const DeviceEvent& event) {
  // Let go of whatever was held when the cable came out.
  const auto controls = DeviceFor(event.device).Controls();
  for (const InputControl& control : controls) {
    // The value is left at zero, which is a release for a button and rest for a stick.
    Apply({DeviceEvent::Type::State, event.device, {control.name, control.isButton}});
  }
  // Has to follow the releases, since Apply would create the device again.
  devices.remove_if([&](const InputDevice& device) { return device.Id() == event.device; });
  onEvent.Raise(event, nullptr);
}

}  // namespace mirvo
