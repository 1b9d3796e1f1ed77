// Holds the scene and the systems around it, and runs them one frame at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/random.h"
#include "platform/scene/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/contacts.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/text/localization.h"
#include "platform/ui/ui_system.h"

namespace mirvo {

class Engine {
  Contacts contacts;
  std::vector<std::function<void()>> answers;

 public:
  Engine(const TextMetrics& metrics, Localization texts, Random& random);

  void Frame(double seconds);
  // Runs an outside service's answer early in the next frame.
  void PostAnswer(std::function<void()> answer) { answers.push_back(std::move(answer)); }
  // True when only input can change the game.
  bool IsSettled() const;
  void Compose(Picture& picture) const;

  const TextMetrics& metrics;
  Random& random;
  Localization texts;
  Clock clock;
  Camera camera;
  InputSystem input;
  Scheduler scheduler{clock};
  UiSystem ui{input, camera};
  Scene scene{*this};  // last, so that components can use all the rest until they are gone
};

}  // namespace mirvo
