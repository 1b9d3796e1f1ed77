/*
 * Looks up the managers once, subscribes to the player's actions and passes accepted presses on to
 * the managers. Actions arrive through subscriptions, while touches are polled in Update. Update
 * and OnMove share heldSide, which makes a held stick step once, and touchedObj keeps a resting
 * finger from reporting its column again. Ball moves are dropped while no ball is in play.
 */
#include "input/keyboard_and_gamepad_controller.h"

#include "ads/ad_manager.h"
#include "board/ball.h"
#include "board/board_column_mv.h"
#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/level_manager.h"
#include "board/mirvo_manager.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/contacts.h"
#include "screens/game_over_manager.h"
#include "screens/menu_manager.h"
#include "screens/rate_manager.h"

namespace mirvo {

template <>
constexpr std::array kEnumNames<KeyboardAndGamepadController::Keybrd>{"LEFT", "RIGHT", "DOWN",
                                                                      "ESCAPE", "BOMB"};

namespace {

constexpr float kStepBound = 0.5f;
// Further in than the bound, so that a stick that trembles there stays on its side.
constexpr float kReleaseBound = 0.4f;

// 1 for right, -1 for left, 0 for neither.
int SideOf(float x, int sideBefore) {
  if (x > kStepBound) return 1;
  if (x < -kStepBound) return -1;
  // The product is positive only on the side held before. With sideBefore 1, an x of 0.45 stays 1
  // and 0.38 gives 0; with sideBefore 0, 0.45 gives 0 too.
  return x * sideBefore > kReleaseBound ? sideBefore : 0;
}

}  // namespace

void KeyboardAndGamepadController::Created() {
  const Scene& scene = GetScene();
  board = scene.Find<BoardManager>();
  mirvoManager = scene.Find<MirvoManager>();
  menuManager = scene.Find<MenuManager>();
  bombManager = scene.Find<BombManager>();
  gameOverManager = scene.Find<GameOverManager>();
  levelManager = scene.Find<LevelManager>();
  rateManager = scene.Find<RateManager>();

  // Enabled, Disabled and Update use inputActions unchecked, so it must be filled here before they
  // run.
  auto& player = inputActions.emplace(Input()).Player;
  Subscribe(player.Move.performed, [this](const auto& context) { OnMove(context); });
  Subscribe(player.Move.canceled, [this](const auto& context) { OnMove(context); });
  Subscribe(player.Drop.performed, [this](const auto&) { KeyPressed(Keybrd::DOWN); });
  Subscribe(player.Bomb.performed, [this](const auto&) { BombButtonPressed(); });
  Subscribe(player.Escape.performed, [this](const auto&) { EscapePressed(); });
}

// Follows the stick without making a step. If it was let go behind a panel, heldSide would
// otherwise stay 1 and the next push to the right would be ignored.
void KeyboardAndGamepadController::Update() {
  // A change that a panel claimed was not reported.
  heldSide = SideOf(inputActions->Player.Move.value.x, heldSide);
  CheckTouchesForBallMovements();
}

void KeyboardAndGamepadController::CheckTouchesForBallMovements() {
  const Pointer& touch = Input().PrimaryTouch();
  if (!touch.isPressed) {
    // A touch that has ended is forgotten, even if no ball was there to drop.
    const SceneObject* released = std::exchange(touchedObj, nullptr);
    auto* column = released ? released->Get<BoardColumnMv>() : nullptr;
    if (column && touch.wasReleased && mirvoManager->HasBallInPlay()) column->TouchedRelased();
    return;
  }
  if (!mirvoManager->HasBallInPlay()) return;

  const Collider* hit = ColliderAt(GetScene(), mainCamera->ScreenToWorld(touch.position));
  auto* column = hit ? hit->Object().Get<BoardColumnMv>() : nullptr;
  // Without a hit touchedObj stays as it is, so a finger that slides off the columns and lifts
  // still releases the last one.
  if (!column || &column->Object() == touchedObj) return;
  touchedObj = &column->Object();
  column->OnTouched();
}

void KeyboardAndGamepadController::OnMove(const ActionContext& context) {
  const int side = SideOf(context.value.x, heldSide);
  // The exchange stores the new side and returns the old one. From 0, an x of 0.7 steps right, 0.9
  // then does nothing, and 0.2 sets the side back to 0 so that the next push counts.
  if (side == std::exchange(heldSide, side) || side == 0) return;
  KeyPressed(side > 0 ? Keybrd::RIGHT : Keybrd::LEFT);
}

void KeyboardAndGamepadController::KeyPressed(Keybrd key) {
  // Comes first because TopBall is dereferenced below.
  if (!mirvoManager->HasBallInPlay() || AdManager::Instance->IsFullScreenAdActive()) return;
  Log::Info("Key Pressed: {0}", EnumHelper::Name(key));

  const int x = mirvoManager->TopBall()->BoardPos().x;
  if (key == Keybrd::LEFT && x > 0) MoveTopBallTo(x - 1);
  // The last column is XMax() - 1: with an XMax of 6, a ball at 5 stays put.
  if (key == Keybrd::RIGHT && x < board->XMax() - 1) MoveTopBallTo(x + 1);
  if (key == Keybrd::DOWN) mirvoManager->TopBall()->BallDroppped();
}

void KeyboardAndGamepadController::MoveTopBallTo(int xx) {
  mirvoManager->TopBall()->MoveOverColumn(xx);
}

void KeyboardAndGamepadController::EscapePressed() {
  Log::Info("Escape Pressed...");
  if (AdManager::Instance->IsFullScreenAdActive()) return;

  switch (CurrentState()) {
    case GameState::MENU:
    case GameState::GAME:
      return menuManager->MenuButton();
    case GameState::GAMEOVER:
      return gameOverManager->CloseButton();
    case GameState::LEVELUP:
      return levelManager->LevelUpPanelContinueButton();
    case GameState::RATE:
      return rateManager->RemindMeLaterButton();
    case GameState::WATCHAD:
      return GameManager::Instance->SetGameState(GameState::GAME);
    case GameState::MAINMENU:
      return GameManager::Instance->SetLastGameStateToGameState();
  }
}

void KeyboardAndGamepadController::BombButtonPressed() {
  Log::Info("Bomb Button Pressed...");
  // Needs both the GAME state and the mode, so a mode alone blocks nothing in other states.
  const auto isPlaying = [](GameMode mode) {
    return CurrentState() == GameState::GAME && CurrentMode() == mode;
  };
  if (AdManager::Instance->IsFullScreenAdActive() || isPlaying(GameMode::RUSH)) return;

  // With at least one coin the press goes to mirvoManager. With none it leads to the WATCHAD
  // state, if the ad button is active and no tutorial is being played.
  if (bombManager->BombCoin() >= 1) {
    mirvoManager->BombButtonClicked();
  } else if (!isPlaying(GameMode::TUTORIAL) && bombManager->IsBombAdButtonActive()) {
    GameManager::Instance->SetGameState(GameState::WATCHAD);
  }
}

}  // namespace mirvo
