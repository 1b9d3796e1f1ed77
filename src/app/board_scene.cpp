/*
 * Fills in what the managers need from the world: the board, the parent objects and the templates.
 * `BuildBoard` deals with the board itself, and `BuildBoardScene` with the camera and the rest.
 * Some parents are shared between managers, so they are created before they are handed on.
 */
#include "app/board_scene.h"

#include "app/templates.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// No tile or column is placed here: the manager gets the two templates and the tile colours to
// work with.
void BuildBoard(Scene& scene, const BoardManager::Settings& settings) {
  auto& board = *scene.Find<BoardManager>();
  board.board = &scene.Create("Board");
  board.board->localScale = {0, 0, 1};  // nothing to see until it has been fitted to the screen
  auto& backing = board.board->Add<Plate>(0.032f);
  backing.layer = "Board";
  backing.color = Rgb(0x0B1020);
  backing.size = Vec2(1.018f);

  board.colorBoardTile = Rgb(0x1C2547);
  board.colorBoardTileSelected = Rgb(0x33447F);
  board.boardTilePrefab = Templates::Tile(settings);
  board.boardColumnPrefab = Templates::ColumnTarget(settings);
}

}  // namespace

void BuildBoardScene(Scene& scene, const Settings& settings) {
  Camera& camera = scene.GetEngine().camera;
  camera.ground = theme::kGround;
  camera.sortingLayers = Templates::kLayers;
  BuildBoard(scene, settings.board);

  auto& core = *scene.Find<MirvoManager>();
  // Both ends are included, and the order ties a number to its template: in a list that starts
  // empty, the ball numbered `kGrayBall + 2` is at index 2.
  for (int number = kGrayBall; number <= kHighestBall; ++number) {
    core.Balls.push_back(Templates::Ball(number, settings.ball));
  }
  // These pointers are copied into other managers below, so they must be set first; a parent
  // replaced later would not reach the copies.
  core.BallsParent = &scene.Create("Balls");
  core.TrashParent = &scene.Create("Trash");
  core.EffectsParent = &scene.Create("Effects");
  core.popupsParent = &scene.Create("Popups");

  auto& score = *scene.Find<ScoreManager>();
  score.puanTextPrefab = Templates::BonusText();
  score.effectsParent = core.EffectsParent;

  auto& drop = *scene.Find<DropManager>();
  drop.giftBombPrefab = Templates::GiftBomb(settings.giftBomb);
  drop.trashParent = core.TrashParent;

  auto& popups = *scene.Find<PopupsManager>();
  popups.comboPopupPrefab = Templates::ComboPopup();
  popups.popupTextPrefab = Templates::TextPopup();
  popups.popupsParent = core.popupsParent;

  // Markers have a parent of their own, so that a step does not cut a pop's effects short.
  auto& tutorial = *scene.Find<TutorialManager>();
  tutorial.effectsParent = &scene.Create("Markers");
  tutorial.pointerTargetPrefab = Templates::TargetMarker();
  tutorial.pointerCirclePrefab = Templates::CircleMarker();
  tutorial.pointerDownArrowTextPrefab = Templates::DownArrow();
  tutorial.pointerLeftArrowTextPrefab = Templates::LeftArrow();
}

}  // namespace mirvo
