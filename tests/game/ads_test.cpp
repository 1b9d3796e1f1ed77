/*
 * Plays whole games against a local ad network and checks what ads pay, when they appear, and that
 * neither a refusal of consent nor a failure stops play. The fixture sets the waiting time to 0,
 * so ads are due at once; tests of the timer set it to 10. Ads are requested and allowed to arrive
 * before a button shows them, and Ad.Close ends them. Where the moment matters, a test presses
 * through the driver and advances the frames itself.
 */
#include "ads/banner_view_controller.h"
#include "ads/full_screen_ad_controller.h"
#include "ads/google_mobile_ads_consent_controller.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using enum GameState;

constexpr const char* kPlayOn = "GameOverManager.WachRewardedAdButton";
constexpr const char* kBombAd = "BombManager.BombAdButton";
constexpr const char* kSliderAd = "XSlider.RewardedBtnClicked";

struct Ads : GameTest {
  Ads() { content.settings.ads.waitingTimeforAd = 0; }

  // As a level-up does.
  void LoadAds() {
    // The result is dropped because the call is made for its effect: it requests the ads, and
    // Settle lets the answers arrive.
    AdManager::Instance->IsAdsReady();
    Settle();
  }
  void ContinueWithAds(const SavedGame& saved) {
    Save(saved);
    OpenMenu();
    // The ads load while the menu is open, so a lost board finds a rewarded ad ready as soon as
    // the game continues.
    LoadAds();
    Press("MenuManager.ContinueLastGameButton");
  }
  void ReachLevel(int level) {
    // Starts one level below, so that the level-up itself runs: for 50, the level is set to 49 and
    // then raised.
    Get<LevelManager>().SetLevel(level - 1);
    Get<LevelManager>().LevelUp();
    Settle();
  }
};

TEST_F(Ads, ARewardedAdContinuesALostGameOnce) {
  ContinueWithAds({.rows = kLostBoard, .top = kNoBall});
  EXPECT_EQ(Focus(), kPlayOn);
  Press(kPlayOn);
  EXPECT_TRUE(Shows("Reward earned!"));
  EXPECT_EQ(Score(), 0) << "the game holds still behind the ad";
  Key("escape");
  EXPECT_EQ(CurrentState(), GAME);
  EXPECT_EQ(Field(), Rows(5, "G......"));
  EXPECT_EQ(prefs.GetInt("mirvoigcnt", 0), 1);
  EXPECT_THAT(log.lines,
              testing::IsSupersetOf(
                  {"Showing rewarded ad.", "Rewarded ad full screen content opened.",
                   "Rewarded ad recorded an impression.", "Rewarded ad paid 0 USD.",
                   "Mediation Info: Group=local, ABTest=, Variant=",
                   "Rewarded ad granted a reward: 1 reward",
                   "Rewarded ad full screen content closed.", "Ödüllü Reklam Kapatıldı."}));

  LoadAds();
  PlayToTheEnd();
  // An ad is ready, so the missing button can only come from the limit of one continuation a game.
  ASSERT_TRUE(RewardedAdController::Instance->IsAdReady());
  EXPECT_FALSE(CanPress(kPlayOn));

  Press("GameOverManager.NewGameButton");
  Press("MirvoManager.StartRushModeGame");
  PlayToTheEnd();
  EXPECT_TRUE(CanPress(kPlayOn)) << "the next game may be continued again";
}

TEST_F(Ads, ClosingTheGameOverPanelShowsTheInterstitial) {
  ContinueWithAds({.rows = kLostBoard, .top = kNoBall});
  Press("GameOverManager.CloseButton");
  EXPECT_TRUE(log.Has("Showing interstitial ad."));
}

TEST_F(Ads, EachPayoutRestartsTheTimer) {
  content.settings.ads.waitingTimeforAd = 10;
  for (const auto& [level, button] : {std::pair{3, kBombAd}, {50, kSliderAd}}) {
    Continue({.rows = kCrowdedBoard, .top = kGrayBall});
    // These frames must cover the waiting time of 10, or the assertion below fails.
    Frames(600);
    LoadAds();
    Drop(0);
    ReachLevel(level);
    // Shows that the wait was over before the payout, so the false afterwards is the payout's
    // doing.
    ASSERT_TRUE(AdManager::Instance->InterstitialAdIsReady());
    Press(button);
    Press("Ad.Close");
    EXPECT_FALSE(AdManager::Instance->InterstitialAdIsReady()) << button;
  }
}

