/*
 * Holds at most one full-screen ad of its format and replaces it on each load. Asking whether it
 * is ready and showing it share one check, which starts a load when nothing can be shown. The
 * network answers later in `OnLoaded`, and the ad's own callbacks then report rewards and closing
 * to subscribers.
 */
#include "ads/full_screen_ad_controller.h"

#include "ads/ad_manager.h"
#include "platform/log.h"

namespace mirvo {

void FullScreenAdController::LoadAd() {
  ChooseUnitId();
  // The held ad goes before the new one is requested, so nothing can be shown until the network
  // answers.
  DestroyAd();
  Log::Info("Loading {0}.", Names().object);
  network.Load(format, adUnitId, {.keywords = {"game"}},
               WhileAlive(std::bind_front(&FullScreenAdController::OnLoaded, this)));
}

void FullScreenAdController::OnLoaded(std::shared_ptr<FullScreenAd> ad,
                                      const std::optional<std::string>& error) {
  // The error is tested first, so the message about a null ad is kept for an answer that has
  // neither ad nor error.
  if (error) return LogLoadFailure(*error);
  if (!ad) {
    return Log::Error("Unexpected error: {0} load event fired with null ad and null error.",
                      Names().loadEvent);
  }
  LogEvent("loaded with response : " + ResponseText(*ad));
  DestroyAd();  // two loads can be under way at once
  heldAd = std::move(ad);
  RegisterEventHandlers(*heldAd);
}

void FullScreenAdController::RegisterEventHandlers(FullScreenAd& ad) {
  Watch(ad);
  ad.onFailedToOpen = WhileAlive([this](const std::string& error) {
    Log::Error("{0} failed to open full screen content with error : {1}", Names().subject, error);
  });
}

bool FullScreenAdController::IsAdReady() { return EnsureAd(Names().otherSubject); }

void FullScreenAdController::ShowAd() {
  // A request without an ad ends here. The load it started does not show the ad on arrival, so the
  // caller has to ask again.
  if (!EnsureAd(Names().subject)) return;
  if (format != AdFormat::RewardedInterstitial) Log::Info("Showing {0}.", Names().object);
  heldAd->Show(WhileAlive(std::bind_front(&FullScreenAdController::OnReward, this)));
}

// Returning false has a side effect: every refusal starts a load. Asking twice before the network
// answers therefore starts two.
bool FullScreenAdController::EnsureAd(const char* subject) {
  if (heldAd && heldAd->CanShow()) return true;
  Log::Error("{0} is not ready yet.", subject);
  LoadAd();
  return false;
}

void FullScreenAdController::DestroyAd() {
  if (!heldAd) return;
  Log::Info("Destroying {0}.", Names().object);
  std::exchange(heldAd, nullptr)->Destroy();
}

void FullScreenAdController::OnReward(const AdReward& reward) {
  // A reward of 10 coins reads "granted a reward: 10 coins" for a rewarded ad, and "rewarded : 10"
  // for the other formats.
  if (format == AdFormat::Rewarded) {
    LogEvent(fmt::format("granted a reward: {0} {1}", reward.amount, reward.type));
  } else {
    LogEvent(fmt::format("rewarded : {0}", reward.amount));
  }
  earned.Raise();
}

void FullScreenAdController::AdOpened() { AdManager::Instance->SetIsFullScreenAdActive(true); }

void FullScreenAdController::AdClosed() {
  // The flag falls before the event is raised, so subscribers already see that no full-screen ad
  // is active.
  AdManager::Instance->SetIsFullScreenAdActive(false);
  closed.Raise();
}

}  // namespace mirvo
