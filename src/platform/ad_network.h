// An ad network. Every answer and event arrives on a later frame, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mirvo {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

struct AdRequest {
  std::set<std::string> keywords;
};

struct AdValue {
  std::int64_t value = 0;
  std::string currencyCode;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

struct ResponseInfo {
  using Extras = std::map<std::string, std::string>;
  std::string text;
  std::optional<Extras> extras;
};

class Ad {
 public:
  virtual ~Ad() = default;
  virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
  virtual void Destroy() = 0;

  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
};

// The network keeps an ad that is on screen alive, destroyed or not, until it has closed.
class FullScreenAd : public Ad {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;

  virtual bool CanShow() const = 0;
  virtual void Show(RewardCallback onReward) = 0;

  std::function<void(const std::string& error)> onFailedToOpen;
};

// Shows itself once loaded, unless it was hidden.
class BannerView : public Ad {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onLoadFailed;
};

struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
  std::string maxAdContentRating;
  std::vector<std::string> testDeviceIds;
};

enum class AdapterState { NotReady, Ready };

struct InitializationStatus {
  std::map<std::string, AdapterState> adapters;
};

class AdNetwork {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<std::string>& error)>;
  using InitializeCallback = std::function<void(const std::optional<InitializationStatus>&)>;

  static constexpr const char* kSimulatorDeviceId = "SIMULATOR";

  virtual ~AdNetwork() = default;
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;
  virtual void RaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(InitializeCallback done) = 0;
  virtual std::string TestUnitId(AdFormat format) const = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    LoadCallback done) = 0;
  // A banner as wide as the screen, anchored at its bottom.
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId) = 0;
};

}  // namespace mirvo
