// Holds the one banner of a run: made and loaded at the first request, then shown and hidden.
#pragma once

#include "ads/ad_controller.h"
#include "platform/scene/single.h"

namespace mirvo {

class BannerViewController : public Single<BannerViewController, AdController> {
 public:
  BannerViewController(Settings settings, AdNetwork& network)
      : Single(AdFormat::Banner, std::move(settings), network) {}

  void CreateBannerView();
  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  void LogResponseInfo() const { LogResponseOf(_bannerView.get()); }

  Event<> OnBannerAdLoadedEvent;
  Event<> OnBannerAdClickedEvent;

 private:
  void ListenToAdEvents();
  void AdClicked() override { OnBannerAdClickedEvent.Raise(); }

  std::shared_ptr<BannerView> _bannerView;
};

}  // namespace mirvo
