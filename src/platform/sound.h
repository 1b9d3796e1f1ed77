// Sound clips, made from plain tones, and the speaker that plays them.
#pragma once

#include <span>
#include <vector>

namespace mirvo {

constexpr int kSampleRate = 44100;

// A struck note: it starts at once and dies away over its length.
struct Tone {
  enum class Timbre { Pure, Bell, Noise };

  Timbre timbre = Timbre::Pure;
  float start = 0;  // seconds
  float length = 0;
  float fromHz = 0;  // the pitch glides; for noise, this is where the hiss is cut off
  float toHz = 0;
  float gain = 0;
};

class AudioClip {
 public:
  explicit AudioClip(std::vector<Tone> tones) : tones(std::move(tones)) {}

  // Mono, at `kSampleRate`; synthesised at the first call.
  std::span<const float> Samples() const;

 private:
  std::vector<Tone> tones;
  mutable std::vector<float> samples;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Play(const AudioClip& clip, float pitch) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

}  // namespace mirvo
