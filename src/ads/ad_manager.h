// The game's one door to ads: a single timer spaces them all, and their rewards are paid here.
#pragma once

#include "platform/scene/single.h"

namespace mirvo {

class BombManager;

class AdManager : public Single<AdManager> {
 public:
  struct Settings {
    float waitingTimeforAd = 0;  // seconds of game time between two ads
  };

  // A rewarded ad that was asked for on the game-over panel has paid out.
  static inline Event<> RewardForGameOver;

  explicit AdManager(Settings settings) : settings(settings) {}

  // Once the wait is over, an ad that is not ready starts to load.
  bool InterstitialAdIsReady();
  bool RewardedAdIsReady();
  bool RewardedInterstitialAdIsReady();
  // The poll at each level-up, which gets every format loading.
  void IsAdsReady();

  // An ad that is not ready is skipped.
  void InterstitialAdShow();
  void RewardedAdShow(bool IsRewardedAdCalledFromGameOver);
  void RewardedInterstitialAdShow(int reward);
  void BannerAdShow();
  void BannerAdHide();

  // Forgets what the previous game clicked, loaded and earned.
  void Configure();
  void ResetTimer();
  void RefreshTheManagers();
  bool IsFullScreenAdActive() const { return isFullScreenAdActive; }
  void SetIsFullScreenAdActive(bool value) { isFullScreenAdActive = value; }
  void GDPRContiuneButton();

  // Handlers of the format controllers' events.
  void BannerAdLoaded() { isBannerAdLoaded = true; }
  void BannerAdClicked();
  void InterstitialAdClosed();
  void UserEarnReward();
  void RewardedAdClosed();
  void UserEarnRewardInterstitial();
  void RewardedInterstitialAdClosed();

 private:
  void FirstFrame() override;
  double ElapsedAdTime() const;
  bool IsAdDue() const;

  const Settings settings;
  bool isBannerAdClicked = false;
  bool isBannerAdLoaded = false;
  double adTimer = 0;  // the game time at which the wait began
  bool isRewardedAdCalledFromGameOver = false;
  bool isRewardedAdWatched = false;
  int interstitialReward = 0;
  bool isFullScreenAdActive = false;
  BombManager* bombManager = nullptr;
};

}  // namespace mirvo
