// An ad network without a network: it serves plain cards that say they are placeholders.
#pragma once

#include "host/local/local_service.h"
#include "platform/ad_network.h"
#include "platform/consent.h"

namespace mirvo {

class LocalAdNetwork : public LocalService, public AdNetwork {
 public:
  struct Settings {
    int rewardSeconds = 0;  // how long a rewarded ad must be watched
    bool failInitialization = false;
    bool noFill = false;
    bool failOpen = false;
  };

  LocalAdNetwork(Settings settings, const Consent& consent)
      : settings(settings), consent(consent) {}

  View BuildBanner(const Kit& kit);
  View BuildFullScreen(const Kit& kit);

  // These three have nothing to change here: there is one thread, and one card for everybody.
  void SetIosAppPauseOnBackground(bool /*pause*/) override {}
  void RaiseAdEventsOnMainThread(bool /*onMainThread*/) override {}
  void SetRequestConfiguration(const RequestConfiguration& /*configuration*/) override {}

  void Initialize(InitializeCallback done) override;
  std::string TestUnitId(AdFormat format) const override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
            LoadCallback done) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId) override;

 private:
  class Card;
  class Banner;

  void Update() override;
  std::optional<std::string> LoadError() const;
  // Raises one of an ad's events in the next frame, keeping the ad alive until then.
  void Raise(const std::shared_ptr<Ad>& ad, std::function<void()> Ad::*event);
  void CountImpression(const std::shared_ptr<Ad>& ad);
  void Open(const std::shared_ptr<Card>& card, FullScreenAd::RewardCallback onReward);
  Routine CountDownCo(FullScreenAd::RewardCallback onReward);
  void Close();

  const Settings settings;
  const Consent& consent;
  bool isInitialized = false;
  std::shared_ptr<Card> showing;
  std::weak_ptr<Banner> banner;

  SceneObject* bannerStrip = nullptr;
  SceneObject* fullScreen = nullptr;
  Label* rewardStatus = nullptr;
};

}  // namespace mirvo
