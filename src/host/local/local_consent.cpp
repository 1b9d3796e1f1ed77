/*
 * Holds a yes, a no or no answer yet to the consent question, in memory and in the store. Only the
 * form's buttons give an answer, through CloseForm. The status methods derive their results from
 * that answer, isUpdated and the settings. Completions go through Later, so none runs inside the
 * call that caused it. BuildForm must come before the form is shown.
 */
#include "host/local/local_consent.h"

namespace mirvo {
namespace {

constexpr const char* kAnswerKey = "consent";

}  // namespace

void LocalConsent::Created() {
  const auto stored = store.FindInt(kAnswerKey);
  // Other numbers, or none at all, leave the answer empty, so the player counts as not asked.
  if (stored == 0 || stored == 1) answer = stored == 1;
}

View LocalConsent::BuildForm(const Kit& kit) {
  const Views content{
      kit.Heading(Entry("Consent Title")),
      kit.Body(Entry("Consent Text")),
      kit.Body().Tint(theme::kAccent).Into(presentChoice),
      kit.Row({
          kit.TextButton(Entry("Decline"), {"Consent.Decline", [this] { CloseForm(false); }})
              .Grow(),
          kit.TextButton(Entry("Accept"), {"Consent.Accept", [this] { CloseForm(true); }}).Grow(),
      }),
  };
  return kit.ModalDialog(content, [this] { CloseForm(std::nullopt); }).Hidden().Into(form);
}

void LocalConsent::UpdateInformation(const ConsentRequest& /*request*/, Completion done) {
  Later([this, done] {
    if (settings.updateError) return done("The consent information could not be updated.");
    isUpdated = true;
    done(std::nullopt);
  });
}

void LocalConsent::ShowFormIfRequired(Completion done) {
  // Before an update the status is Unknown, so the form is skipped and success reported.
  if (Status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(std::move(done));
  Later([done] { done(std::nullopt); });
}

void LocalConsent::ShowPrivacyOptionsForm(Completion done) {
  Later([this, done] {
    if (settings.formError) return done("The form could not be loaded.");
    // Going on would overwrite the first caller's callback, which would then never be called.
    if (form->IsActive()) return done("The form is already showing.");
    onFormClosed = done;
    presentChoice->Object().SetActive(answer.has_value());
    presentChoice->SetEntry(Entry(answer == true ? "Consent Is Given" : "Consent Is Declined"));
    form->SetActive(true);
  });
}

void LocalConsent::CloseForm(std::optional<bool> choice) {
  if (choice) {
    answer = choice;
    store.SetInt(kAnswerKey, *choice);
  }
  form->SetActive(false);
  // The exchange empties the member, so each callback is used once. Closing without a choice
  // reports success too.
  Later([done = std::exchange(onFormClosed, {})] { done(std::nullopt); });
}

bool LocalConsent::CanRequestAds() const {
  // An answer outweighs the settings: after a no, this is false even where consent is not
  // required.
  return answer.value_or(Status() == ConsentStatus::NotRequired);
}

ConsentStatus LocalConsent::Status() const {
  if (answer) return ConsentStatus::Obtained;
  if (!isUpdated) return ConsentStatus::Unknown;
  return settings.notRequired ? ConsentStatus::NotRequired : ConsentStatus::Required;
}

PrivacyOptionsRequirement LocalConsent::PrivacyOptions() const {
  using enum PrivacyOptionsRequirement;
  // Unlike in Status, a stored answer does not count here: the result stays Unknown until an
  // update succeeds.
  if (!isUpdated) return Unknown;
  return settings.notRequired ? NotRequired : Required;
}

void LocalConsent::Reset() {
  answer.reset();
  isUpdated = false;
  store.DeleteKey(kAnswerKey);
}

}  // namespace mirvo
