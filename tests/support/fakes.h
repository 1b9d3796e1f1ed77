// Stand-ins for the outside world, which tests can script and read back.
#pragma once

#include <deque>
#include <filesystem>

#include "drive/quiet_host.h"
#include "platform/engine.h"

namespace mirvo {

// Collects the log while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  int Count(std::string_view part) const;
  bool Has(std::string_view part) const { return Count(part) > 0; }

  std::vector<std::string> lines;
};

// Gives the scripted numbers, each of which must be asked for with its range; then seeded ones.
class ScriptedRandom : public Random {
 public:
  struct Draw {
    int min, max, value;
  };

  explicit ScriptedRandom(std::deque<Draw> script = {}) : script(std::move(script)) {}

  int Between(int min, int max) override;
  float RealBetween(float min, float max) override { return rest->RealBetween(min, max); }

  std::deque<Draw> script;
  std::unique_ptr<Random> rest = SeededRandom(1);
};

class RecordingSpeaker : public Speaker {
 public:
  void Play(const AudioClip& clip, float pitch) override {
    clips.push_back(&clip);
    lastPitch = pitch;
    played.Raise(clip);
  }
  void Stop() override { isBusy = false; }
  bool IsPlaying() const override { return isBusy; }

  std::vector<const AudioClip*> clips;
  float lastPitch = 0;
  bool isBusy = false;
  Event<const AudioClip&> played;
};

class RecordingDesktop : public Desktop {
 public:
  std::string LanguageCode() const override { return language; }
  void OpenInBrowser(const std::string& url) override { urls.push_back(url); }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void Rumble(int milliseconds) override { rumbles.push_back(milliseconds); }

  std::string language = "en";
  std::vector<std::string> urls;
  std::string clipboard;
  std::vector<int> rumbles;
};

// An engine with an empty scene on a screen of 1000 x 1000, whose letters are half as wide as high.
class BareEngine {
  struct Metrics : TextMetrics {
    float Width(const std::string& text, Weight) const override { return text.size() / 2.f; }
  };

  Metrics metrics;
  ScriptedRandom random;

 public:
  BareEngine() { engine.camera.screenSize = {1000, 1000}; }

  void Frames(int count = 1) {
    while (count-- > 0) engine.Frame(1.0 / 60);
  }
  void Post(const DeviceEvent& event) {
    engine.input.Post(event);
    Frames();
  }

  Engine engine{metrics, Localization({Locale{"en", ",", {}}}), random};
  Scene& scene = engine.scene;
};

// A new folder, removed with all it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();

  std::filesystem::path operator/(const char* name) const { return path / name; }

  std::filesystem::path path;
};

// The size of a long-running test: small by default, or as the environment variable says.
int CountFrom(const char* variable, int byDefault);

}  // namespace mirvo
