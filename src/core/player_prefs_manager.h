// Every value that the game keeps between runs: its key, its encoding, and the modes that write it.
#pragma once

#include <limits>

#include "core/cell.h"
#include "core/game_state.h"
#include "platform/scene/component.h"
#include "platform/store.h"

namespace mirvo {

// A stored value that the game could never have written reads as its default, with a warning.
class PlayerPrefsManager : public Component {
 public:
  static constexpr const char* kLanguageKey = "lng";

  // `game` is the prefix of the keys that belong to this game.
  PlayerPrefsManager(Store& store, std::string game) : store(store), game(std::move(game)) {}

  // The saved game and the coins: written in NORMAL only.
  void SetIsGameContinue(bool value);
  bool GetIsGameContinue() const;
  void SetBombCoin(int value);
  int GetBombCoin() const;
  void SetLevelBallsCount(int value);
  int GetLevelBallsCount() const;
  void SaveTopBall(Cell boardPos, int number);
  int LoadTopBall(Cell boardPos) const;
  void SaveBallNumber(Cell boardPos, int number);
  int LoadBallNumber(Cell boardPos) const;
  void SaveBallCrack(Cell boardPos, int crack);
  int LoadBallCrack(Cell boardPos) const;

  // NORMAL and RUSH have keys of their own; the tutorial writes nothing and reads 0.
  void SetScore(std::int64_t value);
  std::int64_t GetScore();
  void SetBestScore(GameMode gameMode, std::int64_t value);
  std::int64_t GetBestScore(GameMode gameMode);
  void SetLevel(int value);
  int GetLevel() const;
  void SetBestLevel(GameMode gameMode, int value);
  int GetBestLevel(GameMode gameMode) const;

  void SetPlayGamesAchievementIsSended(const std::string& achievement);
  bool GetPlayGamesAchievementIsSended(const std::string& achievement) const;

  void SetTutorial(bool value) { WriteFlag(game + "stut", value); }
  bool GetTutorial() const { return ReadFlag(game + "stut", false); }
  void SetLanguage(int value) { store.SetInt(kLanguageKey, value); }
  int GetLanguage() const { return store.GetInt(kLanguageKey, 0); }
  void SetSound(bool value) { WriteFlag("snd", value); }
  bool GetSound() const { return ReadFlag("snd", false); }
  void SetVibration(bool value) { WriteFlag("vib", value); }
  bool GetVibration() const { return ReadFlag("vib", true); }
  void SetRateReward(bool value) { WriteFlag("rtodl", value); }
  bool GetRateReward() const { return ReadFlag("rtodl", false); }
  void SetRateCount(int value) { store.SetInt("rtcnt", value); }
  int GetRateCount() const { return store.GetInt("rtcnt", 0); }
  void SetRateIDontWantCount(int value) { store.SetInt("rIdwtcnt", value); }
  int GetRateIDontWantCount() const { return store.GetInt("rIdwtcnt", 0); }

  // Moves scores from the 32-bit keys of earlier versions to the present ones.
  void CheckForNewKeys();

 private:
  std::string CellKey(const char* head, Cell cell, char tail) const;
  void WriteInNormal(const std::string& key, int value);
  void WriteFlag(const std::string& key, bool value);
  bool ReadFlag(const std::string& key, bool fallback) const;
  int ReadWithin(const std::string& key, int fallback, int min,
                 int max = std::numeric_limits<int>::max()) const;
  int ReadBall(const std::string& key) const;
  std::int64_t ReadLong(const std::string& key) const;
  std::int64_t ReadScore(const std::string& key, std::string_view logPrefix);

  Store& store;
  std::string game;
};

}  // namespace mirvo
