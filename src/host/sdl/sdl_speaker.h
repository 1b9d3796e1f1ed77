// One voice on the default sound device. Without one, the game is silent.
#pragma once

#include <optional>

#include "host/sdl/sdl_handles.h"
#include "platform/sound.h"

namespace mirvo {

class SdlSpeaker final : public Speaker {
 public:
  ~SdlSpeaker() override;

  void Play(const AudioClip& clip, float pitch) override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  // At the first sound: it is slow, and many players keep the sound off.
  void Open();

  std::optional<Subsystem> audio;
  SDL_AudioDeviceID device = 0;
};

}  // namespace mirvo
