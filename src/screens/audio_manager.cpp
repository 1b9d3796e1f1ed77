/*
 * Plays clips by name and vibrates, and keeps each switch in step with its icon and saved value.
 * Created finds the collaborators that FirstFrame needs to load the saved switches. Loading uses
 * the same setters as a flip by the player, but with the flag that keeps it silent.
 */
#include "screens/audio_manager.h"

#include "core/player_prefs_manager.h"
#include "platform/random.h"
#include "platform/scene/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout_element.h"

namespace mirvo {
namespace {

// A name need not match its member: "Button" plays BallDrop and "DropItem" plays AllPops. Member
// pointers are resolved at each lookup, so clips may be assigned later.
constexpr std::pair<std::string_view, std::optional<AudioClip> AudioManager::*> kSounds[]{
    {"AllPops", &AudioManager::AllPops},     {"Button", &AudioManager::BallDrop},
    {"BallCrack", &AudioManager::BallCrack}, {"BallPop", &AudioManager::BallPop},
    {"GameOver", &AudioManager::GameOver},   {"BombPop", &AudioManager::BombPop},
    {"BallDrop", &AudioManager::BallDrop},   {"DropItem", &AudioManager::AllPops},
    {"EarnCoin", &AudioManager::EarnCoin},   {"GameFailed", &AudioManager::GameFailed},
};

constexpr int kShortVibrationMilliseconds = 5;

}  // namespace

void AudioManager::Created() {
  audioSource = Object().Get<AudioSource>();
  playerPrefsManager = GetScene().Find<PlayerPrefsManager>();
}

void AudioManager::FirstFrame() {
  SetSound(playerPrefsManager->GetSound(), false);
  SetVibration(playerPrefsManager->GetVibration(), false);
}

void AudioManager::PlaySoundAndVibrate(std::string_view audioClip, bool forcePlay,
                                       VibrationType vibrationType) {
  // Handled before the sound switch is tested, so vibration works with the sound off.
  if (vibrationType != VibrationType::NoVib && isVibrationOn) {
    StartRoutine(VibrateCo(vibrationType));
  }
  if (!isSoundOn) return;
  audioSource->clip = ClipNamed(audioClip);
  // Stopping first lets a forced sound pass the IsPlaying test below. A name without a clip then
  // just silences the source.
  if (forcePlay) audioSource->Stop();
  if (audioSource->clip && !audioSource->IsPlaying()) StartRoutine(PlayAudioCo());
}

void AudioManager::SetSound(bool value, bool isGameStarted) {
  isSoundOn = value;
  // The bool serves as index: false is 0, true is 1. The switch changes before the feedback plays,
  // so turning sound on is heard and turning it off is not.
  soundImage->art = soundSprites[value];
  playerPrefsManager->SetSound(value);
  if (isGameStarted) PlaySoundAndVibrate("Button", false, VibrationType::Short);
}

void AudioManager::SetVibration(bool value, bool isGameStarted) {
  isVibrationOn = value;
  vibrationImage->art = vibrationSprites[value];
  playerPrefsManager->SetVibration(value);
  if (isGameStarted) PlaySoundAndVibrate("Button", false, VibrationType::Short);
}

const AudioClip* AudioManager::ClipNamed(std::string_view name) const {
  for (const auto& [soundName, clip] : kSounds) {
    // Null stands for both an unknown name and an unset clip. Otherwise the pointer leads into
    // this component's own field, so it must not outlive it.
    if (soundName == name && this->*clip) return &*(this->*clip);
  }
  return nullptr;
}

Routine AudioManager::VibrateCo(VibrationType vibrationType) {
  // Whatever is not Short vibrates long; the caller has already filtered out NoVib.
  if (vibrationType == VibrationType::Short) {
    Vibration::VibrateShort(kShortVibrationMilliseconds);
  } else {
    Vibration::VibrateLong();
  }
  co_await NextFrame{};
}

Routine AudioManager::PlayAudioCo() {
  // Set before playback starts, so each play differs in pitch by up to a tenth either way.
  audioSource->pitch = Dice().RealBetween(0.9f, 1.1f);
  audioSource->Play();
  co_await NextFrame{};
}

}  // namespace mirvo
