/*
 * Decides when an ad may appear and pays out what it earned. A request for a full-screen ad must
 * pass the mode and timer checks; then the banner is hidden and the format's controller takes
 * over. The outcome comes back through events subscribed on the first frame, whose handlers grant
 * rewards, restart the wait or ask for the banner again. The controllers' instances must exist by
 * that frame.
 */
#include "ads/ad_manager.h"

#include "ads/banner_view_controller.h"
#include "ads/full_screen_ad_controller.h"
#include "ads/google_mobile_ads_consent_controller.h"
#include "board/bomb_manager.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace mirvo {

void AdManager::FirstFrame() {
  // Comes first so that `bombManager` is set before a reward handler can use it.
  RefreshTheManagers();

  const auto connect = [this](Event<>& event, void (AdManager::*handler)()) {
    Subscribe(event, std::bind_front(handler, this));
  };
  connect(BannerViewController::Instance->OnBannerAdLoadedEvent, &AdManager::BannerAdLoaded);
  connect(BannerViewController::Instance->OnBannerAdClickedEvent, &AdManager::BannerAdClicked);
  connect(InterstitialAdController::Instance->UserClosedInterstitialAdEvent,
          &AdManager::InterstitialAdClosed);
  connect(RewardedAdController::Instance->UserEarnedRewardAdEvent, &AdManager::UserEarnReward);
  connect(RewardedAdController::Instance->UserClosedRewardAdEvent, &AdManager::RewardedAdClosed);
  connect(RewardedInterstitialAdController::Instance->UserEarnedRewardInterstitialAdEvent,
          &AdManager::UserEarnRewardInterstitial);
  connect(RewardedInterstitialAdController::Instance->UserClosedRewardInterstitialAdEvent,
          &AdManager::RewardedInterstitialAdClosed);
}

// The pointer does not own its target, so this must run again whenever the scene's bomb manager is
// replaced.
void AdManager::RefreshTheManagers() { bombManager = GetScene().Find<BombManager>(); }

double AdManager::ElapsedAdTime() const { return Time().Now() - adTimer; }

bool AdManager::IsAdDue() const {
  // With a wait of 60, an ad is due from exactly 60 seconds on. `adTimer` begins at 0, so the
  // first wait counts from the start of game time.
  return CurrentMode() != GameMode::TUTORIAL && ElapsedAdTime() >= settings.waitingTimeforAd;
}

bool AdManager::InterstitialAdIsReady() {
  // The order matters: `IsAdReady` starts a load when it has no ad, so the timer is asked first to
  // avoid loading early.
  return IsAdDue() && InterstitialAdController::Instance->IsAdReady();
}

bool AdManager::RewardedAdIsReady() {
  // After one reward this stays false until `Configure`, and the flag comes first so that no
  // further ad is loaded in vain.
  return !isRewardedAdWatched && IsAdDue() && RewardedAdController::Instance->IsAdReady();
}

bool AdManager::RewardedInterstitialAdIsReady() {
  return IsAdDue() && RewardedInterstitialAdController::Instance->IsAdReady();
}

void AdManager::IsAdsReady() {
  Log::Info("IsAdsReady() çalıştı");
  if (!IsAdDue()) return;
  if (!isBannerAdLoaded) BannerAdShow();
  // The answers are dropped on purpose; the calls are made because a format without an ad begins
  // to load.
  InterstitialAdController::Instance->IsAdReady();
  RewardedAdController::Instance->IsAdReady();
  RewardedInterstitialAdController::Instance->IsAdReady();
}

void AdManager::InterstitialAdShow() {
  if (!InterstitialAdIsReady()) return;
  BannerAdHide();
  InterstitialAdController::Instance->ShowAd();
}

void AdManager::RewardedAdShow(bool IsRewardedAdCalledFromGameOver) {
  if (!RewardedAdIsReady()) return;
  // The reward arrives later in an event without arguments, so the origin is remembered here. It
  // is set after the check, so a refused request leaves the earlier value alone.
  isRewardedAdCalledFromGameOver = IsRewardedAdCalledFromGameOver;
  BannerAdHide();
  RewardedAdController::Instance->ShowAd();
}

void AdManager::RewardedInterstitialAdShow(int reward) {
  if (!RewardedInterstitialAdIsReady()) return;
  // Kept for the same reason, as the earned event carries no amount.
  interstitialReward = reward;
  BannerAdHide();
  RewardedInterstitialAdController::Instance->ShowAd();
}

void AdManager::BannerAdShow() {
  // After a click the banner stays away until `Configure` clears the flag. The comparison is
  // strict, so a wait of 60 must be exceeded.
  if (ElapsedAdTime() > settings.waitingTimeforAd && !isBannerAdClicked) {
    BannerViewController::Instance->ShowAd();
  }
}

void AdManager::BannerAdHide() { BannerViewController::Instance->HideAd(); }

void AdManager::Configure() { isBannerAdClicked = isBannerAdLoaded = isRewardedAdWatched = false; }

void AdManager::ResetTimer() { adTimer = Time().Now(); }

void AdManager::GDPRContiuneButton() {
  GoogleMobileAdsConsentController::Instance->ShowPrivacyOptionsForm(LogPrivacyFormResult);
}

void AdManager::BannerAdClicked() {
  Log::Info("Banner Reklam Tıklandı.");
  isBannerAdClicked = true;
  BannerAdHide();
}

void AdManager::InterstitialAdClosed() {
  Log::Info("Geçiş Reklam Kapatıldı.");
  // The banner comes before the reset: with the timer at zero, its own check on the elapsed time
  // would refuse it.
  BannerAdShow();
  ResetTimer();
}

void AdManager::UserEarnReward() {
  Log::Info("Ödüllü Reklam izlendi... Oyun devam ediyor.");
  // An ad asked for at game over raises the event for its listeners; one asked for elsewhere pays
  // in bomb coins.
  if (isRewardedAdCalledFromGameOver) {
    RewardForGameOver.Raise();
  } else {
    bombManager->EarnedBombCoinByRewarededAd();
  }
  isRewardedAdWatched = true;
  ResetTimer();
}

void AdManager::RewardedAdClosed() {
  Log::Info("Ödüllü Reklam Kapatıldı.");
  BannerAdShow();
}

void AdManager::UserEarnRewardInterstitial() {
  Log::Info("Ödüllü Geçiş Reklam izlendi... Ödül Kazanıldı.{0}", interstitialReward);
  bombManager->EarnedBombCoinByRewarededInterstitialAd(interstitialReward);
  ResetTimer();
}

void AdManager::RewardedInterstitialAdClosed() {
  Log::Info("Ödüllü Geçiş Reklam Kapatıldı.");
  BannerAdShow();
}

}  // namespace mirvo
