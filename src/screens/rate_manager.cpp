/*
 * Counts the games that reach a score threshold, and opens the rating panel when the count hits a
 * multiple of the configured step. The count is loaded in FirstFrame, kept in rateCount and
 * written back at each rise. All three answers return to the state before the panel, and a count
 * pushed past the maximum serves as the stored mark for not asking again.
 */
#include "screens/rate_manager.h"

#include "board/score_manager.h"
#include "core/constant_values.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/scene/scene.h"

namespace mirvo {

void RateManager::Created() {
  playerPrefsManager = GetScene().Find<PlayerPrefsManager>();
  scoreManager = GetScene().Find<ScoreManager>();
}

void RateManager::FirstFrame() { rateCount = playerPrefsManager->GetRateCount(); }

void RateManager::CheckforRateTheGame() {
  // The flag is not saved, so the panel opens at most once in this object's lifetime, however many
  // good games follow.
  if (rateCount > settings.rateMaxCount || isRatePanelOpenBefore) return;
  const int threshold = CurrentMode() == GameMode::RUSH
                            ? settings.rateCountArtirmakIcinGerekenScoreRUSHMode
                            : settings.rateCountArtirmakIcinGerekenScore;
  if (scoreManager->Score() < threshold) return;

  ++rateCount;
  Log::Info("rateCount = {0}", rateCount);
  // Saved before the multiple is tested, so progress between two panels survives a restart: a
  // count of 7 goes on to 8 next time.
  playerPrefsManager->SetRateCount(rateCount);
  if (Remainder(rateCount, settings.ratePanelIcinGerekenCount) != 0) return;
  isRatePanelOpenBefore = true;
  GameManager::Instance->SetGameState(GameState::RATE);
}

void RateManager::IDontWantButton() {
  const int refusals = SaturatingAdd(playerPrefsManager->GetRateIDontWantCount(), 1);
  // With a maximum of 3, the first two refusals are just counted and the third ends the asking.
  if (refusals >= settings.iDontWantMaxTryMax) NeverAskAgain();
  playerPrefsManager->SetRateIDontWantCount(refusals);
  GameManager::Instance->SetLastGameStateToGameState();
}

void RateManager::RemindMeLaterButton() { GameManager::Instance->SetLastGameStateToGameState(); }

void RateManager::IWantToRateButton() {
  if (!playerPrefsManager->GetRateReward()) {
    // Marked as given before the event is raised, so a second yes, even one during the event,
    // cannot pay again.
    playerPrefsManager->SetRateReward(true);
    GetRateReward.Raise();
  }
  NeverAskAgain();
  RateGame();
  GameManager::Instance->SetLastGameStateToGameState();
}

void RateManager::RateGame() {
  Log::Info("RateGameButton Pressed.");
  device.OpenUrl(ConstantValues::RateURLAndroid);
}

// Changes the stored count, not rateCount. Once the panel has opened, isRatePanelOpenBefore holds
// back this run, and the next FirstFrame loads a value such as 101, above the maximum of 100.
void RateManager::NeverAskAgain() { playerPrefsManager->SetRateCount(settings.rateMaxCount + 1); }

}  // namespace mirvo
