// MapGenerator: the seven terrain steps of a new map, in the order BuildGrid runs them: dirty
// ground with iron veins, the three forests, high vegetation, fruit bushes and stones.
//
// Every step draws N+1 candidate cells (N by MapSize, the table just below), drops repeats and the ones its
// rule refuses, and only then dresses the surviving seeds in draw order. Most steps let the new
// terrain spread from each seed by a depth-first recursion whose budget shrinks with each child
// that spreads. The draws go through the engine's one generator in a fixed order, so a seeded
// build is exact; changing the order of any draw here changes every map a seed gives.
#include <algorithm>
#include <optional>
#include <vector>

#include "common/engine/engine.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// Seeds wanted per MapSize 0 / 1 / 2; a step draws one more than this. Another size uses column 0.
struct TerrainAmounts {
  int dirt;
  int forest;  // each of the three forests
  int highVegetation;
  int fruitBushes;
  int stones;
};
constexpr TerrainAmounts kTerrainAmounts[3] = {
    {10, 50, 60, 40, 20},
    {15, 75, 100, 50, 30},
    {20, 100, 140, 60, 40},
};

// Spread budgets handed to each seed's first spread call.
constexpr int kDirtSpread = 4;
constexpr int kForestSpread = 3;
constexpr int kHighVegetationSpread = 2;

// Each time a cell is made dirty, one chance in 29 that it also gets an iron vein.
constexpr int kIronVeinDie = 28;

const TerrainAmounts& AmountsFor(const GameManager* manager) {
  const int size = manager != nullptr ? manager->mapSize : 0;
  return kTerrainAmounts[(size == 1 || size == 2) ? size : 0];
}