TEST_F(Ads, AnAdClosedEarlyPaysNothingAndShowsOnlyOnce) {
  ContinueWithAds({.rows = kLostBoard, .top = kNoBall});
  driver->Press(kPlayOn);
  // Stops partway, while the ad still counts down to its reward.
  Frames(150);
  EXPECT_TRUE(Shows("Reward in 2 s"));
  Press("Ad.Close");
  EXPECT_EQ(CurrentState(), GAMEOVER);

  // The early close has used the ad up without paying. The next press finds none and starts a new
  // load, and the exact list shows that nothing else happens.
  log.lines.clear();
  driver->Press(kPlayOn);
  EXPECT_THAT(log.lines,
              ElementsAre("Wach Rewarded Ad Button Pressed....", "Rewarded ad is not ready yet.",
                          "Destroying rewarded ad.", "Loading rewarded ad."));
}

TEST_F(Ads, TheBombButtonAndTheWatchPanelEachPayACoin) {
  // Two ways to the same ad: the button itself, or the b key, which opens the watch panel first,
  // and then enter.
  const std::function<void()> roads[]{[&] { Press(kBombAd); },
                                      [&] {
                                        Key("b");
                                        EXPECT_EQ(CurrentState(), WATCHAD);
                                        Key("enter");
                                      }};
  for (const auto& watch : roads) {
    ContinueWithAds({.rows = kCrowdedBoard});
    watch();
    // Keys, a tap on the board, a click on the ad and a gamepad button are all tried while the ad
    // covers the game. None may move a ball or add a second coin.
    for (const char* key : {"b", "left", "space"}) Key(key);
    driver->Tap(PixelOf({0, 4}));
    Press("Ad.Click");
    driver->Pad("south");
    Settle();
    EXPECT_EQ(Field(), kCrowdedBoard) << "the ad took all input";
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(CanPress("MirvoManager.BombButtonClicked"));
  }
  // One click for each of the two ways.
  EXPECT_EQ(log.Count("Rewarded ad was clicked."), 2);
}

TEST_F(Ads, TheSliderPaysWhatItShows) {
  std::set<int> paid;
  // Each count stops the slider at a different moment after the panel opens, to sample its
  // positions.
  for (const int frames : {0, 3, 6, 9, 60}) {
    // One icon is left at level 49, so the next drop raises the level to 50, where the slider
    // appears.
    ContinueWithAds({.icons = 1, .level = 49});
    driver->Key("space");
    Until([] { return CurrentState() == LEVELUP; });
    Frames(frames);
    driver->Press(kSliderAd);
    // Read right after the press, since the payout must match what the player saw at that moment.
    const std::string shown = Get<XSlider>()._xSliderIndicator->Text();
    EXPECT_FALSE(CanPress(kSliderAd));
    Settle();
    Press("Ad.Close");
    EXPECT_EQ(CurrentState(), GAME);
    EXPECT_EQ("x" + std::to_string(Coins()), shown);
    paid.insert(Coins());
  }
  // The set is sorted and drops repeats, so the five samples must cover all four payouts, with one
  // met twice.
  EXPECT_THAT(paid, ElementsAre(1, 2, 3, 5));
}

TEST_F(Ads, TheSliderTurnsAtBothEndsAndPaysAtEachShowing) {
  Continue({});
  for (const int level : {50, 100}) {
    LoadAds();
    ReachLevel(level);
    const XSlider& slider = Get<XSlider>();
    // The pointer must reach one end, the other, and the first again. A slider that failed to turn
    // would not get through all three.
    for (const SceneObject* end :
         {slider._sliderXmaxPoint, slider._sliderXminPoint, slider._sliderXmaxPoint}) {
      Until([&] {
        return std::abs(slider.xSliderIndicator->Object().Position().x - end->Position().x) < 2;
      });
    }
    const int coins = Coins();
    Press(kSliderAd);
    Press("Ad.Close");
    // The press comes at the maximum point, where the slider pays 1. Coins from level 50 remain,
    // so the gain is compared.
    EXPECT_EQ(Coins(), coins + 1) << level;
  }
}

TEST_F(Ads, NeitherContinueNorBackLosesTheSlidersPendingReward) {
  for (const char* key : {"enter", "escape"}) {
    ContinueWithAds({.icons = 1, .level = 49});
    Drop(3);
    // This enter claims the slider's reward. The key after it arrives before the ad is up, when
    // leaving the panel would lose the claim.
    driver->Key("enter");
    driver->Key(key);
    EXPECT_EQ(CurrentState(), LEVELUP) << key;
    Settle();
    Press("Ad.Close");
    // The amount depends on where the slider stood, so only a gain is required.
    EXPECT_GT(Coins(), 0) << key;
  }

  // LoadAds is not called again here, so level 100 offers no slider, although it does in the test
  // above.
  ReachLevel(100);
  Key("escape");
  EXPECT_EQ(CurrentState(), GAME) << "the next panel, which has no slider, can be left";
}

