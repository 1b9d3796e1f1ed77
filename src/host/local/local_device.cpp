/*
 * Plays a device on the desktop: the profile supplies the screen and the model, while language,
 * links, clipboard and rumble go through the Desktop object. Share copies its text and then fills
 * and shows the chooser. Vibrations replace one another, and a pattern is a routine that rumbles
 * and waits in turn.
 */
#include "host/local/local_device.h"

#include "platform/log.h"

namespace mirvo {
namespace {

constexpr int kDefaultVibrationMilliseconds = 400;

constexpr std::pair<std::string_view, SystemLanguage> kLanguages[]{{"en", SystemLanguage::English},
                                                                   {"de", SystemLanguage::German},
                                                                   {"fr", SystemLanguage::French},
                                                                   {"tr", SystemLanguage::Turkish}};

}  // namespace

const std::map<std::string, DeviceProfile>& DeviceProfile::Known() {
  // Built on first use and kept until the program ends, so the returned reference stays valid.
  static const std::map<std::string, DeviceProfile> kProfiles{
      {"phone", {{540, 960, 200}, "Mirvo", "Phone"}},
      {"tablet", {{768, 1024, 132}, "Mirvo", "Tablet"}},
      {"tv", {{1920, 1080, 44}, "Mirvo", "Television", Device::kTelevisionUiMode}},
      {"pc", {{1280, 720, 96}, "Mirvo", "PlayGames PC"}},
  };
  return kProfiles;
}

View LocalDevice::BuildShareChooser(const Kit& kit) {
  const auto close = [this] { chooser->SetActive(false); };
  const View message = kit.Column({
      kit.Text().Bold().Lines(2).Aligned(TextAlign::Left).Into(sharedSubject),
      kit.Body().FontSize(38).Aligned(TextAlign::Left).Into(sharedText),
  });
  const Views content{
      kit.Heading().Into(chooserTitle),
      message.Gap(12).Padding(40, 36).Fill(theme::kWell, theme::kButtonRadius),
      kit.Body(Entry("Share Copied")).Tint(theme::kAccent),
      kit.MainButton(Entry("Done"), {"Share.Close", close}),
  };
  return kit.ModalDialog(content, close).Hidden().Into(chooser);
}

SystemLanguage LocalDevice::Language() const {
  const std::string code = desktop.LanguageCode();
  // The whole code must match: "de" gives German, while "de-AT" would give Other.
  for (const auto& [knownCode, language] : kLanguages) {
    if (code == knownCode) return language;
  }
  return SystemLanguage::Other;
}

std::string LocalDevice::AppVersion() const { return MIRVO_VERSION; }

void LocalDevice::FixOrientation(Orientation orientation) {
  Screen& screen = profile.screen;
  // The sides are swapped only if they disagree with the request. A 540 by 960 screen asked for
  // Landscape becomes 960 by 540, and asking again changes nothing.
  if ((screen.width > screen.height) != (orientation == Orientation::Landscape)) {
    std::swap(screen.width, screen.height);
  }
}

void LocalDevice::OpenUrl(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return desktop.OpenInBrowser(url);
  Log::Error("Not opening '{0}': it is not an http or https address.", url);
}

void LocalDevice::Share(const ShareRequest& request) {
  desktop.CopyToClipboard(request.subject + "\n" + request.text);
  chooserTitle->SetText(request.chooserTitle);
  sharedSubject->SetText(request.subject);
  sharedText->SetText(request.text);
  chooser->SetActive(true);
}

void LocalDevice::Vibrate(std::int64_t milliseconds) {
  // A pattern still playing would otherwise rumble again after this vibration.
  StopRoutines();
  desktop.Rumble(static_cast<int>(milliseconds));
}

void LocalDevice::VibrateDefault() { Vibrate(kDefaultVibrationMilliseconds); }

void LocalDevice::VibratePattern(std::span<const std::int64_t> pattern, int repeat) {
  CancelVibration();
  // The routine outlives this call, so it gets its own copy of the values instead of the caller's
  // span.
  StartEndlessRoutine(PlayPatternCo({pattern.begin(), pattern.end()}, repeat));
}

Routine LocalDevice::PlayPatternCo(std::vector<std::int64_t> pattern, int repeat) {
  const int count = static_cast<int>(pattern.size());
  // Entries at even places are pauses and those at odd places rumbles, in milliseconds. After the
  // last entry the index jumps to repeat: four entries with repeat 2 play 0, 1, 2, 3, 2, 3 and so
  // on until stopped. A repeat of -1, or one past the end, finishes after a single pass, and an
  // empty pattern plays nothing.
  for (int i = 0; i >= 0 && i < count; i = i + 1 < count ? i + 1 : repeat) {
    if (i % 2 == 1) desktop.Rumble(static_cast<int>(pattern[i]));
    co_await RealSeconds{pattern[i] / 1000.f};
  }
}

}  // namespace mirvo
