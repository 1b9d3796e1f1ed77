/*
 * Fits the board to the camera's view and fills it with tiles and column targets. CreateBoard
 * keeps a fixed order: the old children go, the cells are measured, the tiles are placed by these
 * measures, and the columns are placed by the finished tiles. Other classes then find their places
 * through the tiles, and tinting recolours the tiles of the field.
 */
#include "board/board_manager.h"

#include "_Qz_/Extensions/transform_extensions.h"
#include "board/board_column_mv.h"
#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/world_drawing.h"

namespace mirvo {

// The width serves for both axes, so a ball stays round even where the cells are not square. Tile
// {0, 0} must exist.
Vec3 BoardManager::GetBoardTileSize() const {
  const float size = board->localScale.x * boardTiles[{0, 0}]->Child(0).localScale.x;
  return {size, size, 1};
}

void BoardManager::CreateBoard() {
  TransformExtensions::Clear(*board);
  RefreshBoardForDevice();
  InitializeBoard();
}

void BoardManager::RefreshBoardForDevice() {
  const Vec2 screen = MainCamera().screenSize;
  Log::Info("Screen.width x height = {0} x {1}", screen.x, screen.y);
  const float viewH = 2 * MainCamera().orthographicSize;
  const float viewW = viewH * screen.x / screen.y;
  const float borders = 2 * settings.borderSpace;

  // A twentieth of the view's width stays free at the sides. For a view of 5 x 10 with the default
  // settings, the cells are (5 - 0.25 - 0.02) / 7, about 0.68 wide, and (7 - 0.02) / 9, about 0.78
  // high; square cells would take 0.68 for both.
  cellScaleX = (viewW - viewW / 20 - borders) / XMax();
  cellScaleY = (viewH * settings.boardYScreenRate - borders) / YMax();
  if (settings.isCellsSquare) cellScaleX = cellScaleY = std::min(cellScaleX, cellScaleY);
  boardScaleX = borders + cellScaleX * XMax();
  boardScaleY = borders + cellScaleY * YMax();

  // boardScaleY counts all rows, but the object spans just the drawn ones, hence two cells less.
  // The tile scale divides by YMax - 2 to match.
  board->localScale = {boardScaleX, boardScaleY - 2 * cellScaleY, 1};
  board->localPosition = {0, -2 * cellScaleY / 3, 0};
}

void BoardManager::InitializeBoard() {
  boardTiles = {XMax(), YMax()};
  CreateBoardTiles();
}

Vec2 BoardManager::CalculateTilePosition(int x, int y, float offsetX, float offsetY) const {
  Vec2 position(cellScaleX * x - offsetX, cellScaleY * y - offsetY);
  if (y == kRisingRow) position.y -= extraConstY;
  if (y == TopRow()) position.y += extraConstY;
  return position;
}

void BoardManager::CreateBoardTiles() {
  const float border = settings.borderSpace;
  const Vec2 tileLocalScale = (1 - 2 * border) / Vec2(XMax(), YMax() - 2);
  // Agrees with the lowering of the board by 2/3 of a cell. With 9 rows, row 4 comes to 4 - 4.5 -
  // 1/6 = -2/3 of a cell, which is the board's centre.
  const float offsetY = boardScaleY / 2 + cellScaleY / 6 - border;
  float offsetX = boardScaleX / 2 - border;
  // A centred pivot belongs half a cell further right than a left one, whose plate is shifted by
  // the Tile template instead.
  if (settings.tilesTexturePivotPos == PivotPositions::CENTER) offsetX -= cellScaleX / 2;
  if (settings.tilesTexturePivotPos == PivotPositions::RIGHT) offsetX = 0;

  for (int x = 0; x < XMax(); ++x) {
    for (int y = 0; y < YMax(); ++y) {
      const Vec3 position(CalculateTilePosition(x, y, offsetX, offsetY), 0);
      SceneObject& tile = GetScene().Instantiate(boardTilePrefab, position, *board);
      tile.name = fmt::format("Board Tile - {0},{1}", x, y);

      SceneObject& sprite = tile.Child(0);
      sprite.Get<Drawable>()->color = colorBoardTile;
      // Tiles of the hidden rows are made all the same, because the waiting and rising balls take
      // their positions from them.
      sprite.SetActive(y >= kFirstFieldRow && y <= LastFieldRow());
      sprite.localScale = {tileLocalScale * settings.tileSizeRate, 1};
      boardTiles[{x, y}] = &tile;
    }
  }
  CreateBoardColumns(tileLocalScale.x);
}

void BoardManager::CreateBoardColumns(float tileLocalScaleX) {
  for (int x = 0; x < XMax(); ++x) {
    const Vec3 position = TilePosition({x, YMax() / 2});
    SceneObject& column = GetScene().Instantiate(boardColumnPrefab, position, *board);
    column.name = fmt::format("Board Column - {0}", x);
    // The board's height covers the drawn rows, so a factor of 9 / 7 stretches the target over the
    // two hidden rows as well.
    column.localScale = {settings.tileSizeRate * tileLocalScaleX, YMax() / (YMax() - 2.f), 1};
    column.Get<BoardColumnMv>()->Configure(x);
  }
}

// Goes through all columns, so the one tinted before loses its tint without being remembered.
void BoardManager::ColourTheColumn(int columnIndex) {
  for (int x = 0; x < XMax(); ++x) {
    Tint(x, x == columnIndex ? colorBoardTileSelected : colorBoardTile);
  }
}

void BoardManager::RefreshTheColoumnColours() {
  for (int x = 0; x < XMax(); ++x) ResetColumnColor(x);
}

void BoardManager::Tint(int column, Color color) {
  for (Cell cell{column, kFirstFieldRow}; cell.y <= LastFieldRow(); ++cell.y) {
    // Lets a tint pass without effect where the grid has no such cell.
    if (boardTiles.Contains(cell)) boardTiles[cell]->Child(0).Get<Drawable>()->color = color;
  }
}

}  // namespace mirvo
