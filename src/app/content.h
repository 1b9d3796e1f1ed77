// Everything that the game reads from assets/, checked before any saved data is touched.
#pragma once

#include "app/settings.h"
#include "platform/sound.h"
#include "tutorial/tutorial_steps_mirvo.h"

namespace mirvo {

struct Content {
  // Throws, naming the file and what is wrong with it.
  static Content Load(const std::optional<std::filesystem::path>& settingsFile = std::nullopt);
  static std::filesystem::path ArtFolder();

  Settings settings;
  std::vector<Locale> locales;
  std::vector<TutorialSteps_Mirvo> tutorialSteps;
  std::map<std::string, AudioClip> sounds;
};

}  // namespace mirvo
