// Mirvo in a window.
#include "app/game.h"
#include "host/sdl/sdl_speaker.h"
#include "host/sdl/window.h"
#include "host/sqlite/data_folder.h"

namespace mirvo {
namespace {

void Play(const Options& options) {
  EndOnSignals();
  const Content content = Content::Load(options.settingsFile);
  SdlDesktop desktop;
  Fonts fonts;
  SdlSpeaker speaker;
  const auto random = SeededRandom(options.seed);
  DataFolder data(options.dataDir);  // not yet opened if the settings or the display fail

  Game game(content, options, {fonts, speaker, desktop, data.prefs, data.services, *random});
  Window window("Mirvo", game.engine, desktop, fonts, Content::ArtFolder());
  window.Run([&](double seconds) {
    game.Frame(seconds);
    return !game.HasQuit();
  });
}

}  // namespace
}  // namespace mirvo

int main(int argc, char** argv) {
  return mirvo::RunProgram("mirvo", "A number-ball puzzle game.", argc, argv, mirvo::Play);
}
