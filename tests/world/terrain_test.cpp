// Terrain generation of a new map: where each kind may lie, what each step may overwrite, the
// seed draws of every step (N+1 draws, repeats and refusals dropped) and the depth-first spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/terrain_fixture.h"

namespace fern {
namespace {

using testing::GeneratedWorld;

constexpr int kSizes[] = {0, 1, 2};

// Seeds wanted per step and MapSize (a step draws one more).
struct Amounts {
  int dirt, forest, highVegetation, bushes, stones;
};
Amounts AmountsFor(int mapSize) {
  switch (mapSize) {
    case 1: return {15, 75, 100, 50, 30};
    case 2: return {20, 100, 140, 60, 40};
    default: return {10, 50, 60, 40, 20};
  }
}

std::vector<int> Types(GeneratedWorld& w) {
  std::vector<int> types;
  for (int n = 0; n < w.count(); ++n) types.push_back(w.cell(n).typeOfTile);
  return types;
}

bool IsStartingPoint(GeneratedWorld& w, HexPoint p) {
  const HexPointList& s = w.gen().startingPoints;
  return std::find(s.begin(), s.end(), p) != s.end();
}

// ---------------------------------------------------------------------------------------------
// The whole terrain, step by step, on every MapSize: each step's placement rules and what it
// leaves of the steps before it.

class TerrainSteps : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TerrainSteps, EachKindKeepsToItsGroundAndSparesWhatItMayNotReplace) {
  const auto [mapSize, seed] = GetParam();
  GeneratedWorld w(mapSize, static_cast<std::uint64_t>(seed));
  MapGenerator& g = w.gen();

  g.GenerateDirtyTerrain();
  {
    // Every cell made dirty is listed (once per time), and only those.
    std::set<int> listed(g.allDirtyTerrainPoints.begin(), g.allDirtyTerrainPoints.end());
    for (int n = 0; n < w.count(); ++n) EXPECT_EQ(w.cell(n).IsDirty, listed.count(n) == 1) << n;
    for (int n = 0; n < w.count(); ++n) {
      const int t = w.cell(n).typeOfTile;
      EXPECT_TRUE(t == 0 || (t == 8 && w.cell(n).IsDirty)) << "dirt leaves ground or iron on dirt";
    }
    EXPECT_GT(g.allDirtyTerrainPoints.size(), listed.size()) << "spreads revisit cells";
  }

  g.GenerateForestTypeA();
  std::vector<int> before = Types(w);
  for (int n = 0; n < w.count(); ++n) {
    if (w.cell(n).IsForestTypeA()) { EXPECT_TRUE(w.cell(n).IsDirty) << n; }
  }

  g.GenerateForestTypeB();
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    if (c.typeOfTile != before[n]) { EXPECT_EQ(c.typeOfTile, 2) << n; }
    if (c.IsForestTypeB()) { EXPECT_FALSE(c.IsDirty) << n; }
  }
  before = Types(w);

  g.GenerateForestTypeC();
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    if (c.typeOfTile != before[n]) {
      EXPECT_EQ(c.typeOfTile, 3) << n;
      EXPECT_NE(before[n], 1) << "forest C grows on clean ground only, never over forest A";
    }
    if (c.IsForestTypeC()) { EXPECT_FALSE(c.IsDirty) << n; }
  }
  before = Types(w);

  g.GenerateHighVegetation();
  int highVegetation = 0;
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    if (before[n] >= 1 && before[n] <= 3) { EXPECT_EQ(c.typeOfTile, before[n]) << "scrub spares forests"; }
    if (c.typeOfTile != before[n]) { EXPECT_EQ(c.typeOfTile, 4) << n; }
    highVegetation += c.IsHighVegetation();
  }
  EXPECT_GT(highVegetation, AmountsFor(mapSize).highVegetation / 2);
  before = Types(w);

  g.GenerateBushesWithFruits();
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    if (before[n] >= 1 && before[n] <= 4) { EXPECT_EQ(c.typeOfTile, before[n]) << "bushes spare trees"; }
    if (c.typeOfTile != before[n]) { EXPECT_EQ(c.typeOfTile, 5) << n; }
  }
  before = Types(w);

  g.GenerateStones();
  int stones = 0;
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    if (before[n] >= 1 && before[n] <= 5) { EXPECT_EQ(c.typeOfTile, before[n]) << "stones spare trees and bushes"; }
    if (c.typeOfTile != before[n]) {
      EXPECT_EQ(c.typeOfTile, 6) << n;
      EXPECT_TRUE(before[n] == 0 || before[n] == 8) << "a stone lands on ground or an iron vein";
    }
    if (c.IsStoneMine()) {
      ++stones;
      EXPECT_TRUE(c.IsStone);
    }
  }
  EXPECT_GE(stones, 1);
  EXPECT_LE(stones, AmountsFor(mapSize).stones + 1) << "stones do not spread";

  // The finished terrain: nothing but dirt and iron on the border, no tree on the start cells,
  // every kind present, and the bush list is exactly the bush cells, each once.
  int kinds[10] = {};
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    const HexPoint p = w.grid().PointOf(n);
    ++kinds[c.typeOfTile];
    if (w.onBorder(p)) { EXPECT_TRUE(c.typeOfTile == 0 || c.typeOfTile == 8) << "border cell " << n; }
    if (IsStartingPoint(w, p)) { EXPECT_FALSE(c.HasTree()) << "start cell " << n; }
    EXPECT_EQ(g.IsAnEndPoint(p), w.onBorder(p));
  }
  for (int kind = 1; kind <= 6; ++kind) EXPECT_GT(kinds[kind], 0) << "kind " << kind;
  std::set<WalkableCell*> bushes(g.listofFruitBushes.begin(), g.listofFruitBushes.end());
  EXPECT_EQ(bushes.size(), g.listofFruitBushes.size()) << "each bush listed once";
  EXPECT_EQ(static_cast<int>(bushes.size()), kinds[5]);
  for (WalkableCell* c : bushes) EXPECT_TRUE(c->IsFruitBushes());
}

