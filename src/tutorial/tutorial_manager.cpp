/*
 * Drives the scripted game by an index into the list of steps. The menu's signal starts at step 0.
 * Entering a step clears the old markers, then sets up texts, balls, markers and highlights from
 * its fields. A step with a Continue button holds the index until the press; one without it moves
 * the index on at once or through a match pass, and a landing ball's signal then enters the next
 * step or runs matches. One past the last step, the tutorial ends and normal mode is set.
 */
#include "tutorial/tutorial_manager.h"

#include "_Qz_/Extensions/transform_extensions.h"
#include "ads/ad_manager.h"
#include "board/ball.h"
#include "board/bomb_manager.h"
#include "board/level_manager.h"
#include "board/match_finder_mv.h"
#include "board/mirvo_manager.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "platform/log.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "screens/menu_manager.h"
#include "screens/popups_manager.h"
#include "screens/zoom.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/pointer_cell.h"

namespace mirvo {
namespace {

// Column by column, each from the bottom.
constexpr std::array<int, 4> kFixedBoard[]{{0, 5, 6, 3}, {4, 2, 1, 1}, {3, 4, 5, 0}, {2, 6, 6, 2},
                                           {0, 5, 1, 6}, {0, 1, 3, 5}, {2, 0, 6, 7}};

}  // namespace

void TutorialManager::Created() {
  const Scene& scene = GetScene();
  playerPrefsManager = scene.Find<PlayerPrefsManager>();
  board = scene.Find<BoardManager>();
  levelManager = scene.Find<LevelManager>();
  popupsManager = scene.Find<PopupsManager>();
  bombManager = scene.Find<BombManager>();
  leaderBoardAndAchieventController = scene.Find<LeaderBoardAndAchieventController>();
  mirvoManager = scene.Find<MirvoManager>();
  matchFinder = scene.Find<MatchFinderMv>();

  Subscribe(MenuManager::startTutorial, [this] { MenuManagerStartTutorialCallBack(); });
  Subscribe(Ball::startTutorial, [this] { BallStartTutorialCallBack(); });
  isTutorialPlayed = playerPrefsManager->GetTutorial();
}

void TutorialManager::MenuManagerStartTutorialCallBack() {
  stepIndex = 0;
  // On a first run the menu button stays hidden until TutorialCompleted shows it.
  menuButton->SetActive(isTutorialPlayed);
  StartTutorial();
}

void TutorialManager::StartTutorial() {
  Log::Info("Tutorial başladı. TutorialStep = {0}", stepIndex);
  // Markers of the previous step are children of this object, so clearing it removes them all.
  TransformExtensions::Clear(*effectsParent);
  isContinuePops = false;

  if (stepIndex == kStepWithFixedBoard) {
    LayOutFixedBoard();
  } else if (stepIndex == 0) {
    tutorialButton->interactable = false;
    mirvoManager->SetFirstValues(1, false);
    AdManager::Instance->BannerAdHide();
    mirvoManager->SpawnLevelBalls(0);
  }
  // The end is reached exactly one past the last step: with 35 steps, 0 to 34 are loaded and 35
  // completes.
  stepIndex == std::ssize(tutorialSteps) ? TutorialCompleted() : LoadTutorialSteps();
}

// The ball objects, the top ball and the board's array are cleared separately before the new balls
// are placed. The first column, {0, 5, 6, 3}, puts 0 in the first field row and 3 three rows above
// it.
void TutorialManager::LayOutFixedBoard() {
  TransformExtensions::Clear(*mirvoManager->BallsParent);
  mirvoManager->ClearTheTopBall();
  mirvoManager->ClearBoardBallsArray();
  for (int x = 0; x < std::ssize(kFixedBoard); ++x) {
    int y = kFirstFieldRow;
    for (const int number : kFixedBoard[x]) mirvoManager->PlaceBall(number, {x, y++});
  }
}

void TutorialManager::LoadTutorialSteps() {
  const TutorialSteps_Mirvo& step = tutorialSteps.at(stepIndex);
  ShowText(step);
  tutorialContinueButton->SetActive(step.isContiuneButtonEnable);

  // The target cell counts only together with a ball. Without one, focusColumn keeps the column of
  // an earlier step.
  if (step.ballNo != kNoBall) {
    mirvoManager->SpawnTopBall(step.ballNo);
    focusColumn = step.pointerTargetPos.x;
    PlaceMarker(pointerTargetPrefab, step.pointerTargetPos).StartAnimation();
  }
  PlaceArrows(step);
  // Called for every step with both flags, so a highlight ends as soon as a step does not ask for
  // it.
  HighlightCounters(step.isFocusLevelEnable, step.isFocusLevelBallsEnable);
  if (step.pointerCirclePos.x != kNoCell.x) {
    PlaceMarker(pointerCirclePrefab, step.pointerCirclePos).StartAnimation();
  }

  if (step.isComboPops) popupsManager->ShowCombo(mirvoManager->ComboCount());
  if (step.isBottomBallsSpawn) mirvoManager->SpawnBottomBallsToBoard();
  if (step.isBottomBallsMoveToBoard) {
    mirvoManager->MoveTheBottomBallsToBoard();
    levelManager->LevelUp();
    mirvoManager->SpawnLevelBalls(0);
  }

  bombManager->Activate(step.isBombButtonEnable);
  if (step.isBombButtonEnable) Ui().Focus(bombButtonObj);
  focusBombButton->SetActive(step.isFocusBombButtonEnable);
  if (step.isFocusBombButtonEnable) {
    focusBombButton->Get<Zoom>()->ZoomParamBool(ZoomParam::ZoomOutIn, true);
  }

  // With neither Continue nor a match pass, the index moves on while the step is still on display:
  // during step 5 it is already 6, and the next landing enters step 6. With Continue, it waits for
  // the button.
  if (!step.isContiuneButtonEnable && step.isFindAllMatches) {
    StartRoutine(MatchFinderCo());
  } else if (!step.isContiuneButtonEnable) {
    ++stepIndex;
  }
  // Read where the index stands now, which may already be the following step.
  if (stepIndex < std::ssize(tutorialSteps) && tutorialSteps[stepIndex].isKalanlariAsagiIndir) {
    // The bounds test is needed because the last step may have moved the index one past the end.
    matchFinder->KalanToplariAsagiIndir();
  }
}

// A step without a main text leaves the panel as it is, even if it has a PC text.
void TutorialManager::ShowText(const TutorialSteps_Mirvo& step) {
  if (!step.stepText.IsSet()) return;
  const bool usesPcText =
      GameManager::Instance->DeviceType() == DeviceType::PC && step.stepTextPC.IsSet();
  tutorialPanel->SetActive(true);
  tutorialTextLocalizeStringEvent->SetEntry(usesPcText ? step.stepTextPC : step.stepText);
}

void TutorialManager::PlaceArrows(const TutorialSteps_Mirvo& step) {
  // Any direction other than Left gets the down arrow, Right and Up included.
  const Template& prefab = step.pointerTextDirection == Direction::Left
                               ? pointerLeftArrowTextPrefab
                               : pointerDownArrowTextPrefab;
  const auto& cells = step.pointerArrowTextsPos;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    PointerCell& arrow = PlaceMarker(prefab, cells[i]);
    arrow.SetPointerText(step.pointerArrowTexts[i]);
    // Only the last arrow is animated: of three, the one at index 2.
    if (i + 1 == cells.size()) arrow.StartAnimation();
  }
}

