// The game's way to the device's vibrator.
#pragma once

#include "platform/device.h"

namespace mirvo {

enum class VibrationType { NoVib, Short, Long };

class Vibration {
 public:
  static void VibrateShort(std::int64_t milliseconds) { vibrator->Vibrate(milliseconds); }
  static void VibrateLong() { vibrator->VibrateDefault(); }
  static void Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    vibrator->VibratePattern(pattern, repeat);
  }
  static void Cancel() { vibrator->CancelVibration(); }

  // Set by the scene, for as long as it lives.
  static inline Vibrator* vibrator = nullptr;
};

}  // namespace mirvo
