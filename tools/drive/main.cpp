// mirvo-drive: reads a command a line, and answers each with a line of JSON. See docs/driver.md.
#include <iostream>

#include "drive/driver.h"
#include "drive/quiet_host.h"
#include "host/sdl/fonts.h"
#include "host/sqlite/data_folder.h"

namespace mirvo {
namespace {

void Drive(const Options& options) {
  const Content content = Content::Load(options.settingsFile);
  Fonts fonts;
  SilentSpeaker speaker;
  QuietDesktop desktop;
  const auto random = SeededRandom(options.seed);
  DataFolder data(options.dataDir);

  Game game(content, options, {fonts, speaker, desktop, data.prefs, data.services, *random});
  Driver driver(game, fonts);
  driver.Frames(1);
  for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
    std::cout << driver.Execute(line) << std::endl;
  }
}

}  // namespace
}  // namespace mirvo

int main(int argc, char** argv) {
  return mirvo::RunProgram("mirvo-drive", "Plays Mirvo without a window, for tests.", argc, argv,
                           mirvo::Drive);
}
