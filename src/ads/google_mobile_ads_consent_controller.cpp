/*
 * Runs the consent flow and keeps the privacy button in step with it. The consent information is
 * updated first, the form follows if requests are still not allowed, and the caller's completion
 * ends either path. The button is refreshed after each answer and after a reset.
 */
#include "ads/google_mobile_ads_consent_controller.h"

#include "ads/google_mobile_ads_controller.h"
#include "platform/log.h"
#include "platform/ui/controls.h"

namespace mirvo {

// Starts hidden; `UpdatePrivacyButton` brings the button back once the service says that it is
// required.
void GoogleMobileAdsConsentController::FirstFrame() {
  if (_privacyButton) _privacyButton->Object().SetActive(false);
}

void GoogleMobileAdsConsentController::GatherConsent(Consent::Completion onComplete) {
  const ConsentRequest request{.tagForUnderAgeOfConsent = false,
                               .debugGeography = std::nullopt,
                               .testDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds};
  const auto onUpdated = [this, onComplete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    // An error ends the flow without trying the form. If requests are already allowed, `error` is
    // empty and the caller is told of success.
    if (error || CanRequestAds()) return onComplete(error);
    consent.ShowFormIfRequired(AfterForm(onComplete));
  };
  consent.UpdateInformation(request, WhileAlive(onUpdated));
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Consent::Completion onComplete) {
  Log::Info("Showing privacy options form.");
  consent.ShowPrivacyOptionsForm(AfterForm(std::move(onComplete)));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
  consent.Reset();
  UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
  if (!_privacyButton) return;
  const bool isRequired = consent.PrivacyOptions() == PrivacyOptionsRequirement::Required;
  _privacyButton->Object().SetActive(isRequired);
}

// Refreshes the button before the caller hears the result, after a failed form too.
Consent::Completion GoogleMobileAdsConsentController::AfterForm(Consent::Completion onComplete) {
  return WhileAlive([this, onComplete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    onComplete(error);
  });
}

void LogPrivacyFormResult(const std::optional<std::string>& error) {
  if (error) return Log::Error("Failed to show consent privacy form with error: {0}", *error);
  Log::Info("Privacy form opened successfully.");
}

}  // namespace mirvo
