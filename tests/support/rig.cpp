/*
 * Builds the real game over fake devices and in-memory stores, and drives it the way a player
 * would. The stores belong to the rig and not to the game, so a relaunch goes on from what the
 * last one saved. Steps that act go through the driver and mostly settle afterwards, while the
 * queries read the live scene. Launch has to come before both.
 */
#include "support/rig.h"

namespace mirvo {
namespace {

// A mark's index is the ball's crack count: 'G' is 0, 'g' is 1 and '%' is 2.
constexpr std::string_view kGrays = "Gg%";

}  // namespace

Rig::Rig() {
  prefs.SetInt("mirvostut", 1);
  services.SetInt("consent", 1);
  Configure(R"({"DropManager": {"giftBombRate": 0}})");
}

void Rig::Launch() {
  Quit();
  game.emplace(content, options, Host{fonts, speaker, desktop, prefs, services, dice});
  driver.emplace(*game, fonts);
  Settle();
}

void Rig::Quit() {
  // The driver was built on the game, so it goes first.
  driver.reset();
  game.reset();
}

void Rig::Save(const SavedGame& saved) {
  // Pads on top to eight rows, so five saved rows get three empty ones above; more than eight
  // would wrap the unsigned count. The rising row then lands at index 8, which the loop reads as y
  // = 0.
  Rows rows(8 - saved.rows.size(), ".......");
  rows.insert(rows.end(), saved.rows.begin(), saved.rows.end());
  rows.push_back(saved.rising);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 7; ++x) {
      const char mark = rows[8 - y][x];
      const bool isGray = kGrays.find(mark) != kGrays.npos;
      // An empty cell is stored as 99, a gray ball as 0 and '5' as 5.
      prefs.SetInt(fmt::format("mirvosbnbr{}_{}g", x, y), mark == '.' ? 99
                                                          : isGray    ? 0
                                                                      : mark - '0');
      prefs.SetInt(fmt::format("mirvosbcrck{}_{}c", x, y), isGray ? kGrays.find(mark) : 0);
    }
  }
  prefs.SetInt("mirvoigcnt", 1);
  prefs.SetInt("mirvostbll3_8g", saved.top);
  prefs.SetInt("mirvosbcnt", saved.icons);
  prefs.SetInt("mirvoslvl", saved.level);
  prefs.SetInt("mirvosbmbc", saved.coins);
  prefs.SetString("mirvoscrLong", std::to_string(saved.score));
}

void Rig::OpenMenu() {
  Launch();
  Press("MainMenuManager.PlayGameButton");
}

void Rig::Continue(const SavedGame& saved) {
  Save(saved);
  OpenMenu();
  Press("MenuManager.ContinueLastGameButton");
}

void Rig::NewGame(const std::string& start) {
  Press("MenuManager.NewGameButton");
  Press(start);
}

void Rig::Press(const std::string& id) {
  driver->Press(id);
  Settle();
}

void Rig::Key(const std::string& name) {
  driver->Key(name);
  Settle();
}

void Rig::Drop(int column) {
  MoveTo(column);
  Key("space");
}

void Rig::Until(const std::function<bool()>& condition) {
  // The condition is tested before the first frame, so one that already holds costs no frames.
  for (int frames = 0; !condition(); ++frames) {
    if (frames == 3600) throw std::runtime_error("what the test waits for does not happen");
    Frames();
  }
}

void Rig::MoveTo(int column) {
  if (!Core().TopBall()) throw std::runtime_error("no ball is waiting");
  // Read once, because the keys move the ball: from column 3 to 5 is two presses to the right.
  const int from = Core().TopBall()->BoardPos().x;
  for (int i = 0; i < std::abs(column - from); ++i) driver->Key(column < from ? "left" : "right");
}

void Rig::PlayToTheEnd() {
  const auto random = SeededRandom(7);
  // The turn limit turns a game that hangs into an error. The fixed seed repeats the same choice
  // of columns.
  for (int turn = 0; CurrentState() != GameState::GAMEOVER; ++turn) {
    if (turn == 3000) throw std::runtime_error("the game does not end");
    if (CanPress("Ad.Close")) {
      Press("Ad.Close");
    } else if (Core().HasBallInPlay()) {
      Drop(random->Between(0, 6));
    } else {
      Key("enter");
    }
  }
}

Rows Rig::Field() const {
  Rows rows;
  for (int y = 8; y >= 1; --y) {
    // Skips empty rows only above the highest ball, so an empty field gives no rows.
    if (!rows.empty() || Row(y) != ".......") rows.push_back(Row(y));
  }
  return rows;
}

std::string Rig::Row(int y) const {
  std::string row;
  for (int x = 0; x < 7; ++x) {
    const Ball* ball = Core().BoardBalls()[{x, y}];
    // A crack above 2 makes at() throw.
    row += !ball ? '.' : ball->Number() == 0 ? kGrays.at(ball->Crack()) : '0' + ball->Number();
  }
  return row;
}

Vec2 Rig::PixelOf(Cell cell) const {
  return game->engine.camera.WorldToScreen(Get<BoardManager>().TilePosition(cell));
}

bool Rig::CanPress(const std::string& id) const {
  return std::ranges::count(driver->Controls(), id) > 0;
}

std::string Rig::Focus() const {
  const Control* control = game->engine.ui.Focused();
  return control ? control->id : "";
}

bool Rig::Shows(const std::string& text) const {
  Picture picture;
  game->engine.Compose(picture);
  // Looks at one stroke at a time, so text split over two strokes is not found.
  return std::ranges::any_of(picture, [&](const Stroke& stroke) {
    const auto* line = std::get_if<TextShape>(&stroke.shape);
    return line && line->text.find(text) != std::string::npos;
  });
}

Store::Values Rig::SavedBoard() const {
  Store::Values board;
  for (const auto& [key, value] : prefs.All()) {
    // The bomb coins that Save writes under "mirvosbmbc" are left out of the comparison.
    const bool isCell = key.starts_with("mirvosbnbr") || key.starts_with("mirvosbcrck") ||
                        key.starts_with("mirvostbll");
    if (isCell || key == "mirvoigcnt" || key == "mirvosbcnt" || key == "mirvoslvl" ||
        key == "mirvoscrLong") {
      board.emplace_hint(board.end(), key, value);
    }
  }
  return board;
}

}  // namespace mirvo
