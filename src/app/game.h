// The whole game, put together on a host, and ready to be run a frame at a time.
#pragma once

#include "app/content.h"
#include "app/options.h"
#include "platform/engine.h"

namespace mirvo {

// What the game needs from outside the process. All of it must outlive the game.
struct Host {
  const TextMetrics& metrics;
  Speaker& speaker;
  Desktop& desktop;
  Store& prefs;
  Store& services;
  Random& random;
};

class Game {
 public:
  Game(const Content& content, const Options& options, Host host);

  // Runs one frame and saves what it wrote.
  void Frame(double seconds);
  bool HasQuit() const { return device->HasQuit(); }

  Engine engine;

 private:
  void FitScreen(const Settings& settings, SceneObject& scoreGroup);
  void AddManagers(const Content& content);
  void AddAudio(const Content& content);
  void AddServices(const Settings& settings);

  Host host;
  LocalDevice* device = nullptr;
};

}  // namespace mirvo
