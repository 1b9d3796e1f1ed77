/*
 * Runs each frame in a fixed order: input and UI, the answers that were due, the clock, the scene
 * with its routines and contacts, and last the clean-up and the UI refresh.
 */
#include "platform/engine.h"

#include <algorithm>
#include <utility>

#include "platform/scene/animator.h"
#include "platform/scene/audio_source.h"
#include "platform/scene/world_drawing.h"

namespace mirvo {
namespace {

// After a stall the game carries on from where it was rather than jumping ahead.
constexpr double kLongestFrame = 1.0 / 20;

}  // namespace

Engine::Engine(const TextMetrics& metrics, Localization texts, Random& random)
    : metrics(metrics), random(random), texts(std::move(texts)) {}

void Engine::Frame(double seconds) {
  // A stall of 0.2 seconds counts as 0.05.
  seconds = std::min(seconds, kLongestFrame);
  // Taken out first, so an answer posted during this frame, even by another answer, waits for the
  // next.
  const auto dueAnswers = std::exchange(answers, {});
  clock.BeginFrame();

  input.Update();
  ui.Update(static_cast<float>(seconds));

  for (const auto& answer : dueAnswers) answer();

  // Comes after the answers, so that a modal panel opened by one holds the clock in this same
  // frame.
  clock.SetHeld(ui.HasModal());
  clock.Advance(seconds);
  scene.Update();
  scheduler.ResumeDue();
  contacts.Update(scene, camera, input.Mouse());
  for (Animator* animator : scene.FindAll<Animator>()) animator->Advance();

  scheduler.ResumeAtEndOfFrame();
  for (AudioSource* source : scene.FindAll<AudioSource>()) source->EndFrame();
  scene.RemoveDestroyed();
  scheduler.RemoveEnded();
  ui.Refresh();
}

bool Engine::IsSettled() const {
  const auto isBusy = [](const Animator* animator) { return animator->IsPlayingOnce(); };
  return answers.empty() && input.IsIdle() && scheduler.IsIdle() && !scene.HasNewComponents() &&
         std::ranges::none_of(scene.FindAll<Animator>(), isBusy);
}

void Engine::Compose(Picture& picture) const {
  picture.clear();
  // The world goes in first, so that the UI is painted over it.
  PaintWorld(scene, camera, picture);
  ui.Paint(picture);
}

}  // namespace mirvo
