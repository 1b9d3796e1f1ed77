// The base of a service that lives in the game's own process, but behaves as a remote one would.
#pragma once

#include "platform/engine.h"
#include "platform/ui/kit.h"

namespace mirvo {

class LocalService : public Component {
 protected:
  static LocalizedString Entry(std::string name) { return {"Services", std::move(name)}; }

  // Answers in the next frame.
  void Later(std::function<void()> answer) {
    GetEngine().PostAnswer(WhileAlive(std::move(answer)));
  }
};

}  // namespace mirvo
