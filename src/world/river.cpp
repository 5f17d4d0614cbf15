// MapGenerator: the one river of a new map. Its two ends lie on opposite stretches of the border;
// its course is a shortest path between them that bends around forests A and B, stones, buildings
// and occupied cells; each river cell is drawn with the course sprite that joins the sides its
// river neighbours lie on, and both ends run off the map. Then a few straight cells become fords
// and a few cells get fish.
//
// riverSprites, by index: 0 NE-SW, 1 SW-E, 2 W-E, 3 W-NE, 4 NW-SE, 5 NW-SW, 6 NE-SE, 7 W-SE,
// 8 NW-E; the fords 9 W-E, 10 NE-SW, 11 NW-SE. A cell's sprite is known by identity: it "is"
// sprite k when its river layer shows the very entry k of the table.
#include <optional>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using D = HexDirection;

// The straight courses and their fords.
constexpr int kRiverNorthEastSouthWest = 0;
constexpr int kRiverWestEast = 2;
constexpr int kRiverNorthWestSouthEast = 4;
constexpr int kFordWestEast = 9;
constexpr int kFordNorthEastSouthWest = 10;
constexpr int kFordNorthWestSouthEast = 11;

// The ford of a straight course, or -1 for a bend (or a cell that is a ford already).
int FordFor(int courseIndex) {
  switch (courseIndex) {
    case kRiverNorthEastSouthWest: return kFordNorthEastSouthWest;
    case kRiverNorthWestSouthEast: return kFordNorthWestSouthEast;
    case kRiverWestEast: return kFordWestEast;
    default: return -1;
  }
}

// The course of a river cell: the first pair whose two neighbours are both river cells. A pair of
// NE and SW, or fewer than two river neighbours, falls through to 0.
struct CourseRule {
  HexDirection a;
  HexDirection b;
  int sprite;
};
constexpr CourseRule kCourseRules[] = {
    {D::NorthWest, D::East, 8},      {D::West, D::SouthEast, 7}, {D::NorthEast, D::SouthEast, 6},
    {D::NorthWest, D::SouthWest, 5}, {D::NorthWest, D::SouthEast, 4}, {D::West, D::NorthEast, 3},
    {D::West, D::East, 2},           {D::SouthWest, D::East, 1},
};
constexpr int kCourseFallback = 0;

// The end of the river: two sides that lie off the map and the side its river neighbour lies on.
// The order decides corners (three sides off the map): the first pair among them wins.
struct EndRule {
  HexDirection outsideA;
  HexDirection outsideB;
  HexDirection river;
  int sprite;
};
constexpr EndRule kEndRules[] = {
    {D::NorthEast, D::NorthWest, D::East, 8},      {D::NorthEast, D::NorthWest, D::SouthEast, 4},
    {D::NorthEast, D::NorthWest, D::SouthWest, 0}, {D::NorthEast, D::NorthWest, D::West, 3},
    {D::NorthEast, D::East, D::NorthWest, 8},      {D::NorthEast, D::East, D::West, 2},
    {D::NorthEast, D::East, D::SouthWest, 0},      {D::NorthEast, D::East, D::SouthEast, 6},
    {D::East, D::SouthEast, D::NorthEast, 6},      {D::East, D::SouthEast, D::NorthWest, 4},
    {D::East, D::SouthEast, D::West, 2},           {D::East, D::SouthEast, D::SouthWest, 1},
    {D::West, D::SouthWest, D::NorthWest, 5},      {D::West, D::SouthWest, D::NorthEast, 0},
    {D::West, D::SouthWest, D::East, 2},           {D::West, D::SouthWest, D::SouthEast, 7},
    {D::West, D::NorthWest, D::NorthEast, 3},      {D::West, D::NorthWest, D::East, 2},
    {D::West, D::NorthWest, D::SouthEast, 7},      {D::West, D::NorthWest, D::SouthWest, 5},
    {D::SouthWest, D::SouthEast, D::West, 7},      {D::SouthWest, D::SouthEast, D::NorthWest, 4},
    {D::SouthWest, D::SouthEast, D::NorthEast, 0}, {D::SouthWest, D::SouthEast, D::East, 1},
};

// Fords and fish cells wanted per MapSize 0 / 1 / 2 (another size: column 0), and the bound on
// the draws that look for them.
constexpr int kFordsWanted[3] = {5, 8, 10};
constexpr int kFishWanted[3] = {8, 12, 16};
constexpr int kPlacementDraws = 300;

// Pairs of ends drawn before a map is left without a river. On a new map the border ring is always
// free at this point (no forest, stone or building lies on it and no group stands on it yet), so
// the first pair always joins; the bound only keeps an odd map from looping.
constexpr int kRiverAttempts = 8;

int SizeColumn(const GameManager* manager) {
  const int size = manager != nullptr ? manager->mapSize : 0;
  return (size == 1 || size == 2) ? size : 0;
}

SpriteRenderer& RiverLayer(const WalkableCell& cell) { return cell.GroundLayerRenderer(CellGroundLayer::River); }

// The index of riverSprites the cell's river layer shows, or -1 when it shows none of them.
int ShownRiverIndex(const MapGenerator& generator, const WalkableCell& cell) {
  const Sprite shown = RiverLayer(cell).sprite;
  for (int k = 0; k < static_cast<int>(generator.riverSprites.size()); ++k) {
    if (generator.riverSprites[static_cast<std::size_t>(k)] == shown) return k;
  }
  return -1;
}