INSTANTIATE_TEST_SUITE_P(MapSizes, TerrainSteps,
                         ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::Values(1, 2, 3)));

// ---------------------------------------------------------------------------------------------
// The seed draws, exactly: a step's first N+1 draws are its candidates, and the survivors are the
// ones that are new and that its rule lets through. A twin generator on the same seed predicts
// them; the terrain before the step decides the refusals.

enum class Step { Dirt, ForestA, ForestB, ForestC, HighVegetation, Bushes, Stones };

struct Predicted {
  std::vector<int> seeds;
  std::vector<int> refused;  // drawn, but refused by the step's rule (repeats not included)
};

Predicted PredictSeeds(GeneratedWorld& w, Step step, int draws, Random& twin) {
  MapGenerator& g = w.gen();
  Predicted out;
  for (int i = 0; i < draws; ++i) {
    int n;
    if (step == Step::ForestA) {
      n = *twin.RandomItem(g.allDirtyTerrainPoints);
    } else {
      n = twin.RangeInclusive(0, w.count() - 1);
    }
    if (std::find(out.seeds.begin(), out.seeds.end(), n) != out.seeds.end()) continue;
    const WalkableCell& c = w.cell(n);
    const HexPoint p = w.grid().PointOf(n);
    const bool border = w.onBorder(p);
    const bool start = IsStartingPoint(w, p);
    bool refused = false;
    switch (step) {
      case Step::Dirt: break;
      case Step::ForestA: refused = border || start; break;
      case Step::ForestB:
      case Step::ForestC: refused = c.IsDirty || border || start; break;
      case Step::HighVegetation: refused = border || c.HasTree() || start; break;
      case Step::Bushes: refused = border || c.HasTree(); break;
      case Step::Stones: refused = border || c.HasTree() || c.IsFruitBushes(); break;
    }
    if (refused) {
      out.refused.push_back(n);
    } else {
      out.seeds.push_back(n);
    }
  }
  return out;
}

class SeedDraws : public ::testing::TestWithParam<int> {};

