/*
 * Hands a component's routines and delayed calls to the engine's scheduler, with the component as
 * their owner, and keeps track of whether it is enabled. Starting anything on a destroyed object
 * quietly does nothing.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"

namespace mirvo {
namespace {

Routine After(float seconds, std::function<void()> operation) {
  co_await Seconds{seconds};
  operation();
}

}  // namespace

void Component::StartRoutine(Routine routine) {
  if (object->IsDestroyed()) return;
  GetEngine().scheduler.Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StartEndlessRoutine(Routine routine) {
  if (object->IsDestroyed()) return;
  GetEngine().scheduler.Start(*this, std::move(routine), Scheduler::Kind::EndlessRoutine);
}

void Component::StopRoutines() { GetEngine().scheduler.StopRoutines(*this); }

void Component::NameCall(const std::string& name, std::function<void()> operation) {
  namedCalls[name] = std::move(operation);
}

void Component::CallAfter(const std::string& name, float seconds) {
  if (object->IsDestroyed()) return;
  // `at` throws for a name that `NameCall` never received. The operation is copied into the
  // coroutine here, so naming it anew later leaves calls already pending as they were.
  GetEngine().scheduler.Start(*this, After(seconds, namedCalls.at(name)),
                              Scheduler::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() { GetEngine().scheduler.CancelDelayedCalls(*this); }

void Component::RefreshEnabled() {
  // `isCreated` keeps a sleeping component disabled even on a shown object, so `Enabled` cannot
  // come before `Created`.
  const bool shouldBe = isCreated && object->IsShown();
  if (shouldBe == isEnabled) return;
  // Set before the calls below, so that a refresh made from inside them finds nothing changed and
  // returns.
  isEnabled = shouldBe;
  if (isEnabled) {
    Enabled();
  } else {
    StopRoutines();
    Disabled();
  }
}

Scene& Component::GetScene() const { return object->GetScene(); }
Engine& Component::GetEngine() const { return GetScene().GetEngine(); }
const Camera& Component::MainCamera() const { return GetEngine().camera; }
Clock& Component::Time() const { return GetEngine().clock; }
Random& Component::Dice() const { return GetEngine().random; }
InputSystem& Component::Input() const { return GetEngine().input; }
UiSystem& Component::Ui() const { return GetEngine().ui; }
Localization& Component::Texts() const { return GetEngine().texts; }

}  // namespace mirvo
