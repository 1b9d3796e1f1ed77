// The assembled game on fakes, with the steps that many tests share.
#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "drive/driver.h"
#include "host/sdl/fonts.h"
#include "support/fakes.h"

namespace mirvo {

// The field from its highest ball down to row 1. '.' is empty, '1' to '7' are numbers, and 'G',
// 'g' and '%' are gray balls with no crack, one and two.
using Rows = std::vector<std::string>;

// Column 0 reaches into the top row.
inline const Rows kLostBoard(8, "G......");
// Nothing in it matches, and so few cells are empty that bombs are offered.
inline const Rows kCrowdedBoard(5, "GGGGGG.");

struct SavedGame {
  Rows rows;
  int top = 7;
  int icons = 5;
  int level = 2;
  int coins = 0;
  std::int64_t score = 0;
  std::string rising = ".......";
};

class Rig {
 public:
  // A returning player, who has seen the tutorial and accepted ads.
  Rig();

  // Starts the game, or starts it again, and lets the title screen settle.
  void Launch();
  void Quit();
  void Configure(const std::string& json) { content.settings.Overlay(json); }
  void Save(const SavedGame& saved);

  // From a fresh launch.
  void OpenMenu();
  void Continue(const SavedGame& saved);
  // From the menu.
  void NewGame(const std::string& start = "MirvoManager.StartNormalGame(1)");

  // These let the game settle afterwards.
  void Press(const std::string& id);
  void Key(const std::string& name);
  void Drop(int column);

  void Frames(int count = 1) { driver->Frames(count); }
  void Settle() { driver->Settle(); }
  // Fails the test if it takes more than a minute of frames.
  void Until(const std::function<bool()>& condition);
  void MoveTo(int column);
  // Drops balls, and takes every way on, until the game is over.
  void PlayToTheEnd();

  template <class T>
  T& Get() const {
    return *game->engine.scene.Find<T>();
  }
  MirvoManager& Core() const { return Get<MirvoManager>(); }
  std::int64_t Score() const { return Get<ScoreManager>().Score(); }
  int Level() const { return Get<LevelManager>().Level(); }
  int Coins() const { return Get<BombManager>().BombCoin(); }
  int Icons() const { return Core().levelBallsParent->ChildCount(); }
  Rows Field() const;
  std::string Row(int y) const;
  Vec2 PixelOf(Cell cell) const;

  bool CanPress(const std::string& id) const;
  std::string Focus() const;
  // Whether a line of text on the screen holds this.
  bool Shows(const std::string& text) const;
  // The stored values that make up the saved NORMAL game's board.
  Store::Values SavedBoard() const;

  // Stands in for the store, and tells when a frame's writes are complete.
  struct WatchedStore : Store {
    void Commit() override { committed.Raise(); }
    Event<> committed;
  };

  LogCapture log;
  Content content = Content::Load();
  Options options;
  Fonts fonts;
  RecordingSpeaker speaker;
  RecordingDesktop desktop;
  ScriptedRandom dice;
  WatchedStore prefs;
  Store services;
  std::optional<Game> game;
  std::optional<Driver> driver;
};

class GameTest : public testing::Test, public Rig {};

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

}  // namespace mirvo
