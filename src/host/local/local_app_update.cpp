/*
 * Answers update requests from the settings and shows a notice where a download would otherwise
 * run. Each request returns an operation that is not done yet and finishes it through Later, so
 * the caller has to watch isDone after the call. The shared pointer keeps the operation alive
 * until then.
 */
#include "host/local/local_app_update.h"

namespace mirvo {

View LocalAppUpdate::BuildNotice(const Kit& kit) {
  const auto close = [this] { notice->SetActive(false); };
  const Views content{
      kit.Icon("download", 150).Tint(theme::kSoftText),
      kit.Heading(Entry("Update Notice Title")),
      kit.Body(Entry("Update Notice Text")),
      kit.MainButton(Entry("Done"), {"Update.Close", close}),
  };
  return kit.ModalDialog(content, close).Hidden().Into(notice);
}

std::shared_ptr<const UpdateOperation> LocalAppUpdate::RequestInfo() {
  const auto request = std::make_shared<UpdateOperation>();
  Later([this, request] {
    using enum UpdateAvailability;
    // A failure is done as well, but leaves info as it was constructed.
    request->isDone = true;
    if (settings.updateError) return;
    request->info = {settings.updateAvailable ? UpdateAvailable : UpdateNotAvailable,
                     settings.availableVersionCode};
  });
  return request;
}

std::shared_ptr<const UpdateOperation> LocalAppUpdate::StartUpdate(
    const AppUpdateInfo& /*info*/, const AppUpdateOptions& /*options*/) {
  const auto update = std::make_shared<UpdateOperation>();
  Later([this, update] {
    notice->SetActive(true);
    update->isDone = true;
  });
  return update;
}

}  // namespace mirvo
