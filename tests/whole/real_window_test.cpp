// The real program on an X display, played by real key and mouse events.
#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>

#include <csignal>
#include <thread>

#include "host/sqlite/sqlite_store.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using Words = std::vector<std::string>;

// Each test gets its own folder, game process and window, and judges the game from outside: by its
// log, its preferences database and the pixels it shows.
struct RealWindow : testing::Test {
  void SetUp() override {
    // The store is a temporary, gone at the end of this statement, so the preference is written
    // before the game starts on the same folder.
    SqliteStore(dir / "prefs.db", "prefs").SetInt("mirvostut", 1);
    game.emplace(Words{"env", "LANG=C", "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                       "SDL_FRAMEBUFFER_ACCELERATION=0", MIRVO_BIN_DIR "/mirvo", "--data-dir",
                       dir.path, "--seed", "1"},
                 dir / "log");
    WaitForLog("leaderboardHighLevel");
    window = Process({"xdotool", "search", "--name", "^Mirvo$"}).ReadLine().value();
    Do({"windowfocus", "--sync", window});
  }

  void Do(Words words) {
    words.insert(words.begin(), "xdotool");
    ASSERT_EQ(Process(words).Finish(), 0);
  }
  void Click(int x, int y) {
    Do({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
  }

  void WaitFor(const std::string& what, const std::function<bool()>& condition) {
    for (int tries = 0; !condition(); ++tries) {
      // 1500 sleeps of 20 milliseconds give up after about 30 seconds, plus the time the condition
      // itself takes.
      if (tries == 1500)
        throw std::runtime_error("never saw " + what + " in\n" + ReadFile(dir / "log"));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  void WaitForLog(const std::string& text) {
    WaitFor(text, [&] { return ReadFile(dir / "log").find(text) != std::string::npos; });
  }

  // While the game is running.
  int Saved(const std::string& key) const {
    // The game may be writing at the same moment, so a locked database is retried for up to 5000
    // milliseconds. A key without a row reads as kNoBall.
    const SQLite::Database database((dir / "prefs.db").string(), SQLite::OPEN_READONLY, 5000);
    SQLite::Statement query(database, "SELECT value FROM prefs WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? query.getColumn(0).getInt() : kNoBall;
  }

  // The ground, the tiles and the panels are dark; a numbered ball is not.
  bool IsBright(int x, int y) const {
    const std::string dump = Process({"xwd", "-silent", "-nobdrs", "-id", window}).ReadAll();
    // An xwd dump opens with 25 big-endian 32-bit words: word 0 is the header size, 11 the bits
    // per pixel, 12 the bytes per row and 19 the number of 12-byte palette entries.
    std::uint32_t header[25];
    std::memcpy(header, dump.data(), sizeof header);
    const auto pixels =
        ntohl(header[0]) + ntohl(header[19]) * 12;  // past the header and the palette
    // At 32 bits per pixel, x = 100 lies 400 bytes into its row.
    const auto place = pixels + y * ntohl(header[12]) + x * ntohl(header[11]) / 8;
    return std::ranges::any_of(dump.substr(place, 3),
                               [](unsigned char channel) { return channel > 140; });
  }

  TempDir dir;
  std::optional<Process> game;
  std::string window;
};

TEST_F(RealWindow, IsPlayedFromTheTitleIntoAGameAtAnySize) {
  Do({"key", "Right", "Return"});
  WaitForLog("consent updated: Obtained");
  WaitFor("the Play button", [&] { return IsBright(100, 537); });
  Click(100, 537);
  WaitForLog("enabled:Menu");
  Do({"key", "Return"});
  WaitForLog("enabled:Difficulty");
  Do({"key", "Return"});
  WaitFor("a ball to drop", [&] { return Saved("mirvostbll3_8g") != kNoBall; });

  const int first = Saved("mirvostbll3_8g");
  // The corner must be dark first, or the brightness awaited below would not prove that the ball
  // landed there.
  WaitFor("an empty corner", [&] { return !IsBright(27, 748); });
  Do({"key", "Left", "Left", "Left", "space"});
  // Waiting for the next saved ball as well keeps kNoBall out of second.
  WaitFor("the ball in the corner",
          [&] { return IsBright(27, 748) && Saved("mirvostbll3_8g") != kNoBall; });
  EXPECT_EQ(Saved("mirvosbnbr0_1g"), first);

  // Half the size, with bars of 165 pixels at the sides.
  const int second = Saved("mirvostbll3_8g");
  Do({"windowsize", "--sync", window, "600", "480"});
  // 600 - 2 * 165 leaves a picture 270 wide; the corner seen at (27, 748) is now near (14, 374)
  // inside it.
  WaitFor("the smaller picture", [&] { return IsBright(165 + 14, 374); });
  Click(165 + 244, 300);
  WaitFor("the ball in the other corner", [&] { return IsBright(165 + 233, 374); });
  EXPECT_EQ(Saved("mirvosbnbr6_1g"), second);

  game->Signal(SIGTERM);
  EXPECT_EQ(game->Finish(), 0) << ReadFile(dir / "log");
}

TEST_F(RealWindow, ClosesCleanlyOnAnInterrupt) {
  game->Signal(SIGINT);
  EXPECT_EQ(game->Finish(), 0) << ReadFile(dir / "log");
}

}  // namespace
}  // namespace mirvo
