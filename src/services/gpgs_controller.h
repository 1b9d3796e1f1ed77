// Talks to game services: signs in, restores bests, and reports scores and achievements.
#pragma once

#include "core/game_state.h"
#include "platform/game_services.h"
#include "platform/scene/component.h"

namespace mirvo {

class LeaderBoardAndAchieventController;
class PlayerPrefsManager;

// A failure of the service is logged, and otherwise ignored.
class GPGSController : public Component {
 public:
  explicit GPGSController(GameServices& services) : services(services) {}

  void ConnectToGooglePlayServices();
  void SendScoreToGooglePlay(std::int64_t score);
  void SendLevelToGooglePlay(int level);
  void Send10xComboToGooglePlay();
  // "Gonder": send. Each achievement is sent once from a device.
  void GooglePlayAchievementGonder(const std::string& _achievement);
  bool LeaderBoardGoster();

  SignInStatus GooglePlaySignInStatus = SignInStatus::Canceled;

 private:
  void Created() override;
  void FirstFrame() override { ConnectToGooglePlayServices(); }
  bool IsSignedIn() const { return GooglePlaySignInStatus == SignInStatus::Success; }
  void SignInManually();
  void OnSignInResult(SignInStatus status);
  void OnManuelSignInResult(SignInStatus status);
  void CheckPlayGamesPlatformScores();
  void GetGoogleHighScores(GameMode gamemode, const std::string& _leaderboardHigScoreId,
                           const std::string& _leaderboardHighLevelId);

  GameServices& services;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
  PlayerPrefsManager* playerPrefsManager = nullptr;
};

}  // namespace mirvo
