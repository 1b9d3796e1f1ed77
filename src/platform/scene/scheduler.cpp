/*
 * Runs each task up to its next wait, notes when that wait began and ends, and resumes it in the
 * pass that suits it: one for times and new frames, one for the end of the frame. Stopping only
 * marks a task; its coroutine lives on until `RemoveEnded`.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

namespace mirvo {
namespace {

// So that six frames of 1/60 s make a wait of 0.1 s, despite rounding.
constexpr double kSlack = 1e-6;

}  // namespace

void Scheduler::Start(const Component& owner, Routine routine, Kind kind) {
  tasks.push_back(std::make_unique<Task>(&owner, std::move(routine), kind));
  // The step may start further tasks and grow the vector. This task stays in place, as the vector
  // holds only pointers.
  Step(*tasks.back());
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& task : tasks) {
    if (task->owner == &owner && task->kind != Kind::DelayedCall) task->stopped = true;
  }
}

void Scheduler::CancelDelayedCalls(const Component& owner) {
  for (const auto& task : tasks) {
    if (task->owner == &owner && task->kind == Kind::DelayedCall) task->stopped = true;
  }
}

void Scheduler::RemoveEnded() {
  // Must not run from inside a step, where it could destroy a coroutine that is still running.
  std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

bool Scheduler::IsIdle() const {
  return std::ranges::all_of(tasks, [this](const auto& task) {
    if (task->HasEnded() || task->kind == Kind::EndlessRoutine) return true;
    const auto wait = task->routine.Waiting().kind;
    const bool needsGameTime = wait == Wait::Kind::GameTime || wait == Wait::Kind::EndOfGameFrame;
    // With game time stopped, such a task cannot go on, so it does not count as busy. Waits for
    // real time or the next frame still do.
    return needsGameTime && !clock.IsRunning();
  });
}

void Scheduler::Resume(bool atEndOfFrame) {
  // By index and up to the present count: a step may start tasks, which wait for the next pass.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.HasEnded() && IsDue(task, atEndOfFrame)) Step(task);
  }
}

void Scheduler::Step(Task& task) {
  task.routine.Resume();
  const Wait& wait = task.routine.Waiting();
  // Counted from the present, not from the previous due time: a 0.1 s wait begun at 2.00 and
  // resumed at 2.11 makes the next one end at 2.21.
  task.due = (wait.kind == Wait::Kind::RealTime ? clock.RealNow() : clock.Now()) + wait.seconds;
  task.frame = clock.Frame();
}

bool Scheduler::IsDue(const Task& task, bool atEndOfFrame) const {
  switch (task.routine.Waiting().kind) {
    case Wait::Kind::GameTime:
      return !atEndOfFrame && clock.IsRunning() && clock.Now() + kSlack >= task.due;
    case Wait::Kind::RealTime:
      return !atEndOfFrame && clock.RealNow() + kSlack >= task.due;
    case Wait::Kind::NextFrame:
      // A wait begun in frame 7 ends in frame 8 at the earliest, even if another pass follows
      // within frame 7.
      return !atEndOfFrame && clock.Frame() > task.frame;
    case Wait::Kind::EndOfFrame:
      return atEndOfFrame;
    case Wait::Kind::EndOfGameFrame:
      return atEndOfFrame && clock.IsRunning();
  }
  return false;
}

}  // namespace mirvo
