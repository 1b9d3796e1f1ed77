// mirvo-keys: a small scene that names every button pressed, to learn what a remote sends.
#include "app/content.h"
#include "app/options.h"
#include "host/sdl/window.h"
#include "input/fire_tv_key_test.h"

namespace mirvo {
namespace {

// Needs no Game: an engine, one object with a FireTVKeyTest and one label are enough.
void ShowKeys(const Options& options) {
  EndOnSignals();
  SdlDesktop desktop;
  Fonts fonts;
  const auto random = SeededRandom(options.seed);
  Engine engine(fonts, Localization(Content::Load().locales), *random);
  engine.camera.screenSize = {960, 320};
  engine.camera.ground = theme::kGround;

  const Kit kit(engine.scene);
  auto& logger = engine.scene.Create("Logger").Add<FireTVKeyTest>();
  // The label is tied to logText before the scene wakes below, so the logger has it from the first
  // frame.
  View(engine.ui.CreateCanvas(engine.scene, 480))
      .Padding(40, 40)
      .Holding({kit.Text("Press any key or button").Lines(2).Into(logger.logText)});
  engine.scene.Wake();

  // The window sets the pace: the engine advances one frame by the seconds passed to each call.
  Window("Mirvo keys", engine, desktop, fonts, Content::ArtFolder()).Run([&](double seconds) {
    engine.Frame(seconds);
    return true;
  });
}

}  // namespace
}  // namespace mirvo

int main(int argc, char** argv) {
  return mirvo::RunProgram("mirvo-keys", "Names the buttons of every input device.", argc, argv,
                           mirvo::ShowKeys);
}
