// The store's service for updating the app from inside it.
#pragma once

#include <memory>
#include <optional>

namespace mirvo {

enum class UpdateAvailability {
  Unknown,
  UpdateNotAvailable,
  UpdateAvailable,
  DeveloperTriggeredUpdateInProgress,
};

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  int availableVersionCode = 0;
};

// The options of an immediate update, the only kind we start.
struct AppUpdateOptions {
  bool allowAssetPackDeletion = false;
};

// Work under way, which a routine can wait for.
struct UpdateOperation {
  bool isDone = false;
  std::optional<AppUpdateInfo> info;  // the answer of a request that succeeded
};

class AppUpdateClient {
 public:
  virtual ~AppUpdateClient() = default;
  virtual std::shared_ptr<const UpdateOperation> RequestInfo() = 0;
  virtual std::shared_ptr<const UpdateOperation> StartUpdate(const AppUpdateInfo& info,
                                                             const AppUpdateOptions& options) = 0;
};

class AppUpdate {
 public:
  virtual ~AppUpdate() = default;
  // The client lives as long as the service.
  virtual AppUpdateClient& CreateClient() = 0;
};

}  // namespace mirvo
