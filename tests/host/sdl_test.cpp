/*
 * Drives the window, touch, gamepad and sound code through SDL drivers that need no screen, pad or
 * loudspeaker. WindowTest starts a game, puts a window around it and feeds it SDL events. The
 * window reads its events before the engine runs its frames, so an input acts in the frames right
 * after it, and Present then tells whether a picture was drawn. The Sound tests need no game: they
 * examine samples, either in the clips or as a speaker hands them to SDL.
 */
#include "host/sdl/sdl_speaker.h"
#include "host/sdl/window.h"
#include "platform/files.h"
#include "support/rig.h"

namespace mirvo {
namespace {

// The game in a window of SDL's that needs no display.
struct WindowTest : GameTest {
  void SetUp() override {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
    // SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Continue({});
    window.emplace("Test", game->engine, sdl.emplace(), fonts, Content::ArtFolder());
    Run();
  }

  void Run(int frames = 2) {
    while (frames-- > 0) {
      window->ReadEvents();
      Frames();
    }
  }
  // Reads the event at once but runs no frame, so a test decides itself when the game reacts.
  void Push(SDL_Event event) {
    SDL_PushEvent(&event);
    window->ReadEvents();
  }
  // Searches upwards from id 1, the lowest that SDL gives out. It ends only if a window exists, so
  // call it after SetUp.
  SDL_Window* Native() const {
    for (Uint32 id = 1;; ++id) {
      if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
    }
  }
  int BallColumn() const { return Core().TopBall()->BoardPos().x; }

  // The window is built on this object, so it has to be declared first: members are destroyed in
  // reverse order, and the window goes before it.
  std::optional<SdlDesktop> sdl;
  std::optional<Window> window;
};

TEST_F(WindowTest, DrawsInTheFrameThatReadsAKeyAndNotWhileStillOrMinimised) {
  EXPECT_TRUE(window->Present());
  Run();
  EXPECT_FALSE(window->Present());

  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
  Frames();
  EXPECT_TRUE(window->Present());

  // The key pressed while minimised changes the game, yet Present must stay false until the window
  // is restored, when the missed picture is drawn.
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  Key("right");
  EXPECT_FALSE(window->Present());
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_TRUE(window->Present());

  SDL_Event quit{SDL_QUIT};
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->ReadEvents());
}

TEST_F(WindowTest, OnlyTheFirstFingerCountsAndItLandsRightInAWideWindow) {
  SDL_SetWindowSize(Native(), 1000, 480);
  Run();
  const auto finger = [&](Uint32 type, SDL_FingerID id, int column) {
    // Turns a board place into SDL's finger coordinates, which run from 0 to 1 across the window.
    // The picture is shown at half size, 270 wide in a window of 1000, which leaves (1000 - 270) /
    // 2 = 365 empty on either side.
    const Vec2 place = (PixelOf({column, 4}) / 2.f + Vec2(365, 0)) / Vec2(1000, 480);
    Push({.tfinger = {.type = type, .fingerId = id, .x = place.x, .y = place.y}});
    Run();
  };
  // The second finger goes down and up over column 6 while the first still rests on column 0. Had
  // it counted, the ball would have moved or dropped.
  finger(SDL_FINGERDOWN, 1, 0);
  finger(SDL_FINGERDOWN, 2, 6);
  finger(SDL_FINGERUP, 2, 6);
  EXPECT_EQ(BallColumn(), 0);
  finger(SDL_FINGERMOTION, 1, 5);
  finger(SDL_FINGERUP, 1, 5);
  EXPECT_THAT(Field(), ElementsAre(".....7."));
}

TEST_F(WindowTest, AGamepadPluggedInLaterPlaysWorksMenusAndRumbles) {
  // Start comes before the pad is attached, so the pad is met as one that is plugged in during
  // play.
  sdl->GetGamepads().Start();
  // Static because SDL takes a plain function pointer for Rumble, and a lambda that captures
  // cannot become one. It is reset by hand so that a repeated run starts from 0.
  static int rumbles;
  rumbles = 0;
  const SDL_VirtualJoystickDesc description{
      .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
      .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
      .naxes = SDL_CONTROLLER_AXIS_MAX,
      .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
      .Rumble = [](void*, Uint16 low, Uint16) { return rumbles += low > 0, 0; }};
  const int index = SDL_JoystickAttachVirtualEx(&description);
  Run();
  // SDL finds a joystick by its instance id only once somebody has opened it, and the test does
  // not do so itself.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr) << "the game opens it";
  const auto press = [&](SDL_GameControllerButton button) {
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_JoystickSetVirtualButton(pad, button, state);
      Run();
    }
  };

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Run(10);
  EXPECT_EQ(BallColumn(), 4);
  // The stick is centred first, so the one step from column 4 to 5 is the d-pad's alone.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  Run();
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_THAT(Field(), ElementsAre(".....7."));

