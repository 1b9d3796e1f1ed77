/*
 * Supplies the ad controllers with a unit id and with the log lines for an ad's life. A derived
 * controller chooses the id before it asks the network for an ad, then passes the ad to `Watch`.
 * From there each event is logged, and clicks, openings and closings go on to the virtual hooks.
 * The format decides the wording.
 */
#include "ads/ad_controller.h"

#include "ads/google_mobile_ads_controller.h"
#include "platform/log.h"

namespace mirvo {
namespace {

// In the order of `AdFormat`.
constexpr AdTexts kTexts[]{
    {"Banner view", "banner ad", "Banner", "Banner view"},
    {"Interstitial ad", "interstitial ad", "Interstitial", "Interstitial ad"},
    {"Rewarded ad", "rewarded ad", "Rewarded", "Rewarded ad"},
    {"Rewarded interstitial ad", "rewarded interstitial ad", "Rewarded interstitial",
     "Rewarded Interstitial ad"},
};

}  // namespace

// The index is not checked, so a new format needs its own row in the table.
const AdTexts& AdController::Names() const { return kTexts[static_cast<int>(format)]; }

void AdController::ChooseUnitId() {
  // The mode is read at each call, so a change takes effect with the next ad that is requested.
  const bool isTest = GoogleMobileAdsController::Instance->TestModu();
  adUnitId = isTest ? network.TestUnitId(format) : settings._adUnitId;
}

void AdController::Watch(Ad& ad) {
  // The ad is captured by reference because the callback is stored in that same ad. A shared
  // pointer here would form a cycle and keep the ad alive.
  ad.onPaid = WhileAlive([this, &ad](const AdValue& paid) {
    LogEvent(fmt::format("paid {0} {1}.", paid.value, paid.currencyCode));
    HandleAdPaidEvent(ad, paid);
  });
  ad.onImpression = WhileAlive([this] { LogEvent("recorded an impression."); });
  ad.onClicked = WhileAlive([this] {
    LogEvent("was clicked.");
    AdClicked();
  });
  ad.onOpened = WhileAlive([this] {
    LogEvent("full screen content opened.");
    AdOpened();
  });
  ad.onClosed = WhileAlive([this] {
    // This one bypasses `LogEvent` because the wording differs: a rewarded interstitial closes as
    // "Rewarded Interstitial ad", with a capital I.
    Log::Info("{0} full screen content closed.", Names().otherSubject);
    AdClosed();
  });
}

void AdController::LogEvent(std::string_view what) const {
  Log::Info("{0} {1}", Names().subject, what);
}

void AdController::LogLoadFailure(const std::string& error) const {
  Log::Error("{0} failed to load an ad with error : {1}", Names().subject, error);
}

void AdController::LogResponseOf(const Ad* ad) {
  if (ad && ad->GetResponseInfo()) Log::Info("{0}", ResponseText(*ad));
}

std::string AdController::ResponseText(const Ad& ad) {
  return ad.GetResponseInfo().value_or(ResponseInfo{}).text;
}

void AdController::HandleAdPaidEvent(const Ad& ad, const AdValue& /*value*/) {
  const auto info = ad.GetResponseInfo();
  // By now `Watch` has logged the payment itself, so only the mediation details are left out.
  if (!info) return Log::Warning("ResponseInfo null döndü.");
  Log::Info("Mediation Info: Group={0}, ABTest={1}, Variant={2}",
            GetExtraValue(info->extras, "mediation_group_name"),
            GetExtraValue(info->extras, "mediation_ab_test_name"),
            GetExtraValue(info->extras, "mediation_ab_test_variant"));
}

// A missing map and a missing key both give an empty text, so the log line keeps its shape, as in
// "Group=, ABTest=, Variant=".
std::string AdController::GetExtraValue(const std::optional<ResponseInfo::Extras>& extras,
                                        const std::string& key) {
  return extras && extras->contains(key) ? extras->at(key) : "";
}

}  // namespace mirvo
