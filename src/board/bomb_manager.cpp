/*
 * Keeps the count of bomb coins and decides whether the bomb button or the ad button stands in its
 * place. Activate sets both for the current moment, and the rewards come together in AddBombCoin.
 * Changes of the count pass through StoreCoins, which shows and saves them; the zero that
 * Configure and NewGame set outside NORMAL mode is just kept in memory.
 */
#include "board/bomb_manager.h"

#include "ads/ad_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "screens/audio_manager.h"
#include "screens/rate_manager.h"

namespace mirvo {

void BombManager::Created() {
  playerPrefsManager = GetScene().Find<PlayerPrefsManager>();
  audioManager = GetScene().Find<AudioManager>();
  Subscribe(RateManager::GetRateReward, [this] { GetRateRewardCallBack(); });
}

bool BombManager::IsBombButtonActive() const { return bombButton->interactable; }

bool BombManager::IsBombAdButtonActive() const { return bombAdButton->Object().IsActive(); }

void BombManager::Configure() {
  OfferAd(false);
  bombButton->interactable = false;
  bombCoin = CurrentMode() == GameMode::NORMAL ? playerPrefsManager->GetBombCoin() : 0;
  ShowCoins();
  Prompt(false);
}

void BombManager::NewGame(GameMode gameMode) {
  if (gameMode != GameMode::NORMAL) {
    bombCoin = 0;
  } else if (bombCoin <= 0) {
    // A normal game does not start without a bomb: an empty purse gets one coin, while a larger
    // count stays as it was.
    StoreCoins(1);
  }
  ShowCoins();
}

// With `value` true, a coin enables the bomb button. Without a coin the ad button replaces it if a
// rewarded ad is ready, and otherwise the bomb button stays visible but disabled. With `value`
// false it is disabled too, and no ad is offered.
void BombManager::Activate(bool value) {
  Prompt(false);
  ShowCoins();
  if (Ui().Focused() == bombButton) Ui().Focus(nullptr);
  bombButton->interactable = value && bombCoin > 0;
  OfferAd(value && bombCoin <= 0 && AdManager::Instance->RewardedAdIsReady());
}

void BombManager::SetBombButtonInteractableFalse() { bombButton->interactable = false; }

void BombManager::BombUsed() {
  Prompt(false);
  bombButton->interactable = false;
  // Expects a coin to be held, as the count is not checked here.
  StoreCoins(bombCoin - 1);
}

// Activate ends the prompt and takes the focus off the button, so both are set after it, one frame
// later.
Routine BombManager::ShowBombButtonAnimCo(bool value) {
  co_await EndOfFrame{};
  Activate(value);
  co_await EndOfFrame{};
  Prompt(value);
  Ui().Focus(&bombButton->Object());
}

void BombManager::AddBombCoin(int value) {
  if (CurrentMode() == GameMode::RUSH) return;
  // The sum stops at the limit of int instead of wrapping round to a negative count.
  StoreCoins(SaturatingAdd(bombCoin, value));
  // With a coin in hand the ad is no longer needed, so the bomb button returns to its place.
  OfferAd(false);
  if (CurrentMode() == GameMode::NORMAL) bombButton->interactable = true;
  Log::Info("x{0} Bomb Coin Added. Total Bomb Coin = {1}", value, bombCoin);
  bombButonAnimator->SetTrigger("BombEarn");
  audioManager->PlaySoundAndVibrate("EarnCoin", true, VibrationType::Short);
}

// Adds no coin itself; the reward is paid through EarnedBombCoinByRewarededAd.
void BombManager::BombAdButton() {
  Log::Info("Bomb Ad Button Pressed. Reklam Gösterilecek...");
  AdManager::Instance->RewardedAdShow(false);
}

void BombManager::WatchdAdPanelContinue() {
  Log::Info("WatchdAdPanel Continue Button Pressed. Reklam Gösterilecek...");
  // Play is resumed before the ad is requested.
  WatchdAdPanelClose();
  AdManager::Instance->RewardedAdShow(false);
}

void BombManager::WatchdAdPanelClose() { GameManager::Instance->SetGameState(GameState::GAME); }

void BombManager::GameStateChangedCallBack(GameState gameState) {
  if (gameState == GameState::GAME) {
    bombButton->interactable = bombButonLastState;
  } else {
    bombButonLastState = std::exchange(bombButton->interactable, false);
  }
}

void BombManager::ShowCoins() { bombCoinText->SetText(std::to_string(bombCoin)); }

void BombManager::StoreCoins(int count) {
  bombCoin = count;
  ShowCoins();
  playerPrefsManager->SetBombCoin(bombCoin);
}

// The two buttons share one place, so exactly one of them is active after this call.
void BombManager::OfferAd(bool isOffered) {
  bombButton->Object().SetActive(!isOffered);
  bombAdButton->Object().SetActive(isOffered);
}

void BombManager::Prompt(bool isPulsing) {
  bombButonAnimator->SetBool("ShowBombButtonForUse", isPulsing);
}

}  // namespace mirvo
