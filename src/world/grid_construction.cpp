// Grid construction: the side by MapSize, one cell per point in CellNumber order, the sorting
// orders, the six border lists, the starting points, the random ground look, the grid-lines toggle
// and the border test.
#include <algorithm>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern {

void MapGenerator::SetMapSizeFromManager() {
  if (manager != nullptr) SetMapSide(manager->mapSize);
}

void MapGenerator::SetMapSide(int mapSize) {
  if (mapSize < 0 || mapSize > 2) return;  // keeps the current mapWidth and spawn distances
  const MapSizeRow& row = kMapSizeTable[mapSize];
  mapWidth = row.side;
  mimDistanceFromLocationsOnSpawn = row.mimDistanceFromLocationsOnSpawn;
  minDistanceFromTempLocationsOnSpawn = row.minDistanceFromTempLocationsOnSpawn;
}

void MapGenerator::CreateGridCells() {
  grid = HexGrid<WalkableCell*>(mapWidth, nullptr);
  pathSearch_.reset();
  rangeSearch_.reset();
  if (cellPrefab == nullptr || root == nullptr) return;

  // The cell size: the template's ground sprite as the art catalog sizes it, times the spacing.
  Sprite groundSprite;
  if (cellPrefab->childCount() > static_cast<std::size_t>(cell_child::kGround))
    if (auto* r = cellPrefab->child(cell_child::kGround).GetComponent<SpriteRenderer>()) groundSprite = r->sprite;
  const Vec2 size = engine().sprites().Find(groundSprite) != nullptr ? engine().sprites().SizeOf(groundSprite)
                                                                      : cellSpriteSizeFallback;
  map = HexLayout{size.x * SpacingX, size.y * SpacingY};

  const int count = grid.Count();
  engine().ReserveCopies(*cellPrefab, static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    const HexPoint point = grid.PointOf(n);
    SceneObject& cellObject = engine().Instantiate(*cellPrefab, root);
    const Vec2 local = map.PointToPosition(point);
    cellObject.SetLocalPosition({local.x, local.y, 0.0f});
    cellObject.SetName(std::to_string(n));
    WalkableCell* cell = cellObject.GetComponent<WalkableCell>();
    grid.At(n) = cell;
    cell->myPoint = point;
    cell->numberInGrid = n;
  }
  allMapCellsSaveFormat.assign(static_cast<std::size_t>(count), std::string());
}

namespace {
// A cell's parts lie apart in memory, one cell's after another's, and a pass over the map that sets
// them waits on each in turn. Asked for some cells ahead, they arrive while the cells before are
// worked on: first the cell's own component, then, once that is in, the parts it points at.
constexpr std::size_t kReadAheadCells = 6;

// At cell n of a pass in CellNumber order: the component of the cell two steps ahead, and the parts
// `parts(cell)` asks for of the cell one step ahead.
template <class Parts>
void ReadCellsAhead(const std::vector<WalkableCell*>& cells, std::size_t n, Parts parts) {
  if (n + 2 * kReadAheadCells < cells.size() && cells[n + 2 * kReadAheadCells] != nullptr)
    ReadAhead(cells[n + 2 * kReadAheadCells], sizeof(WalkableCell));
  if (n + kReadAheadCells < cells.size() && cells[n + kReadAheadCells] != nullptr) parts(*cells[n + kReadAheadCells]);
}

constexpr CellGroundLayer kAllGroundLayers[] = {CellGroundLayer::BaseGround, CellGroundLayer::Deformation,
                                                CellGroundLayer::Overlay, CellGroundLayer::River};
}  // namespace

