/*
 * Sorts the device into PC, television, tablet or phone, then fixes the screen orientation and the
 * width of the score group to match. Created runs the two steps in order: DetectDeviceType stores
 * the type, and SetOrientation reads it. The type alone does not settle the matter, because a PC
 * and a tablet are told apart from a phone by model name and screen size.
 */
#include "screens/orientation_manager.h"

#include <cmath>

#include "_Qz_/Extensions/enum_helper.h"
#include "platform/log.h"
#include "platform/ui/layout_element.h"

namespace mirvo {

// The names stand in the order of the enumerators of DeviceType; a new enumerator needs its name
// at the same position.
template <>
constexpr std::array kEnumNames<OrientationManager::DeviceType>{"AndroidTV", "AmazonFireTV",
                                                                "AndroidBox", "Mobile", "Unknown"};

namespace {

constexpr float kTabletInches = 7;
// For screens that do not tell their dots per inch.
constexpr int kTabletPixels = 1200;
// Used when the density is below 1: a longer side of 2560 then counts as a PC, while exactly 1920
// does not.
constexpr int kLargestHandheldPixels = 1920;

// The name is a copy, so lowering it leaves the caller's text alone. The word must already be in
// lower case, or it can never match.
bool Mentions(std::string name, std::string_view lowerCaseWord) {
  for (char& letter : name)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name.find(lowerCaseWord) != std::string::npos;
}

}  // namespace

void OrientationManager::Created() {
  DetectDeviceType();
  SetOrientation();
}

void OrientationManager::DetectDeviceType() {
  const std::string maker = device.Manufacturer();
  // The UI mode outranks the maker: an Amazon device that is not in television mode is Mobile.
  if (device.UiMode() != Device::kTelevisionUiMode) {
    currentDeviceType = DeviceType::Mobile;
  } else if (Mentions(maker, "amazon")) {
    currentDeviceType = DeviceType::AmazonFireTV;
  } else if (Mentions(device.Model(), "box") || Mentions(maker, "xiaomi") ||
             Mentions(maker, "mecool") || Mentions(maker, "h96")) {
    currentDeviceType = DeviceType::AndroidBox;
  } else {
    currentDeviceType = DeviceType::AndroidTV;
  }
  Log::Info("Cihaz Türü: {0}", EnumHelper::Name(currentDeviceType));
}

void OrientationManager::SetOrientation() {
  const auto use = [this](const char* kind, Orientation orientation, float width) {
    const bool isWide = orientation == Orientation::Landscape;
    Log::Info("{0} -> {1} mod aktif", kind, isWide ? "Landscape" : "Portrait");
    device.FixOrientation(orientation);
    RefreshTopPanelScoreGroup(width);
  };
  // Asked first because a PC that does not report the television mode has been typed as Mobile,
  // and would otherwise end up in portrait as a tablet or phone.
  if (IsGooglePlayGamesOnPC()) {
    use("Google Play Games on PC", Orientation::Landscape, settings.scoreGroupLandscapeWidth);
  } else if (currentDeviceType != DeviceType::Mobile) {
    use("TV Cihazı", Orientation::Landscape, settings.scoreGroupLandscapeWidth);
  } else if (IsTablet()) {
    use("Tablet", Orientation::Portrait, settings.scoreGroupPortraitTabletWidth);
  } else {
    use("Phone", Orientation::Portrait, settings.scoreGroupPortraitPhoneWidth);
  }
}

bool OrientationManager::IsGooglePlayGamesOnPC() const {
  const auto [width, height, dpi] = device.GetScreen();
  // This search is case-sensitive, unlike Mentions.
  return device.Model().find("PlayGames") != std::string::npos ||
         (dpi < 1 && std::max(width, height) > kLargestHandheldPixels);
}

bool OrientationManager::IsTablet() const {
  const auto [width, height, dpi] = device.GetScreen();
  // Measures the diagonal in inches: 1600 x 2560 at 320 dpi is 5 x 8, about 9.4, a tablet; 1440 x
  // 2880 at 480 dpi is 3 x 6, about 6.7, a phone. The test for dpi above 0 also keeps the division
  // from a zero.
  return dpi > 0 ? std::hypot(width / dpi, height / dpi) >= kTabletInches
                 : std::max(width, height) >= kTabletPixels;
}

void OrientationManager::RefreshTopPanelScoreGroup(float width) {
  auto* layout = scoreGroup->Get<LayoutElement>();
  // Without the layout element the width stays as it was and the game goes on; the orientation has
  // already been fixed by then.
  if (!layout) return Log::Warning("ScoreGroup objesinde LayoutElement componenti bulunamadı!");
  layout->preferredWidth = width;
}

}  // namespace mirvo
