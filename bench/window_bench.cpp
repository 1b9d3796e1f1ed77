// The real program beside a bare window, on both renderers. Needs an X display.
#include <benchmark/benchmark.h>

#include <thread>

#include "host/sqlite/data_folder.h"
#include "measure.h"
#include "support/fakes.h"
#include "support/process.h"

namespace mirvo {
namespace {

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

// These words are assignments for `env`, and SDL reads them as hints. The second keeps the
// software picture from reaching the window through an accelerated surface.
const Words kSoftware{"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};
const Words kOpenGl{"SDL_RENDER_DRIVER=opengl"};

// All starts of one launcher share its folder, so later runs find what earlier ones stored there.
struct Launcher {
  explicit Launcher(Words renderer) : renderer(std::move(renderer)) {
    // The folder object is local to the constructor, so it is gone before a program opens the same
    // data.
    DataFolder data(dir.path);
    data.prefs.SetInt("mirvostut", 1);
    data.services.SetInt("consent", 1);
  }

  // Returns once the first picture is on the screen.
  std::unique_ptr<Process> Start(const char* program) const {
    // By name alone, since LD_PRELOAD splits a path at its spaces.
    Words command{"env", "LD_LIBRARY_PATH=" MIRVO_BIN_DIR, "LD_PRELOAD=libfirst_picture.so"};
    // The assignments must come before the program, since `env` runs the first word that is not
    // one.
    command.insert(command.end(), renderer.begin(), renderer.end());
    command.insert(command.end(),
                   {std::string(MIRVO_BIN_DIR "/") + program, "--data-dir", dir.path});
    auto process = std::make_unique<Process>(command);
    // The preloaded library prints its line after the first present, so this read is the wait for
    // the picture. A program that gives no line ends in the exception.
    if (!process->ReadLine()) throw std::runtime_error(std::string(program) + " showed no picture");
    return process;
  }

  Words renderer;
  TempDir dir;
};

// One xdotool command finds the window and then applies the action to it. The anchored pattern
// matches "Mirvo" and passes over the window titled "Bare".
void OnWindow(Words action) {
  action.insert(action.begin(), {"xdotool", "search", "--name", "^Mirvo$"});
  Process(action).Finish();
}

void Type(const Words& keys) {
  for (const std::string& key : keys) {
    Process({"xdotool", "key", key}).Finish();
    std::this_thread::sleep_for(100ms);
  }
}

// Sums the processor time of all threads before and after a pause. The first number in `schedstat`
// is nanoseconds on a processor, and `stod` stops after it. A busy time of 0.2 s in 4 s gives 5,
// and several threads together can pass 100.
double PercentOfACore(const Process& process) {
  const auto busySeconds = [&] {
    double sum = 0;
    const auto tasks = std::filesystem::path("/proc") / std::to_string(process.Id()) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
      sum += std::stod(ReadFile(task.path() / "schedstat")) / 1e9;
    }
    return sum;
  };
  std::this_thread::sleep_for(3s);  // for the last chain and its effects to end
  const double before = busySeconds();
  // The pause is measured because a sleep can last longer than asked.
  const double seconds = SecondsOf([] { std::this_thread::sleep_for(4s); });
  return (busySeconds() - before) / seconds * 100;
}

void FirstPicture(benchmark::State& state, const Words& renderer) {
  const Launcher launcher(renderer);
  // An X server may reset when its last client leaves, which would slow the next start. This
  // window stays open throughout to prevent that.
  const auto keepsTheDisplayFromResetting = launcher.Start("mirvo-bare-window");
  std::map<std::string, std::vector<double>> seconds;
  for (auto _ : state) {
    for (const char* program : {"mirvo-bare-window", "mirvo"}) {
      std::unique_ptr<Process> process;
      // `process` outlives the timed call and ends with the loop body, so only the start is
      // measured, not the shutdown.
      seconds[program].push_back(SecondsOf([&] { process = launcher.Start(program); }));
    }
  }
  // With 21 samples the index is 20 * 50 / 100 = 10, the middle one.
  state.counters["bare_ms"] = Percentile(seconds["mirvo-bare-window"], 50) * 1000;
  state.counters["mirvo_ms"] = Percentile(seconds["mirvo"], 50) * 1000;
}
BENCHMARK_CAPTURE(FirstPicture, software, kSoftware)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPicture, opengl, kOpenGl)->Iterations(21)->Unit(benchmark::kMillisecond);

void PlayingAndResting(benchmark::State& state, const Words& renderer) {
  const Launcher launcher(renderer);
  // VmHWM is the highest resident size so far, so reading it at the end still covers the play.
  const auto peak = [](const Process& p) { return MebibytesOf(std::to_string(p.Id()), "VmHWM"); };
  for (auto _ : state) {
    const auto bare = launcher.Start("mirvo-bare-window");
    const auto game = launcher.Start("mirvo");
    OnWindow({"windowfocus", "--sync"});
    Type({"Return", "Return", "Return"});
    for (int turn = 0; turn < 30; ++turn) {
      // The count and direction cycle over eight turns: turn 3 presses Left three times, turn 5
      // presses Right once, and turns 0 and 4 press nothing.
      Type(Words(turn % 4, turn % 8 < 4 ? "Left" : "Right"));
      Type(Words(4, "space"));
    }
    state.counters["still_%"] = PercentOfACore(*game);
    OnWindow({"windowunmap", "--sync"});
    state.counters["minimised_%"] = PercentOfACore(*game);
    state.counters["bare_MiB"] = peak(*bare);
    state.counters["mirvo_MiB"] = peak(*game);
  }
}
// One iteration is enough, as it takes over 30 s: 166 keys at 100 ms each, and two measurements of
// 7 s.
BENCHMARK_CAPTURE(PlayingAndResting, software, kSoftware)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PlayingAndResting, opengl, kOpenGl)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mirvo
