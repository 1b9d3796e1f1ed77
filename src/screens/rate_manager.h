// Asks for a rating now and then, after games that went well, and takes the three answers.
#pragma once

#include "platform/scene/component.h"

namespace mirvo {

class Device;
class PlayerPrefsManager;
class ScoreManager;

class RateManager : public Component {
 public:
  struct Settings {
    // "The score needed to raise the count."
    int rateCountArtirmakIcinGerekenScore = 5000000;
    int rateCountArtirmakIcinGerekenScoreRUSHMode = 1000000;
    // "The count needed for the panel": it opens at each multiple.
    int ratePanelIcinGerekenCount = 10;
    int rateMaxCount = 100;  // above this count, the game never asks again
    int iDontWantMaxTryMax = 3;
  };

  // Raised once for an installation, at the first yes.
  static inline Event<> GetRateReward;

  RateManager(Settings settings, Device& device) : settings(settings), device(device) {}

  void CheckforRateTheGame();
  void IDontWantButton();
  void RemindMeLaterButton();
  void IWantToRateButton();
  void RateGame();

 private:
  void Created() override;
  void FirstFrame() override;
  void NeverAskAgain();

  const Settings settings;
  Device& device;
  int rateCount = 0;
  bool isRatePanelOpenBefore = false;
  PlayerPrefsManager* playerPrefsManager = nullptr;
  ScoreManager* scoreManager = nullptr;
};

}  // namespace mirvo
