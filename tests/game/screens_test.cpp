// The title screen, the menu, the game-over panel and the rating prompt.
#include "_Qz_/Utilities/image_utilities.h"
#include "screens/audio_manager.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using Screens = GameTest;
using enum GameState;

TEST_F(Screens, TheLanguageIsTheSavedOneOrElseTheSystems) {
  const struct {
    const char* system;
    std::optional<Store::Value> saved;
    const char* play;
    std::optional<int> savedAfter;
  } cases[]{{"de", {}, "Spielen", 1}, {"de", 3, "Oyna", 3},    {"ja", {}, "Play", {}},
            {"fr", 4, "Jouer", 2},    {"fr", "x", "Jouer", 2}, {"ja", -1, "Play", -1}};
  for (const auto& [system, saved, play, savedAfter] : cases) {
    desktop.language = system;
    // The store outlives each launch, so a case without a saved language has to remove what the
    // case before left there.
    saved ? prefs.Set("lng", *saved) : prefs.DeleteKey("lng");
    Launch();
    EXPECT_TRUE(Shows(play)) << play;
    EXPECT_EQ(prefs.FindInt("lng"), savedAfter) << play;
  }
}

TEST_F(Screens, TheLanguageButtonCyclesAndNumbersFollow) {
  prefs.SetString("mirvobScrLong", "12345");
  Launch();
  // Starting from English, the button goes through German, French and Turkish and back to English,
  // index 0. French groups digits with a no-break space.
  for (const char* best : {"12.345", "12\u00A0345", "12.345", "12,345"}) {
    Press("MainMenuManager.LanguageButton");
    EXPECT_EQ(Get<ScoreManager>().bestScoreText->Text(), best);
  }
  EXPECT_EQ(prefs.GetInt("lng", -1), 0);
}

TEST_F(Screens, EveryLocaleHasEveryTextAndNoLabelHasToShrinkMuch) {
  const auto keys = [](const Locale& locale) {
    std::vector<std::string> entries;
    for (const auto& [key, text] : locale.entries) entries.push_back(key.table + "/" + key.entry);
    return entries;
  };
  for (const char* device : {"phone", "tv"}) {
    for (int language = 0; language < std::ssize(content.locales); ++language) {
      // Compares lists, so both the keys and their order must match the first locale.
      EXPECT_EQ(keys(content.locales[language]), keys(content.locales[0]));
      options.device = device;
      prefs.SetInt("lng", language);
      Launch();

      // Hidden panels are switched on as well, since their labels and controls would otherwise be
      // left out of the layout. The refresh afterwards is needed before any size is read.
      const std::function<void(SceneObject&)> reveal = [&](SceneObject& object) {
        object.SetActive(true);
        for (const auto& child : object.Children()) reveal(*child);
      };
      UiSystem& ui = game->engine.ui;
      reveal(*ui.Canvas());
      ui.Refresh();
      // One unit of slack around the canvas lets a control touch the edge without failing on
      // rounding.
      const Rect screen = Rect{{0, 0}, ui.CanvasSize()}.Grown(1);
      for (const Label* label : game->engine.scene.FindAll<Label>()) {
        // Text may shrink to fit, but not below 80% of its intended size.
        EXPECT_GE(label->FittedSize(), 0.8f * label->size) << device << ": " << label->Text();
      }
      for (const Control* control : game->engine.scene.FindAll<Control>()) {
        EXPECT_TRUE(screen.Contains(control->Frame().min) &&
                    screen.Contains(control->Frame().Max()))
            << device << ": " << control->id;
      }
    }
  }
  EXPECT_FALSE(log.Has("text for"));
}

