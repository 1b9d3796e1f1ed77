/*
 * Turns a clip's tones into one mono buffer. Samples grows the buffer to the end of each tone, has
 * MixIn add that tone to what is already there, and squashes the sum last, so that overlapping
 * tones sound as a chord. The buffer is then kept, and later calls return it without synthesising
 * again.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mirvo {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kAttackSeconds = 0.003f;  // long enough not to click

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

void MixIn(const Tone& tone, std::span<float> out) {
  std::minstd_rand hiss;
  std::uniform_real_distribution<float> white(-1, 1);
  float phase = 0;
  float filtered = 0;

  for (std::size_t i = 0; i < out.size(); ++i) {
    const float progress = static_cast<float>(i) / out.size();
    const float left = 1 - progress;
    // Most of the glide comes early: halfway through, left * left is 0.25, so a glide from 800 to
    // 400 Hz has already reached 500.
    const float step = kTurn * std::lerp(tone.toHz, tone.fromHz, left * left) / kSampleRate;
    // Adding up steps, rather than multiplying a time by the pitch, keeps the wave continuous
    // while the pitch changes.
    phase = std::fmod(phase + step, kTurn);

    float wave = std::sin(phase);
    if (tone.timbre == Tone::Timbre::Bell) {
      wave = 0.7f * wave + left * (0.22f * std::sin(2 * phase) + 0.08f * std::sin(4 * phase));
    } else if (tone.timbre == Tone::Timbre::Noise) {
      // A one-pole low-pass filter: the lower the pitch, the more slowly it follows the white
      // noise. The cap at 1 keeps it from overshooting.
      wave = filtered = std::lerp(filtered, white(hiss), std::min(step, 1.f));
    }
    const float attack = std::min(1.f, i / (kAttackSeconds * kSampleRate));
    out[i] += wave * tone.gain * attack * left * left * left;
  }
}

}  // namespace

std::span<const float> AudioClip::Samples() const {
  if (!samples.empty()) return samples;
  for (const Tone& tone : tones) {
    const auto first = SampleCount(tone.start);
    const auto count = SampleCount(tone.length);
    samples.resize(std::max(samples.size(), first + count));
    MixIn(tone, std::span(samples).subspan(first, count));
  }
  for (float& sample : samples) sample = std::tanh(sample);  // a chord never clips
  return samples;
}

}  // namespace mirvo
