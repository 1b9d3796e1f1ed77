// The two programs from outside: their options, their refusals, and the driver's protocol.
#include <nlohmann/json.hpp>

#include "host/sdl/sdl_image_codec.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using Words = std::vector<std::string>;

// Starts the programs through env on a temporary folder, with the data folder below it not yet
// created.
struct Programs : testing::Test {
  Words Command(const char* program, Words options = {}) const {
    // Clears the display variables and points the runtime folder at the temporary one, so the
    // result does not depend on the desktop the tests run on. env replaces itself with the
    // program, so the exit code and signals are the program's own.
    Words words{"env",
                "-u",
                "DISPLAY",
                "-u",
                "WAYLAND_DISPLAY",
                "-u",
                "SDL_VIDEODRIVER",
                "XDG_RUNTIME_DIR=" + dir.path.string(),
                std::string(MIRVO_BIN_DIR "/") + program,
                "--data-dir",
                dir / "data"};
    words.insert(words.end(), options.begin(), options.end());
    return words;
  }

  void ExpectRefusal(const Words& command, const std::string& reason) const {
    // Finish closes the input at once, so a program that wrongly starts up meets the end of its
    // input. The error file is truncated on each start and holds this run alone.
    EXPECT_EQ(Process(command, dir / "errors").Finish(), 1) << reason;
    const std::string errors = ReadFile(dir / "errors");
    EXPECT_THAT(errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }

  TempDir dir;
};

TEST_F(Programs, BadOptionsAndSettingsAreNamedInOneLineAndTouchNoData) {
  ExpectRefusal(Command("mirvo"), "no display");
  // The reason expected here is the option and not the display, which is missing in these runs
  // too, so options have to be checked first.
  ExpectRefusal(Command("mirvo", {"--loud"}), "--loud");
  ExpectRefusal(Command("mirvo", {"--device", "watch"}), "watch");
  ExpectRefusal(Command("mirvo", {"--seed", "lucky"}), "lucky");
  ExpectRefusal(Command("mirvo", {"--settings", "nowhere.json"}), "nowhere.json");

  // Each reason is a fragment of the expected message. The cases run from text that does not
  // parse, through a wrong top level and unknown names, to values of the wrong type or range.
  const std::pair<const char*, const char*> settings[]{
      {R"({"AdManager": {"waitingTi)", "parse error"},
      {"\xFF\xFE garbage", "parse error"},
      {"[]", "JSON object"},
      {R"({"Nobody": {}})", "unknown component Nobody"},
      {R"({"AdManager": 5})", "AdManager must be"},
      {R"({"AdManager": {"patience": 1}})", "unknown field AdManager.patience"},
      {R"({"AdManager": {"waitingTimeforAd": -1}})", "AdManager.waitingTimeforAd: must be"},
      {R"({"LevelManager": {"levelPopupChecker": 0}})", "levelPopupChecker: must be"},
      {R"({"DropManager": {"giftBombRate": 1.5}})", "whole number"},
      {R"({"BoardManager": {"tilesTexturePivotPos": "UP"}})", "tilesTexturePivotPos: 'UP'"},
      {R"({"MenuManager": {"startLevels": [1]}})", "list of 3"}};
  for (const auto& [json, reason] : settings) {
    WriteFile(dir / "settings.json", json);
    ExpectRefusal(Command("mirvo-drive", {"--settings", dir / "settings.json"}), reason);
  }
  // The refused commands above all named this folder, so its absence shows that they stopped
  // before opening a store.
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

TEST_F(Programs, TheDriverAnswersEachLineAndKeepsItsFolderToItself) {
  std::filesystem::create_directory(dir / "data");
  // With files that are not databases the driver still has to start, and to ask for consent as it
  // would a new player.
  for (const char* file : {"data/prefs.db", "data/services.db"})
    WriteFile(dir / file, "garbage, not SQLite");
  Process driver(Command("mirvo-drive", {"--device", "pc"}));
  // Sends one line and blocks for one answer. It throws if the output has ended or the answer is
  // not JSON.
  const auto ask = [&](const std::string& line) {
    driver.Send(line + "\n");
    return nlohmann::json::parse(driver.ReadLine().value());
  };

  EXPECT_EQ(ask("settle")["focus"], "Consent.Decline");
  // Has to run while the driver above is alive and holds the same data folder.
  ExpectRefusal(Command("mirvo-drive"), "another copy");
  // The play button is refused because the consent question still has the focus. The byte that is
  // not UTF-8 must still get an answer that parses as JSON.
  for (const char* bad :
       {"", "dance", "key q", "frames -1", "frames 1 2", "touch down 1", "press \xFF",
        "press MainMenuManager.PlayGameButton", "shot /no/such/folder.png"}) {
    const auto answer = ask(bad);
    EXPECT_EQ(answer["ok"], false) << bad;
    EXPECT_TRUE(answer["error"].is_string());
  }

  // These answers are not checked one by one; the state after the next frame shows whether the
  // steps worked.
  for (const char* line : {"press Consent.Accept", "pad south", "settle", "key enter", "key left"})
    ask(line);
  const auto waiting = ask("frames 1");
  EXPECT_EQ(waiting["mode"], "TUTORIAL");
  EXPECT_EQ(waiting["top"], nlohmann::json({{"x", 2}, {"number", 3}}));
  EXPECT_EQ(waiting["tutorialColumn"], 2);
  EXPECT_EQ(waiting["icons"], 9);
  // The waiting ball, number 3 over column 2, has landed in row 1.
  EXPECT_EQ(ask("key space")["balls"].dump(), "[[2,1,3,0]]");

  // The space in the name checks that the path takes in the rest of the line.
  ask("shot " + (dir / "a shot.png").string());
  EXPECT_EQ(SdlImageCodec().Decode(ReadFile(dir / "a shot.png")).value().width, 1280);
  // The end of its input is a normal way for the driver to exit.
  EXPECT_EQ(driver.Finish(), 0);
}

}  // namespace
}  // namespace mirvo