TEST_F(Ads, TheSlidersDelayedAdDoesNotReachTheNextGame) {
  ContinueWithAds({.icons = 1, .level = 49});
  Drop(3);
  driver->Press(kSliderAd);
  // Started directly, between the press on the slider and the opening of its ad.
  Core().StartRushModeGame();
  Settle();
  Press("Ad.Close");
  // An ad did open with the new game, as it could be closed; the absent line tells that it was not
  // the slider's.
  EXPECT_FALSE(log.Has("Ödüllü Geçiş Reklamı Gösterilecek."));
}

TEST_F(Ads, InterstitialAndBannerWaitForTheTimer) {
  content.settings.ads.waitingTimeforAd = 10;
  OpenMenu();
  Frames(700);  // the menu's time does not count
  NewGame();
  LoadAds();
  // Had the 700 frames in the menu counted, loading would have begun here.
  EXPECT_FALSE(log.Has("Loading"));

  Frames(600);
  LoadAds();
  EXPECT_TRUE(CanPress("Ad.Banner"));
  Key("escape");
  EXPECT_FALSE(CanPress("Ad.Banner"));
  NewGame();
  // While the interstitial is up, its own two controls are the only ones that can be pressed.
  EXPECT_THAT(driver->Controls(), ElementsAre("Ad.Click", "Ad.Close"));
  Key("enter");
  EXPECT_TRUE(CanPress("Ad.Banner")) << "it is asked for before the timer restarts";
  EXPECT_TRUE(Core().TopBall());

  // The interstitial has restarted the timer, so this request brings nothing, and the next game
  // opens with neither an interstitial nor a banner.
  LoadAds();
  Key("escape");
  NewGame();
  EXPECT_THAT(driver->Controls(), ElementsAre("MenuManager.MenuButton"));
}

TEST_F(Ads, AClickedBannerStaysAwayForTheRestOfTheGame) {
  Continue({});
  LoadAds();
  Press("Ad.Banner");
  // Two escapes open the menu and return to the same game. The last lines repeat this in the next
  // game, where the banner does come back.
  Key("escape");
  Key("escape");
  EXPECT_FALSE(CanPress("Ad.Banner"));
  Key("escape");
  NewGame();
  Press("Ad.Close");
  Key("escape");
  Key("escape");
  EXPECT_TRUE(CanPress("Ad.Banner"));
}

TEST_F(Ads, ABannerHiddenBeforeItLoadedStaysHidden) {
  Launch();
  log.lines.clear();
  BannerViewController::Instance->ShowAd();
  // Hiding comes before the load has been answered. The log ends with the loaded ad, so its
  // arrival must not undo the hiding.
  BannerViewController::Instance->HideAd();
  Settle();
  EXPECT_FALSE(CanPress("Ad.Banner"));
  EXPECT_THAT(log.lines,
              ElementsAre("BannerAd Bulunamadı Tekrar yükleniyor..", "Creating banner view.",
                          "Banner view created.", "Loading banner ad.", "Hiding banner view.",
                          HasSubstr("loaded an ad with response : ")));
}

TEST_F(Ads, ALateLoadDestroysTheHeldAdWhichStillPaysIfItIsOnScreen) {
  Launch();
  RewardedAdController& controller = *RewardedAdController::Instance;
  controller.LoadAd();
  // Queued between the answers of two loads: the first ad arrives and is shown, then the second
  // arrives and destroys the first while it is on screen. The coin must still be paid, and the
  // second ad stays ready.
  game->engine.PostAnswer([&] { controller.ShowAd(); });
  controller.LoadAd();
  Settle();
  EXPECT_EQ(log.Count("Destroying rewarded ad."), 1);
  EXPECT_EQ(Coins(), 1);
  Press("Ad.Close");
  EXPECT_FALSE(AdManager::Instance->IsFullScreenAdActive());
  EXPECT_TRUE(controller.IsAdReady());
}

