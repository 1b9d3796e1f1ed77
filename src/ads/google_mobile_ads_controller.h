// Starts the ad network once a run, as soon as the player's consent allows it.
#pragma once

#include "platform/ad_network.h"
#include "platform/consent.h"
#include "platform/scene/single.h"

namespace mirvo {

class GoogleMobileAdsController : public Single<GoogleMobileAdsController> {
 public:
  struct Settings {
    bool testModu = false;  // "test mode": every load uses the network's test units
    std::string testDeviceId;
  };

  static inline std::vector<std::string> TestDeviceIds;

  GoogleMobileAdsController(Settings settings, AdNetwork& network, const Consent& consent)
      : settings(std::move(settings)), network(network), consent(consent) {}

  bool TestModu() const { return settings.testModu; }
  void OpenPrivacyOptions();

 private:
  // None before a start and after a failed one; false while one is under way.
  static inline std::optional<bool> _isInitialized;

  void CreatedAsInstance() override;
  void FirstFrame() override { StartRoutine(InitializeGoogleMobileAdsCo()); }
  Routine InitializeGoogleMobileAdsCo();
  void InitializeGoogleMobileAdsConsent();
  void InitializeGoogleMobileAds();

  const Settings settings;
  AdNetwork& network;
  const Consent& consent;
};

}  // namespace mirvo
