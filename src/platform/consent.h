// The service that asks the player for privacy consent and remembers the answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirvo {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  std::optional<std::string> debugGeography;
  std::vector<std::string> testDeviceHashedIds;
};

class Consent {
 public:
  // Called once, on a later frame, with the error's message or none.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;
  virtual void UpdateInformation(const ConsentRequest& request, Completion done) = 0;
  virtual void ShowFormIfRequired(Completion done) = 0;
  virtual void ShowPrivacyOptionsForm(Completion done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
  virtual void Reset() = 0;
};

}  // namespace mirvo
