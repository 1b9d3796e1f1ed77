/*
 * Plays clips on an object by moving each one's progress from 0 to 1 and combining their curves
 * into a single pose. Loop, OnTrigger and OnShow add clips, which a switch, a trigger or the
 * object's enabling then starts. Advance moves the running ones on and calls what follows a
 * finished clip. A clip without progress is idle and adds nothing to the pose.
 */
#include "platform/scene/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/easing.h"

namespace mirvo {

Animator& Animator::Loop(std::string switchName, float seconds, Curve curve) {
  clips.push_back({Start::Switch, std::move(switchName), seconds, std::move(curve)});
  return *this;
}

Animator& Animator::OnTrigger(std::string triggerName, float seconds, Curve curve) {
  clips.push_back({Start::Trigger, std::move(triggerName), seconds, std::move(curve)});
  return *this;
}

Animator& Animator::OnShow(float seconds, Curve curve, std::function<void()> then) {
  clips.push_back({Start::Show, {}, seconds, std::move(curve), std::move(then)});
  return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
  for (Clip& clip : clips) {
    if (clip.start != Start::Switch || clip.name != name) continue;
    // Switching on a loop that already runs keeps its place; switching it off drops the progress,
    // so it next starts from 0.
    clip.progress = value ? std::optional(clip.progress.value_or(0)) : std::nullopt;
  }
  ApplyPose();
}

bool Animator::GetBool(std::string_view name) const {
  return std::ranges::any_of(clips, [name](const Clip& clip) {
    return clip.start == Start::Switch && clip.name == name && clip.progress;
  });
}

void Animator::SetTrigger(std::string_view name) {
  for (Clip& clip : clips) {
    // Also restarts a clip that is under way. The pose changes with the next Advance.
    if (clip.start == Start::Trigger && clip.name == name) clip.progress = 0;
  }
}

void Animator::Enabled() {
  for (Clip& clip : clips) {
    if (clip.start == Start::Show) clip.progress = 0;
  }
  // Applied at once, so the object is not seen in an old pose before its first Advance.
  ApplyPose();
}

void Animator::Advance() {
  const float step = timing == Timing::GameTime ? Time().Step() : Time().RealStep();
  for (Clip& clip : clips) {
    // A finished show clip rests at 1 and goes on holding its last pose.
    if (!clip.progress || *clip.progress >= 1) continue;
    const float next = *clip.progress + step / clip.seconds;
    // A loop at 0.95 with a step of 0.1 goes on at 0.05, keeping the excess. The others stop at
    // exactly 1, which the check below relies on.
    clip.progress = clip.start == Start::Switch ? std::fmod(next, 1.f) : std::min(next, 1.f);
    if (*clip.progress < 1) continue;
    // A finished trigger goes idle, so the object drops its effect, unlike a show clip.
    if (clip.start == Start::Trigger) clip.progress.reset();
    if (clip.then) clip.then();
  }
  ApplyPose();
}

bool Animator::IsPlayingOnce() const {
  // While game time stands still such a clip cannot finish, so it does not count as playing.
  if (timing == Timing::GameTime && !Time().IsRunning()) return false;
  return std::ranges::any_of(clips, [](const Clip& clip) {
    // An idle clip counts as finished.
    return clip.start != Start::Switch && clip.progress.value_or(1) < 1;
  });
}

// Starts from a fresh pose each time, so nothing builds up from frame to frame. Offsets and
// degrees add, zoom and alpha multiply: zooms of 1.2 and 0.5 give 0.6. The result replaces
// whatever pose the object had.
void Animator::ApplyPose() {
  Pose sum;
  for (const Clip& clip : clips) {
    if (!clip.progress) continue;
    const Pose pose = clip.curve(*clip.progress);
    sum.offset += pose.offset;
    sum.zoom *= pose.zoom;
    sum.alpha *= pose.alpha;
    sum.degrees += pose.degrees;
  }
  Object().pose = sum;
}

Animator::Curve Pulse(float from, float to) {
  return [from, to](float t) { return Pose{.zoom = std::lerp(from, to, Swell(t))}; };
}

}  // namespace mirvo