TEST_F(Screens, TheTitleSharesRatesShowsItsDocumentsAndQuits) {
  Launch();
  Press("MainMenuManager.ShareAppButton");
  EXPECT_TRUE(Shows("Share Via"));
  EXPECT_THAT(desktop.clipboard,
              testing::MatchesRegex("Try Mirvo!\n.*: https://example.com/mirvo/android"));
  Key("escape");
  Press("MainMenuManager.RateGameButton");
  EXPECT_THAT(desktop.urls, ElementsAre("https://example.com/mirvo/android"));

  Press("MainMenuManager.PrivacyPanelButton");
  // Held by reference, so the later checks see the current position: "down" scrolls the text, and
  // opening the other document starts at the top again.
  const auto& scrolled = Get<ScrollView>().contentPosition;
  Key("down");
  EXPECT_GT(scrolled.y, 0);
  Press("MainMenuManager.TermConditionsButton");
  EXPECT_EQ(scrolled.y, 0);
  EXPECT_TRUE(Shows("Terms and Conditions"));
  Key("escape");
  Press("MainMenuManager.ExitGameButton");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(Screens, OnlyWebAddressesAreOpened) {
  // The address comes from the configuration, and one with a scheme other than the web's must not
  // be handed to the desktop.
  Configure(R"({"ConstantValues": {"RateURLAndroid": "file:///etc/passwd"}})");
  Launch();
  Press("MainMenuManager.RateGameButton");
  EXPECT_THAT(desktop.urls, IsEmpty());
}

TEST_F(Screens, TheBackKeyStepsOutOnePanelAtATime) {
  OpenMenu();
  EXPECT_EQ(Focus(), "MenuManager.NewGameButton");
  Key("enter");
  EXPECT_EQ(Focus(), "MirvoManager.StartNormalGame(1)");
  Key("escape");
  EXPECT_EQ(Focus(), "MenuManager.NewGameButton");
  Key("escape");
  EXPECT_EQ(CurrentState(), MAINMENU);

  for (int i = 0; i < 3; ++i) Key("enter");  // Play, New Game, Easy
  EXPECT_EQ(log.Count("Screen.width x height = 540 x 960"), 1) << "the board is built once";
  // In a running game the same key opens the menu and then closes it again.
  for (const GameState state : {MENU, GAME}) {
    Key("escape");
    EXPECT_EQ(CurrentState(), state);
  }
}

TEST_F(Screens, ArrowsAloneReachEveryControlOfAPanel) {
  const auto expectAllReachable = [&] {
    UiSystem& ui = game->engine.ui;
    // A breadth-first walk: the list grows while it is being read, so it is indexed, because
    // push_back would invalidate iterators. Each control found is tried with all four arrows.
    std::vector<Control*> reached{ui.Focused()};
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (const char* arrow : {"up", "down", "left", "right"}) {
        ui.Focus(&reached[i]->Object());
        // Several presses are allowed because an arrow may scroll a long text before the focus
        // moves on.
        for (int tries = 0; tries < 12 && ui.Focused() == reached[i]; ++tries) driver->Pad(arrow);
        if (std::ranges::count(reached, ui.Focused()) == 0) reached.push_back(ui.Focused());
      }
    }
    // Must match exactly in any order: a control that arrows miss fails, and so does one they
    // reach that is not listed as reachable.
    EXPECT_THAT(reached, testing::UnorderedElementsAreArray(ui.ReachableControls())) << Focus();
  };
  // Unlocks the higher start levels, so that their buttons take part in the walk as well.
  prefs.SetInt("mirvosblvl", 50);
  for (const char* device : {"phone", "tv"}) {
    options.device = device;
    Save({.rows = kLostBoard});
    Launch();
    expectAllReachable();
    // The order matters, as each button is found on the panel the previous one led to. The saved
    // lost board makes continuing end at the game-over panel, where the last button is.
    for (const char* step :
         {"MainMenuManager.PrivacyPanelButton", "GoogleMobileAdsController.OpenPrivacyOptions",
          "Consent.Accept", "MainMenuManager.PrivacyPanel_CloseButton",
          "MainMenuManager.GDPRButton", "MainMenuManager.GDPRCloseButton",
          "MainMenuManager.PlayGameButton", "MenuManager.ContinueLastGameButton",
          "GameOverManager.NewGameButton"}) {
      Press(step);
      expectAllReachable();
    }
  }
}

TEST_F(Screens, StartLevelsUnlockWithTheBestLevel) {
  const auto unlocked = [&] {
    // Adds two booleans, so the result is the number of unlocked buttons. Both limits are
    // inclusive: 25 unlocks the first, 49 does not yet unlock the second.
    return CanPress("MirvoManager.StartNormalGame(25)") +
           CanPress("MirvoManager.StartNormalGame(50)");
  };
  for (const auto& [best, count] : {std::pair{50, 2}, {49, 1}, {25, 1}, {24, 0}}) {
    prefs.SetInt("mirvosblvl", best);
    OpenMenu();
    Press("MenuManager.NewGameButton");
    EXPECT_EQ(unlocked(), count) << best;
  }
  // The last round left the best level at 24, so the level 50 start was locked until this call.
  Get<LevelManager>().Lv50Button();
  Press("MirvoManager.StartNormalGame(50)");
  EXPECT_EQ(std::pair(Level(), Icons()), std::pair(50, 4));
}

TEST_F(Screens, TheGameOverPanelClosesInTwoStepsAndComesBack) {
  Continue({.rows = kLostBoard, .score = 1234});
  EXPECT_THAT(driver->Controls(),
              ElementsAre("GameOverManager.CloseButton", "GameOverManager.NewGameButton"));
  // The first close only hides the panel to show the board, and its button stays usable; the
  // second goes on to the menu. Closing the menu returns to the lost game and so to its panel.
  Press("GameOverManager.CloseButton");
  EXPECT_EQ(CurrentState(), GAMEOVER);
  EXPECT_FALSE(Shows("Game Over"));
  Press("GameOverManager.CloseButton");
  EXPECT_EQ(CurrentState(), MENU);
  Press("MenuManager.CloseButton");
  EXPECT_TRUE(Shows("Game Over"));
}

TEST_F(Screens, EveryTenthGoodGameAsksForARating) {
  const struct {
    int score, count, countAfter;
    GameState state;
  } cases[]{{4'999'999, 9, 9, GAMEOVER},
            {5'000'000, 8, 9, GAMEOVER},
            {5'000'000, 100, 101, GAMEOVER},
            {5'000'000, 109, 109, GAMEOVER},
            {5'000'000, 9, 10, RATE}};
  for (const auto& [score, count, countAfter, state] : cases) {
    prefs.SetInt("rtcnt", count);
    Continue({.rows = kLostBoard, .score = score});
    EXPECT_EQ(std::pair(prefs.GetInt("rtcnt", 0), CurrentState()), std::pair(countAfter, state));
  }
  Key("escape");
  // A second check of the same finished game must neither count it again nor bring the prompt
  // back.
  Get<RateManager>().CheckforRateTheGame();
  EXPECT_EQ(std::pair(prefs.GetInt("rtcnt", 0), CurrentState()), std::pair(10, GAMEOVER));
}

TEST_F(Screens, AYesPaysOnceAndTheThirdNoEndsTheAsking) {
  const auto answer = [&](const char* button) {
    // Nine good games are on record, so the lost game that follows is the tenth and raises the
    // prompt.
    prefs.SetInt("rtcnt", 9);
    Continue({.rows = kLostBoard, .score = 5'000'000});
    Press(button);
    EXPECT_EQ(CurrentState(), GAMEOVER);
    return std::pair(prefs.GetInt("rtcnt", 0), Coins());
  };
  // Two refusals leave the count at 10, while the third sets it to 101, beyond the range in which
  // the game asks.
  for (const int count : {10, 10, 101})
    EXPECT_EQ(answer("RateManager.IDontWantButton"), std::pair(count, 0));
  // Both acceptances open the rating page, but the 3 coins are paid just for the first, even
  // though the count was set back in between.
  for (const int coins : {3, 0})
    EXPECT_EQ(answer("RateManager.IWantToRateButton"), std::pair(101, coins));
  EXPECT_EQ(desktop.urls.size(), 2u);
}

TEST_F(Screens, TheSwitchesAreSavedAndHeardAndFeltOnlyWhenOn) {
  OpenMenu();
  EXPECT_THAT(desktop.rumbles, IsEmpty());
  // Sound starts off and vibration on. The first press switches sound on and is heard, the second
  // switches it off in silence, and both are felt. The third switches vibration off and is not
  // felt, which leaves one clip and two rumbles.
  for (const char* button : {"SoundButton", "SoundButton", "VibrationButton"}) {
    Press(std::string("MenuManager.") + button);
  }
  EXPECT_THAT(speaker.clips, ElementsAre(&*Get<AudioManager>().BallDrop));
  EXPECT_NEAR(speaker.lastPitch, 1, 0.1);
  EXPECT_THAT(desktop.rumbles, ElementsAre(5, 5));
  OpenMenu();
  EXPECT_EQ(Get<AudioManager>().vibrationImage->art, "vibration_off");
}

TEST_F(Screens, OnlyAForcedSoundInterruptsAndALandingGivesWayToItsPop) {
  prefs.SetInt("snd", 1);
  // A lone 1 pops as soon as it lands, so the pop is heard and the landing is not.
  Continue({.top = 1});
  auto& audio = Get<AudioManager>();
  Drop(3);
  speaker.isBusy = true;
  // While the speaker is busy the unforced crack is skipped, the forced DropItem plays the AllPops
  // clip, and an unknown name is ignored even when forced.
  for (const auto& [name, isForced] :
       {std::pair{"BallCrack", false}, {"DropItem", true}, {"Nonsense", true}}) {
    audio.PlaySoundAndVibrate(name, isForced, VibrationType::NoVib);
    Frames();
  }
  EXPECT_THAT(speaker.clips, ElementsAre(&*audio.BallPop, &*audio.AllPops));
}

TEST_F(Screens, NoLandingOrCrackIsStillSoundingWhenAWavePops) {
  prefs.SetInt("snd", 1);
  services.SetInt("consent", 0);
  OpenMenu();
  // Declared before the two subscriptions, because their callbacks refer to it and it must outlive
  // them.
  double secondsLeft = 0;
  const Subscription eachSound = speaker.played.Add([&](const AudioClip& clip) {
    // A lower pitch plays longer, so this is the worst case: a clip of 0.45 seconds keeps the
    // speaker busy for 0.5.
    secondsLeft = clip.Samples().size() / (0.9 * kSampleRate);  // at the lowest pitch
    speaker.isBusy = true;
  });
  const Subscription eachFrame =
      prefs.committed.Add([&] { speaker.isBusy &= (secondsLeft -= Driver::kFrameSeconds) > 0; });

  NewGame("MirvoManager.StartRushModeGame");
  for (int i = 0; i < 5; ++i) {
    PlayToTheEnd();
    Frames(120);
    Press("GameOverManager.NewGameButton");
  }
  const int popsHeard = std::ranges::count(speaker.clips, &*Get<AudioManager>().BallPop);
  // Guards the comparison below against passing on games with hardly any pops.
  EXPECT_GT(popsHeard, 100);
  EXPECT_EQ(popsHeard, log.Count("PopsTheBallCo()"));
}

TEST_F(Screens, AVibrationPatternRepeatsUntilItIsCancelled) {
  Launch();
  const std::int64_t pattern[]{100, 200, 100, 300};
  // The entries alternate between pause and rumble in milliseconds, and 2 is the index to repeat
  // from. Rumbles begin after 100, 400 and 800 ms, within the 50 frames or 833 ms that run. The
  // next would come at 1200 ms, so the second wait shows that the cancel worked. Starting and
  // cancelling each send a 0.
  Vibration::Vibrate(pattern, 2);
  Frames(50);
  Vibration::Cancel();
  Frames(50);
  EXPECT_THAT(desktop.rumbles, ElementsAre(0, 200, 300, 300, 0));
}

TEST(Orientation, FollowsTheKindOfDevice) {
  const struct {
    DeviceProfile profile;
    const char* type;
    float width;
  } cases[]{
      {{{1080, 1920, 40}, "Amazon", "Box", 4}, "AmazonFireTV", 2500},
      {{{1920, 1080, 40}, "Acme", "TV BOX", 4}, "AndroidBox", 2500},
      {{{1920, 1080, 40}, "MECOOL", "K", 4}, "AndroidBox", 2500},
      {{{1920, 1080, 40}, "Acme", "K", 4}, "AndroidTV", 2500},
      {{{2400, 1080, 405}, "Acme", "Box"}, "Mobile", 1000},
      {{{1200, 1920, 320}, "Acme", "K"}, "Mobile", 1500},
      {{{1280, 800, 0}, "Acme", "K"}, "Mobile", 1500},
      {{{2560, 1600, 0}, "Acme", "K"}, "Mobile", 2500},
      {{{540, 960, 200}, "Acme", "PlayGames"}, "Mobile", 2500},
  };
  for (const auto& [profile, type, width] : cases) {
    const LogCapture log;
    RecordingDesktop desktop;
    BareEngine bare;
    SceneObject& object = bare.scene.Create("Device");
    auto& device = object.Add<LocalDevice>(LocalDevice::Settings{}, profile, "data", desktop);
    const auto& group = object.Add<LayoutElement>();
    // The object serves as its own score group, so the chosen width can be read from its layout
    // element. The group is assigned before the scene wakes, so that it is in place when the
    // manager starts.
    object.Add<OrientationManager>(OrientationManager::Settings{}, device).scoreGroup = &object;
    bare.scene.Wake();
    EXPECT_EQ(log.lines.at(0), std::string("Cihaz Türü: ") + type);
    EXPECT_EQ(group.preferredWidth, width) << type;
    // A width of 2500 goes with a landscape screen and the others with an upright one, whichever
    // way the profile gave its sides: 1080 by 1920 turns wide for the first row, and 2400 by 1080
    // turns upright.
    EXPECT_EQ(device.GetScreen().width > device.GetScreen().height, width == 2500) << type;
  }
}

TEST_F(Screens, ThePlatformKindDecidesTheDeviceTypeAndThePicturesFolder) {
  options.dataDir = "data";
  for (const auto& [kind, type, folder] :
       {std::tuple{PlatformKind::Desktop, DeviceType::PC, "data"},
        {PlatformKind::Android, DeviceType::Mobile, "data/DCIM"}}) {
    // Set before the launch, which reads the settings when it builds the game. On Android the
    // pictures go to a folder below the data folder, on the desktop straight into it.
    content.settings.device.platformKind = kind;
    Launch();
    EXPECT_EQ(GameManager::Instance->DeviceType(), type);
    EXPECT_EQ(ImageUtilities::GetAndroidDCIMPath(Get<LocalDevice>()), folder);
  }
}

}  // namespace
}  // namespace mirvo
