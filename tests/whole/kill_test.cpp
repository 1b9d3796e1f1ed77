// The game can be killed at any moment, and carries on from a whole frame.
#include <csignal>
#include <thread>

#include "host/sqlite/sqlite_store.h"
#include "support/process.h"
#include "support/rig.h"

namespace mirvo {
namespace {

// Plays from a saved state, and keeps the commands and what the store held after each frame.
struct Rehearsal : Rig {
  // Plays in this process what the child will be told to play, from the same stored values and the
  // same seed. The states gathered here are therefore the ones that a killed child may leave
  // behind.
  Rehearsal(const Store::Values& saved, int seed) {
    // Drops the settings that the Rig constructor laid over the content, since the child is
    // started without them.
    content = Content::Load();
    desktop.language = "";
    dice.rest = SeededRandom(seed);
    for (const auto& [key, value] : saved) prefs.Set(key, value);
    // The starting state counts too, as the kill may come before the first commit.
    wholeFrames = {saved};
    const auto watch = prefs.committed.Add([this] { wholeFrames.insert(prefs.All()); });

    Launch();
    // Matches the settling that Launch has just done here.
    script.push_back("settle");
    Do("press MainMenuManager.PlayGameButton");
    if (CanPress("MenuManager.ContinueLastGameButton")) {
      Do("press MenuManager.ContinueLastGameButton");
    } else {
      Do("press MenuManager.NewGameButton");
      Do("press MirvoManager.StartNormalGame(25)");
    }
    EXPECT_TRUE(Core().TopBall() || !Focus().empty()) << "play goes on";

    // The complement of the seed gives the moves a sequence apart from that of the dice.
    const auto random = SeededRandom(~seed);
    for (int turn = 0; turn < 8 && CurrentState() != GameState::GAMEOVER; ++turn) {
      // A draw of -2 becomes two "key left" commands.
      const int steps = random->Between(-3, 3);
      for (int i = 0; i < std::abs(steps); ++i) Do(steps < 0 ? "key left" : "key right");
      Do(Core().HasBallInPlay() ? "key space" : "key enter");
    }
  }

  void Do(const std::string& command) {
    for (const std::string& line : {command, std::string("settle")}) {
      EXPECT_THAT(driver->Execute(line), HasSubstr(R"("ok":true)")) << line;
      script.push_back(line);
    }
  }

  std::vector<std::string> script;
  std::set<Store::Values> wholeFrames;
};

TEST(Kills, TheStoreIsAlwaysThatOfAWholeFrame) {
  const TempDir dir;
  {
    // The inner scope closes the store before it is copied.
    SqliteStore prefs(dir / "prefs.db", "prefs");
    for (const auto& [key, value] : {std::pair{"mirvostut", 1}, {"mirvosblvl", 25}, {"lng", 0}}) {
      prefs.SetInt(key, value);
    }
  }
  // Read from a copy, so that the next run finds the files just as the kill left them.
  const auto stored = [&] {
    // Opening the files in place could make SQLite recover its log and so change what the next run
    // starts from.
    const TempDir copy;
    std::filesystem::copy(dir.path, copy.path);
    return SqliteStore(copy / "prefs.db", "prefs").All();
  };

  const auto random = SeededRandom(1);
  std::set<Store::Values> outcomes;
  const int kills = CountFrom("MIRVO_KILLS", 15);
  for (int seed = 0; seed < kills; ++seed) {
    // The services start afresh with consent alone, as in the rehearsal, and the side files go
    // with their database. The prefs stay, so each run continues from the last kill.
    for (const char* file : {"services.db", "services.db-wal", "services.db-shm"}) {
      std::filesystem::remove(dir / file);
    }
    SqliteStore(dir / "services.db", "services").SetInt("consent", 1);
    const Rehearsal rehearsal(stored(), seed);

    Process game(
        {MIRVO_BIN_DIR "/mirvo-drive", "--data-dir", dir.path, "--seed", std::to_string(seed)});
    for (const std::string& line : rehearsal.script) game.Send(line + "\n");
    // At least one answer stays unread, so the kill can fall while commands are still being worked
    // on. The short random sleep then shifts it within a frame.
    for (int answers = random->Between(0, rehearsal.script.size() - 1); answers > 0; --answers) {
      ASSERT_TRUE(game.ReadLine());
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random->Between(0, 3000)));
    game.Signal(SIGKILL);
    // Minus SIGKILL shows that the signal ended the child, and that it had not exited by itself.
    ASSERT_EQ(game.Finish(), -SIGKILL);

    const auto left = stored();
    ASSERT_TRUE(rehearsal.wholeFrames.contains(left)) << "after kill " << seed;
    outcomes.insert(left);
  }
  // With the default 15 kills, at least 8 different states have to turn up. Kills that came before
  // the child wrote anything would leave the same state again and again.
  EXPECT_GT(std::ssize(outcomes), kills / 2) << "the kills fell while the game was being played";
}

}  // namespace
}  // namespace mirvo
