// Asks the store for a newer version once a run, if the saved switch allows, and offers it.
#pragma once

#include "platform/app_update.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class Store;
class Toggle;

class InAppUpdates : public Component {
 public:
  InAppUpdates(AppUpdate& service, Store& store) : service(service), store(store) {}

  void UpdateButton();
  void CloseButton() { InAppUpdatesPanel->SetActive(false); }
  // Takes effect at the next launch.
  void CheckUpdateToggle();

  // Set by the scene.
  SceneObject* InAppUpdatesPanel = nullptr;
  Toggle* checkUpdateToggle = nullptr;

 private:
  void Created() override;
  void FirstFrame() override;
  Routine CheckForUpdate();
  void ShowInAppUpdatesPanel();
  Routine StartUpdateCo(AppUpdateInfo appUpdateInfo, AppUpdateOptions appUpdateOptions);
  void LogSwitch() const;

  AppUpdate& service;
  Store& store;
  bool checkUpdateIsOn = true;
  std::optional<AppUpdateInfo> appUpdateInfoResult;
  AppUpdateClient* appUpdateManager = nullptr;
};

}  // namespace mirvo