TEST_P(SeedDraws, EveryStepDressesExactlyTheSeedsItsDrawsAllow) {
  const int mapSize = GetParam();
  const Amounts a = AmountsFor(mapSize);
  GeneratedWorld w(mapSize, 11);
  MapGenerator& g = w.gen();

  struct Row {
    Step step;
    int wanted;
    int kind;  // the typeOfTile each seed holds after its step, -1 for dirt
    void (MapGenerator::*run)();
  };
  const Row rows[] = {
      {Step::Dirt, a.dirt, -1, &MapGenerator::GenerateDirtyTerrain},
      {Step::ForestA, a.forest, 1, &MapGenerator::GenerateForestTypeA},
      {Step::ForestB, a.forest, 2, &MapGenerator::GenerateForestTypeB},
      {Step::ForestC, a.forest, 3, &MapGenerator::GenerateForestTypeC},
      {Step::HighVegetation, a.highVegetation, 4, &MapGenerator::GenerateHighVegetation},
      {Step::Bushes, a.bushes, 5, &MapGenerator::GenerateBushesWithFruits},
      {Step::Stones, a.stones, 6, &MapGenerator::GenerateStones},
  };
  std::uint64_t stepSeed = 100;
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.step));
    w.random().Seed(stepSeed);
    Random twin(stepSeed++);
    const std::vector<int> typesBefore = Types(w);
    const Predicted predicted = PredictSeeds(w, row.step, row.wanted + 1, twin);
    (g.*row.run)();

    EXPECT_LE(predicted.seeds.size(), static_cast<std::size_t>(row.wanted + 1));
    for (const int n : predicted.seeds) {
      if (row.kind < 0) {
        EXPECT_TRUE(w.cell(n).IsDirty) << n;
      } else {
        EXPECT_EQ(w.cell(n).typeOfTile, row.kind) << n;
      }
    }
    // A refused candidate is untouched: no spread of these steps reaches a cell its seed rule
    // refuses (the border, the start cells, the wrong ground, a tree).
    for (const int n : predicted.refused) EXPECT_EQ(w.cell(n).typeOfTile, typesBefore[n]) << n;
    if (row.step == Step::Stones) {
      // Stones do not spread: the stone cells are exactly the seeds.
      std::vector<int> stones;
      for (int n = 0; n < w.count(); ++n)
        if (w.cell(n).IsStoneMine()) stones.push_back(n);
      std::vector<int> expected = predicted.seeds;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(stones, expected);
    }
    if (row.step == Step::Dirt) {
      ASSERT_FALSE(predicted.seeds.empty());
      EXPECT_EQ(g.allDirtyTerrainPoints.front(), predicted.seeds.front()) << "the first seed is listed first";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MapSizes, SeedDraws, ::testing::Values(0, 1, 2, 5));

// ---------------------------------------------------------------------------------------------
// The spreads.

// A spread with no budget returns before drawing anything, whatever the kind.
TEST(TerrainSpread, NoBudgetMeansNoDraw) {
  GeneratedWorld w(0, 3);
  MapGenerator& g = w.gen();
  const HexPoint p{3, -2};
  for (const int budget : {0, -1}) {
    w.random().Seed(42);
    g.ExpandDirtyTerrain(p, budget, false);
    g.ExpandTerrainForest(p, budget, false, 1);
    g.ExpandHighVegetation(p, budget, false);
    Random twin(42);
    EXPECT_EQ(w.random().RangeInclusive(0, 1 << 30), twin.RangeInclusive(0, 1 << 30));
  }
  EXPECT_TRUE(g.allDirtyTerrainPoints.empty());
}

// The dirt spread hands its full budget to its first spreading child only, and goes on through
// every neighbour it drew, changed or not, with what budget is left (children reached with none
// return at once). Away from the border that makes about 294 calls a spread, a third of whose
// children dirty their cell: about 96 cells listed per spread from the centre of the large map.
// Stopping the loop once the budget is spent would give about 65.
TEST(TerrainSpread, DirtSpreadFromTheCentreListsAboutNinetySixCells) {
  GeneratedWorld w(2, 5);
  MapGenerator& g = w.gen();
  constexpr int kSpreads = 3000;
  for (int i = 0; i < kSpreads; ++i) g.ExpandDirtyTerrain({0, 0}, 4, false);
  const double perSpread = static_cast<double>(g.allDirtyTerrainPoints.size()) / kSpreads;
  EXPECT_GT(perSpread, 86.0);
  EXPECT_LT(perSpread, 107.0);
}

// High vegetation spreads only into cells it just set: never over a tree, the border or the
// start cells, and never twice into the same cell.
TEST(TerrainSpread, HighVegetationGrowsAroundForestsAndStartCells) {
  GeneratedWorld w(1, 9);
  MapGenerator& g = w.gen();
  // A ring of forest B around (6, 6) and the start cells: the scrub seeded inside stays inside.
  const HexPoint centre{6, 6};
  for (const HexPoint d : kHexDirectionOffsets) {
    w.cellAt(centre + d).SetForestTypeB();
  }
  for (int i = 0; i < 50; ++i) g.ExpandHighVegetation(centre, 2, false);
  EXPECT_FALSE(w.cellAt(centre).IsHighVegetation()) << "the seed itself is the step's, not the spread's";
  for (const HexPoint d : kHexDirectionOffsets) EXPECT_TRUE(w.cellAt(centre + d).IsForestTypeB());
  for (int n = 0; n < w.count(); ++n) EXPECT_FALSE(w.cell(n).IsHighVegetation()) << n;

  // From next to the start cells, on open ground: it spreads, but never onto them or the border.
  int grown = 0;
  for (int i = 0; i < 200; ++i) {
    g.ExpandHighVegetation({2, 0}, 2, false);
    g.ExpandHighVegetation({w.side() - 2, 0}, 2, false);
  }
  for (int n = 0; n < w.count(); ++n) {
    const HexPoint p = w.grid().PointOf(n);
    if (!w.cell(n).IsHighVegetation()) continue;
    ++grown;
    EXPECT_FALSE(IsStartingPoint(w, p)) << n;
    EXPECT_FALSE(w.onBorder(p)) << n;
  }
  EXPECT_GT(grown, 20);
}

