/*
 * Checks how game values are written to and read from the key-value store, and when the game clock
 * runs. Values go through a PlayerPrefsManager, whose keys depend on the game mode, and the tests
 * compare the raw store with what the getters return. Some tests use a separate store with its own
 * prefix, others the one the game was launched with. The game has to be launched before the mode
 * can be set, since that goes through the GameManager instance.
 */
#include "core/player_prefs_manager.h"
#include "support/rig.h"

namespace mirvo {
namespace {

using enum GameMode;

struct SavedValues : GameTest {
  PlayerPrefsManager& Saved() { return Get<PlayerPrefsManager>(); }

  // What writing every value in that mode adds to the store.
  Store::Values WrittenIn(GameMode mode) {
    // The score, level, coin and board setters take no mode, so the current one decides their keys
    // and must be set first. A fresh store keeps the result apart from the game's own values.
    GameManager::Instance->SetGameModu(mode);
    Store store;
    PlayerPrefsManager saved(store, "p");
    saved.SetIsGameContinue(true);
    saved.SetScore(5'000'000'000);
    saved.SetBestScore(mode, 12);
    saved.SetLevel(3);
    saved.SetBestLevel(mode, 4);
    saved.SetBombCoin(5);
    saved.SetLevelBallsCount(6);
    saved.SaveTopBall({3, 8}, 7);
    saved.SaveBallNumber({0, 1}, 0);
    saved.SaveBallCrack({0, 1}, 2);
    saved.SetPlayGamesAchievementIsSended("id");
    saved.SetTutorial(true);
    saved.SetSound(false);
    return store.All();
  }
};

TEST_F(SavedValues, EachModeWritesItsOwnKeys) {
  Launch();
  // Scores are stored as text because 5,000,000,000 does not fit a 32-bit integer. The sound key
  // carries no prefix.
  EXPECT_EQ(WrittenIn(NORMAL), (Store::Values{{"pigcnt", 1},
                                              {"pscrLong", "5000000000"},
                                              {"pbScrLong", "12"},
                                              {"pslvl", 3},
                                              {"psblvl", 4},
                                              {"psbmbc", 5},
                                              {"psbcnt", 6},
                                              {"pstbll3_8g", 7},
                                              {"psbnbr0_1g", 0},
                                              {"psbcrck0_1c", 2},
                                              {"p_id", 1},
                                              {"pstut", 1},
                                              {"snd", 0}}));
  // Rush keeps scores and levels under keys of its own but writes no continue flag, coins or
  // board, so it cannot overwrite the saved normal game.
  EXPECT_EQ(WrittenIn(RUSH), (Store::Values{{"pscrRMLong", "5000000000"},
                                            {"pbScrRMLong", "12"},
                                            {"pslvlRM", 3},
                                            {"psblvlRM", 4},
                                            {"p_id", 1},
                                            {"pstut", 1},
                                            {"snd", 0}}));
  EXPECT_EQ(WrittenIn(TUTORIAL), (Store::Values{{"pstut", 1}, {"snd", 0}}));
}

TEST_F(SavedValues, AFreshStoreGivesTheDefaults) {
  Launch();
  EXPECT_FALSE(Saved().GetSound());
  EXPECT_TRUE(Saved().GetVibration());
  EXPECT_FALSE(Saved().GetIsGameContinue());
  EXPECT_EQ(Saved().GetLevel(), 1);
  EXPECT_EQ(Saved().GetBestLevel(RUSH), 1);
  EXPECT_EQ(Saved().GetBestLevel(TUTORIAL), 0);
  // 99 means an empty cell, so an empty store reads as an empty board.
  EXPECT_EQ(Saved().LoadTopBall(kHomeCell), 99);
  EXPECT_EQ(Saved().LoadBallNumber({0, 0}), 99);
  EXPECT_FALSE(log.Has("default")) << "an absent key is no cause for a warning";
}

TEST_F(SavedValues, ANegativeScoreIsRepairedAndAnUnreadableOneIsZero) {
  Launch();
  prefs.SetString("mirvobScrLong", "-25");
  log.lines.clear();
  // Reading has a side effect: the sign is dropped, the corrected value is written back, and both
  // are logged.
  EXPECT_EQ(Saved().GetBestScore(NORMAL), 25);
  EXPECT_EQ(prefs.GetString("mirvobScrLong", ""), "25");
  EXPECT_THAT(log.lines, ElementsAre("GetBestScore: -25", "GetBestScore: 25"));

  for (const Store::Value& bad : std::vector<Store::Value>{
           "", "12x", "1,000", "9223372036854775808", "-9223372036854775808", 77}) {
    prefs.Set("mirvobScrLong", bad);
    log.lines.clear();
    EXPECT_EQ(Saved().GetBestScore(NORMAL), 0);
    EXPECT_TRUE(log.Has("using its default"));
  }
}

TEST_F(SavedValues, LegacyScoresAreMigratedWithoutLosingNewerOnes) {
  using Values = Store::Values;
  // An old best score replaces the new one only if it is higher: 300 loses to 1000, 90 beats 70.
  // An old current score replaces it regardless, so 2 takes the place of 8. Migrated old keys are
  // removed and missing new ones are set to "0", but sscrRM alone starts no migration and the
  // store stays as it was.
  const std::pair<Values, Values> cases[]{
      {{{"sscr", 5}},
       {{"scrLong", "5"}, {"scrRMLong", "0"}, {"bScrLong", "0"}, {"bScrRMLong", "0"}}},
      {{{"sscrRM", 5}}, {{"sscrRM", 5}}},
      {{{"sbscr", 300}, {"bScrLong", "1000"}, {"scrLong", "40"}, {"bScrRMLong", "70"}},
       {{"bScrLong", "1000"}, {"scrLong", "40"}, {"bScrRMLong", "70"}, {"scrRMLong", "0"}}},
      {{{"sbscrRM", 90}, {"bScrRMLong", "70"}, {"sscrRM", 2}, {"scrRMLong", "8"}},
       {{"bScrRMLong", "90"}, {"scrRMLong", "2"}, {"scrLong", "0"}, {"bScrLong", "0"}}},
  };
  for (const auto& [before, after] : cases) {
    Store store;
    for (const auto& [key, value] : before) store.Set(key, value);
    PlayerPrefsManager(store, "").CheckForNewKeys();
    EXPECT_EQ(store.All(), after);
  }

  // The same migration runs at launch, early enough for the score manager to show the old best.
  prefs.SetInt("mirvosbscr", 300);
  Launch();
  EXPECT_EQ(Get<ScoreManager>().BestScore(), 300);
}

TEST_F(SavedValues, GameTimeRunsOnlyInPlayAndAtALevelUp) {
  OpenMenu();
  using enum GameState;
  // GAME comes twice at the end because setting the current state again must also make it the last
  // state.
  for (const GameState state : {GAME, MAINMENU, LEVELUP, RATE, WATCHAD, GAMEOVER, GAME, GAME}) {
    const GameState before = CurrentState();
    GameManager::Instance->SetGameState(state);
    EXPECT_EQ(GameManager::Instance->LastGameState(), before);
    EXPECT_EQ(game->engine.clock.IsRunning(), state == GAME || state == LEVELUP);
  }
}

}  // namespace
}  // namespace mirvo
