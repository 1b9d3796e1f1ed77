// A phone, tablet, television or PC, played by the desktop.
#pragma once

#include "host/local/desktop.h"
#include "host/local/local_service.h"
#include "platform/device.h"

namespace mirvo {

// The starting state of a simulated device. LocalDevice takes its own copy, so turning its screen
// leaves the entries in Known as they were.
struct DeviceProfile {
  // "phone", "tablet", "tv" and "pc".
  static const std::map<std::string, DeviceProfile>& Known();

  Screen screen;
  std::string manufacturer;
  std::string model;
  int uiMode = Device::kNormalUiMode;
};

// Settings are fixed for the life of the device, while the profile can change. The Desktop is held
// by reference and must outlive this object.
class LocalDevice : public LocalService, public Device {
 public:
  struct Settings {
    PlatformKind platformKind = PlatformKind::Desktop;
  };

  LocalDevice(Settings settings, DeviceProfile profile, std::filesystem::path dataDirectory,
              Desktop& desktop)
      : settings(settings),
        profile(std::move(profile)),
        dataDirectory(std::move(dataDirectory)),
        desktop(desktop) {}

  View BuildShareChooser(const Kit& kit);
  // Quit only sets this flag and returns, so whoever runs the game has to read it here to learn of
  // the request.
  bool HasQuit() const { return hasQuit; }

  PlatformKind Platform() const override { return settings.platformKind; }
  std::string Manufacturer() const override { return profile.manufacturer; }
  std::string Model() const override { return profile.model; }
  int UiMode() const override { return profile.uiMode; }
  Screen GetScreen() const override { return profile.screen; }
  SystemLanguage Language() const override;
  std::string AppVersion() const override;
  std::filesystem::path DataDirectory() const override { return dataDirectory; }
  // Only puts the path together; the folder is not created here.
  std::filesystem::path CameraPicturesDirectory() const override { return dataDirectory / "DCIM"; }

  void FixOrientation(Orientation orientation) override;
  // Web addresses only.
  void OpenUrl(const std::string& url) override;
  void Share(const ShareRequest& request) override;
  void Quit() override { hasQuit = true; }

  void Vibrate(std::int64_t milliseconds) override;
  void VibrateDefault() override;
  void VibratePattern(std::span<const std::int64_t> pattern, int repeat) override;
  // Going through Vibrate matters: it stops a running pattern before sending the zero length, so
  // the pattern cannot start the rumble again.
  void CancelVibration() override { Vibrate(0); }

 private:
  Routine PlayPatternCo(std::vector<std::int64_t> pattern, int repeat);

  const Settings settings;
  // Not const, because FixOrientation swaps the screen's sides in it, and GetScreen reports the
  // result.
  DeviceProfile profile;
  std::filesystem::path dataDirectory;
  Desktop& desktop;
  bool hasQuit = false;

  // This and the three labels are null until BuildShareChooser fills them. Share writes to all
  // four, so the chooser must be built before it.
  SceneObject* chooser = nullptr;
  Label* chooserTitle = nullptr;
  Label* sharedSubject = nullptr;
  Label* sharedText = nullptr;
};

}  // namespace mirvo
