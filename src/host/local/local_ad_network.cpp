/*
 * Stands in for an ad network with placeholders drawn on the game's own screen. Load results and
 * ad events are handed to Later instead of being delivered inside the call that causes them.
 * LoadError decides whether a load succeeds, which needs a finished Initialize and the player's
 * consent. Update shows or hides the banner strip according to the latest banner view, while Open
 * and Close run the single full-screen ad and its reward countdown.
 */
#include "host/local/local_ad_network.h"

namespace mirvo {
namespace {

constexpr Color kPaper = Rgb(0xE9ECF5);
constexpr Color kPaperInk = Rgb(0x39425F);

ResponseInfo ResponseFor(const std::string& unitId) {
  return {"local placeholder for unit '" + unitId + "'",
          ResponseInfo::Extras{{"mediation_group_name", "local"}}};
}

View AdMark(const Kit& kit, const LocalizedString& text) {
  return kit.Stack({kit.Caption(text).Bold().Tint(theme::kInk)})
      .Padding(20, 6)
      .Fill(theme::kGold, 14)
      .At(Align::Center, Align::Center);
}

}  // namespace

// A loaded full-screen ad, good for one showing. It must be owned by a shared_ptr, because Show
// passes shared_from_this to the network, which keeps the card while it is on screen. The handle
// is tested before use, as the network may be gone by then.
class LocalAdNetwork::Card : public FullScreenAd, public std::enable_shared_from_this<Card> {
 public:
  Card(LocalAdNetwork& network, AdFormat format, std::string unitId)
      : format(format), network(&network), unitId(std::move(unitId)) {}

  std::optional<ResponseInfo> GetResponseInfo() const override { return ResponseFor(unitId); }
  void Destroy() override { isSpent = true; }
  bool CanShow() const override { return !isSpent && network && network->consent.CanRequestAds(); }
  void Show(RewardCallback onReward) override {
    if (network) network->Open(shared_from_this(), std::move(onReward));
    // Set after Open, which asks CanShow and would refuse a spent card. A showing that fails uses
    // up the card as well.
    isSpent = true;
  }

  const AdFormat format;

 private:
  Handle<LocalAdNetwork> network;
  std::string unitId;
  bool isSpent = false;
};

// Keeps three separate flags, so a Hide before loading has finished still holds afterwards, and a
// Show cannot bring back a destroyed view.
class LocalAdNetwork::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(LocalAdNetwork& network, std::string unitId)
      : network(&network), unitId(std::move(unitId)) {}

  bool IsVisible() const { return isLoaded && !isHidden && !isDestroyed; }

  std::optional<ResponseInfo> GetResponseInfo() const override {
    return isLoaded ? std::optional(ResponseFor(unitId)) : std::nullopt;
  }
  void Destroy() override { isDestroyed = true; }
  void Show() override { isHidden = false; }
  void Hide() override { isHidden = true; }
  void Load(const AdRequest& /*request*/) override {
    // The callback owns a reference, so the view outlives the wait even if its owner lets go of
    // it. FinishLoading then checks whether it was destroyed meanwhile.
    if (network) network->Later([self = shared_from_this()] { self->FinishLoading(); });
  }

  bool wasSeen = false;

 private:
  void FinishLoading() {
    if (isDestroyed) return;
    const auto error = network->LoadError();
    // Set before the handlers run, so that they already find the response info. A reload that
    // fails also takes down a banner that was showing.
    isLoaded = !error;
    if (error && onLoadFailed) onLoadFailed(*error);
    if (!error && onLoaded) onLoaded();
  }

  Handle<LocalAdNetwork> network;
  std::string unitId;
  bool isLoaded = false;
  bool isHidden = false;
  bool isDestroyed = false;
};

View LocalAdNetwork::BuildBanner(const Kit& kit) {
  const auto click = [this] {
    // The network does not own the view, so a click may find it gone and then raises nothing.
    if (const auto view = banner.lock()) Raise(view, &Ad::onClicked);
  };
  const Views content{AdMark(kit, Entry("Ad")),
                      kit.Text(Entry("Ad Placeholder")).FontSize(38).Bold().Tint(kPaperInk)};
  return kit.Button({"Ad.Banner", click}, content)
      .Tint(kPaper)
      .Height(theme::kBannerHeight)
      .AlignY(Align::End)
      .Set(&Control::radius, 0.f)
      .Set(&Control::isNavigable, false)
      .Hidden()
      .Into(bannerStrip);
}

// Built once, hidden, and used for each card in turn: Open and Close just switch it on and off.
View LocalAdNetwork::BuildFullScreen(const Kit& kit) {
  const auto close = [this] { Close(); };
  const View poster =
      kit.Button({"Ad.Click", [this] { Raise(showing, &Ad::onClicked); }},
                 {kit.Column({
                                 AdMark(kit, Entry("Ad")),
                                 kit.Icon("video", 200).Tint(kPaperInk),
                                 kit.Heading(Entry("Ad Placeholder")).Tint(kPaperInk),
                                 kit.Body(Entry("Ad Text")).Tint(kPaperInk),
                             })
                      .Grow()});
  const Views content{
      poster.Tint(kPaper).Height(720).Padding(56, 0).Set(&Control::isNavigable, false),
      kit.Text().FontSize(52).Bold().Tint(theme::kGold).Into(rewardStatus),
      kit.TextButton(Entry("Close"), {"Ad.Close", close}, "close"),
  };
  return kit.ModalDialog(content, close).Fill(Rgb(0x070A16)).Hidden().Into(fullScreen);
}