// Forests: type A only onto dirt, B and C only onto clean ground; none onto the border, a bush or
// a start cell; and a later forest takes over an earlier one where they meet.
TEST(TerrainSpread, ForestSpreadPlantsOnlyOnItsGround) {
  GeneratedWorld w(1, 21);
  MapGenerator& g = w.gen();
  // Dirt on every other row of the map, bushes on a few cells next to the spread's start.
  for (int n = 0; n < w.count(); ++n) {
    if (w.grid().PointOf(n).y % 2 == 0) w.cell(n).SetDirtyTerrain();
  }
  const HexPoint from{-5, 5};
  w.cellAt(from + HexPoint{1, 0}).SetFruitBushes();
  w.cellAt(from + HexPoint{0, 1}).SetFruitBushes();
  for (int i = 0; i < 300; ++i) {
    g.ExpandTerrainForest(from, 3, false, 0);
    g.ExpandTerrainForest({0, 2}, 3, false, 1);
    g.ExpandTerrainForest({w.side() - 2, -3}, 3, false, 2);
  }
  g.ExpandTerrainForest(from, 3, false, 7);  // no such forest: plants nothing
  int byKind[4] = {};
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    const HexPoint p = w.grid().PointOf(n);
    if (!c.HasChoppableTree()) continue;
    ++byKind[c.typeOfTile];
    EXPECT_FALSE(w.onBorder(p)) << n;
    EXPECT_FALSE(IsStartingPoint(w, p)) << n;
    if (c.IsForestTypeA()) { EXPECT_TRUE(c.IsDirty) << n; }
    if (c.IsForestTypeB() || c.IsForestTypeC()) { EXPECT_FALSE(c.IsDirty) << n; }
  }
  EXPECT_TRUE(w.cellAt(from + HexPoint{1, 0}).IsFruitBushes());
  EXPECT_TRUE(w.cellAt(from + HexPoint{0, 1}).IsFruitBushes());
  EXPECT_GT(byKind[1], 0);
  EXPECT_GT(byKind[2], 0);
  EXPECT_GT(byKind[3], 0);

  // Forest C over forest B: plant B everywhere clean, then spread C through it.
  GeneratedWorld v(0, 4);
  for (int n = 0; n < v.count(); ++n) {
    const HexPoint p = v.grid().PointOf(n);
    if (!v.onBorder(p) && !IsStartingPoint(v, p)) v.cell(n).SetForestTypeB();
  }
  for (int i = 0; i < 20; ++i) v.gen().ExpandTerrainForest({8, 8}, 3, false, 2);
  int overwritten = 0;
  for (int n = 0; n < v.count(); ++n) overwritten += v.cell(n).IsForestTypeC();
  EXPECT_GT(overwritten, 0);
}

// A cell made dirty more than once is listed each time, so it is that much likelier as a seed of
// forest A; a dirt list of one cell gives that one seed (if allowed) and nothing else.
TEST(TerrainSpread, ForestASeedsComeFromTheDirtList) {
  GeneratedWorld w(0, 8);
  MapGenerator& g = w.gen();
  const int only = w.grid().NumberOf({4, 4});
  w.cell(only).SetDirtyTerrain();
  g.allDirtyTerrainPoints = {only, only};
  g.GenerateForestTypeA();
  int forests = 0;
  for (int n = 0; n < w.count(); ++n) forests += w.cell(n).IsForestTypeA();
  EXPECT_TRUE(w.cell(only).IsForestTypeA());
  EXPECT_EQ(forests, 1) << "its neighbours are clean, so the spread plants nothing";

  // A dirt list of border cells only: every draw is refused.
  GeneratedWorld v(0, 8);
  v.gen().allDirtyTerrainPoints = {0, 1, 2};
  for (const int n : v.gen().allDirtyTerrainPoints) v.cell(n).SetDirtyTerrain();
  v.gen().GenerateForestTypeA();
  for (int n = 0; n < v.count(); ++n) EXPECT_FALSE(v.cell(n).IsForestTypeA()) << n;
}

}  // namespace
}  // namespace fern
