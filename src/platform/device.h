// The machine that the game runs on: its screen, its maker, and what it can do for us.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace mirvo {

enum class PlatformKind { Desktop, Android, IPhone };
enum class SystemLanguage { English, German, French, Turkish, Other };
enum class Orientation { Portrait, Landscape };

struct Screen {
  int width = 0;
  int height = 0;
  float dpi = 0;  // 0 when unknown
};

struct ShareRequest {
  std::string chooserTitle;
  std::string type;
  std::string subject;
  std::string text;
};

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void VibrateDefault() = 0;
  // Milliseconds off, on, off, on...; repeated from index `repeat`, or played once for -1.
  virtual void VibratePattern(std::span<const std::int64_t> pattern, int repeat) = 0;
  virtual void CancelVibration() = 0;
};

class Device : public Vibrator {
 public:
  static constexpr int kNormalUiMode = 1;
  static constexpr int kTelevisionUiMode = 4;

  virtual PlatformKind Platform() const = 0;
  virtual std::string Manufacturer() const = 0;
  virtual std::string Model() const = 0;
  virtual int UiMode() const = 0;
  virtual Screen GetScreen() const = 0;
  virtual SystemLanguage Language() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::filesystem::path DataDirectory() const = 0;
  virtual std::filesystem::path CameraPicturesDirectory() const = 0;

  virtual void FixOrientation(Orientation orientation) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Share(const ShareRequest& request) = 0;
  virtual void Quit() = 0;
};

}  // namespace mirvo
