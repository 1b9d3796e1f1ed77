/*
 * Turns one line of text into input for the game and answers with one line of JSON that holds the
 * result and the state afterwards. Execute hands the line to Run, which picks the command by its
 * first word, reads the arguments and calls the matching method. Keys, pad buttons and touches
 * become device events posted to the engine's input, followed by a frame so that the game can act
 * on them. Failures travel as std::runtime_error up to Execute, which reports them and still
 * describes the game. The driver advances game time only through Frames.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_manager.h"
#include "host/sdl/offscreen.h"
#include "platform/files.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {

template <>
constexpr std::array kEnumNames<GameState>{"MAINMENU", "MENU", "GAME",   "GAMEOVER",
                                           "LEVELUP",  "RATE", "WATCHAD"};
template <>
constexpr std::array kEnumNames<GameMode>{"NORMAL", "RUSH", "TUTORIAL"};

namespace {

using Json = nlohmann::ordered_json;
using Names = std::map<std::string, std::string>;

// At 60 frames a second this is 120 seconds of game time.
constexpr int kMostSettleFrames = 7200;

const Names kKeys{
    {"left", "leftArrow"}, {"right", "rightArrow"}, {"up", "upArrow"},    {"down", "downArrow"},
    {"space", "space"},    {"enter", "enter"},      {"escape", "escape"}, {"b", "b"}};
const Names kPadButtons{{"left", "dpad/left"},  {"right", "dpad/right"},  {"up", "dpad/up"},
                        {"down", "dpad/down"},  {"south", "buttonSouth"}, {"north", "buttonNorth"},
                        {"east", "buttonEast"}, {"back", "select"}};

const std::string& ControlNamed(const Names& names, const std::string& name) {
  if (!names.contains(name)) throw std::runtime_error("unknown button '" + name + "'");
  return names.at(name);
}

// Reads exactly these arguments.
template <class... Args>
void Scan(std::istream& words, const char* usage, Args&... args) {
  // One more word is read to catch leftovers: "frames 5 6" fills count with 5, finds 6 and throws,
  // just as a missing or unreadable number does.
  std::string extra;
  if (!(words >> ... >> args) || words >> extra) {
    throw std::runtime_error(std::string("usage: ") + usage);
  }
}

}  // namespace

std::string Driver::Execute(const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Run(line);
  } catch (const std::runtime_error& error) {
    // Replaces the whole answer, ok included. Other exception types are not caught here and leave
    // Execute.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  Describe(answer);
  // An indent of -1 keeps the answer on one line, and replace substitutes invalid UTF-8, which an
  // echoed command may hold, where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Run(const std::string& line) {
  std::istringstream words(line);
  std::string command, word;
  words >> command;
  if (command == "key") {
    Scan(words, "key NAME", word);
    Key(word);
  } else if (command == "pad") {
    Scan(words, "pad NAME", word);
    Pad(word);
  } else if (command == "touch") {
    Vec2 pixel;
    Scan(words, "touch down|move|up X Y", word, pixel.x, pixel.y);
    Touch(word, pixel);
  } else if (command == "press") {
    Scan(words, "press ID", word);
    Press(word);
  } else if (command == "frames") {
    std::int64_t count = 0;
    Scan(words, "frames N", count);
    Frames(count);
  } else if (command == "settle") {
    Scan(words, "settle");
    Settle();
  } else if (command == "shot") {
    // Takes the rest of the line, so a file name may contain spaces.
    if (!std::getline(words >> std::ws, word)) throw std::runtime_error("usage: shot FILE");
    Shot(word);
  } else {
    throw std::runtime_error("unknown command '" + command + "'");
  }
}

void Driver::Key(const std::string& name) { PressAndRelease(kKeyboard, ControlNamed(kKeys, name)); }

void Driver::Pad(const std::string& name) {
  PressAndRelease({DeviceKind::Gamepad}, ControlNamed(kPadButtons, name));
}

void Driver::PressAndRelease(DeviceId device, const std::string& control) {
  // Press and release get a frame each, so the game sees the button down in one before it is let
  // go in the next.
  for (const bool isDown : {true, false}) {
    game.engine.input.Post(DeviceEvent::Button(device, control, isDown));
    Frames(1);
  }
}

void Driver::Touch(const std::string& phase, Vec2 pixel) {
  if (phase != "down" && phase != "move" && phase != "up") {
    throw std::runtime_error("unknown touch '" + phase + "'");
  }
  InputSystem& input = game.engine.input;
  // The position goes first, so that a press or release follows the place it belongs to.
  input.Post(DeviceEvent::Vector(kTouchscreen, kTouchPosition, pixel));
  if (phase != "move") input.Post(DeviceEvent::Button(kTouchscreen, kTouchPress, phase == "down"));
  Frames(1);
}

void Driver::Tap(Vec2 pixel) {
  Touch("down", pixel);
  Touch("up", pixel);
}

void Driver::Press(const std::string& id) {
  const auto controls = game.engine.ui.ReachableControls();
  const auto found = std::ranges::find(controls, id, &Control::id);
  if (found == controls.end()) throw std::runtime_error("no control '" + id + "' can be used now");
  // Goes through the same touch events as a player's finger, and costs two frames.
  Tap((*found)->ScreenRect().Center());
}

void Driver::Frames(std::int64_t count) {
  if (count < 0) throw std::runtime_error("the number of frames is negative");
  while (count-- > 0) game.Frame(kFrameSeconds);
}

void Driver::Settle() {
  // Tests before each frame, so a settled game runs none and a restless one throws after 7200.
  for (int frames = 0; !game.engine.IsSettled(); ++frames) {
    if (frames == kMostSettleFrames) throw std::runtime_error("the game does not settle");
    Frames(1);
  }
}

void Driver::Shot(const std::filesystem::path& file) {
  Picture picture;
  game.engine.Compose(picture);
  Offscreen screen(game.engine.camera.screenSize, fonts, Content::ArtFolder());
  screen.Draw(picture);
  WriteFile(file, SdlImageCodec().EncodePng(screen.Pixels()));
}

std::vector<std::string> Driver::Controls() const {
  std::vector<std::string> ids;
  for (const Control* control : game.engine.ui.ReachableControls()) {
    ids.push_back(control->id);
  }
  return ids;
}

void Driver::Describe(Json& answer) const {
  const Scene& scene = game.engine.scene;
  MirvoManager& core = *scene.Find<MirvoManager>();
  answer["state"] = EnumHelper::Name(CurrentState());
  answer["mode"] = EnumHelper::Name(CurrentMode());
  answer["score"] = scene.Find<ScoreManager>()->Score();
  answer["level"] = scene.Find<LevelManager>()->Level();
  answer["coins"] = scene.Find<BombManager>()->BombCoin();
  answer["icons"] = core.levelBallsParent->ChildCount();

  const Ball* top = core.TopBall();
  answer["top"] = top ? Json{{"x", top->BoardPos().x}, {"number", top->Number()}} : Json();
  answer["balls"] = Json::array();
  for (const Ball* ball : core.BoardBalls()) {
    // Empty places are left out, so a ball is located by its own x and y, not by its index.
    if (!ball) continue;
    answer["balls"].push_back(
        {ball->BoardPos().x, ball->BoardPos().y, ball->Number(), ball->Crack()});
  }

  answer["controls"] = Controls();
  const Control* focused = game.engine.ui.Focused();
  answer["focus"] = focused ? Json(focused->id) : Json();
  // The tutorial manager is asked only while there is a top ball in tutorial mode; otherwise the
  // column is null.
  const bool isGuided = top && CurrentMode() == GameMode::TUTORIAL;
  answer["tutorialColumn"] =
      isGuided ? Json(scene.Find<TutorialManager>()->focusItemColon()) : Json();
}

}  // namespace mirvo
