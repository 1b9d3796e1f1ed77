// An account for one local player, with leaderboards and achievements kept on this machine.
#pragma once

#include "host/local/local_service.h"
#include "platform/game_services.h"
#include "platform/store.h"

namespace mirvo {

class LocalGameServices : public LocalService, public GameServices {
 public:
  struct Settings {
    bool refuseSilentSignIn = false;
    bool refuseManualSignIn = false;
    bool refuseReports = false;
    bool failLoads = false;
  };

  // What the game has registered with the service. Any other identifier is refused.
  struct Catalogue {
    std::vector<std::string> leaderboards;  // each is also the entry of its title
    std::vector<std::string> achievements;
  };

  LocalGameServices(Settings settings, Catalogue catalogue, Store& store)
      : settings(settings), catalogue(std::move(catalogue)), store(store) {}

  View BuildLeaderboards(const Kit& kit);

  void EnableDebugLog(bool enabled) override { isLogging = enabled; }
  void Activate() override { isActive = true; }
  void SignInSilently(SignInCallback done) override;
  void SignInManually(SignInCallback done) override;
  LocalUser User() const override;
  void LoadPlayerScore(const std::string& leaderboard, ScoreCallback done) override;
  void ReportScore(std::int64_t value, const std::string& leaderboard,
                   ReportCallback done) override;
  void ReportProgress(const std::string& achievement, double percent, ReportCallback done) override;
  void IncrementAchievement(const std::string& achievement, int steps,
                            ReportCallback done) override;
  void ShowLeaderboards() override;

 private:
  void SignIn(SignInStatus outcome, SignInCallback done);
  // Whether a report is taken; its callback is told in the next frame.
  bool Accept(const std::string& id, const std::vector<std::string>& known, ReportCallback done);
  std::optional<std::int64_t> Best(const std::string& leaderboard) const;

  const Settings settings;
  const Catalogue catalogue;
  Store& store;
  bool isLogging = false;
  bool isActive = false;
  bool isSignedIn = false;

  SceneObject* list = nullptr;
  std::map<std::string, Label*> valueLabels;
};

}  // namespace mirvo
