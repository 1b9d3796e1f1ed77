/*
 * Translates the game's values into keys and entries of the store, and checks numbers on the way
 * back. The saved board and the coins go through WriteInNormal, while scores and levels pick their
 * key by mode through ModeKey. Scores are 64-bit and are stored as decimal text, which ReadLong
 * parses and ReadScore repairs. CheckForNewKeys carries old integer scores over to that form and
 * has to run before the scores are read.
 */
#include "core/player_prefs_manager.h"

#include <cstdlib>

#include "_Qz_/Extensions/playe_prefs_extensions.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace mirvo {
namespace {

using enum GameMode;
using PlayePrefsExtensions::Bool2Int;
using PlayePrefsExtensions::Int2Bool;

// For gives the normal key for TUTORIAL too, so callers have to deal with the tutorial before they
// ask.
struct ModeKey {
  const char* normal;
  const char* rush;

  const char* For(GameMode mode) const { return mode == RUSH ? rush : normal; }
};

// These strings are part of players' saves: under a changed key the old value is no longer found
// and the default is read.
constexpr ModeKey kScore{"scrLong", "scrRMLong"};
constexpr ModeKey kBestScore{"bScrLong", "bScrRMLong"};
constexpr ModeKey kLevel{"slvl", "slvlRM"};
constexpr ModeKey kBestLevel{"sblvl", "sblvlRM"};
constexpr ModeKey kLegacyScore{"sscr", "sscrRM"};
constexpr ModeKey kLegacyBestScore{"sbscr", "sbscrRM"};

// Only logs. The caller returns the default itself, and the stored value stays as it was.
void WarnImpossible(const std::string& key) {
  Log::Warning("Saved value '{0}' is not one that the game writes; using its default.", key);
}

}  // namespace

void PlayerPrefsManager::SetIsGameContinue(bool value) {
  WriteInNormal(game + "igcnt", Bool2Int(value));
}
bool PlayerPrefsManager::GetIsGameContinue() const { return ReadFlag(game + "igcnt", false); }

void PlayerPrefsManager::SetBombCoin(int value) { WriteInNormal(game + "sbmbc", value); }
// There is no upper limit; a negative count reads as 0.
int PlayerPrefsManager::GetBombCoin() const { return ReadWithin(game + "sbmbc", 0, 0); }

void PlayerPrefsManager::SetLevelBallsCount(int value) { WriteInNormal(game + "sbcnt", value); }
int PlayerPrefsManager::GetLevelBallsCount() const {
  return ReadWithin(game + "sbcnt", 0, 0, kLongestCountdown);
}

void PlayerPrefsManager::SaveTopBall(Cell boardPos, int number) {
  WriteInNormal(CellKey("stbll", boardPos, 'g'), number);
}
int PlayerPrefsManager::LoadTopBall(Cell boardPos) const {
  return ReadBall(CellKey("stbll", boardPos, 'g'));
}

void PlayerPrefsManager::SaveBallNumber(Cell boardPos, int number) {
  WriteInNormal(CellKey("sbnbr", boardPos, 'g'), number);
}
int PlayerPrefsManager::LoadBallNumber(Cell boardPos) const {
  return ReadBall(CellKey("sbnbr", boardPos, 'g'));
}

void PlayerPrefsManager::SaveBallCrack(Cell boardPos, int crack) {
  WriteInNormal(CellKey("sbcrck", boardPos, 'c'), crack);
}
int PlayerPrefsManager::LoadBallCrack(Cell boardPos) const {
  // A rising ball saved with a crack reads as uncracked, with a warning; elsewhere 0 to kLastCrack
  // are accepted.
  const int deepest = boardPos.y == kRisingRow ? 0 : kLastCrack;  // nothing hits a rising ball
  return ReadWithin(CellKey("sbcrck", boardPos, 'c'), 0, 0, deepest);
}

void PlayerPrefsManager::SetScore(std::int64_t value) {
  if (CurrentMode() == TUTORIAL) return;
  store.SetString(game + kScore.For(CurrentMode()), std::to_string(value));
}
std::int64_t PlayerPrefsManager::GetScore() {
  return CurrentMode() == TUTORIAL ? 0 : ReadScore(game + kScore.For(CurrentMode()), "GetScore: ");
}

// Takes the mode as an argument, unlike SetScore, so the best score of a mode not being played can
// be written.
void PlayerPrefsManager::SetBestScore(GameMode gameMode, std::int64_t value) {
  if (gameMode != TUTORIAL) store.SetString(game + kBestScore.For(gameMode), std::to_string(value));
}
std::int64_t PlayerPrefsManager::GetBestScore(GameMode gameMode) {
  return gameMode == TUTORIAL ? 0 : ReadScore(game + kBestScore.For(gameMode), "GetBestScore: ");
}

void PlayerPrefsManager::SetLevel(int value) {
  if (CurrentMode() != TUTORIAL) store.SetInt(game + kLevel.For(CurrentMode()), value);
}
int PlayerPrefsManager::GetLevel() const {
  // A level never saved reads as 1, the lowest that is accepted; 0 comes back in the tutorial
  // alone.
  return CurrentMode() == TUTORIAL ? 0 : ReadWithin(game + kLevel.For(CurrentMode()), 1, 1);
}

