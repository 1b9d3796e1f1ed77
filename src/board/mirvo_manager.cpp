// The board model, and how a game starts.
#include "board/mirvo_manager.h"

#include "_Qz_/Extensions/transform_extensions.h"
#include "ads/ad_manager.h"
#include "board/ball.h"
#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/drop_manager.h"
#include "board/level_manager.h"
#include "board/match_finder_mv.h"
#include "board/score_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "screens/audio_manager.h"
#include "screens/game_over_manager.h"
#include "screens/menu_manager.h"
#include "screens/rate_manager.h"
#include "screens/zoom.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {

void MirvoManager::Created() {
  const Scene& scene = GetScene();
  scoreManager = scene.Find<ScoreManager>();
  bombManager = scene.Find<BombManager>();
  playerPrefsManager = scene.Find<PlayerPrefsManager>();
  levelManager = scene.Find<LevelManager>();
  board = scene.Find<BoardManager>();
  matchFinder = scene.Find<MatchFinderMv>();
  menuManager = scene.Find<MenuManager>();
  rateManager = scene.Find<RateManager>();
  audioManager = scene.Find<AudioManager>();
  tutorialManager = scene.Find<TutorialManager>();
  dropManager = scene.Find<DropManager>();
  leaderBoardAndAchieventController = scene.Find<LeaderBoardAndAchieventController>();
  // The size comes from the board, which must have been found by now.
  ClearBoardBallsArray();

  Subscribe(GameOverManager::NewGame, [this] { GameOverManagerNewGameCallBack(); });
  Subscribe(MenuManager::setFirstValues,
            [this](bool check) { MenuManagerMvSetFirstValuesCallBack(check); });
  Subscribe(AdManager::RewardForGameOver, [this] { ContinueTheGameWithEarnedRewardCallBack(); });

  // Registered by name for delayed calls, which EndPendingWork can then cancel.
  NameCall("GameOver", [this] { GameOver(); });
  NameCall("ContiuneTutorial", [this] { ContiuneTutorial(); });
  NameCall("MoveTheBottomBallsToBoard", [this] { MoveTheBottomBallsToBoard(); });
  NameCall("FindAllMatches", [this] { FindAllMatches(); });
}

Ball* MirvoManager::TopBall() const { return topBall; }

bool MirvoManager::HasBallInPlay() const { return topBall && CurrentState() == GameState::GAME; }

void MirvoManager::ClearBoardBallsArray() { boardBalls = {board->XMax(), board->YMax()}; }

void MirvoManager::ClearTheTopBall() {
  topBall = nullptr;
  isAtRest = false;
}

void MirvoManager::StartNormalGame(int level) {
  GameManager::Instance->SetGameModu(GameMode::NORMAL);
  // This hides the button only. The saved game itself is given up in StartNewGameCo, after its
  // waits.
  menuManager->ShowContinueGameButton(false);
  BeginNewGame(level);
}

void MirvoManager::StartRushModeGame() {
  GameManager::Instance->SetGameModu(GameMode::RUSH);
  IsLastGameFound();
  BeginNewGame(1);
}

void MirvoManager::GameOverManagerNewGameCallBack() {
  // Any mode but normal restarts as a rush game at once; a normal game goes back through the menu.
  if (CurrentMode() != GameMode::NORMAL) return StartRushModeGame();
  GameManager::Instance->SetGameState(GameState::MENU);
  menuManager->NewGameButton();
}

void MirvoManager::MenuManagerMvSetFirstValuesCallBack(bool willTheLastGameCheck) {
  SetFirstValues(1, willTheLastGameCheck);
}

// Clears at once and leaves the setup to a routine. A second start during the waits stops the
// first routine through EndPendingWork, so just the latest one goes on.
void MirvoManager::BeginNewGame(int level) {
  // The old game goes now: left for the waits below, it would play on under the new mode.
  EndPendingWork();
  ClearTheBoard();
  PutAwayTutorial();
  bombManager->Configure();
  // Started after EndPendingWork, which would otherwise stop it as well.
  StartRoutine(StartNewGameCo(level));
}