// One pass in CellNumber order, row by row. The border lists follow the rows of the grid:
//   Part1 every cell of row 0; Part2 every cell of the top row but its first;
//   Part3 the last cell of rows 1 .. S-1; Part4 the first cell of rows 1 .. S;
//   Part5 the last cell of rows S .. 2S-3; Part6 the first cell of rows S+1 .. 2S-2;
// and the union is every border cell once, ascending.
void MapGenerator::SetLayerOrder() {
  allEndPointsLocationNumbers.clear();
  allEndPointsLocationNumbersPart1.clear();
  allEndPointsLocationNumbersPart2.clear();
  allEndPointsLocationNumbersPart3.clear();
  allEndPointsLocationNumbersPart4.clear();
  allEndPointsLocationNumbersPart5.clear();
  allEndPointsLocationNumbersPart6.clear();

  const int side = grid.Side();
  const int lastRow = 2 * side - 2;
  Random& random = engine().random();
  int n = 0;
  for (int row = 0; row <= lastRow; ++row) {
    const int length = row < side ? side + row : 3 * side - 2 - row;
    const int layerOrder = 20 * mapWidth - 50 * row;
    for (int i = 0; i < length; ++i, ++n) {
      ReadCellsAhead(grid.Cells(), static_cast<std::size_t>(n), [](const WalkableCell& ahead) {
        __builtin_prefetch(&ahead.GroundRenderer());
        __builtin_prefetch(&ahead.GridRenderer());
        for (CellGroundLayer layer : kAllGroundLayers) __builtin_prefetch(&ahead.GroundLayerRenderer(layer));
        __builtin_prefetch(&ahead.RoadRenderer());
        __builtin_prefetch(&ahead.RoadCrackRenderer());
      });
      WalkableCell* cell = grid.At(n);
      if (cell == nullptr) continue;
      cell->IsWalkable = true;
      cell->myLayerOrder = layerOrder;
      cell->GroundRenderer().sortingOrder = layerOrder;
      cell->GridRenderer().sortingOrder = layerOrder + 3;
      const int baseOrder = random.RangeInclusive(0, 2);
      cell->GroundLayerRenderer(CellGroundLayer::BaseGround).sortingOrder = baseOrder;
      cell->GroundLayerRenderer(CellGroundLayer::Deformation).sortingOrder = baseOrder + 1;
      cell->GroundLayerRenderer(CellGroundLayer::Overlay).sortingOrder = baseOrder + 2;
      cell->GroundLayerRenderer(CellGroundLayer::River).sortingOrder = baseOrder + 3;
      cell->RoadRenderer().sortingOrder = 4;
      cell->RoadCrackRenderer().sortingOrder = 5;

      const bool first = i == 0;
      const bool last = i == length - 1;
      const bool onBorder = row == 0 || row == lastRow || first || last;
      if (!onBorder) continue;
      allEndPointsLocationNumbers.push_back(n);
      if (row == 0) {
        allEndPointsLocationNumbersPart1.push_back(n);
      } else if (row == lastRow && !first) {
        allEndPointsLocationNumbersPart2.push_back(n);
      } else if (first) {
        (row <= side ? allEndPointsLocationNumbersPart4 : allEndPointsLocationNumbersPart6).push_back(n);
      } else {  // last cell of a row between the bottom and the top
        (row <= side - 1 ? allEndPointsLocationNumbersPart3 : allEndPointsLocationNumbersPart5).push_back(n);
      }
    }
  }
}

void MapGenerator::SetStartingPoints() {
  startingPoints.clear();
  WalkableCell* centre = CellNumbered(static_cast<int>(root->childCount()) / 2);
  if (centre == nullptr) return;
  const Vec3 local = centre->object().localPosition();
  const HexPoint centrePoint = map.PositionToPoint({local.x, local.y});
  if (!rangeSearch_) rangeSearch_.emplace(grid.SharedShape());
  // Every cell passes (the always-true rule).
  startingPoints = rangeSearch_->Find(centrePoint, 1, EveryCellPasses{});
}

void MapGenerator::GenerateTerrainVisualStuff() {
  Random& random = engine().random();
  const std::vector<WalkableCell*>& cells = grid.Cells();
  for (std::size_t n = 0; n < cells.size(); ++n) {
    // A layer shown walks up through the ground and the cell to see whether it is now in view.
    ReadCellsAhead(cells, n, [](const WalkableCell& ahead) {
      ReadObjectAhead(ahead.object());
      if (ahead.ground != nullptr) ReadObjectAhead(*ahead.ground);
      for (CellGroundLayer layer : {CellGroundLayer::BaseGround, CellGroundLayer::Deformation, CellGroundLayer::Overlay}) {
        __builtin_prefetch(&ahead.GroundLayerRenderer(layer));
        ReadObjectAhead(ahead.GroundLayerObject(layer));
      }
    });
    WalkableCell* cell = cells[n];
    if (cell == nullptr) continue;
    cell->GroundLayerRenderer(CellGroundLayer::BaseGround).sprite =
        TableSprite(groundSprites, random.RangeInclusive(0, 3));
    cell->SetGroundDeformation(random.RangeInclusive(0, 3) == 0);
    cell->SetVegetation(random.RangeInclusive(0, 2) == 0);
  }
}

void MapGenerator::SetGridOnTerrain(bool value) {
  for (WalkableCell* cell : grid.Cells())
    if (cell != nullptr) cell->grid->SetActive(value);
}

bool MapGenerator::IsAnEndPoint(HexPoint thisPoint) const {
  const CellNumber n = grid.NumberOf(thisPoint);
  if (n == kNoCell) return false;
  return std::binary_search(allEndPointsLocationNumbers.begin(), allEndPointsLocationNumbers.end(), n);
}

}  // namespace fern
