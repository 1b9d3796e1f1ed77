/*
 * Signs the player in to Google Play Games, restores better scores and levels from the
 * leaderboards, and sends new ones along with achievements. A silent sign-in comes first and falls
 * back to a manual one; success of the silent one starts the restore. The service answers through
 * callbacks, so results arrive after the calling method has returned. Reports sent while not
 * signed in are dropped, not kept for later. Achievements the service has accepted are remembered
 * in the player's preferences and not sent again.
 */
#include "services/gpgs_controller.h"

#include <span>

#include "_Qz_/Extensions/enum_helper.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"
#include "services/gpgs_ids.h"
#include "services/leader_board_and_achievent_controller.h"

namespace mirvo {

// The names follow the order of the SignInStatus enumerators and must be changed together with
// them.
template <>
constexpr std::array kEnumNames<SignInStatus>{"Success", "InternalError", "Canceled"};

namespace {

using namespace GPGSIds;

struct Tier {
  // The lower limit is inclusive: a value equal to it earns the achievement.
  std::int64_t from;
  const char* achievement;
};

// From the highest down. A report earns the first that it reaches, and none below it.
constexpr Tier kScoreTiers[]{{10'000'000, achievement_mirvo__score_10000000},
                             {1'000'000, achievement_mirvo__score_1000000},
                             {250'000, achievement_mirvo__score_250000},
                             {100'000, achievement_mirvo__score_100000}};
constexpr Tier kLevelTiers[]{{50, achievement_mirvo__lv_50}, {25, achievement_mirvo__lv_25}};
constexpr Tier kRushLevelTiers[]{{50, achievement_mirvo__lv_50__rush_mode},
                                 {25, achievement_mirvo__lv_25__rush_mode}};

// The first match wins, so the tables must descend. A score of 300,000 passes over the two highest
// tiers and earns the 250,000 one; 99,999 reaches none and gives nullptr. In ascending order,
// 300,000 would stop at the 100,000 tier.
const char* Earned(std::span<const Tier> tiers, std::int64_t value) {
  for (const Tier& tier : tiers) {
    if (value >= tier.from) return tier.achievement;
  }
  return nullptr;
}

void Ignore(bool /*success*/) {}

bool IsRush() { return CurrentMode() == GameMode::RUSH; }

// The player's entry; 0 if there is none, or it is not a plain number.
template <class T>
std::optional<T> ReadEntry(const std::optional<LeaderboardScoreData>& data, const char* name) {
  Log::Info("{0} okuma {1}....", name, data ? "başarılı" : "başarısız");
  // An empty result means that loading failed, which the callers keep apart from a player whose
  // entry is 0.
  if (!data) return std::nullopt;
  if (data->playerFormattedValue) return ParseInteger<T>(*data->playerFormattedValue).value_or(0);
  Log::Info("{0} parse edilirken hata olduştu... hata = \nThe player has no entry.", name);
  return 0;
}

}  // namespace

void GPGSController::Created() {
  leaderBoardAndAchieventController = GetScene().Find<LeaderBoardAndAchieventController>();
  playerPrefsManager = GetScene().Find<PlayerPrefsManager>();
}

void GPGSController::ConnectToGooglePlayServices() {
  services.EnableDebugLog(true);
  // The platform is activated before the sign-in that depends on it.
  services.Activate();
  services.SignInSilently(WhileAlive(std::bind_front(&GPGSController::OnSignInResult, this)));
}

void GPGSController::SignInManually() {
  services.SignInManually(WhileAlive(std::bind_front(&GPGSController::OnManuelSignInResult, this)));
}

void GPGSController::OnSignInResult(SignInStatus status) {
  GooglePlaySignInStatus = status;
  if (!IsSignedIn()) {
    Log::Info("ConnectToGooglePlayServices başarısız....");
    Log::Info("ManuallyAuthenticate deneniyor....");
    // The manual attempt ends in OnManuelSignInResult, which does not try again, so a refused
    // sign-in cannot loop.
    return SignInManually();
  }
  Log::Info("ConnectToGooglePlayServices başarılı....");
  Log::Info("Authenticated. Hello, {0} - {1}", services.User().userName, services.User().id);
  CheckPlayGamesPlatformScores();
}

void GPGSController::OnManuelSignInResult(SignInStatus status) {
  GooglePlaySignInStatus = status;
  Log::Info("OnManuelSignInResult... GooglePlaySignInStatus = {0}", EnumHelper::Name(status));
}

void GPGSController::CheckPlayGamesPlatformScores() {
  // Without an authenticated user there is nothing to read, so this asks for a sign-in and leaves
  // the scores as they are.
  if (!services.User().authenticated) return SignInManually();
  GetGoogleHighScores(GameMode::NORMAL, leaderboard_mirvo__high_score,
                      leaderboard_mirvo__high_level);
  GetGoogleHighScores(GameMode::RUSH, leaderboard_mirvo__high_score__rush,
                      leaderboard_mirvo__high_level__rush);
}

// Score and level are loaded separately, and either may arrive first or fail without affecting the
// other.
void GPGSController::GetGoogleHighScores(GameMode gamemode,
                                         const std::string& _leaderboardHigScoreId,
                                         const std::string& _leaderboardHighLevelId) {
  if (!IsSignedIn()) return;
  const auto restoreScore = [this, gamemode](const auto& data) {
    const auto score = ReadEntry<std::int64_t>(data, "leaderboardHigScore");
    // A restore can only raise the local best: a leaderboard score of 500 against a local 800
    // changes nothing, while 900 replaces it.
    if (score && *score > playerPrefsManager->GetBestScore(gamemode)) {
      leaderBoardAndAchieventController->SetBestScore(gamemode, *score);
    }
  };
  const auto restoreLevel = [this, gamemode](const auto& data) {
    const auto level = ReadEntry<int>(data, "leaderboardHighLevel");
    if (level && *level > playerPrefsManager->GetBestLevel(gamemode)) {
      leaderBoardAndAchieventController->SetBestLevel(gamemode, *level);
    }
  };
  services.LoadPlayerScore(_leaderboardHigScoreId, WhileAlive(restoreScore));
  services.LoadPlayerScore(_leaderboardHighLevelId, WhileAlive(restoreLevel));
}

void GPGSController::SendScoreToGooglePlay(std::int64_t score) {
  Log::Info("SendScoreToGooglePlayService çalıştı");
  if (!IsSignedIn()) return;
  services.ReportScore(
      score, IsRush() ? leaderboard_mirvo__high_score__rush : leaderboard_mirvo__high_score,
      Ignore);
  // Both modes share the score tiers, although their leaderboards differ; the level tiers further
  // down are split by mode.
  if (const char* achievement = Earned(kScoreTiers, score))
    GooglePlayAchievementGonder(achievement);
}

void GPGSController::SendLevelToGooglePlay(int level) {
  Log::Info("SendLevelToGooglePlayService çalıştı");
  if (!IsSignedIn()) return;
  services.ReportScore(
      level, IsRush() ? leaderboard_mirvo__high_level__rush : leaderboard_mirvo__high_level,
      Ignore);
  // The two tables must have the same length. With different lengths the conditional would yield a
  // bare pointer, which does not convert to a span.
  if (const char* achievement = Earned(IsRush() ? kRushLevelTiers : kLevelTiers, level)) {
    GooglePlayAchievementGonder(achievement);
  }
}

void GPGSController::Send10xComboToGooglePlay() {
  Log::Info("Send10xComboToGooglePlay çalıştı");
  // IncrementAchievement has no guard of its own, so the tutorial and the missing sign-in are
  // ruled out here as well as in GooglePlayAchievementGonder.
  if (CurrentMode() == GameMode::TUTORIAL || !IsSignedIn()) return;
  GooglePlayAchievementGonder(achievement_mirvo__x10_combos);
  // Unlike the achievement above, this one is counted up at each call and never marked as sent.
  services.IncrementAchievement(achievement_mirvo__combo_master, 1, Ignore);
}

void GPGSController::GooglePlayAchievementGonder(const std::string& _achievement) {
  if (CurrentMode() == GameMode::TUTORIAL || !IsSignedIn()) return;
  Log::Info("GP AchievementGonderiliyor : {0}", _achievement);
  if (playerPrefsManager->GetPlayGamesAchievementIsSended(_achievement)) {
    return Log::Info("GP Achievement daha önce gönderilmiş. gönderme yapılmayacak.");
  }
  Log::Info("GP Achievement daha önce gönderilmemiş. gönderme deneniyor.");
  // The name is captured by value: the parameter may refer to a temporary string made from a
  // table's text, which is gone when the answer comes.
  const auto onAnswer = [this, _achievement](bool success) {
    // A failure leaves the achievement unmarked, so the next report that earns it tries again.
    if (!success) return;
    Log::Info("GP Achievement gönderme başarılı....");
    playerPrefsManager->SetPlayGamesAchievementIsSended(_achievement);
  };
  services.ReportProgress(_achievement, 100.0, WhileAlive(onAnswer));
}

// Returns whether the leaderboards were opened. On false a new sign-in has been started, but its
// success does not open them, so the player has to ask again.
bool GPGSController::LeaderBoardGoster() {
  if (!services.User().authenticated || !IsSignedIn()) {
    Log::Info("GooglePlayGames.authenticated --> başarısız ");
    ConnectToGooglePlayServices();
    return false;
  }
  Log::Info("GooglePlayGames.authenticated -->> başarılı");
  services.ShowLeaderboards();
  return true;
}

}  // namespace mirvo
