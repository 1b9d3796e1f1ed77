// Plays the assembled game without a window, through device events as a player would.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/game.h"

namespace mirvo {

class Fonts;

// An operation that cannot be done throws.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  Driver(Game& game, Fonts& fonts) : game(game), fonts(fonts) {}

  // Runs one line of the protocol, and answers with one line of JSON.
  std::string Execute(const std::string& line);

  void Key(const std::string& name);
  void Pad(const std::string& name);
  void Touch(const std::string& phase, Vec2 pixel);
  void Tap(Vec2 pixel);
  void Press(const std::string& id);
  void Frames(std::int64_t count);
  void Settle();
  void Shot(const std::filesystem::path& file);

  // The IDs of the controls that a tap can reach and use.
  std::vector<std::string> Controls() const;

 private:
  void Run(const std::string& line);
  void PressAndRelease(DeviceId device, const std::string& control);
  void Describe(nlohmann::ordered_json& answer) const;

  Game& game;
  Fonts& fonts;
};

}  // namespace mirvo
