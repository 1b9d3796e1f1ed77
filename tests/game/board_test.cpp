// The board's geometry, and moving and dropping on it.
#include "platform/scene/world_drawing.h"
#include "support/rig.h"

namespace mirvo {
namespace {

// Compares just x and y, so it takes Vec2 and Vec3 alike and says nothing about z.
MATCHER_P2(IsAbout, x, y, "") { return std::abs(arg.x - x) < 0.001 && std::abs(arg.y - y) < 0.001; }

struct Board : GameTest {
  int BallColumn() const { return Core().TopBall()->BoardPos().x; }
  // The tile in row 3 stands for its whole column, and the colour is read from its first child,
  // which does the drawing.
  bool IsTinted(int column) const {
    const auto& board = Get<BoardManager>();
    return board.BoardTiles()[{column, 3}]->Child(0).Get<Drawable>()->color ==
           board.colorBoardTileSelected;
  }
  void Post(const DeviceEvent& event) {
    game->engine.input.Post(event);
    Frames();
  }
};

// Default board settings replace the fixture's before the menu builds the board. They stretch the
// cells: the board is scaled 5.344 across and 5.449 up, where the fixture's own settings give
// square cells.
TEST_F(Board, FitsThePhoneScreen) {
  content.settings.board = {};
  OpenMenu();
  const auto& board = Get<BoardManager>();
  EXPECT_THAT(board.board->localScale, IsAbout(5.344, 5.449));
  EXPECT_THAT(board.board->localPosition, IsAbout(0, -0.517));
  const auto& tiles = board.BoardTiles();
  // Tile objects stand half a cell left of their cell's centre: columns are (1.901 + 2.662) / 6 =
  // 0.7605 apart, and -2.662 + 0.380 gives the centre -2.282 of column 0. Rows 0 and 8 keep 0.795
  // from their neighbours, a little more than the average 0.776 between rows 1 and 7.
  EXPECT_THAT((tiles[{0, 0}]->Position()), IsAbout(-2.662, -3.639));
  EXPECT_THAT((tiles[{3, 1}]->Position()), IsAbout(-0.380, -2.844));
  EXPECT_THAT((tiles[{6, 7}]->Position()), IsAbout(1.901, 1.810));
  EXPECT_THAT((tiles[{6, 8}]->Position()), IsAbout(1.901, 2.605));
  EXPECT_THAT(board.GetBoardTileSize(), IsAbout(0.733, 0.733));
  EXPECT_THAT(board.board->Children().back()->localScale, IsAbout(0.137, 1.286));
}

TEST_F(Board, TilesAndTheirBallsFillTheBoardWithALeftPivotToo) {
  for (const PivotPositions pivot : {PivotPositions::CENTER, PivotPositions::LEFT}) {
    content.settings.board.tilesTexturePivotPos = pivot;
    Continue({.rows = {"7......"}});
    // The pivot may shift the tile object, so the position of its drawn child is what has to agree
    // with the ball in the cell.
    const SceneObject& look = Get<BoardManager>().BoardTiles()[{0, 1}]->Child(0);
    EXPECT_NEAR(look.Position().x, -2.282, 0.005);
    EXPECT_NEAR((Core().BoardBalls()[{0, 1}]->Object().Position().x), -2.282, 0.005);
  }
}

TEST_F(Board, HasSquareCentredCellsAndLeavesRoomForTheControlsOnEveryDevice) {
  OpenMenu();
  EXPECT_THAT(Get<BoardManager>().board->localScale, IsAbout(5.344, 5.344));
  // Column 6 is at 2.282 and column 0 at -2.282, so column 3 is centred on x = 0.
  EXPECT_THAT(Get<BoardManager>().TilePosition({6, 4}), IsAbout(2.282, -0.507));

  Configure(R"({"AdManager": {"waitingTimeforAd": 0}})");
  for (const char* device : {"phone", "tablet", "tv", "pc"}) {
    options.device = device;
    Continue({.rows = kCrowdedBoard, .coins = 1});
    Key("escape");
    Key("escape");
    // Stops the test unless the menu button, the bomb button and the banner are all there, because
    // the overlap loop below would pass without looking at them.
    ASSERT_THAT(driver->Controls(), ElementsAre("MenuManager.MenuButton",
                                                "MirvoManager.BombButtonClicked", "Ad.Banner"));
    const Camera& camera = game->engine.camera;
    for (const Control* control : game->engine.ui.ReachableControls()) {
      const Rect onScreen = control->ScreenRect();
      // Collider bounds are in world units, so the centre goes through the camera and the size is
      // divided by the pixels per unit.
      const Rect inWorld = Rect::Around(camera.ScreenToWorld(onScreen.Center()),
                                        onScreen.size / camera.PixelsPerUnit());
      for (const Collider* column : game->engine.scene.FindAll<Collider>()) {
        EXPECT_FALSE(column->Bounds().Overlaps(inWorld)) << device << " " << control->id;
      }
    }
  }
}

TEST_F(Board, KeysMoveTheBallToTheEdgeAndDropItInAThirdOfASecond) {
  Continue({});
  // From column 3 the edge is three steps away; the two further presses must neither leave the
  // board nor wrap around, and "up" must not move the ball.
  for (int i = 0; i < 5; ++i) driver->Pad("left");
  driver->Key("up");
  EXPECT_EQ(BallColumn(), 0);
  EXPECT_TRUE(IsTinted(0));
  EXPECT_FALSE(IsTinted(1));

  driver->Key("down");
  EXPECT_THAT(Field(), ElementsAre("7......")) << "it is in its cell while it still falls";
  // The drop is saved before the fall has been shown: cell (0, 1) holds the 7 and the waiting
  // place reads 99, the number of an empty cell. The fallbacks 99 and 0 differ from the expected
  // values, so a missing key fails.
  EXPECT_EQ(prefs.GetInt("mirvosbnbr0_1g", 99), 7);
  EXPECT_EQ(prefs.GetInt("mirvostbll3_8g", 0), 99);
  EXPECT_FALSE(IsTinted(0));
  Frames(14);
  EXPECT_FALSE(Core().TopBall());
  Frames(8);
  EXPECT_TRUE(Core().TopBall());
}

TEST_F(Board, AFullColumnRefusesTheBall) {
  // Column 3 is filled in rows 1 to 7. A refused drop must leave the stored board alone and must
  // not count as a turn.
  Continue({.rows = Rows(7, "...G...")});
  const auto before = SavedBoard();
  Drop(3);
  EXPECT_EQ(SavedBoard(), before);
  EXPECT_EQ(Core().DroppedTheBallCount(), 0);
}

TEST_F(Board, ATouchSlidesTheBallAndDropsItWhereverItLifts) {
  Continue({});
  // This point is off the board. A touch that begins there drops nothing, whereas one that begins
  // on the board may lift anywhere.
  driver->Tap({270, 950});
  EXPECT_THAT(Field(), IsEmpty());
  driver->Touch("down", PixelOf({2, 4}));
  EXPECT_EQ(BallColumn(), 2);
  driver->Touch("move", PixelOf({5, 0}));
  // x = 10 is at the far left, yet the ball falls in column 5: off the board a touch keeps the
  // last column it was on.
  driver->Touch("move", {10, 5});
  driver->Touch("up", {10, 5});
  EXPECT_THAT(Field(), ElementsAre(".....7."));

  driver->Touch("down", PixelOf({0, 4}));  // and held, while the turn resolves
  Settle();
  Frames();
  EXPECT_EQ(BallColumn(), 0);
}

TEST_F(Board, ATouchThatEndedUnseenIsForgotten) {
  Continue({});
  driver->Touch("down", PixelOf({5, 4}));
  // Space drops the ball in column 5, so the finger lifts while the turn is still running. The
  // later tap must count as a new touch, and its ball lands on the first one, in row 2.
  driver->Key("space");
  driver->Touch("up", PixelOf({5, 4}));
  Settle();
  driver->Tap(PixelOf({5, 4}));
  EXPECT_NE(Row(2)[5], '.');
}

TEST_F(Board, AMouseDragFollowsTheColumnsEvenOffTheBoard) {
  Continue({});
  Post(DeviceEvent::Vector(kMouse, "position", PixelOf({1, 4})));
  // Without a pressed button the pointer does not move the ball from its home column.
  EXPECT_EQ(BallColumn(), 3);
  Post(DeviceEvent::Button(kMouse, "leftButton", true));
  // Column 4 begins 0.35 units left of its centre. One pixel before that edge the ball stays in
  // column 3, one pixel after it moves to 4; positions beyond the sides of the screen give the
  // outermost columns 0 and 6.
  const float edgeOfFour = PixelOf({4, 8}).x - 0.35f * game->engine.camera.PixelsPerUnit();
  for (const auto& [x, column] :
       {std::pair{edgeOfFour - 1, 3}, {edgeOfFour + 1, 4}, {-50.f, 0}, {900.f, 6}}) {
    Post(DeviceEvent::Vector(kMouse, "position", {x, 950}));
    EXPECT_EQ(BallColumn(), column);
  }
  Post(DeviceEvent::Button(kMouse, "leftButton", false));
  EXPECT_THAT(Field(), ElementsAre("......7"));
}

// A step is taken when the reading goes strictly beyond 0.5 or -0.5, and the stick must come well
// back before it can step the same way again: 0.3 is enough, 0.45 is not. In "straight across" the
// readings 1, 0, 1, -1 give +1, +1 and -1, so one step remains.
TEST_F(Board, AStickStepsOnceEachTimeItPassesAHalf) {
  const struct {
    const char* what;
    std::vector<float> readings;
    int steps;
  } cases[]{
      {"the bounds are strict", {0.5f, 0, -0.5f, 0, -0.5f}, 0},
      {"just beyond", {0.51f}, 1},
      {"a flick and its return", {0.3f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.3f}, 1},
      {"trembling at a bound", {-0.55f, -0.45f, -0.55f, -0.45f, -0.55f}, -1},
      {"back inside and out again", {1, 0.3f, 1, 0, 1}, 3},
      {"straight across", {1, 0, 1, -1}, 1},
  };
  for (const auto& [what, readings, steps] : cases) {
    Continue({});
    for (const float x : readings) {
      Post(DeviceEvent::Vector({DeviceKind::Gamepad}, "leftStick", {x, 0}));
    }
    EXPECT_EQ(BallColumn(), kHomeCell.x + steps) << what;
  }
}

TEST_F(Board, AHeldArrowStepsOnceAndIsLetGoOfEvenBehindAnAd) {
  Configure(R"({"AdManager": {"waitingTimeforAd": 0}})");
  Continue({});
  AdManager::Instance->IsAdsReady();
  Post(DeviceEvent::Button(kKeyboard, "rightArrow", true));
  // The arrow is still down here, and the ball has gone just one column, from 3 to 4.
  Key("down");
  EXPECT_THAT(Field(), ElementsAre("....7.."));

  AdManager::Instance->InterstitialAdShow();
  Settle();
  // The release arrives while the ad covers the game. If it were lost, the arrow would still count
  // as held and the next press could not move the new ball to column 4.
  Post(DeviceEvent::Button(kKeyboard, "rightArrow", false));
  Press("Ad.Close");
  Key("right");
  EXPECT_EQ(BallColumn(), 4);
}

TEST_F(Board, APressThatWorksAPanelDoesNothingElse) {
  // A crowded board and a coin make a bomb usable, so a confirming press that also reached the
  // game would show as a changed field or as a bomb line in the log.
  Continue({.rows = kCrowdedBoard, .coins = 1});
  for (const auto& confirm : std::vector<std::function<void()>>{
           [&] { driver->Key("enter"); }, [&] { driver->Pad("south"); },
           [&] { driver->Press("MenuManager.CloseButton"); }}) {
    Key("escape");
    Key("up");
    log.lines.clear();
    confirm();
    Settle();
    EXPECT_EQ(CurrentState(), GameState::GAME);
    EXPECT_EQ(Focus(), "");
    EXPECT_EQ(Field(), kCrowdedBoard);
    EXPECT_FALSE(log.Has("Bomb Button Pressed"));
  }
}

}  // namespace
}  // namespace mirvo