Routine MirvoManager::StartNewGameCo(int level) {
  GameManager::Instance->SetGameState(GameState::GAME);
  co_await EndOfFrame{};
  AdManager::Instance->InterstitialAdShow();
  co_await EndOfFrame{};
  co_await Seconds{0.1f};

  SetFirstValues(level, false);  // stops this routine too, so there can be no wait below
  bombManager->NewGame(CurrentMode());
  // LoadLastGame places a ball for every stored number, so cells left from the old game would come
  // back in the new one.
  for (int x = 0; x < board->XMax(); ++x) {
    for (int y = 0; y < board->YMax(); ++y) playerPrefsManager->SaveBallNumber({x, y}, kNoBall);
  }
  playerPrefsManager->SetIsGameContinue(false);
  // Zero asks for the countdown of the current level, so SetFirstValues must have configured that
  // level first.
  SpawnLevelBalls(0);

  if (CurrentMode() == GameMode::RUSH) {
    SpawnRushLEvelFirstBalls();
    comboCount = 1;
    // Enters the turn as if a wave had just ended: the opening balls fall into place and are then
    // searched for matches.
    matchFinder->BallDestroyedBack();
  } else {
    SpawnTopBall(kNoBall);
  }
}

// Resets the state for a fresh or a restored game. The level counts only for a fresh one; a
// restored game reads its own from storage.
void MirvoManager::SetFirstValues(int level, bool willTheLastGameCheck) {
  EndPendingWork();
  droppedTheBallCount = 0;
  // Comes before LoadLastGame, since it empties the grid and resets the flags that the load sets.
  ClearTheBoard();
  board->RefreshTheColoumnColours();
  // Left set from the old game, it would make the first SpawnTopBall raise the level.
  islevelUp = false;

  if (!willTheLastGameCheck) {
    scoreManager->Configure(false);
    levelManager->Configure(level);
  } else if (IsLastGameFound()) {
    LoadLastGame();
  } else {
    GameManager::Instance->SetLastGameState(GameState::MAINMENU);  // nothing else to go back to
  }
  bombManager->Configure();
  // Allows the new game its one gift bomb.
  dropManager->Configure();
  AdManager::Instance->Configure();

  // Tested after the load, which may have switched the mode to normal.
  if (CurrentMode() != GameMode::TUTORIAL) PutAwayTutorial();
}

void MirvoManager::PutAwayTutorial() {
  tutorialPanel->SetActive(false);
  tutorialButton->interactable = true;
  for (Zoom* pointer : tutorialPointers) pointer->ZoomParamBool(ZoomParam::ZoomInOut, false);
}

void MirvoManager::EndPendingWork() {
  // The steps of a turn are spread over these three components. Stopping just this one would let a
  // pending gravity step or tutorial routine act on the next game's board.
  for (Component* owner : std::initializer_list<Component*>{this, matchFinder, tutorialManager}) {
    owner->CancelDelayedCalls();
    owner->StopRoutines();
  }
  rewardSlider->CancelDelayedCalls();
}

void MirvoManager::ClearTheBoard() {
  // The objects go first, then the lists, the waiting ball and the grid that refer to them.
  for (auto* parent : {EffectsParent, levelBallsParent, TrashParent, BallsParent, popupsParent,
                       tutorialManager->effectsParent}) {
    TransformExtensions::Clear(*parent);
  }
  // Entries left in either list would keep HasBallsInMotion true in the next game.
  poppingBalls.clear();
  movingBalls.clear();
  ClearTheTopBall();
  comboCount = 0;
  isGameLoaded = skipsCountdownOnce = false;
  ClearBoardBallsArray();
}

void MirvoManager::RefreshGameModeText() {
  tutorialModeText->SetActive(CurrentMode() == GameMode::TUTORIAL);
  rushModeGroup->SetActive(CurrentMode() == GameMode::RUSH);
  // Bombs are on show in the tutorial as well as in a normal game.
  bombGroup->SetActive(CurrentMode() != GameMode::RUSH);
}

}  // namespace mirvo
