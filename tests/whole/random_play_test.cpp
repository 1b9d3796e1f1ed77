// Nobody can break the game: not by any input at any moment, and not by what is in the store.
#include "core/player_prefs_manager.h"
#include "support/rig.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// Plays with random input and checks the game's rules at two points: after each committed frame,
// and more strictly once the game has settled. The seed fixes the device, the dice and the
// player's choices, so a failing run can be repeated.
class RandomPlay : public Rig, public testing::TestWithParam<int> {
 protected:
  RandomPlay() {
    dice.rest = SeededRandom(seed);
    options.device = seed % 2 ? "tv" : "phone";
    // Short games with everything in them.
    Configure(R"({"AdManager": {"waitingTimeforAd": 3}, "LocalAdNetwork": {"rewardSeconds": 1},
                  "LevelManager": {"levelUpStateChecker": 3}, "DropManager": {"giftBombRate": 100},
                  "MenuManager": {"startLevels": [300, 25, 50]},
                  "RateManager": {"rateCountArtirmakIcinGerekenScore": 0, "ratePanelIcinGerekenCount": 2},
                  "LocalAppUpdate": {"updateAvailable": true}})");
  }

  bool OneIn(int n) { return random->Between(1, n) == 1; }
  template <class List>
  auto AnyOf(const List& list) {
    // The list must not be empty. The element is returned by value.
    return *std::next(std::begin(list), random->Between(0, std::size(list) - 1));
  }

  void Play(int frameCount) {
    Launch();
    // The baselines come after the launch, which may itself change stored values, and before the
    // watch, whose checks compare against them.
    std::tie(lastMode, lastBoard, lastBests) = std::tuple(CurrentMode(), SavedBoard(), Bests());
    int frames = 0;
    const auto watch = prefs.committed.Add([&] {
      // Counts commits rather than steps, since one step can run many frames.
      ++frames;
      CheckFrame();
    });
    while (frames < frameCount && !HasFailure()) {
      // Keeps the log from growing through a long run.
      log.lines.clear();
      Act();
      if (OneIn(4)) {
        Settle();
        CheckAtRest();
      }
      // A relaunch now and then tests restoring at an arbitrary moment. The baselines are kept, so
      // the best scores have to survive it.
      if (game->HasQuit() || OneIn(3000)) Launch();
    }
    // Running no frames makes the driver report its present state along with the seed.
    EXPECT_FALSE(HasFailure()) << "seed " << seed << ", frame " << frames << ": "
                               << driver->Execute("frames 0");
  }

  // The variable shifts the whole range: 8 runs seeds 8 to 15.
  const int seed = CountFrom("MIRVO_SEED", 0) + GetParam();
  const std::unique_ptr<Random> random = SeededRandom(~seed);

 private:
  // During play, 70 of 100 draws make progress; of the other 30, 6 let frames pass, 6 touch the
  // screen, and nearly all the rest hit buttons. Outside play, 20 pass frames, 20 touch, 20 hit
  // buttons and 40 press a control on offer.
  void Act() {
    const bool isPlaying = CurrentState() == GameState::GAME && !game->engine.ui.HasModal();
    const int kind = random->Between(0, 99);
    if (isPlaying && kind < 70) return MakeProgress();
    if (kind % 5 == 0) return Frames(random->Between(1, 30));
    if (kind % 5 == 1) {
      const Vec2 size = game->engine.camera.screenSize;
      return driver->Touch(AnyOf(std::array{"down", "move", "up"}),
                           {random->RealBetween(0, size.x), random->RealBetween(0, size.y)});
    }
    if (kind % 5 == 2 || (isPlaying && !OneIn(8))) return HitButtons(isPlaying);
    // Lifts a touch that an earlier step may have left down, before a control is pressed.
    driver->Touch("up", {0, 0});
    if (const auto controls = driver->Controls(); !controls.empty()) driver->Press(AnyOf(controls));
  }

  // Mostly plays on, or no game would get far.
  void MakeProgress() {
    if (!Core().TopBall()) return driver->Key("enter");
    const bool isGuided = CurrentMode() == GameMode::TUTORIAL;
    // Using three of the seven columns makes the stacks grow high soon, while the tutorial gets
    // the column it asks for.
    MoveTo(isGuided ? Get<TutorialManager>().focusItemColon() : random->Between(0, 2));
    driver->Key("space");
  }

  // Several in one frame, too.
  void HitButtons(bool isPlaying) {
    constexpr DeviceId kPad{DeviceKind::Gamepad};
    constexpr std::pair<DeviceId, const char*> kButtons[]{
        {kKeyboard, "leftArrow"}, {kKeyboard, "rightArrow"}, {kKeyboard, "upArrow"},
        {kKeyboard, "downArrow"}, {kKeyboard, "enter"},      {kKeyboard, "b"},
        {kPad, "buttonSouth"},    {kPad, "dpad/right"}};
    std::vector held{AnyOf(kButtons)};
    if (OneIn(3)) held.push_back(AnyOf(kButtons));
    // OneIn(2) serves as an offset of 0 or 1, so escape comes before or after the first button. It
    // is rarer during play, 1 in 25 instead of 1 in 4, as it would interrupt the game.
    if (OneIn(isPlaying ? 25 : 4)) held.insert(held.begin() + OneIn(2), {kKeyboard, "escape"});
    // The presses are posted together before one frame and the releases before the next, so the
    // game sees several buttons go down at once.
    for (const bool isDown : {true, false}) {
      for (const auto& [device, name] : held)
        game->engine.input.Post(DeviceEvent::Button(device, name, isDown));
      Frames();
    }
  }

  std::array<std::int64_t, 4> Bests() const {
    auto& saved = Get<PlayerPrefsManager>();
    return {saved.GetBestScore(GameMode::NORMAL), saved.GetBestScore(GameMode::RUSH),
            saved.GetBestLevel(GameMode::NORMAL), saved.GetBestLevel(GameMode::RUSH)};
  }

  void CheckFrame() {
    const auto bests = Bests();
    // An equal value passes, since most frames set no new best.
    for (int i = 0; i < 4; ++i) EXPECT_GE(bests[i], lastBests[i]) << "a best fell";
    lastBests = bests;

    if (CurrentMode() != GameMode::NORMAL) {
      // On the first frame after leaving NORMAL the saved board is taken as the reference; later
      // frames in other modes have to leave it as it is. This relies on lastMode being updated
      // further down.
      if (lastMode == GameMode::NORMAL) lastBoard = SavedBoard();
      EXPECT_TRUE(SavedBoard() == lastBoard) << "another mode changed the saved game";
    }
    lastMode = CurrentMode();
    // Outside plain play something must hold the focus, or keys and gamepads could do nothing.
    EXPECT_TRUE(CurrentState() == GameState::GAME || !Focus().empty()) << "the focus is lost";
  }

  void CheckAtRest() {
    // In a menu or dialog, the focused control has to be one that can really be pressed.
    if (CurrentState() != GameState::GAME || game->engine.ui.HasModal()) {
      EXPECT_THAT(driver->Controls(), Contains(Focus()));
      return;
    }
    // There must be a way on: a resting ball to drop, a bomb to use or a tutorial step to
    // continue.
    EXPECT_TRUE((Core().TopBall() && Core().IsAtRest()) ||
                CanPress("MirvoManager.BombButtonClicked") ||
                CanPress("TutorialManager.ContinueButton"))
        << "the game cannot go on";
    EXPECT_FALSE(Core().HasBallsInMotion());

    // The waiting ball is a child of the balls' parent but not in the grid, so it is counted here.
    // With 12 balls on the grid the parent needs 13 children; one more would be a leftover object.
    int ballCount = Core().TopBall() ? 1 : 0;
    const auto& grid = Core().BoardBalls();
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 7; ++x) CheckCell({x, y}, grid[{x, y}], ballCount);
    }
    EXPECT_EQ(Core().BallsParent->ChildCount(), ballCount);
  }

  void CheckCell(Cell cell, const Ball* ball, int& ballCount) {
    if (CurrentMode() == GameMode::NORMAL) {
      // Comes before the null check, so that empty cells are compared with the store as well.
      EXPECT_EQ(Get<PlayerPrefsManager>().LoadBallNumber(cell), ball ? ball->Number() : kNoBall);
    }
    if (!ball) return;
    ++ballCount;
    EXPECT_EQ(ball->BoardPos(), cell);
    EXPECT_EQ(ball->Object().Position(), Get<BoardManager>().TilePosition(cell));
    // Rows 0 and 1 are exempt, so a ball in row 1 may stand over a gap in the rising row. The
    // inner parentheses keep the comma from splitting the macro's argument.
    EXPECT_TRUE(cell.y <= 1 || (Core().BoardBalls()[{cell.x, cell.y - 1}])) << "a ball floats";
    // A ball may rest in row 8 only while the bomb button has the focus.
    EXPECT_TRUE(cell.y < 8 || Focus() == "MirvoManager.BombButtonClicked")
        << "play goes on over the top";
  }

  GameMode lastMode{};
  Store::Values lastBoard;
  std::array<std::int64_t, 4> lastBests{};
};

