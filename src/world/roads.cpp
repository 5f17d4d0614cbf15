// MapGenerator: the road layer. A road is a chain of cells marked IsRoad; each shows the road sprite
// that joins the sides its road neighbours lie on, one in six carries a crack, and the road clears
// some of the ground beside it. Nothing in play lays a road yet, so listOfRoads stays empty on
// every map and every query here has an answer for that.
//
// roadSprites, by index: 0 a short straight piece (a lone cell, a dead end, a tight bend of two
// adjacent neighbours, and a building on the road), 1..9 the nine ways through with two
// neighbours, 10..29 the forks of three, 30..42, 51 and 52 the crossings of four, 44..49 five,
// 50 all six; 43 is a plain patch no set of neighbours chooses.
#include <array>
#include <cstdint>
#include <optional>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using D = HexDirection;

// A set of directions, bit d for HexDirection d.
constexpr std::uint8_t Bits(std::initializer_list<D> directions) {
  std::uint8_t bits = 0;
  for (const D d : directions) bits = static_cast<std::uint8_t>(bits | (1u << static_cast<int>(d)));
  return bits;
}

constexpr D E = D::East, NE = D::NorthEast, NW = D::NorthWest, W = D::West, SW = D::SouthWest, SE = D::SouthEast;

struct RoadRow {
  std::uint8_t neighbours;
  int sprite;
};
// Every set of two or more road neighbours but the six tight bends; the rest take sprite 0.
constexpr RoadRow kRoadRows[] = {
    {Bits({NW, SE}), 1},           {Bits({NE, SW}), 2},           {Bits({E, W}), 3},
    {Bits({W, SE}), 4},            {Bits({NE, W}), 5},            {Bits({E, SW}), 6},
    {Bits({E, NW}), 7},            {Bits({NE, SE}), 8},           {Bits({NW, SW}), 9},
    {Bits({NE, W, SE}), 10},       {Bits({E, NW, SW}), 11},       {Bits({E, NW, W}), 12},
    {Bits({E, NE, W}), 13},        {Bits({E, W, SW}), 14},        {Bits({E, W, SE}), 15},
    {Bits({NE, W, SW}), 16},       {Bits({NE, NW, SW}), 17},      {Bits({E, NE, SW}), 18},
    {Bits({NE, SW, SE}), 19},      {Bits({NE, NW, SE}), 20},      {Bits({NW, W, SE}), 21},
    {Bits({E, NW, SE}), 22},       {Bits({NW, SW, SE}), 23},      {Bits({NW, W, SW}), 24},
    {Bits({E, NE, SE}), 25},       {Bits({NE, NW, W}), 26},       {Bits({E, NE, NW}), 27},
    {Bits({W, SW, SE}), 28},       {Bits({E, SW, SE}), 29},       {Bits({NE, NW, SW, SE}), 30},
    {Bits({NE, NW, W, SE}), 31},   {Bits({E, NW, W, SE}), 32},    {Bits({NW, W, SW, SE}), 33},
    {Bits({E, NW, SW, SE}), 34},   {Bits({E, NE, NW, W}), 35},    {Bits({E, W, SW, SE}), 36},
    {Bits({E, NE, W, SE}), 37},    {Bits({E, NW, W, SW}), 38},    {Bits({E, NE, NW, SW}), 39},
    {Bits({NE, W, SW, SE}), 40},   {Bits({E, NE, W, SW}), 41},    {Bits({NE, NW, W, SW}), 42},
    {Bits({E, NE, W, SW, SE}), 44}, {Bits({E, NW, W, SW, SE}), 45}, {Bits({NE, NW, W, SW, SE}), 46},
    {Bits({E, NE, NW, W, SW}), 47}, {Bits({E, NE, NW, W, SE}), 48}, {Bits({E, NE, NW, SW, SE}), 49},
    {Bits({E, NE, NW, W, SW, SE}), 50}, {Bits({E, NE, SW, SE}), 51}, {Bits({E, NE, NW, SE}), 52},
};
constexpr int kShortRoadSprite = 0;
constexpr int kPlainPatchSprite = 43;

constexpr bool IsTightOrShort(std::uint8_t bits) {
  int count = 0;
  for (int d = 0; d < kHexDirectionCount; ++d) count += (bits >> d) & 1;
  if (count <= 1) return true;
  if (count != 2) return false;
  // Two neighbours side by side: d and d + 1 around the hexagon.
  for (int d = 0; d < kHexDirectionCount; ++d) {
    const int next = (d + 1) % kHexDirectionCount;
    if (bits == ((1u << d) | (1u << next))) return true;
  }
  return false;
}

