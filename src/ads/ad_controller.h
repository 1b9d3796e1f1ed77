// What the controllers of all four ad formats share: the unit id, and the logging of an ad's life.
#pragma once

#include "platform/ad_network.h"
#include "platform/scene/component.h"

namespace mirvo {

// How a format is named in the log. The spellings differ, and whoever filters the log knows them.
struct AdTexts {
  const char* subject;       // "<subject> was clicked."
  const char* object;        // "Loading <object>."
  const char* loadEvent;     // "Unexpected error: <loadEvent> load event..."
  const char* otherSubject;  // for "closed", and for "not ready" when asked
};

class AdController : public Component {
 public:
  struct Settings {
    std::string _adUnitId;
    std::string _adUnitIdIOS;
  };

  AdController(AdFormat format, Settings settings, AdNetwork& network)
      : format(format), network(network), settings(std::move(settings)) {}

 protected:
  const AdTexts& Names() const;
  // The network's test unit in test mode, else ours.
  void ChooseUnitId();
  // Logs each event of the ad, and then passes these three on.
  void Watch(Ad& ad);
  virtual void AdClicked() {}
  virtual void AdOpened() {}
  virtual void AdClosed() {}

  // Logs an event of the format, such as "was clicked.".
  void LogEvent(std::string_view what) const;
  void LogLoadFailure(const std::string& error) const;
  static void LogResponseOf(const Ad* ad);
  static std::string ResponseText(const Ad& ad);

  const AdFormat format;
  AdNetwork& network;
  std::string adUnitId;

 private:
  static void HandleAdPaidEvent(const Ad& ad, const AdValue& value);
  static std::string GetExtraValue(const std::optional<ResponseInfo::Extras>& extras,
                                   const std::string& key);

  const Settings settings;
};

// There are no ads at app opening.
class AppOpenAdController : public Component {};

}  // namespace mirvo
