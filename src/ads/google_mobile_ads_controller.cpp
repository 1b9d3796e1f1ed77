/*
 * Holds ad start-up back until the tutorial is over, configures the network, and then has two
 * chances to initialize it: at once, if stored consent allows requests, and again when the consent
 * answer arrives. `_isInitialized` lets the second chance through only if the first was not taken
 * or has already failed.
 */
#include "ads/google_mobile_ads_controller.h"

#include "_Qz_/Extensions/enum_helper.h"
#include "ads/google_mobile_ads_consent_controller.h"
#include "core/game_manager.h"
#include "platform/log.h"

namespace mirvo {

template <>
constexpr std::array kEnumNames<ConsentStatus>{"Unknown", "NotRequired", "Required", "Obtained"};
template <>
constexpr std::array kEnumNames<AdapterState>{"NotReady", "Ready"};

// Both members are static and outlast an instance, so a new one replaces the ids and forgets an
// earlier start.
void GoogleMobileAdsController::CreatedAsInstance() {
  TestDeviceIds = {AdNetwork::kSimulatorDeviceId, settings.testDeviceId};
  _isInitialized.reset();
}

Routine GoogleMobileAdsController::InitializeGoogleMobileAdsCo() {
  co_await EndOfFrame{};
  while (CurrentMode() == GameMode::TUTORIAL) {
    // The mode is polled, so start-up can trail the end of the tutorial by about five seconds.
    co_await Seconds{5};
    co_await EndOfFrame{};
  }
  network.SetIosAppPauseOnBackground(true);
  network.RaiseAdEventsOnMainThread(true);
  network.SetRequestConfiguration({.tagForChildDirectedTreatment = false,
                                   .maxAdContentRating = "MA",
                                   .testDeviceIds = TestDeviceIds});

  // Consent from an earlier run need not wait for the service's answer.
  if (GoogleMobileAdsConsentController::Instance->CanRequestAds()) InitializeGoogleMobileAds();
  InitializeGoogleMobileAdsConsent();
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
  GoogleMobileAdsConsentController::Instance->GatherConsent(WhileAlive([this](const auto& error) {
    if (error) {
      Log::Error("Failed to gather consent with error: {0}", *error);
    } else {
      Log::Info("Google Mobile Ads consent updated: {0}", EnumHelper::Name(consent.Status()));
    }
    // Checked after an error too, since consent stored earlier may still allow requests.
    if (GoogleMobileAdsConsentController::Instance->CanRequestAds()) InitializeGoogleMobileAds();
  }));
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
  if (_isInitialized.has_value()) return;
  // Set before the call, so that an attempt made while this one is under way stops at the check
  // above.
  _isInitialized = false;
  network.Initialize([](const std::optional<InitializationStatus>& status) {
    if (!status) {
      Log::Error("Google Mobile Ads initialization failed.");
      // Back to none, not to false, which would block each later attempt.
      return _isInitialized.reset();
    }
    for (const auto& [name, state] : status->adapters) {
      Log::Info("Adapter {0} is {1}", name, EnumHelper::Name(state));
    }
    _isInitialized = true;
  });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
  GoogleMobileAdsConsentController::Instance->ShowPrivacyOptionsForm(LogPrivacyFormResult);
}

}  // namespace mirvo
