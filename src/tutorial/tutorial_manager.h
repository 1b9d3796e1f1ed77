// The scripted first game. It walks through its steps, working the board's own operations.
#pragma once

#include "platform/scene/scene_object.h"
#include "tutorial/tutorial_steps_mirvo.h"

namespace mirvo {

class BoardManager;
class BombManager;
class Button;
class Label;
class LeaderBoardAndAchieventController;
class LevelManager;
class MatchFinderMv;
class MirvoManager;
class PlayerPrefsManager;
class PointerCell;
class PopupsManager;

class TutorialManager : public Component {
 public:
  // The script is written around these three steps.
  static constexpr int kStepThatPlaysChains = 28;  // from here, a landing runs a match pass
  static constexpr int kStepWithFixedBoard = 29;
  static constexpr int kStepThatLeadsChains = 30;  // from here, gravity without a fall runs none

  bool IsTutorialPlayed() const { return isTutorialPlayed; }
  int tutorialStep() const { return stepIndex; }
  // The only column ("kolon") in which a drop is accepted.
  int focusItemColon() const { return focusColumn; }
  bool IsContinuePops() const { return isContinuePops; }

  void MenuManagerStartTutorialCallBack();
  // Enters the step at `tutorialStep`.
  void StartTutorial();
  void ContinueButton();

  // Set by the scene.
  SceneObject* menuButton = nullptr;
  Button* tutorialButton = nullptr;
  SceneObject* effectsParent = nullptr;
  SceneObject* bombButtonObj = nullptr;
  SceneObject* tutorialPanel = nullptr;
  SceneObject* tutorialContinueButton = nullptr;
  Label* tutorialTextLocalizeStringEvent = nullptr;
  Template pointerTargetPrefab;
  Template pointerCirclePrefab;
  Template pointerDownArrowTextPrefab;
  Template pointerLeftArrowTextPrefab;
  SceneObject* levelGroup = nullptr;
  SceneObject* levelBallsGroup = nullptr;
  SceneObject* focusBombButton = nullptr;
  std::vector<TutorialSteps_Mirvo> tutorialSteps;

 private:
  void Created() override;
  void BallStartTutorialCallBack();
  void LayOutFixedBoard();
  void LoadTutorialSteps();
  void ShowText(const TutorialSteps_Mirvo& step);
  void PlaceArrows(const TutorialSteps_Mirvo& step);
  PointerCell& PlaceMarker(const Template& prefab, Cell cell);
  void HighlightCounters(bool level, bool countdown);
  Routine MatchFinderCo();
  void TutorialCompleted();

  bool isTutorialPlayed = false;
  int stepIndex = 0;
  int focusColumn = 0;
  bool isContinuePops = false;

  PlayerPrefsManager* playerPrefsManager = nullptr;
  BoardManager* board = nullptr;
  LevelManager* levelManager = nullptr;
  PopupsManager* popupsManager = nullptr;
  BombManager* bombManager = nullptr;
  LeaderBoardAndAchieventController* leaderBoardAndAchieventController = nullptr;
  MirvoManager* mirvoManager = nullptr;
  MatchFinderMv* matchFinder = nullptr;
};

}  // namespace mirvo
