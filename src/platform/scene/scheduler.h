// Resumes the scene's routines and delayed calls when their waits are over.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"

namespace mirvo {

class Component;

class Scheduler {
 public:
  // An endless routine only animates, so it does not keep the game from being idle.
  enum class Kind { Routine, EndlessRoutine, DelayedCall };

  explicit Scheduler(const Clock& clock) : clock(clock) {}

  // Runs the first step at once.
  void Start(const Component& owner, Routine routine, Kind kind);
  // A routine stopped from inside itself runs on to its next wait, and no further.
  void StopRoutines(const Component& owner);
  void CancelDelayedCalls(const Component& owner);

  void ResumeDue() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }
  void RemoveEnded();
  bool IsIdle() const;

 private:
  struct Task {
    const Component* owner;
    Routine routine;
    Kind kind;
    double due = 0;
    std::uint64_t frame = 0;
    bool stopped = false;

    bool HasEnded() const { return stopped || routine.IsDone(); }
  };

  void Resume(bool atEndOfFrame);
  void Step(Task& task);
  bool IsDue(const Task& task, bool atEndOfFrame) const;

  const Clock& clock;
  std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace mirvo
