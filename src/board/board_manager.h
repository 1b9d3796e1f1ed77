// Lays the board out on the screen: its tiles, its column targets, and the tinted column.
#pragma once

#include "_Qz_/Extensions/enum_helper.h"
#include "board/grid.h"
#include "platform/scene/scene_object.h"

namespace mirvo {

enum class PivotPositions { LEFT, RIGHT, CENTER };
template <>
inline constexpr std::array kEnumNames<PivotPositions>{"LEFT", "RIGHT", "CENTER"};

class BoardManager : public Component {
 public:
  struct Settings {
    int XMax = 7;
    int YMax = 9;  // with the rising row and the top row, which are not drawn
    float boardYScreenRate = 0.7f;
    float borderSpace = 0.01f;
    float tileSizeRate = 0.98f;
    bool isCellsSquare = false;
    PivotPositions tilesTexturePivotPos = PivotPositions::LEFT;
  };

  explicit BoardManager(Settings settings) : settings(settings) {}

  int XMax() const { return settings.XMax; }
  int YMax() const { return settings.YMax; }
  int TopRow() const { return YMax() - 1; }
  int LastFieldRow() const { return YMax() - 2; }
  const Grid<Handle<SceneObject>>& BoardTiles() const { return boardTiles; }
  // The middle of the tile as it is drawn, wherever its pivot lies.
  Vec3 TilePosition(Cell cell) const { return boardTiles[cell]->Child(0).Position(); }
  // The scale at which a sprite covers one tile.
  Vec3 GetBoardTileSize() const;

  void CreateBoard();
  void RefreshBoardForDevice();
  void InitializeBoard();
  Vec2 CalculateTilePosition(int x, int y, float offsetX, float offsetY) const;

  void ColourTheColumn(int columnIndex);
  void ResetColumnColor(int columnIndex) { Tint(columnIndex, colorBoardTile); }
  void RefreshTheColoumnColours();

  // Set by the scene.
  SceneObject* board = nullptr;
  Color colorBoardTile;
  Color colorBoardTileSelected;
  Template boardTilePrefab;
  Template boardColumnPrefab;

 private:
  static constexpr float extraConstY = 0.02f;  // sets the two hidden rows off from the field

  void CreateBoardTiles();
  void CreateBoardColumns(float tileLocalScaleX);
  void Tint(int column, Color color);

  const Settings settings;
  Grid<Handle<SceneObject>> boardTiles;
  float boardScaleX = 0;
  float boardScaleY = 0;
  float cellScaleX = 0;
  float cellScaleY = 0;
};

}  // namespace mirvo