void ShowRiverSprite(const MapGenerator& generator, WalkableCell& cell, int index) {
  RiverLayer(cell).sprite = TableSprite(generator.riverSprites, index);
}

bool IsRiverAt(const MapGenerator& generator, HexPoint p) {
  const WalkableCell* cell = generator.CellAt(p);
  return cell != nullptr && cell->IsRiver;
}

int CourseIndexAt(const MapGenerator& generator, HexPoint p) {
  for (const CourseRule& rule : kCourseRules) {
    if (IsRiverAt(generator, Neighbour(p, rule.a)) && IsRiverAt(generator, Neighbour(p, rule.b))) {
      return rule.sprite;
    }
  }
  return kCourseFallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The course.

void MapGenerator::GenerateRiver() {
  Random& random = engine().random();
  const std::size_t before = listOfRivers.size();
  for (int attempt = 0; attempt < kRiverAttempts && listOfRivers.size() == before; ++attempt) {
    const std::vector<int>* from = nullptr;
    const std::vector<int>* to = nullptr;
    switch (random.RangeExclusive(0, 3)) {
      case 0: from = &allEndPointsLocationNumbersPart1; to = &allEndPointsLocationNumbersPart2; break;
      case 1: from = &allEndPointsLocationNumbersPart5; to = &allEndPointsLocationNumbersPart4; break;
      default: from = &allEndPointsLocationNumbersPart6; to = &allEndPointsLocationNumbersPart3; break;
    }
    // The start is drawn before the goal.
    const std::optional<int> start = random.RandomItem(*from);
    const std::optional<int> goal = random.RandomItem(*to);
    if (!start || !goal) return;  // a grid too small to have these stretches: no river
    BuildRiverFromTo(*start, *goal);
  }
}

void MapGenerator::BuildRiverFromTo(int fromPointValue, int toEndPointValue) {
  WalkableCell* start = CellNumbered(fromPointValue);
  WalkableCell* goal = CellNumbered(toEndPointValue);
  if (start == nullptr || goal == nullptr) return;
  // Whatever stood on the two ends must not block the search.
  start->ResetValues();
  goal->ResetValues();

  const std::optional<HexPointList> path =
      PathSearch(start->myPoint, goal->myPoint, &MapGenerator::IsCellAccessibleForRiver);
  if (!path) return;  // walled off: the caller may draw other ends

  for (const HexPoint p : *path) {
    WalkableCell* cell = CellAt(p);
    cell->ResetValues();
    cell->SetRiver();
    listOfRivers.push_back(cell);
  }
  listOfRiverEnds.push_back(start);
  listOfRiverEnds.push_back(goal);
  start->IsRiverEnd = true;
  goal->IsRiverEnd = true;
}

// ---------------------------------------------------------------------------------------------
// Drawing.

Sprite MapGenerator::GetRiversSpriteAccording(HexPoint riverPoint) const {
  return TableSprite(riverSprites, CourseIndexAt(*this, riverPoint));
}

void MapGenerator::SetRiverTiles() {
  HexPointList points;
  points.reserve(listOfRivers.size());
  for (const WalkableCell* cell : listOfRivers) points.push_back(cell->myPoint);

  for (const HexPoint p : points) {
    WalkableCell& cell = *CellAt(p);
    RiverLayer(cell).sprite = GetRiversSpriteAccording(p);
    // A ford keeps its ford look over a straight course (a loaded game redraws its fords here).
    if (cell.IsRiverPassage) {
      const int ford = FordFor(ShownRiverIndex(*this, cell));
      if (ford >= 0) ShowRiverSprite(*this, cell, ford);
    }
  }
  SetEndRiverTiles();
}

void MapGenerator::SetEndRiverTiles() {
  for (WalkableCell* end : listOfRiverEnds) {
    const HexPoint p = end->myPoint;
    for (const EndRule& rule : kEndRules) {
      const HexPoint along = Neighbour(p, rule.river);
      if (!grid.Contains(along)) continue;
      if (grid.Contains(Neighbour(p, rule.outsideA)) || grid.Contains(Neighbour(p, rule.outsideB))) continue;
      if (!CellAt(along)->IsRiver) continue;
      ShowRiverSprite(*this, *end, rule.sprite);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Fords and fish. Both draw random river cells, the same cell possibly more than once, and stop
// after a fixed number of draws whether or not they found enough cells.

void MapGenerator::SetRiverPassages() {
  Random& random = engine().random();
  const int wanted = kFordsWanted[SizeColumn(manager)];
  int made = 0;
  for (int draws = 0; made < wanted && draws < kPlacementDraws; ++draws) {
    const std::optional<WalkableCell*> drawn = random.RandomItem(listOfRivers);
    if (!drawn) return;
    WalkableCell& cell = **drawn;
    const int ford = FordFor(ShownRiverIndex(*this, cell));
    if (ford < 0) continue;  // a bend, or a ford already
    ShowRiverSprite(*this, cell, ford);
    cell.IsRiverPassage = true;
    ++made;
  }
}

void MapGenerator::SetRiverFish() {
  Random& random = engine().random();
  const int wanted = kFishWanted[SizeColumn(manager)];
  int stocked = 0;
  for (int draws = 0; stocked < wanted && draws < kPlacementDraws; ++draws) {
    const std::optional<WalkableCell*> drawn = random.RandomItem(listOfRivers);
    if (!drawn) return;
    WalkableCell& cell = **drawn;
    if (cell.IsRiverPassage) continue;
    // No test for fish already there: a cell drawn twice is stocked again and counts again.
    cell.SetRiverFish();
    ++stocked;
  }
}

}  // namespace fern