// The sprite of each of the 64 sets of road neighbours, built once from the rows.
constexpr std::array<int, 64> BuildRoadSpriteTable() {
  std::array<int, 64> table{};
  for (int bits = 0; bits < 64; ++bits)
    table[static_cast<std::size_t>(bits)] =
        IsTightOrShort(static_cast<std::uint8_t>(bits)) ? kShortRoadSprite : kPlainPatchSprite;
  for (const RoadRow& row : kRoadRows) table[row.neighbours] = row.sprite;
  return table;
}
constexpr std::array<int, 64> kRoadSpriteOf = BuildRoadSpriteTable();

// A road end: two sides off the map and the side its road neighbour lies on, tried in order; the
// sprite joins that neighbour to one of the sides off the map.
struct EndRow {
  D outsideA, outsideB;
  D road[4];
  int sprite[4];
};
constexpr EndRow kEndRows[] = {
    {NE, NW, {E, SE, SW, W}, {7, 1, 2, 5}},
    {NE, E, {NW, W, SW, SE}, {7, 3, 2, 8}},
    {E, SE, {NE, NW, W, SW}, {8, 7, 3, 6}},
    {W, SW, {NW, NE, E, SE}, {9, 2, 3, 4}},
    {W, NW, {NE, E, SE, SW}, {5, 3, 4, 9}},
    {SW, SE, {W, NW, NE, E}, {4, 1, 2, 6}},
};

constexpr D kClearingOrder[] = {NE, E, SE, SW, W, NW};
constexpr int kCrackChance = 6;  // one in six
constexpr int kCrackSprites = 3;

bool IsRoadAt(const MapGenerator& generator, HexPoint p) {
  const WalkableCell* cell = generator.CellAt(p);
  return cell != nullptr && cell->IsRoad;
}

// What a clearing must never wipe: a building, water, a deposit or a ruin, a group standing there,
// and the road itself.
bool IsKeptBesideRoad(const MapGenerator& generator, const WalkableCell& cell) {
  return cell.IsRoadEnd || cell.IsRoad || cell.HasLocation || generator.HasAnyLocation(cell.myPoint) ||
         cell.IsRiver || cell.IsRiverEnd || cell.IsRiverPassage || cell.IsStone || cell.IsStoneMine() ||
         cell.IsIronVein() || cell.IsAbandonedRuin() || cell.IsOcupied;
}

void ClearRoadside(MapGenerator& generator, HexPoint roadPoint) {
  Random& random = generator.engine().random();
  for (const D d : kClearingOrder) {
    WalkableCell* cell = generator.CellAt(Neighbour(roadPoint, d));
    if (cell == nullptr || IsKeptBesideRoad(generator, *cell)) continue;
    if (random.RangeExclusive(0, 2) == 0) cell->ResetValues();
  }
}

void MaybeCrack(MapGenerator& generator, WalkableCell& cell) {
  Random& random = generator.engine().random();
  if (random.RangeExclusive(0, kCrackChance) != 0) return;
  cell.roadCrack->SetActive(true);
  cell.RoadCrackRenderer().sprite = TableSprite(generator.cracksSprites, random.RangeExclusive(0, kCrackSprites));
}

// The road cell itself: crack, sprite from the neighbours as they are now, then the mark.
void DressRoadCell(MapGenerator& generator, WalkableCell& cell) {
  MaybeCrack(generator, cell);
  cell.RoadRenderer().sprite = generator.GetRoadSpriteAccording(cell.myPoint);
  cell.SetRoad();
}

HexPointList RoadPoints(const std::vector<WalkableCell*>& roads) {
  HexPointList points;
  points.reserve(roads.size());
  for (const WalkableCell* cell : roads) points.push_back(cell->myPoint);
  return points;
}

}  // namespace

void WalkableCell::SetRoad() {
  ResetValues();
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  road->SetActive(true);
  IsRoad = true;
}

// ---------------------------------------------------------------------------------------------
// Dressing.

void MapGenerator::SetRoadTiles() {
  for (const HexPoint p : RoadPoints(listOfRoads)) {
    WalkableCell* cell = CellAt(p);
    if (cell == nullptr) continue;
    if (HasAnyLocation(p)) {
      cell->RoadRenderer().sprite = TableSprite(roadSprites, kShortRoadSprite);
      continue;
    }
    ClearRoadside(*this, p);
    DressRoadCell(*this, *cell);
  }
  SetEndRoadTiles();
}

