// Plays every sound and vibration, as the player's two switches allow.
#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/sound.h"
#include "screens/vibration.h"

namespace mirvo {

class AudioSource;
class Image;
class PlayerPrefsManager;

class AudioManager : public Component {
 public:
  bool soundFx() const { return isSoundOn; }
  bool vibration() const { return isVibrationOn; }

  // Unless it is forced, a sound does not interrupt the one that is playing.
  void PlaySoundAndVibrate(std::string_view audioClip, bool forcePlay, VibrationType vibrationType);
  // `isGameStarted`: the player flipped the switch, and gets to hear and feel it.
  void SetSound(bool value, bool isGameStarted);
  void SetVibration(bool value, bool isGameStarted);

  // Set by the scene.
  Image* soundImage = nullptr;
  Image* vibrationImage = nullptr;
  std::array<std::string, 2> soundSprites;  // off, on
  std::array<std::string, 2> vibrationSprites;
  std::optional<AudioClip> EarnCoin, GameFailed, GameOver, AllPops;
  std::optional<AudioClip> BallDrop, BallPop, BallCrack, BombPop;

 private:
  void Created() override;
  void FirstFrame() override;
  const AudioClip* ClipNamed(std::string_view name) const;
  Routine VibrateCo(VibrationType vibrationType);
  Routine PlayAudioCo();

  bool isSoundOn = false;
  bool isVibrationOn = false;
  AudioSource* audioSource = nullptr;
  PlayerPrefsManager* playerPrefsManager = nullptr;
};

}  // namespace mirvo
