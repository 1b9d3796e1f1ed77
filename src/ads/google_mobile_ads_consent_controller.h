// The game's door to the consent service: gathers consent, and lets the player change it.
#pragma once

#include "platform/consent.h"
#include "platform/scene/single.h"

namespace mirvo {

class Button;

class GoogleMobileAdsConsentController : public Single<GoogleMobileAdsConsentController> {
 public:
  explicit GoogleMobileAdsConsentController(Consent& consent) : consent(consent) {}

  bool CanRequestAds() const { return consent.CanRequestAds(); }
  // Shows the consent form if it is required. `onComplete` is called once.
  void GatherConsent(Consent::Completion onComplete);
  void ShowPrivacyOptionsForm(Consent::Completion onComplete);
  void ResetConsentInformation();
  void UpdatePrivacyButton();

  // Set by the scene; optional. Shown only where privacy options must be offered.
  Button* _privacyButton = nullptr;

 private:
  void FirstFrame() override;
  Consent::Completion AfterForm(Consent::Completion onComplete);

  Consent& consent;
};

// A completion for `ShowPrivacyOptionsForm`.
void LogPrivacyFormResult(const std::optional<std::string>& error);

}  // namespace mirvo
