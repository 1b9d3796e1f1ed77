// Asks whether ads may be shown, and remembers the answer.
#pragma once

#include "host/local/local_service.h"
#include "platform/consent.h"
#include "platform/store.h"

namespace mirvo {

class LocalConsent : public LocalService, public Consent {
 public:
  struct Settings {
    bool notRequired = false;
    bool updateError = false;
    bool formError = false;
  };

  LocalConsent(Settings settings, Store& store) : settings(settings), store(store) {}

  View BuildForm(const Kit& kit);

  void UpdateInformation(const ConsentRequest& request, Completion done) override;
  void ShowFormIfRequired(Completion done) override;
  void ShowPrivacyOptionsForm(Completion done) override;
  bool CanRequestAds() const override;
  ConsentStatus Status() const override;
  PrivacyOptionsRequirement PrivacyOptions() const override;
  void Reset() override;

 private:
  void Created() override;
  // Without a choice, the earlier answer stands, or the next launch asks again.
  void CloseForm(std::optional<bool> choice);

  const Settings settings;
  Store& store;
  std::optional<bool> answer;
  bool isUpdated = false;
  Completion onFormClosed;

  SceneObject* form = nullptr;
  Label* presentChoice = nullptr;
};

}  // namespace mirvo
