// A timed routine: a coroutine that a component starts, and what it can wait for.
#pragma once

#include <coroutine>
#include <utility>

namespace mirvo {

// Game time, which stands still while the game is paused.
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};
struct NextFrame {};
struct EndOfFrame {};
// The end of a frame in which game time runs: for motion, which holds still while it does not.
struct EndOfGameFrame {};

struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, EndOfGameFrame };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    auto await_transform(Seconds time) { return Until({Wait::Kind::GameTime, time.count}); }
    auto await_transform(RealSeconds time) { return Until({Wait::Kind::RealTime, time.count}); }
    auto await_transform(NextFrame) { return Until({Wait::Kind::NextFrame}); }
    auto await_transform(EndOfFrame) { return Until({Wait::Kind::EndOfFrame}); }
    auto await_transform(EndOfGameFrame) { return Until({Wait::Kind::EndOfGameFrame}); }

    std::suspend_always Until(Wait next) {
      wait = next;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  void Resume() { coroutine.resume(); }
  bool IsDone() const { return coroutine.done(); }
  const Wait& Waiting() const { return coroutine.promise().wait; }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

}  // namespace mirvo
