// A diagnostic: logs which device and button each press comes from, such as a TV remote's keys.
#pragma once

#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/ui/label.h"

namespace mirvo {

class FireTVKeyTest : public Component {
 public:
  // Set by the scene; optional.
  Label* logText = nullptr;

 private:
  void Enabled() override {
    hook = Input().onEvent.Add(std::bind_front(&FireTVKeyTest::OnInputEvent, this));
  }
  void Disabled() override { hook.reset(); }

  void OnInputEvent(const DeviceEvent& eventPtr, const InputDevice* device) {
    if (!device || eventPtr.type != DeviceEvent::Type::State) return;
    for (const InputControl& control : device->Controls()) {
      if (!control.IsPressed()) continue;
      const std::string message = "Device: " + device->Name() + ", Control: " + control.name +
                                  ", DisplayName: " + control.DisplayName();
      Log::Info("{0}", message);
      if (logText) logText->SetText(message);
    }
  }

  Subscription hook;
};

}  // namespace mirvo
