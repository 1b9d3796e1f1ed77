// Game services and the update check.
#include "services/leader_board_and_achievent_controller.h"
#include "support/rig.h"

namespace mirvo {
namespace {

struct Services : GameTest {
  // Continues from a saved board that ends the game at once, so the given score and level are what
  // the game reports at its end.
  void Lose(std::int64_t score, int level) {
    Continue({.rows = kLostBoard, .level = level, .score = score});
  }

  // The achievements earned since the last call.
  std::vector<std::string> TakeAchievements() {
    std::vector<std::string> ids;
    // The loop walks a copy, since DeleteKey removes entries from the store while the loop runs.
    // Each key found is deleted, so the next call returns only what was written after this one:
    // "achievement.level_50" comes back once, as "level_50".
    for (const auto& [key, value] : Store::Values(services.All())) {
      if (!key.starts_with("achievement.")) continue;
      ids.push_back(key.substr(key.find('.') + 1));
      services.DeleteKey(key);
    }
    return ids;
  }
};

// The cases share one store and depend on their order. One million points at level 50 earn those
// two tiers but not the lower ones, so 100'000 at level 25 can still earn its own afterwards. By
// then 249'999 at level 49 reaches nothing new.
TEST_F(Services, AReportEarnsOnlyItsHighestTierAndEachOnlyOnce) {
  const std::tuple<int, int, std::vector<std::string>> cases[]{
      {99'999, 24, {}},
      {1'000'000, 50, {"level_50", "score_1000000"}},
      {100'000, 25, {"level_25", "score_100000"}},
      {249'999, 49, {}},
      {250'000, 1, {"score_250000"}},
      {10'000'000, 1, {"score_10000000"}}};
  for (const auto& [score, level, earned] : cases) {
    Lose(score, level);
    EXPECT_EQ(TakeAchievements(), earned) << score;
  }
  // The last two reports were of level 1, so a value of 50 shows that a lower level does not
  // replace a higher one.
  EXPECT_EQ(services.GetString("leaderboard.high_level", ""), "50");
}

TEST_F(Services, EachModeReportsOnlyWhatBeatsItsEarlierReportsOfThisRun) {
  Lose(500, 30);
  auto& facade = Get<LeaderBoardAndAchieventController>();
  facade.SendScore();
  // Lose has already reported the 500, so the call above must add no second line.
  EXPECT_EQ(log.Count("SendScoreToGooglePlayService"), 1);
  TakeAchievements();
  // The score and level stay at 500 and 30, yet they are sent again, because Rush keeps its own
  // record of what was reported. The achievements were taken just before, so the Rush tier stands
  // alone in the next list.
  GameManager::Instance->SetGameModu(GameMode::RUSH);
  facade.SendScore();
  facade.SendLevel();
  EXPECT_EQ(services.GetString("leaderboard.high_score_rush", ""), "500");
  EXPECT_THAT(TakeAchievements(), ElementsAre("level_25_rush"));
  EXPECT_TRUE(log.Has("Günlük Rush Skor Yenilendi Leaderboard için gönderilecek "));
}

TEST_F(Services, NormalAndRushBestsStayApartWhenSetReportedAndRestored) {
  using Bests = std::pair<std::int64_t, int>;
  const auto shown = [&] {
    return Bests(Get<ScoreManager>().BestScore(), Get<LevelManager>().BestLevel());
  };
  // The mode is set first, as it decides which pair of bests is updated. The level starts one
  // short and LevelUp brings it to the target, 11 to 12 for example, so the best is reached
  // through a level-up.
  const auto earn = [&](GameMode mode, int score, int level) {
    GameManager::Instance->SetGameModu(mode);
    Core().SetFirstValues(level - 1, false);
    Get<ScoreManager>().AddScore(score);
    Get<LevelManager>().LevelUp();
    Get<LeaderBoardAndAchieventController>().SendScore();
    Get<LeaderBoardAndAchieventController>().SendLevel();
    Settle();
  };
  const Store::Values stored{{"mirvobScrLong", "900"},
                             {"mirvosblvl", 12},
                             {"mirvobScrRMLong", "500"},
                             {"mirvosblvlRM", 8}};
  const Store::Values reported{{"leaderboard.high_score", "900"},
                               {"leaderboard.high_level", "12"},
                               {"leaderboard.high_score_rush", "500"},
                               {"leaderboard.high_level_rush", "8"}};
  OpenMenu();
  earn(GameMode::NORMAL, 900, 12);
  earn(GameMode::RUSH, 500, 8);
  EXPECT_EQ(shown(), Bests(500, 8));
  EXPECT_THAT(prefs.All(), testing::IsSupersetOf(stored));
  EXPECT_THAT(services.All(), testing::IsSupersetOf(reported));

  // Only the local bests go. The reported ones remain, so the relaunch has to fill in both modes
  // from the services, and it shows the Normal pair.
  for (const auto& [key, value] : stored) prefs.DeleteKey(key);
  Launch();
  EXPECT_EQ(shown(), Bests(900, 12));
  EXPECT_THAT(prefs.All(), testing::IsSupersetOf(stored));
}

TEST_F(Services, ARefusedAchievementIsSentAgainLater) {
  // The key "mirvo_score_100000" marks an achievement as sent. A refused report must leave it
  // unset, or the second, identical game would not send it again.
  content.settings.gameServices.refuseReports = true;
  Lose(100'000, 1);
  EXPECT_FALSE(prefs.HasKey("mirvo_score_100000"));
  content.settings.gameServices.refuseReports = false;
  Lose(100'000, 1);
  EXPECT_EQ(prefs.GetInt("mirvo_score_100000", 0), 1);
}

TEST_F(Services, BestsComeBackAtSignInButAreNeverLowered) {
  Lose(123'456, 30);
  for (const auto& [key, value] : Store::Values(prefs.All())) {
    // "mirvostut" has to stay, because without it OpenMenu would lead into the tutorial.
    if (key != "mirvostut") prefs.DeleteKey(key);
  }
  // The reported 10 is below the local 20 and must not replace it. The level does not fit in a
  // 32-bit int, and no best level may be stored from it.
  services.SetString("leaderboard.high_score_rush", "10");
  services.SetString("leaderboard.high_level_rush", "99999999999");
  prefs.SetString("mirvobScrRMLong", "20");
  OpenMenu();
  EXPECT_EQ(Get<ScoreManager>().BestScore(), 123'456);
  EXPECT_EQ(prefs.GetString("mirvobScrRMLong", ""), "20");
  EXPECT_FALSE(prefs.HasKey("mirvosblvlRM"));

  Press("MenuManager.RankButton");
  EXPECT_THAT(driver->Controls(), ElementsAre("Leaderboards.Close"));
  EXPECT_TRUE(Shows("123,456"));
  Key("escape");
  NewGame("MirvoManager.StartNormalGame(25)");
}

TEST_F(Services, AManualSignInOrAFailedLoadRestoresNothing) {
  services.SetString("leaderboard.high_score", "500");
  // The services hold 500 in both cases, so a best of 0 means it was not restored. In the first
  // case the silent sign-in is refused and a later one succeeds; in the second the loads fail.
  for (const auto& [settings, logged] :
       {std::pair{LocalGameServices::Settings{.refuseSilentSignIn = true},
                  "GooglePlaySignInStatus = Success"},
        {{.failLoads = true}, "leaderboardHigScore okuma başarısız...."}}) {
    content.settings.gameServices = settings;
    Launch();
    EXPECT_TRUE(log.Has(logged));
    EXPECT_EQ(Get<ScoreManager>().BestScore(), 0);
  }
}

TEST_F(Services, SignedOutNothingIsReportedAndTheRankButtonExplains) {
  content.settings.gameServices = {.refuseSilentSignIn = true, .refuseManualSignIn = true};
  Lose(500, 3);
  EXPECT_FALSE(services.HasKey("leaderboard.high_score"));
  Key("escape");
  Key("escape");
  // With the log cleared, the Canceled line below must come from pressing the button.
  log.lines.clear();
  Press("MenuManager.RankButton");
  EXPECT_TRUE(Shows("You are not signed in"));
  EXPECT_TRUE(log.Has("GooglePlaySignInStatus = Canceled"));
  Key("escape");
  EXPECT_TRUE(CanPress("MenuManager.RankButton"));
}

TEST_F(Services, AnUpdateIsOfferedUntilItsSwitchIsTurnedOff) {
  content.settings.appUpdate = {.updateAvailable = true, .availableVersionCode = 42};
  Launch();
  EXPECT_TRUE(log.Has("Update Availabile (v42)"));
  Key("enter");
  EXPECT_THAT(driver->Controls(), ElementsAre("Update.Close"));
  Key("enter");
  Key("down");
  Key("enter");
  // The default of 1 makes a missing key fail here as well.
  EXPECT_EQ(prefs.GetInt("CheckUpdateToggle", 1), 0);
  Key("escape");
  EXPECT_EQ(Focus(), "MainMenuManager.PlayGameButton");

  Launch();
  // The log still holds the line of the first launch, so a count of one means the second launch
  // added none.
  EXPECT_EQ(log.Count("Update Availabile"), 1);
}

TEST_F(Services, NoUpdateAndAFailedCheckShowNoPanel) {
  for (const auto& [fails, logged] :
       {std::pair{false, "No Update Availabile (v1)"}, {true, "Update Error..."}}) {
    content.settings.appUpdate.updateError = fails;
    Launch();
    EXPECT_TRUE(log.Has(logged));
    // The play button can be pressed only when no update panel lies over the menu.
    EXPECT_TRUE(CanPress("MainMenuManager.PlayGameButton"));
  }
}

}  // namespace
}  // namespace mirvo
