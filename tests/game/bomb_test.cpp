/*
 * Plays saved boards through the test rig to check when a bomb may be used, what it clears and how
 * its coins are earned, kept and spent. Each test restores or starts a game, acts through keys,
 * buttons or the managers, and then reads the board, the coins and the stored values. Where chance
 * decides, the dice are scripted first, since the draws are taken in order.
 */
#include "support/rig.h"

namespace mirvo {
namespace {

using Bombs = GameTest;

constexpr const char* kBombButton = "MirvoManager.BombButtonClicked";

TEST_F(Bombs, ABombIsOfferedOnlyWithFewerThan25EmptyCells) {
  // Four rows of 6 fill 24 of the 49 cells, which leaves 25 empty, one too many. The ball dropped
  // next makes it 24.
  Continue({.rows = Rows(4, "GGGGGG."), .top = 0, .coins = 1});
  Key("b");
  EXPECT_EQ(Coins(), 1);
  Drop(0);
  EXPECT_TRUE(CanPress(kBombButton));
}

TEST_F(Bombs, ABombClearsTheLowestRowsAndTheWaitingBallAndCracksNothing) {
  Continue({.rows = kCrowdedBoard, .level = 1, .coins = 2, .rising = "G....3."});
  Press(kBombButton);
  EXPECT_EQ(Field(), Rows(3, "GGGGGG."));
  EXPECT_EQ(Row(0), ".......");
  // Fifteen balls pop for 7 points each, 105 in all: 2 in the rising row, 12 on the board and the
  // waiting one.
  EXPECT_EQ(Score(), (2 + 12 + 1) * 7);
  EXPECT_EQ(prefs.GetInt("mirvosbmbc", 0), 1);
  EXPECT_TRUE(Core().TopBall());
}

TEST_F(Bombs, ALostGameWithACoinWaitsForTheBombEvenAcrossTheMenu) {
  Continue({.rows = kLostBoard, .top = kNoBall, .coins = 1, .score = 50});
  EXPECT_EQ(CurrentState(), GameState::GAME);
  EXPECT_EQ(prefs.GetInt("mirvoigcnt", 0), 1);
  EXPECT_EQ(services.GetString("leaderboard.high_score", ""), "50");
  Key("escape");
  Key("escape");
  EXPECT_TRUE(Shows("Out of room!"));
  EXPECT_EQ(Focus(), kBombButton);

  driver->Pad("south");
  Settle();
  EXPECT_EQ(Field(), Rows(6, "G......"));
  EXPECT_EQ(Focus(), "");
  EXPECT_TRUE(Core().TopBall());
}

TEST_F(Bombs, ACoinEarnedInAPauseOfTheTurnStartsNoSecondChain) {
  const std::pair<SavedGame, const char*> pauses[]{
      {{.rows = {"44G...."}}, "between waves"},
      {{.rows = {"G......"}, .icons = 1}, "before the push"},
      {{.rows = Rows(7, "G......"), .icons = 1, .rising = "G......"}, "before game over"}};
  for (const auto& [saved, when] : pauses) {
    Continue(saved);
    driver->Key("space");
    int tries = 0;
    for (; !Core().IsAtRest(); ++tries) {
      ASSERT_LT(tries, 1000);
      // A coin and a press in each frame of the turn: every press must be refused, so the coins
      // end up equal to the number of tries. The limit keeps a turn that never rests from hanging
      // the test.
      Get<BombManager>().AddBombCoin(1);
      Core().BombButtonClicked();
      Frames();
    }
    EXPECT_EQ(Coins(), tries) << when;
  }
}

TEST_F(Bombs, CoinsOutliveGamesAndRushHasNone) {
  prefs.SetInt("mirvosbmbc", 3);
  OpenMenu();
  NewGame("MirvoManager.StartRushModeGame");
  // Rush ignores the coins it is given and must leave the stored 3 untouched for the next normal
  // game.
  Get<BombManager>().AddBombCoin(5);
  EXPECT_EQ(Coins(), 0);
  Key("escape");
  NewGame();
  EXPECT_EQ(Coins(), 3);
}

TEST_F(Bombs, AGiftBombComesOnceAGameToAPlayerWithoutCoins) {
  Configure(R"({"DropManager": {"giftBombRate": 5}})");
  Continue({.rows = {"33....."}, .top = 3});
  // The draw of 4 lies below the rate of 5 and brings the gift. The 3 dropped in column 2
  // completes a row of three, and the gift appears at column 1: -2.282 + 0.761 = -1.52.
  dice.script = {{0, 999, 4}, {0, 99, 99}, {1, 7, 1}};
  MoveTo(2);
  driver->Key("space");
  Until([&] { return log.Has("GifBomb Spawn Position = (-1.52, -2.79, 0.00)"); });
  Frames(40);
  EXPECT_EQ(Coins(), 0) << "it is still on its way";
  Settle();
  EXPECT_EQ(Coins(), 1);

  Get<BombManager>().BombUsed();
  dice.script = {{0, 99, 99}};  // the next draw is for the next ball, not for a gift
  Drop(0);
  EXPECT_EQ(log.Count("GifBomb"), 1);

  Key("escape");
  NewGame();
  // Spending the coin makes the player eligible again, so the second gift shows that the limit of
  // one is reset by a new game.
  Get<BombManager>().BombUsed();
  dice.script = {{0, 999, 4}};
  Get<DropManager>().GiftBomb({3, 1});
  EXPECT_EQ(log.Count("GifBomb"), 2);
}

}  // namespace
}  // namespace mirvo