PointerCell& TutorialManager::PlaceMarker(const Template& prefab, Cell cell) {
  SceneObject& marker = GetScene().Instantiate(prefab, board->TilePosition(cell), *effectsParent);
  return *marker.Get<PointerCell>();
}

void TutorialManager::HighlightCounters(bool level, bool countdown) {
  levelGroup->Get<Zoom>()->ZoomParamBool(ZoomParam::ZoomInOut, level);
  levelBallsGroup->Get<Zoom>()->ZoomParamBool(ZoomParam::ZoomInOut, countdown);
}

Routine TutorialManager::MatchFinderCo() {
  // Takes the flag of the step being left, then advances. StartTutorial clears the flag again when
  // the next step is entered.
  isContinuePops = tutorialSteps.at(stepIndex++).isContinuePops;
  TransformExtensions::Clear(*effectsParent);
  co_await Seconds{0.1f};
  matchFinder->BallMovedCallBack();
}

void TutorialManager::ContinueButton() {
  // Hidden first, so that the button is gone during the pause in MatchFinderCo.
  tutorialContinueButton->SetActive(false);
  // MatchFinderCo advances the index itself; advancing it here as well would skip a step.
  if (tutorialSteps.at(stepIndex).isFindAllMatches) return StartRoutine(MatchFinderCo());
  ++stepIndex;
  StartTutorial();
}

void TutorialManager::BallStartTutorialCallBack() {
  // The index compared here may already be one ahead. If step 27 has neither Continue nor a match
  // pass, it is 28 when the ball lands, so matches run instead of step 28 being entered.
  stepIndex >= kStepThatPlaysChains ? matchFinder->BallMovedCallBack() : StartTutorial();
}

void TutorialManager::TutorialCompleted() {
  Log::Info("tutorial tamamlandı");
  // The exchange sets the flag and returns its old value, so saving, showing the menu button,
  // resetting the ad timer and connecting happen only at the first completion. A replay skips
  // them.
  if (!std::exchange(isTutorialPlayed, true)) {
    playerPrefsManager->SetTutorial(true);
    menuButton->SetActive(true);
    AdManager::Instance->ResetTimer();
    leaderBoardAndAchieventController->ConnectToLeaderBoardPlayServices();
  }
  bombManager->Activate(false);
  HighlightCounters(false, false);
  tutorialPanel->SetActive(false);
  tutorialButton->interactable = true;
  GameManager::Instance->SetGameModu(GameMode::NORMAL);
  GameManager::Instance->SetGameState(GameState::MENU);
  mirvoManager->SetFirstValues(1, true);
}

}  // namespace mirvo