// A uniformly random cell of the grid, by CellNumber.
int RandomCellNumber(Random& random, int count) { return random.RangeInclusive(0, count - 1); }

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const HexPointList& list, HexPoint value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<WalkableCell*>& list, WalkableCell* cell) {
  if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

// Draws `draws` candidates with `candidate()` (a CellNumber, or below 0 for no candidate) and keeps
// each one that is new to the list and that `refused` lets through.
template <class Candidate, class Refused>
std::vector<int> DrawSeeds(int draws, Candidate&& candidate, Refused&& refused) {
  std::vector<int> seeds;
  seeds.reserve(static_cast<std::size_t>(draws));
  for (int i = 0; i < draws; ++i) {
    const int n = candidate();
    if (n < 0 || Contains(seeds, n) || refused(n)) continue;
    seeds.push_back(n);
  }
  return seeds;
}

// The walk every spread makes: each neighbour on the map, in HexDirection order, is entered with
// chance 1 in `die`; `enter(cell, point, budget)` returns whether the spread went on through it,
// and each neighbour it went through spends one of the budget left for the neighbours after it.
template <class Enter>
void SpreadAround(MapGenerator& generator, HexPoint from, int budget, int die, Enter enter) {
  if (budget <= 0) return;
  const HexGrid<WalkableCell*>& grid = generator.grid;
  // The grid's neighbour table: six CellNumbers in HexDirection order, kNoCell off the map.
  const CellNumber* around = grid.Shape().NeighboursOf(grid.NumberOf(from));
  for (int d = 0; d < kHexDirectionCount; ++d) {
    const CellNumber q = around[d];
    if (q == kNoCell) continue;
    if (generator.engine().random().RangeInclusive(0, die - 1) != 0) continue;
    if (enter(*grid.At(q), grid.PointOf(q), budget)) --budget;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dirty ground and iron veins. Dirt may lie anywhere, border and start cells included.

void MapGenerator::GenerateDirtyTerrain() {
  const int count = grid.Count();
  const std::vector<int> seeds = DrawSeeds(
      AmountsFor(manager).dirt + 1, [&] { return RandomCellNumber(engine().random(), count); }, [](int) { return false; });
  for (const int n : seeds) {
    WalkableCell& cell = *grid.At(n);
    cell.SetDirtyTerrain();
    if (engine().random().RangeInclusive(0, kIronVeinDie) == 0) cell.SetIronVein();
    allDirtyTerrainPoints.push_back(cell.numberInGrid);
    ExpandDirtyTerrain(grid.PointOf(n), kDirtSpread, false);
  }
}

void MapGenerator::ExpandDirtyTerrain(HexPoint expandFromThisPoint, int numberOfRamifications,
                                      bool /*isFirstIteration*/) {
  SpreadAround(*this, expandFromThisPoint, numberOfRamifications, 4, [&](WalkableCell& cell, HexPoint p, int n) {
    if (!cell.isNormalTerrain()) return false;
    if (engine().random().RangeInclusive(0, 2) == 0) {
      cell.SetDirtyTerrain();
      if (engine().random().RangeInclusive(0, kIronVeinDie) == 0) cell.SetIronVein();
      allDirtyTerrainPoints.push_back(cell.numberInGrid);
    }
    // Changed or not, the spread goes on through this neighbour.
    ExpandDirtyTerrain(p, n, false);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Forests. A grows on dirt only (its seeds come from the dirt list), B and C on clean ground only;
// none on the border or the start cells.

namespace {

void PlantForest(WalkableCell& cell, int typeOfForest) {
  switch (typeOfForest) {
    case 0: cell.SetForestTypeA(); break;
    case 1: cell.SetForestTypeB(); break;
    case 2: cell.SetForestTypeC(); break;
    default: break;  // no such forest: nothing grows
  }
}

}  // namespace

void MapGenerator::GenerateForestTypeA() {
  const std::vector<int> seeds = DrawSeeds(
      AmountsFor(manager).forest + 1,
      [&] {
        const std::optional<int> n = engine().random().RandomItem(allDirtyTerrainPoints);
        return n ? *n : -1;
      },
      [&](int n) {
        const WalkableCell& cell = *grid.At(n);
        const HexPoint p = grid.PointOf(n);
        return !cell.isNormalTerrainCanBeElevated() || IsAnEndPoint(p) || Contains(startingPoints, p);
      });
  for (const int n : seeds) {
    grid.At(n)->SetForestTypeA();
    ExpandTerrainForest(grid.PointOf(n), kForestSpread, false, 0);
  }
}

namespace {

// The seeds of forest B or C: random cells that are clean, inside and away from the start.
std::vector<int> CleanGroundForestSeeds(const MapGenerator& generator, int draws) {
  const HexGrid<WalkableCell*>& grid = generator.grid;
  return DrawSeeds(
      draws, [&] { return RandomCellNumber(generator.engine().random(), grid.Count()); },
      [&](int n) {
        const HexPoint p = grid.PointOf(n);
        return grid.At(n)->IsDirty || generator.IsAnEndPoint(p) || Contains(generator.startingPoints, p);
      });
}

}  // namespace

void MapGenerator::GenerateForestTypeB() {
  for (const int n : CleanGroundForestSeeds(*this, AmountsFor(manager).forest + 1)) {
    grid.At(n)->SetForestTypeB();
    ExpandTerrainForest(grid.PointOf(n), kForestSpread, false, 1);
  }
}

void MapGenerator::GenerateForestTypeC() {
  for (const int n : CleanGroundForestSeeds(*this, AmountsFor(manager).forest + 1)) {
    grid.At(n)->SetForestTypeC();
    ExpandTerrainForest(grid.PointOf(n), kForestSpread, false, 2);
  }
}

void MapGenerator::ExpandTerrainForest(HexPoint expandFromThisPoint, int numberOfRamifications,
                                       bool /*isFirstIteration*/, int typeOfForest) {
  SpreadAround(*this, expandFromThisPoint, numberOfRamifications, 5, [&](WalkableCell& cell, HexPoint p, int n) {
    if (!cell.isNormalTerrain()) return false;
    // The third is drawn whatever the cell; only then do the cell's own conditions count. A
    // forest already standing on the cell is not looked at, so a later forest overwrites it.
    if (engine().random().RangeInclusive(0, 2) == 0) {
      const bool groundFits = typeOfForest == 0 ? cell.IsDirty : !cell.IsDirty;
      if (!IsAnEndPoint(p) && !cell.IsFruitBushes() && !Contains(startingPoints, p) && groundFits) {
        PlantForest(cell, typeOfForest);
      }
    }
    ExpandTerrainForest(p, n, false, typeOfForest);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// High vegetation: scrub between the forests, never over a tree, the border or the start cells.

void MapGenerator::GenerateHighVegetation() {
  const std::vector<int> seeds = DrawSeeds(
      AmountsFor(manager).highVegetation + 1, [&] { return RandomCellNumber(engine().random(), grid.Count()); },
      [&](int n) {
        const HexPoint p = grid.PointOf(n);
        return IsAnEndPoint(p) || grid.At(n)->HasTree() || Contains(startingPoints, p);
      });
  for (const int n : seeds) {
    grid.At(n)->SetHighVegetation();
    ExpandHighVegetation(grid.PointOf(n), kHighVegetationSpread, false);
  }
}

void MapGenerator::ExpandHighVegetation(HexPoint expandFromThisPoint, int numberOfRamifications,
                                        bool /*isFirstIteration*/) {
  SpreadAround(*this, expandFromThisPoint, numberOfRamifications, 4, [&](WalkableCell& cell, HexPoint p, int n) {
    if (!cell.isNormalTerrain() || IsAnEndPoint(p)) return false;
    if (cell.HasTree() || Contains(startingPoints, p)) return false;
    // Only a cell just set spreads further; being set, it HasTree and is never entered again.
    cell.SetHighVegetation();
    ExpandHighVegetation(p, n, false);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Fruit bushes: a seed and, by chance, some of its ring. Each bush is listed once, however often
// it is set again, so it counts down its regrowth once per turn.

void MapGenerator::GenerateBushesWithFruits() {
  const std::vector<int> seeds = DrawSeeds(
      AmountsFor(manager).fruitBushes + 1, [&] { return RandomCellNumber(engine().random(), grid.Count()); },
      [&](int n) { return IsAnEndPoint(grid.PointOf(n)) || grid.At(n)->HasTree(); });
  for (const int n : seeds) {
    WalkableCell* seed = grid.At(n);
    seed->SetFruitBushes();
    AddOnce(listofFruitBushes, seed);
    const CellNumber* around = grid.Shape().NeighboursOf(n);
    for (int d = 0; d < kHexDirectionCount; ++d) {
      const CellNumber q = around[d];
      if (q == kNoCell) continue;
      WalkableCell* cell = grid.At(q);
      if (IsAnEndPoint(grid.PointOf(q)) || cell->HasTree()) continue;
      if (engine().random().RangeInclusive(0, 3) == 1) {
        cell->SetFruitBushes();
        AddOnce(listofFruitBushes, cell);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Stones: single cells off the border, never on a tree or a bush; they may replace an iron vein.

void MapGenerator::GenerateStones() {
  const std::vector<int> seeds = DrawSeeds(
      AmountsFor(manager).stones + 1, [&] { return RandomCellNumber(engine().random(), grid.Count()); },
      [&](int n) {
        const WalkableCell& cell = *grid.At(n);
        return IsAnEndPoint(grid.PointOf(n)) || cell.HasTree() || cell.IsFruitBushes();
      });
  for (const int n : seeds) grid.At(n)->SetStone();
}

}  // namespace fern