  press(SDL_CONTROLLER_BUTTON_B);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(Focus(), "MenuManager.CloseButton");
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(CurrentState(), GameState::GAME);

  sdl->Rumble(5);
  EXPECT_EQ(rumbles, 1);
  SDL_JoystickDetachVirtual(index);
  Run();
  EXPECT_EQ(std::ranges::count(game->engine.input.Devices(), DeviceKind::Gamepad,
                               [](const InputDevice& device) { return device.Id().kind; }),
            0);
}

TEST(Sound, TheEightClipsAreAudibleDistinctAndEndInSilence) {
  const auto sounds = Content::Load().sounds;
  // Holds whole sample lists, so two clips that sound alike merge and the count falls below eight.
  std::set<std::vector<float>> distinct;
  for (const auto& [name, clip] : sounds) {
    const auto samples = clip.Samples();
    EXPECT_GT(std::ranges::max(samples), 0.2f) << name;
    EXPECT_LT(std::abs(samples.back()), 0.001f) << name;
    distinct.emplace(samples.begin(), samples.end());
  }
  EXPECT_EQ(distinct.size(), 8u);
}

TEST(Sound, SamplesReachTheDeviceAtTheirPitch) {
  const TempDir dir;
  setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  {
    // The inner scope closes the speaker before the file is read, so that what the disk driver
    // wrote is complete.
    SdlSpeaker speaker;
    speaker.Play(AudioClip({{.length = 0.2f, .fromHz = 500, .toHz = 500, .gain = 0.8f}}), 2);
    // Waits at most 2000 * 5 ms, ten seconds, so a speaker that does not finish fails the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && speaker.IsPlaying(); ++i) SDL_Delay(5);
  }
  const std::string bytes = ReadFile(dir / "out.raw");
  std::vector<Sint16> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  // Dropping zeros removes the silence around the tone, and lets a wave that touches zero exactly
  // still count as a step from below to above.
  std::erase(samples, 0);
  ASSERT_GT(samples.size(), 2000u);
  int rises = 0;
  // At 44,100 samples a second, 1764 samples last 0.04 s. The 500 Hz clip played at pitch 2 gives
  // 1000 Hz, hence 40 rises.
  for (int i = 1; i < 1764; ++i) rises += samples[i - 1] < 0 && samples[i] > 0;
  EXPECT_NEAR(rises, 40, 1) << "1000 Hz for 0.04 s";
}

TEST(Sound, WithoutADeviceTheGameIsSilent) {
  const LogCapture log;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
  SdlSpeaker speaker;
  // Played twice to show that the warning is logged once and not per sound.
  for (int i = 0; i < 2; ++i) speaker.Play(Content::Load().sounds.at("BallPop"), 1);
  EXPECT_FALSE(speaker.IsPlaying());
  EXPECT_EQ(log.Count("playing silently"), 1);
}

}  // namespace
}  // namespace mirvo
