// Poses its object from named switches and triggers. Clips that play together add up.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace mirvo {

class Animator : public Component {
 public:
  // The pose at a point of the clip, from 0 to 1.
  using Curve = std::function<Pose(float)>;
  enum class Timing { GameTime, RealTime };

  explicit Animator(Timing timing = Timing::GameTime) : timing(timing) {}

  // Repeats while the switch of that name is on.
  Animator& Loop(std::string switchName, float seconds, Curve curve);
  // Plays once at each trigger of that name.
  Animator& OnTrigger(std::string triggerName, float seconds, Curve curve);
  // Plays once whenever the object is shown, and keeps its last pose.
  Animator& OnShow(float seconds, Curve curve, std::function<void()> then = {});

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);

  void Advance();
  bool IsPlayingOnce() const;

 private:
  enum class Start { Switch, Trigger, Show };

  struct Clip {
    Start start;
    std::string name;
    float seconds;
    Curve curve;
    std::function<void()> then{};
    std::optional<float> progress{};  // none while the clip has no say in the pose
  };

  void Enabled() override;
  void ApplyPose();

  Timing timing;
  std::vector<Clip> clips;
};

// Zooms from one size to another and back.
Animator::Curve Pulse(float from, float to);

}  // namespace mirvo
