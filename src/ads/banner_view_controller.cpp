/*
 * Keeps a single banner view and reuses it for every show and hide. The first request creates and
 * loads it, and the result arrives later through callbacks, which log it and raise events for
 * subscribers.
 */
#include "ads/banner_view_controller.h"

#include "platform/log.h"

namespace mirvo {

void BannerViewController::CreateBannerView() {
  Log::Info("Creating banner view.");
  ChooseUnitId();
  // The old view is destroyed before its pointer is overwritten, or it would be dropped without
  // `Destroy`.
  DestroyAd();
  _bannerView = network.CreateBannerView(adUnitId);
  ListenToAdEvents();
  Log::Info("Banner view created.");
}

void BannerViewController::LoadAd() {
  // Creating the view also attaches the callbacks, so they are in place before the load starts.
  if (!_bannerView) CreateBannerView();
  Log::Info("Loading {0}.", Names().object);
  _bannerView->Load({});
}

void BannerViewController::ShowAd() {
  if (!_bannerView) {
    Log::Info("BannerAd Bulunamadı Tekrar yükleniyor..");
    // This first request only loads; `Show` is called by later requests, once a view exists.
    return LoadAd();
  }
  HideAd();
  Log::Info("Showing banner view.");
  _bannerView->Show();
}

void BannerViewController::HideAd() {
  if (!_bannerView) return;
  Log::Info("Hiding banner view.");
  _bannerView->Hide();
}

void BannerViewController::DestroyAd() {
  if (!_bannerView) return;
  Log::Info("Destroying banner view.");
  // The field is emptied before `Destroy` runs, so code called from there finds no banner.
  std::exchange(_bannerView, nullptr)->Destroy();
}

void BannerViewController::ListenToAdEvents() {
  BannerView& view = *_bannerView;
  view.onLoaded = WhileAlive([this, &view] {
    LogEvent("loaded an ad with response : " + ResponseText(view));
    OnBannerAdLoadedEvent.Raise();
  });
  view.onLoadFailed = WhileAlive([this](const std::string& error) { LogLoadFailure(error); });
  Watch(view);
}

}  // namespace mirvo
