// The player's bomb coins, the rewards that pay them, and the buttons that spend or buy them.
#pragma once

#include "core/game_state.h"
#include "platform/scene/component.h"

namespace mirvo {

class Animator;
class AudioManager;
class Button;
class Label;
class PlayerPrefsManager;

class BombManager : public Component, public IGameStateListener {
 public:
  struct Settings {
    int rateReward_BombCoin = 0;
    int adReward_BombCoin = 0;
    int comboReward_BombCoin = 0;
  };

  explicit BombManager(Settings settings) : settings(settings) {}

  int BombCoin() const { return bombCoin; }
  bool IsBombButtonActive() const;
  bool IsBombAdButtonActive() const;

  // The controls of a fresh or ended game.
  void Configure();
  void NewGame(GameMode gameMode);
  // Whether a bomb may be used now. Without a coin, an ad is offered in its place.
  void Activate(bool value);
  void SetBombButtonInteractableFalse();
  void BombUsed();
  // The prompt of a lost game that a bomb can still save.
  Routine ShowBombButtonAnimCo(bool value);

  void AddBombCoin(int value);
  void EarnedBombCoinByComboRewared() { AddBombCoin(settings.comboReward_BombCoin); }
  void EarnedBombCoinByRewarededAd() { AddBombCoin(settings.adReward_BombCoin); }
  void EarnedBombCoinByRewarededInterstitialAd(int value) { AddBombCoin(value); }

  void BombAdButton();
  void WatchdAdPanelContinue();
  void WatchdAdPanelClose();
  void GameStateChangedCallBack(GameState gameState) override;

  // Set by the scene.
  Button* bombButton = nullptr;
  Button* bombAdButton = nullptr;
  Label* bombCoinText = nullptr;
  Animator* bombButonAnimator = nullptr;

 private:
  void Created() override;
  void GetRateRewardCallBack() { AddBombCoin(settings.rateReward_BombCoin); }
  void ShowCoins();
  void StoreCoins(int count);
  void OfferAd(bool isOffered);
  void Prompt(bool isPulsing);

  const Settings settings;
  bool bombButonLastState = false;  // whether the button was usable when play was left
  int bombCoin = 0;
  PlayerPrefsManager* playerPrefsManager = nullptr;
  AudioManager* audioManager = nullptr;
};

}  // namespace mirvo
