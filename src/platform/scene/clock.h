// Game time, which can be scaled and stopped, beside real time, which cannot.
#pragma once

#include <cstdint>

namespace mirvo {

class Clock {
 public:
  double Now() const { return now; }
  double RealNow() const { return realNow; }
  float Step() const { return step; }
  float RealStep() const { return realStep; }
  std::uint64_t Frame() const { return frame; }

  void SetScale(float value) { scale = value; }
  // Stops game time whatever the scale, while an outside service has the screen.
  void SetHeld(bool value) { held = value; }
  bool IsRunning() const { return scale > 0 && !held; }

  void BeginFrame() { ++frame; }
  void Advance(double seconds) {
    const double scaled = IsRunning() ? seconds * scale : 0;
    now += scaled;
    realNow += seconds;
    step = static_cast<float>(scaled);
    realStep = static_cast<float>(seconds);
  }

 private:
  double now = 0;
  double realNow = 0;
  float step = 0;
  float realStep = 0;
  float scale = 1;
  bool held = false;
  std::uint64_t frame = 0;
};

}  // namespace mirvo