void PlayerPrefsManager::SetBestLevel(GameMode gameMode, int value) {
  if (gameMode != TUTORIAL) store.SetInt(game + kBestLevel.For(gameMode), value);
}
int PlayerPrefsManager::GetBestLevel(GameMode gameMode) const {
  return gameMode == TUTORIAL ? 0 : ReadWithin(game + kBestLevel.For(gameMode), 1, 1);
}

void PlayerPrefsManager::SetPlayGamesAchievementIsSended(const std::string& achievement) {
  // The key has no part for the mode, so NORMAL and RUSH share one flag for each achievement.
  if (CurrentMode() != TUTORIAL) WriteFlag(game + "_" + achievement, true);
}
bool PlayerPrefsManager::GetPlayGamesAchievementIsSended(const std::string& achievement) const {
  return ReadFlag(game + "_" + achievement, false);
}

void PlayerPrefsManager::CheckForNewKeys() {
  // The migration deletes the old keys, so later starts return here.
  if (!store.HasKey(game + kLegacyBestScore.normal) &&
      !store.HasKey(game + kLegacyBestScore.rush) && !store.HasKey(game + kLegacyScore.normal)) {
    return;
  }
  // An old running score replaces the new one whenever it exists, but an old best score has to be
  // larger: 900 leaves a stored 1200 alone, 1500 replaces it. Without an old value, 0 is written
  // if the new key is missing too.
  const auto migrate = [this](const std::string& from, const std::string& to, bool isBest) {
    const std::optional<int> legacy = store.FindInt(from);
    // Widened to 64 bits before std::abs, which would overflow on the smallest 32-bit value.
    const std::int64_t value = legacy.value_or(0);
    // Sizes are compared, since a negative score is repaired when it is read.
    const bool replaces = legacy && (!isBest || std::abs(value) > std::abs(ReadLong(to)));
    if (replaces || !store.HasKey(to)) store.SetString(to, std::to_string(value));
    // Deleted after the new value is stored, so that the score is under at least one key at each
    // step.
    store.DeleteKey(from);
  };
  for (const GameMode mode : {NORMAL, RUSH}) {
    migrate(game + kLegacyScore.For(mode), game + kScore.For(mode), false);
    migrate(game + kLegacyBestScore.For(mode), game + kBestScore.For(mode), true);
  }
}

std::string PlayerPrefsManager::CellKey(const char* head, Cell cell, char tail) const {
  // Column 3, row 8 with head "sbnbr" and tail 'g' gives "sbnbr3_8g" after the prefix. The
  // underscore keeps column 1, row 12 apart from column 11, row 2.
  return fmt::format("{}{}{}_{}{}", game, head, cell.x, cell.y, tail);
}

void PlayerPrefsManager::WriteInNormal(const std::string& key, int value) {
  // A rush or tutorial game therefore leaves the saved normal game untouched.
  if (CurrentMode() == NORMAL) store.SetInt(key, value);
}

void PlayerPrefsManager::WriteFlag(const std::string& key, bool value) {
  store.SetInt(key, Bool2Int(value));
}

bool PlayerPrefsManager::ReadFlag(const std::string& key, bool fallback) const {
  return Int2Bool(store.GetInt(key, Bool2Int(fallback)));
}

// Both limits are allowed values. The fallback should lie between them, since a missing key yields
// the fallback and is checked like any other value.
int PlayerPrefsManager::ReadWithin(const std::string& key, int fallback, int min, int max) const {
  const int value = store.GetInt(key, fallback);
  if (value >= min && value <= max) return value;
  WarnImpossible(key);
  return fallback;
}

int PlayerPrefsManager::ReadBall(const std::string& key) const {
  const int number = store.GetInt(key, kNoBall);
  // kNoBall is both a legal saved value and the result for a missing key, so it passes without a
  // warning. An 8 or a -1 is reported and reads as an empty cell.
  if (number == kNoBall || (number >= kGrayBall && number <= kHighestBall)) return number;
  WarnImpossible(key);
  return kNoBall;
}

std::int64_t PlayerPrefsManager::ReadLong(const std::string& key) const {
  const auto value = ParseInteger<std::int64_t>(store.GetString(key, "0"));
  // The smallest 64-bit value has no positive counterpart, so the negation in ReadScore and the
  // std::abs in the migration would overflow on it.
  if (value && *value != std::numeric_limits<std::int64_t>::min()) return *value;
  WarnImpossible(key);
  return 0;
}

std::int64_t PlayerPrefsManager::ReadScore(const std::string& key, std::string_view logPrefix) {
  std::int64_t value = ReadLong(key);
  Log::Info("{0}{1}", logPrefix, value);
  // A negative score is turned positive and written back, so -500 reads as 500 and the next read
  // finds nothing to repair. This write is why the score getters are not const.
  if (value < 0) {
    value = -value;
    store.SetString(key, std::to_string(value));
    Log::Info("{0}{1}", logPrefix, value);
  }
  return value;
}

}  // namespace mirvo