void LocalAdNetwork::Initialize(InitializeCallback done) {
  Later([this, done] {
    // On failure isInitialized stays false, so later loads report an error too.
    if (settings.failInitialization) return done(std::nullopt);
    isInitialized = true;
    done(InitializationStatus{{{"Local", AdapterState::Ready}}});
  });
}

std::string LocalAdNetwork::TestUnitId(AdFormat format) const {
  // Indexed by the value of the format, so the order here has to follow AdFormat.
  constexpr const char* kUnits[]{"test/banner", "test/interstitial", "test/rewarded",
                                 "test/rewarded-interstitial"};
  return kUnits[static_cast<int>(format)];
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest& /*request*/,
                          LoadCallback done) {
  Later([this, format, unitId, done] {
    // Asked when the callback runs, not when the load is requested, so an initialisation that
    // finishes in between still counts. The caller receives either a card or an error.
    const auto error = LoadError();
    done(error ? nullptr : std::make_shared<Card>(*this, format, unitId), error);
  });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string& unitId) {
  const auto view = std::make_shared<Banner>(*this, unitId);
  // The newest view takes over the strip; an earlier one is no longer looked at, even if its owner
  // still holds it.
  banner = view;
  return view;
}

void LocalAdNetwork::Update() {
  const auto view = banner.lock();
  // Worked out afresh on each update, so hiding, destroying or releasing the view, or withdrawing
  // consent, takes the strip down without a call from there.
  const bool isVisible = view && view->IsVisible() && consent.CanRequestAds();
  bannerStrip->SetActive(isVisible);
  // The exchange is reached only while the banner is visible, so an impression counts once per
  // view, at its first appearance, and not again after a Hide and Show.
  if (isVisible && !std::exchange(view->wasSeen, true)) CountImpression(view);
}

// The first reason that applies is reported, so the noFill setting shows only after initialisation
// and consent. An empty result means that the load succeeds.
std::optional<std::string> LocalAdNetwork::LoadError() const {
  if (!isInitialized) return "The ad network is not initialised.";
  if (!consent.CanRequestAds()) return "The player has not consented to ads.";
  if (settings.noFill) return "No fill.";
  return std::nullopt;
}

// The handler is looked up on delivery, so one assigned after this call but before then is still
// used, and an empty one is skipped. The captured pointer keeps the ad alive until then; it must
// not be null.
void LocalAdNetwork::Raise(const std::shared_ptr<Ad>& ad, std::function<void()> Ad::*event) {
  Later([ad, event] {
    if (const auto& handler = *ad.*event) handler();
  });
}

void LocalAdNetwork::CountImpression(const std::shared_ptr<Ad>& ad) {
  Raise(ad, &Ad::onImpression);
  Later([ad] {
    if (ad->onPaid) ad->onPaid({0, "USD"});
  });
}

void LocalAdNetwork::Open(const std::shared_ptr<Card>& card,
                          FullScreenAd::RewardCallback onReward) {
  // One full-screen ad at a time: a second card is turned away while another is showing. A refusal
  // leaves the screen as it is, drops the reward callback and reports through onFailedToOpen.
  if (settings.failOpen || showing || !card->CanShow()) {
    return Later([card] {
      if (card->onFailedToOpen) card->onFailedToOpen("The ad could not be shown.");
    });
  }
  showing = card;
  fullScreen->SetActive(true);
  Raise(card, &Ad::onOpened);
  CountImpression(card);

  // Everything but a plain interstitial counts as rewarded; for that one the status line is hidden
  // and onReward is ignored.
  const bool isRewarded = card->format != AdFormat::Interstitial;
  rewardStatus->Object().SetActive(isRewarded);
  if (isRewarded) StartRoutine(CountDownCo(std::move(onReward)));
}

Routine LocalAdNetwork::CountDownCo(FullScreenAd::RewardCallback onReward) {
  for (int left = settings.rewardSeconds; left > 0; --left) {
    rewardStatus->SetEntry(Entry("Reward In"), {std::to_string(left)});
    // Real seconds, because game time stands still in states such as WATCHAD. With rewardSeconds
    // at 3 the line shows 3, 2, 1 and then the earned text; at 0 the reward is due at once.
    co_await RealSeconds{1};
  }
  rewardStatus->SetEntry(Entry("Reward Earned"));
  Later([onReward] { onReward({1, "reward"}); });
}

void LocalAdNetwork::Close() {
  StopRoutines();  // a countdown that is cut short pays nothing
  fullScreen->SetActive(false);
  // The exchange empties showing before onClosed is delivered, so a handler can open the next ad
  // without being refused.
  Raise(std::exchange(showing, nullptr), &Ad::onClosed);
}

}  // namespace mirvo
