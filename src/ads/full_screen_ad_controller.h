// Loads, holds and shows the ads of one full-screen format. When to do so is up to `AdManager`.
#pragma once

#include "ads/ad_controller.h"
#include "platform/scene/single.h"

namespace mirvo {

// The three subclasses below add their `AdFormat` and public names for the protected events;
// loading, holding and showing stay here.
class FullScreenAdController : public AdController {
 public:
  using AdController::AdController;

  void LoadAd();
  // Both start a load when no ad that can show is held.
  bool IsAdReady();
  void ShowAd();
  void DestroyAd();
  void LogResponseInfo() const { LogResponseOf(heldAd.get()); }

 protected:
  // Protected, so other code subscribes through the references that a subclass publishes.
  Event<> earned;
  Event<> closed;

 private:
  // Routes the base class's hook to the public method, so that both ways of giving up the ad share
  // one path.
  void Destroyed() override { DestroyAd(); }
  void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error);
  void RegisterEventHandlers(FullScreenAd& ad);
  void OnReward(const AdReward& reward);
  void AdOpened() override;
  void AdClosed() override;
  bool EnsureAd(const char* subject);

  // Null while no ad is held; `LogResponseOf` is then passed a null pointer.
  std::shared_ptr<FullScreenAd> heldAd;
};

class InterstitialAdController : public Single<InterstitialAdController, FullScreenAdController> {
 public:
  InterstitialAdController(Settings settings, AdNetwork& network)
      : Single(AdFormat::Interstitial, std::move(settings), network) {}

  // Bound to the base's own event, so a subscriber here hears what the base raises. `earned` stays
  // unpublished for this format.
  Event<>& UserClosedInterstitialAdEvent = closed;
};

class RewardedAdController : public Single<RewardedAdController, FullScreenAdController> {
 public:
  RewardedAdController(Settings settings, AdNetwork& network)
      : Single(AdFormat::Rewarded, std::move(settings), network) {}

  // Names for the base's members, not further events: subscribing here is subscribing to `earned`
  // itself.
  Event<>& UserEarnedRewardAdEvent = earned;
  Event<>& UserClosedRewardAdEvent = closed;
};

class RewardedInterstitialAdController
    : public Single<RewardedInterstitialAdController, FullScreenAdController> {
 public:
  RewardedInterstitialAdController(Settings settings, AdNetwork& network)
      : Single(AdFormat::RewardedInterstitial, std::move(settings), network) {}

  Event<>& UserEarnedRewardInterstitialAdEvent = earned;
  Event<>& UserClosedRewardInterstitialAdEvent = closed;
};

}  // namespace mirvo
