// The cost of a frame, and memory over a long evening: the real game and store, without a window.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "core/game_manager.h"
#include "drive/driver.h"
#include "host/sdl/offscreen.h"
#include "host/sqlite/data_folder.h"
#include "measure.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

// Members are built in declaration order, so `dir` exists before `data` uses its path. They go in
// reverse: the driver before the game, and the data before its folder.
struct Table {
  Table() {
    // A static runs its initialiser once, so stderr is redirected a single time though every
    // benchmark builds its own table.
    [[maybe_unused]] static const bool isLogMuted = [] {
      Log::UseStandardError();
      return std::freopen("/dev/null", "w", stderr) != nullptr;
    }();
    // Both flags are stored before the game exists, because it is handed these stores when it is
    // made. That is why `game` is an optional filled in here.
    data.prefs.SetInt("mirvostut", 1);
    data.services.SetInt("consent", 1);
    game.emplace(content, Options{},
                 Host{fonts, speaker, desktop, data.prefs, data.services, *random});
    driver.emplace(*game, fonts);
    driver->Settle();
    driver->Press("MainMenuManager.PlayGameButton");
    Core().StartNormalGame(50);
    driver->Settle();
  }

  MirvoManager& Core() { return *game->engine.scene.Find<MirvoManager>(); }

  // A level-50 game on these columns, each from the bottom.
  void LayOut(const std::vector<std::vector<int>>& columns) {
    Core().SetFirstValues(50, false);
    Core().SpawnLevelBalls(0);
    for (int x = 0; x < std::ssize(columns); ++x) {
      // Heights count from 1, so `columns[2][0]` goes to {2, 1}.
      for (int y = 0; y < std::ssize(columns[x]); ++y) Core().PlaceBall(columns[x][y], {x, y + 1});
    }
    driver->Settle();
  }

  void Draw() {
    game->engine.Compose(picture);
    screen.Draw(picture);
  }

  const Content content = Content::Load();
  const std::unique_ptr<Random> random = SeededRandom(1);
  TempDir dir;
  DataFolder data{dir.path};
  Fonts fonts;
  SilentSpeaker speaker;
  QuietDesktop desktop;
  std::optional<Game> game;
  std::optional<Driver> driver;
  Offscreen screen{{540, 960}, fonts, Content::ArtFolder()};
  Picture picture;
};

// Each round lays out the same board and starts one chain. Only the frames until the board rests
// enter `seconds`, so the layout does not touch the two counters, which pool the frames of all
// rounds.
void FramesOfASevenWaveChain(benchmark::State& state) {
  Table table;
  std::vector<double> seconds;
  for (auto _ : state) {
    table.LayOut({{0, 5, 6, 3, 4},
                  {4, 2, 1, 1},
                  {3, 4, 5, 0},
                  {2, 6, 6, 2},
                  {0, 5, 1, 6},
                  {0, 1, 3, 5},
                  {2, 0, 6, 7}});
    table.game->engine.scene.Find<MatchFinderMv>()->FindAllMatches();
    while (!table.Core().IsAtRest()) seconds.push_back(SecondsOf([&] { table.driver->Frames(1); }));
  }
  state.counters["median_ms"] = Percentile(seconds, 50) * 1000;
  // Percentile takes a sorted sample without interpolating: of 1000 frames it picks index 999 * 99
  // / 100 = 989.
  state.counters["p99_ms"] = Percentile(seconds, 99) * 1000;
}
BENCHMARK(FramesOfASevenWaveChain)->Iterations(100)->Unit(benchmark::kMillisecond);

void DrawingAFullBoard(benchmark::State& state) {
  Table table;
  table.LayOut(std::vector(7, std::vector{0, 1, 2, 3, 4, 5, 6}));
  table.Core().SpawnBottomBallsToBoard();
  table.Core().SpawnTopBall(7);
  table.driver->Settle();
  // One draw ahead of the loop keeps the cost of a first draw out of the timing.
  table.Draw();
  for (auto _ : state) table.Draw();
}
BENCHMARK(DrawingAFullBoard)->Unit(benchmark::kMillisecond);

void MemoryOverTenThousandTurns(benchmark::State& state) {
  Table table;
  Driver& driver = *table.driver;
  int turns = 0;
  for (auto _ : state) {
    // A turn needs a ball in play and no modal. The loop repeats because one key press or restart
    // may leave another modal open; a lost game starts again at level 50.
    while (!table.Core().HasBallInPlay() || table.game->engine.ui.HasModal()) {
      const bool isLost = CurrentState() == GameState::GAMEOVER;
      isLost ? table.Core().StartNormalGame(50) : driver.Key("enter");
      driver.Settle();
    }
    table.Core().TopBall()->MoveOverColumn(table.random->Between(0, 6));
    driver.Key("space");
    // The drawing is the step of the loop, so a picture is made after every 30 frames until the
    // engine settles.
    for (; !table.game->engine.IsSettled(); table.Draw()) driver.Frames(30);
    // Samples fall at turns 1000, 5000 and 10,000. The first comes after a warm-up, so growth
    // between them points to memory that is kept.
    if (++turns % 5000 == 0 || turns == 1000) {
      state.counters["MiB_at_" + std::to_string(turns)] = MebibytesOf("self", "VmRSS");
      // This counts only the bytes malloc has handed out, while VmRSS also holds freed pages that
      // the process retains.
      state.counters["heap_MiB_at_" + std::to_string(turns)] = mallinfo2().uordblks / 1048576.0;
    }
  }
}
BENCHMARK(MemoryOverTenThousandTurns)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvo
