// One voice of the speaker, with its clip and pitch.
#pragma once

#include "platform/scene/component.h"
#include "platform/sound.h"

namespace mirvo {

// A sound reaches the speaker at the end of the frame, with the clip that is set by then. So a ball
// that lands and pops in the same instant is heard to pop.
class AudioSource : public Component {
 public:
  explicit AudioSource(Speaker& speaker) : speaker(speaker) {}

  void Play() { isStarting = true; }
  void Stop() {
    isStarting = false;
    speaker.Stop();
  }
  bool IsPlaying() const { return isStarting || speaker.IsPlaying(); }
  // Called by the engine.
  void EndFrame() {
    if (std::exchange(isStarting, false) && clip) speaker.Play(*clip, pitch);
  }

  const AudioClip* clip = nullptr;
  float pitch = 1;

 private:
  Speaker& speaker;
  bool isStarting = false;
};

}  // namespace mirvo
