// Decides once what kind of device this is, and fixes the orientation and the score group to suit.
#pragma once

#include "platform/device.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

class OrientationManager : public Component {
 public:
  enum class DeviceType { AndroidTV, AmazonFireTV, AndroidBox, Mobile, Unknown };

  struct Settings {
    float scoreGroupPortraitPhoneWidth = 1000;
    float scoreGroupPortraitTabletWidth = 1500;
    float scoreGroupLandscapeWidth = 2500;
  };

  OrientationManager(Settings settings, Device& device) : settings(settings), device(device) {}

  DeviceType currentDeviceType = DeviceType::AndroidTV;

  // Set by the scene.
  SceneObject* scoreGroup = nullptr;

 private:
  void Created() override;
  void DetectDeviceType();
  void SetOrientation();
  bool IsGooglePlayGamesOnPC() const;
  bool IsTablet() const;
  void RefreshTopPanelScoreGroup(float width);

  const Settings settings;
  Device& device;
};

}  // namespace mirvo
