// Which screen the game is on, what kind of game is being played, and who wants to know.
#pragma once

namespace mirvo {

enum class GameState { MAINMENU, MENU, GAME, GAMEOVER, LEVELUP, RATE, WATCHAD };
enum class GameMode { NORMAL, RUSH, TUTORIAL };
enum class DeviceType { Mobile, PC };

// Listeners are told in no particular order.
class IGameStateListener {
 public:
  virtual void GameStateChangedCallBack(GameState gameState) = 0;

 protected:
  ~IGameStateListener() = default;
};

}  // namespace mirvo
