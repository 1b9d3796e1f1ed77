// An update service that answers from a setting. It downloads nothing and runs nothing.
#pragma once

#include "host/local/local_service.h"
#include "platform/app_update.h"

namespace mirvo {

// The service is its own client: CreateClient hands out this same object, so clients share one
// notice and one set of settings and must not outlive it.
class LocalAppUpdate : public LocalService, public AppUpdate, private AppUpdateClient {
 public:
  struct Settings {
    bool updateAvailable = false;
    int availableVersionCode = 0;
    bool updateError = false;
  };

  explicit LocalAppUpdate(Settings settings) : settings(settings) {}

  View BuildNotice(const Kit& kit);

  AppUpdateClient& CreateClient() override { return *this; }

 private:
  std::shared_ptr<const UpdateOperation> RequestInfo() override;
  std::shared_ptr<const UpdateOperation> StartUpdate(const AppUpdateInfo& info,
                                                     const AppUpdateOptions& options) override;

  const Settings settings;
  // Null until BuildNotice fills it. StartUpdate's answer activates it, so the notice must be
  // built first.
  SceneObject* notice = nullptr;
};

}  // namespace mirvo
