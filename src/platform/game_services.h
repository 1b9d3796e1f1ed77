// The player's account, with its leaderboards and achievements. Answers arrive on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mirvo {

enum class SignInStatus { Success, InternalError, Canceled };

struct LocalUser {
  bool authenticated = false;
  std::string userName;
  std::string id;
};

struct LeaderboardScoreData {
  std::optional<std::string> playerFormattedValue;  // none while the player has no entry
};

class GameServices {
 public:
  using SignInCallback = std::function<void(SignInStatus)>;
  using ScoreCallback = std::function<void(const std::optional<LeaderboardScoreData>&)>;
  using ReportCallback = std::function<void(bool success)>;

  virtual ~GameServices() = default;
  virtual void EnableDebugLog(bool enabled) = 0;
  virtual void Activate() = 0;
  virtual void SignInSilently(SignInCallback done) = 0;
  virtual void SignInManually(SignInCallback done) = 0;
  virtual LocalUser User() const = 0;
  // The player's own row of the public, all-time list.
  virtual void LoadPlayerScore(const std::string& leaderboard, ScoreCallback done) = 0;
  virtual void ReportScore(std::int64_t value, const std::string& leaderboard,
                           ReportCallback done) = 0;
  virtual void ReportProgress(const std::string& achievement, double percent,
                              ReportCallback done) = 0;
  virtual void IncrementAchievement(const std::string& achievement, int steps,
                                    ReportCallback done) = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace mirvo
