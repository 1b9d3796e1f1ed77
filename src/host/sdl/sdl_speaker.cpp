/*
 * Plays one clip at a time by resampling it to the wanted pitch and queueing the result whole on
 * an SDL device. The first `Play` opens the device; if that fails, `device` stays 0 and the
 * methods do nothing from then on.
 */
#include "host/sdl/sdl_speaker.h"

#include <cmath>

#include "platform/log.h"

namespace mirvo {
namespace {

constexpr Uint16 kBufferSamples = 512;

std::vector<Sint16> AtPitch(std::span<const float> samples, float pitch) {
  std::vector<Sint16> played;
  // Stops one sample early, since each step blends with the next sample. At pitch 2, four samples
  // give two, the first and the third: half as long and an octave higher. The pitch must be above
  // 0 for `place` to advance.
  for (double place = 0; place + 1 < samples.size(); place += pitch) {
    const auto before = static_cast<std::size_t>(place);
    const double sample = std::lerp(samples[before], samples[before + 1], place - before);
    played.push_back(static_cast<Sint16>(sample * SDL_MAX_SINT16));
  }
  return played;
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  // Runs before `audio` is destroyed, so the device closes while its subsystem is still up.
  if (device) SDL_CloseAudioDevice(device);
}

void SdlSpeaker::Open() {
  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = kBufferSamples;
  if (audio.emplace(SDL_INIT_AUDIO).IsRunning()) {
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  }
  if (!device) return Log::Warning("No sound device ({0}); playing silently.", SDL_GetError());
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, SDL_FALSE);
}

void SdlSpeaker::Play(const AudioClip& clip, float pitch) {
  // `audio` is set even when opening fails, so a missing device is tried and logged once, not at
  // each sound.
  if (!audio) Open();
  if (!device) return;
  Stop();
  const auto samples = AtPitch(clip.Samples(), pitch);
  SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

void SdlSpeaker::Stop() {
  if (device) SDL_ClearQueuedAudio(device);
}

bool SdlSpeaker::IsPlaying() const { return device && SDL_GetQueuedAudioSize(device) > 0; }

}  // namespace mirvo
