/*
 * Reads the saved switch when the component is created and, if it is on, asks the store for update
 * information from the first frame. The request is polled once a frame, so the game keeps running
 * meanwhile. A positive answer opens the panel, whose button then starts the update with the
 * stored answer and the same client.
 */
#include "services/in_app_updates.h"

#include "_Qz_/Extensions/playe_prefs_extensions.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/ui/controls.h"

namespace mirvo {
namespace {

constexpr const char* kSwitchKey = "CheckUpdateToggle";

}  // namespace

// A missing key reads as 1, so the check is on until the player turns it off.
void InAppUpdates::Created() {
  checkUpdateIsOn = PlayePrefsExtensions::Int2Bool(store.GetInt(kSwitchKey, 1));
  LogSwitch();
  if (!checkUpdateIsOn) InAppUpdatesPanel->SetActive(false);
}

void InAppUpdates::FirstFrame() {
  if (checkUpdateIsOn) StartRoutine(CheckForUpdate());
}

Routine InAppUpdates::CheckForUpdate() {
  appUpdateManager = &service.CreateClient();
  const auto request = appUpdateManager->RequestInfo();
  while (!request->isDone) co_await NextFrame{};
  // A finished request without info means failure. The stored result then stays empty and the
  // panel is not opened.
  if (!request->info) co_return Log::Info("Update Error...");

  appUpdateInfoResult = request->info;
  const int version = appUpdateInfoResult->availableVersionCode;
  if (appUpdateInfoResult->availability == UpdateAvailability::UpdateAvailable) {
    Log::Info("Update Availabile (v{0})", version);
    ShowInAppUpdatesPanel();
  } else {
    Log::Info("No Update Availabile (v{0})", version);
  }
}

void InAppUpdates::ShowInAppUpdatesPanel() {
  InAppUpdatesPanel->SetActive(true);
  checkUpdateToggle->isOn = checkUpdateIsOn;
}

void InAppUpdates::UpdateButton() {
  // value() throws on an empty result, so this may run only after CheckForUpdate has stored an
  // answer.
  StartRoutine(StartUpdateCo(appUpdateInfoResult.value(), {.allowAssetPackDeletion = false}));
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Routine InAppUpdates::StartUpdateCo(AppUpdateInfo appUpdateInfo,
                                    AppUpdateOptions appUpdateOptions) {
  Log::Info("Update is starting...");
  const auto update = appUpdateManager->StartUpdate(appUpdateInfo, appUpdateOptions);
  while (!update->isDone) co_await NextFrame{};
}

void InAppUpdates::CheckUpdateToggle() {
  checkUpdateIsOn = checkUpdateToggle->isOn;
  store.SetInt(kSwitchKey, PlayePrefsExtensions::Bool2Int(checkUpdateIsOn));
  LogSwitch();
}

void InAppUpdates::LogSwitch() const {
  Log::Info("Check Update is {0}", checkUpdateIsOn ? "On" : "Off");
}

}  // namespace mirvo
