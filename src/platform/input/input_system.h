// Takes device events from the host and hands them out once a frame.
#pragma once

#include <deque>
#include <list>

#include "platform/input/input_device.h"
#include "platform/scene/event.h"

namespace mirvo {

// A press on the world, as opposed to one that the UI took.
struct Pointer {
  Vec2 position{0};
  bool isPressed = false;
  bool wasPressed = false;  // in this frame
  bool wasReleased = false;
};

class InputSystem {
 public:
  // A device appears with its first event. The left mouse button also acts as the primary touch.
  void Post(const DeviceEvent& event);
  // A button changes once a frame at most, so the quickest tap is seen; what follows it waits.
  void Update();
  bool IsIdle() const { return queue.empty(); }

  const std::list<InputDevice>& Devices() const { return devices; }
  const Pointer& PrimaryTouch() const { return touch; }
  const Pointer& Mouse() const { return mouse; }

  // Every event, with its device; none for a device that is gone.
  Event<const DeviceEvent&, const InputDevice*> onEvent;
  // Sees each change first, and answers true to keep it from the game.
  std::function<bool(const InputDevice&, const InputControl&)> claim;
  // Each change, and whether it was claimed.
  Event<const InputDevice&, const InputControl&, bool> onChange;

 private:
  InputDevice& DeviceFor(DeviceId id);
  void Apply(const DeviceEvent& event);
  void Remove(const DeviceEvent& event);

  std::deque<DeviceEvent> queue;
  std::list<InputDevice> devices;
  Pointer touch;
  Pointer mouse;
  Vec2 postedMousePosition{0};
  bool isPostedMouseDown = false;
};

}  // namespace mirvo