TEST_F(Ads, TestModeLoadsTheNetworksTestUnits) {
  for (const auto& [isTest, unit] :
       {std::pair{false, "'placeholder/rewarded'"}, {true, "'test/rewarded'"}}) {
    // Set before Launch, so that the new run starts with it.
    content.settings.adStartUp.testModu = isTest;
    Launch();
    LoadAds();
    // Drops the lines of the launch and the loading, leaving only the response info to compare.
    log.lines.clear();
    RewardedAdController::Instance->LogResponseInfo();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(unit)));
  }
}

TEST_F(Ads, ConsentIsAskedOnceAndCanBeChanged) {
  // Without a stored answer, the launch opens the consent form.
  services.DeleteKey("consent");
  Launch();
  EXPECT_THAT(driver->Controls(), ElementsAre("Consent.Decline", "Consent.Accept"));
  Press("Consent.Decline");
  EXPECT_TRUE(log.Has("Google Mobile Ads consent updated: Obtained"));

  ContinueWithAds({.rows = kLostBoard});
  // After a refusal no adapter starts, so even a lost game has no ad to offer.
  EXPECT_FALSE(log.Has("Adapter"));
  EXPECT_FALSE(CanPress(kPlayOn));

  // The stored refusal is changed through the privacy button of the menu, as no form opens by
  // itself this time.
  Launch();
  for (const char* step :
       {"MainMenuManager.GDPRButton", "MainMenuManager.GDPRContiuneButton", "Consent.Accept"}) {
    Press(step);
  }
  EXPECT_TRUE(log.Has("Privacy form opened successfully."));
  ContinueWithAds({.rows = kLostBoard});
  EXPECT_EQ(log.Count("Adapter Local is Ready"), 1);
  EXPECT_TRUE(CanPress(kPlayOn));

  GoogleMobileAdsConsentController::Instance->ResetConsentInformation();
  EXPECT_FALSE(AdManager::Instance->RewardedAdIsReady()) << "a loaded ad needs consent, too";
}

TEST_F(Ads, ALoadedBannerGoesWhenConsentIsWithdrawn) {
  Continue({});
  LoadAds();
  ASSERT_TRUE(CanPress("Ad.Banner"));
  // Reopens the consent choice in the middle of a game, with the banner already on screen.
  AdManager::Instance->GDPRContiuneButton();
  Settle();
  Press("Consent.Decline");
  EXPECT_THAT(driver->Controls(), ElementsAre("MenuManager.MenuButton"));
}

TEST_F(Ads, NoFailureOfTheNetworkOrOfConsentBlocksPlay) {
  const struct {
    const char* settings;
    // The network cases need consent already given in order to reach the network; the consent
    // cases need it absent so that the form is requested.
    bool hasAnswered;
    const char* logged;
  } cases[]{
      {R"({"LocalAdNetwork": {"noFill": true}})", true,
       "Interstitial ad failed to load an ad with error : No fill."},
      {R"({"LocalAdNetwork": {"failOpen": true}})", true,
       "Interstitial ad failed to open full screen content with error : "},
      {R"({"LocalAdNetwork": {"failInitialization": true}})", true,
       "Google Mobile Ads initialization failed."},
      {R"({"LocalConsent": {"formError": true}})", false,
       "Failed to gather consent with error: The form"},
      {R"({"LocalConsent": {"updateError": true}})", false,
       "Failed to gather consent with error: The consent"},
  };
  // Each case starts from this copy; otherwise one case's failure setting would carry over into
  // the next.
  const Settings sound = content.settings;
  for (const auto& [settings, hasAnswered, logged] : cases) {
    content.settings = sound;
    Configure(settings);
    hasAnswered ? services.SetInt("consent", 1) : services.DeleteKey("consent");
    OpenMenu();
    LoadAds();
    NewGame();
    Drop(0);
    // The dropped ball proves that the game is playable, and the log line that the failure really
    // occurred.
    EXPECT_EQ(Core().DroppedTheBallCount(), 1) << settings;
    EXPECT_TRUE(log.Has(logged)) << settings;
  }
}

TEST_F(Ads, WhereConsentIsNotRequiredThereIsNoFormAndNoPrivacyButton) {
  services.DeleteKey("consent");
  content.settings.consent.notRequired = true;
  Launch();
  EXPECT_TRUE(log.Has("consent updated: NotRequired"));
  // The adapter starts although no answer is stored, because NotRequired is enough.
  EXPECT_TRUE(log.Has("Adapter Local is Ready"));
  Press("MainMenuManager.PrivacyPanelButton");
  EXPECT_FALSE(CanPress("GoogleMobileAdsController.OpenPrivacyOptions"));
}

}  // namespace
}  // namespace mirvo