TEST_P(RandomPlay, AnyInputAtAnyMoment) {
  // Of the seeds 0 to 7, 0 and 4 start without the tutorial seen or consent given.
  if (seed % 4 == 0) {  // a new player
    prefs.DeleteKey("mirvostut");
    services.DeleteKey("consent");
  }
  // The total is shared among the eight seeds: 400,000 frames make 50,000 for each.
  Play(CountFrom("MIRVO_FRAMES", 400'000) / 8);
}

TEST_P(RandomPlay, HostileValuesUnderEveryKey) {
  // Mixes a null, plausible small numbers, numbers out of range, the ends of the 32-bit range and
  // text where a number belongs.
  const Store::Value hostile[]{std::monostate{},
                               0,
                               1,
                               2,
                               3,
                               7,
                               8,
                               99,
                               -1,
                               INT_MAX,
                               INT_MIN,
                               INT64_MAX,
                               "",
                               "text",
                               "-5",
                               "9223372036854775807",
                               "-9223372036854775808",
                               "1e99"};
  const char* const otherKeys[]{"mirvobScrLong",
                                "mirvobScrRMLong",
                                "mirvoscrRMLong",
                                "mirvosblvl",
                                "mirvosblvlRM",
                                "mirvoslvlRM",
                                "mirvosscr",
                                "mirvosscrRM",
                                "mirvosbscr",
                                "mirvosbscrRM",
                                "mirvo_level_50",
                                "lng",
                                "snd",
                                "vib",
                                "rtodl",
                                "rtcnt",
                                "rIdwtcnt",
                                "CheckUpdateToggle"};
  // The default of 64 gives 8 rounds per seed; a total below 8 gives none.
  for (int round = CountFrom("MIRVO_HOSTILE_ROUNDS", 64) / 8; round > 0 && !HasFailure(); --round) {
    // Saving an empty game and zeroing the other keys makes sure that they exist, so that the next
    // loop can overwrite them.
    Save({});
    for (const char* key : otherKeys) prefs.SetInt(key, 0);
    // Walks over a copy, because Set changes the values being listed.
    for (const auto& [key, value] : Store::Values(prefs.All())) prefs.Set(key, AnyOf(hostile));
    for (const char* key :
         {"leaderboard.high_score", "leaderboard.high_level", "achievement.combo_master"}) {
      services.Set(key, AnyOf(hostile));
    }
    // Of the rounds 8 down to 1, only 8 and 4 leave these two keys hostile.
    if (round % 4 != 0) {  // or the hostile board would seldom be restored
      prefs.SetInt("mirvoigcnt", 1);
      prefs.SetInt("mirvostut", 1);
    }
    Play(1500);
  }
}

// Eight seeds, which the divisions by 8 above count on.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

}  // namespace
}  // namespace mirvo