Routine MapGenerator::SetRoadTilesCoroutine() {
  const HexPointList points = RoadPoints(listOfRoads);
  for (const HexPoint p : points) {
    WalkableCell* cell = CellAt(p);
    if (cell == nullptr) continue;
    ClearRoadside(*this, p);
    if (cell->HasLocation) {
      cell->RoadRenderer().sprite = TableSprite(roadSprites, kShortRoadSprite);
      continue;
    }
    DressRoadCell(*this, *cell);
    co_await NextFrame();
  }
  SetEndRoadTiles();
}

Sprite MapGenerator::GetRoadSpriteAccording(HexPoint roadPoint) const {
  unsigned bits = 0;
  for (const D d : kAllHexDirections)
    if (IsRoadAt(*this, Neighbour(roadPoint, d))) bits |= 1u << static_cast<int>(d);
  return TableSprite(roadSprites, kRoadSpriteOf[bits]);
}

void MapGenerator::SetEndRoadTiles() {
  for (const HexPoint p : GetListOfEndRoadPoints()) SetEndRoadTile(p);
}

void MapGenerator::SetEndRoadTile(HexPoint roadEndPoint) {
  WalkableCell* cell = CellAt(roadEndPoint);
  if (cell == nullptr) return;
  MaybeCrack(*this, *cell);
  for (const EndRow& row : kEndRows) {
    if (grid.Contains(Neighbour(roadEndPoint, row.outsideA)) || grid.Contains(Neighbour(roadEndPoint, row.outsideB)))
      continue;
    for (int k = 0; k < 4; ++k) {
      if (IsRoadAt(*this, Neighbour(roadEndPoint, row.road[k]))) {
        cell->RoadRenderer().sprite = TableSprite(roadSprites, row.sprite[k]);
        return;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Queries.

bool MapGenerator::thisPointHaveNeighboursRoadsOtherThanThePreviousPath(HexPoint thisPoint,
                                                                       HexPoint previousPoint) const {
  for (const D d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    if (n == previousPoint) continue;
    const WalkableCell* cell = CellAt(n);
    if (cell != nullptr && cell->IsRoad && !cell->HasLocation) return true;
  }
  return false;
}

HexPoint MapGenerator::GetNearestRoadPointOf(HexPoint fromThisPoint) {
  if (listOfRoads.empty()) return fromThisPoint;
  int bestDistance = 1000;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < listOfRoads.size(); ++i) {
    const int d = GetDistanceFromPoints(fromThisPoint, listOfRoads[i]->myPoint);
    if (d < bestDistance) {
      bestDistance = d;
      chosen = i;
    }
  }
  return listOfRoads[chosen]->myPoint;
}

HexPointList MapGenerator::GetRandomRoadPoint() const { return RoadPoints(listOfRoads); }

HexPointList MapGenerator::GetListOfEndRoadPoints() const { return {}; }

bool MapGenerator::IsRoadPoint(HexPoint thisPoint) const { return IsRoadAt(*this, thisPoint); }

std::optional<HexPoint> MapGenerator::GetRandomRoadEndAndNeighbourPoint() const {
  // Nothing decides which road cells are ends, so there is never a candidate.
  return std::nullopt;
}

HexPoint MapGenerator::GetRandomRoadEndPointExcluding(HexPoint pointToExclude) {
  HexPointList points;
  bool hasOther = false;
  for (const Location* location : listOfLocations) {
    points.push_back(location->myPoint);
    hasOther = hasOther || location->myPoint != pointToExclude;
  }
  // Without another location the redraw would never end.
  if (!hasOther) return pointToExclude;
  Random& random = engine().random();
  for (;;) {
    const HexPoint drawn = *random.RandomItem(points);
    if (drawn != pointToExclude) return drawn;
  }
}

bool MapGenerator::NextPointOnTheRoadIsClear(HexPoint checkThisPoint) const {
  const WalkableCell* cell = CellAt(checkThisPoint);
  return cell != nullptr && IsCellAccessible(*cell);
}

bool MapGenerator::GetPointNextToRoad(HexPoint fromThisPoint, HexPoint thisRoadPoint, HexPoint& pointToReturn) const {
  for (const D d : kAllHexDirections) {
    const HexPoint n = Neighbour(fromThisPoint, d);
    const WalkableCell* cell = CellAt(n);
    if (cell == nullptr || Distance(n, thisRoadPoint) != 1) continue;
    if (IsCellAccessible(*cell)) {
      pointToReturn = n;
      return true;
    }
  }
  pointToReturn = fromThisPoint;
  return false;
}

}  // namespace fern
