// The world queries that read the cells: nearest point and tree with their tie-breaks, walking
// distance, and the start point's part in the range search.
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace fern {
namespace {

using testing::WorldFixture;

class QueryTest : public ::testing::Test {
 protected:
  QueryTest() { world.BuildCells(0); }
  MapGenerator& g() { return world.generator(); }
  WorldFixture world;
};

TEST_F(QueryTest, NearestPointPrefersTheEarlierOfEquals) {
  const HexPoint from{0, 0};
  struct Row { HexPointList points; HexPoint expected; };
  const Row rows[] = {
      {{}, from},                                   // empty: the start itself
      {{{2, 0}, {0, 2}}, {2, 0}},                   // a tie goes to the first
      {{{0, 2}, {2, 0}}, {0, 2}},
      {{{3, 0}, {0, 2}, {-2, 0}}, {0, 2}},          // a strictly nearer one replaces the best
      {{{1, 0}, {0, 0}}, {0, 0}},
  };
  for (const Row& r : rows) EXPECT_EQ(g().ReturnPointWithLessDistance(from, r.points), r.expected);
}

TEST_F(QueryTest, NearestTreeWithinReach) {
  const HexPoint from{2, 2};
  // No choppable tree in reach: the start point.
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), from);

  // Standing on a forest: its own point (distance 0).
  world.Cell(from).SetForestTypeA();
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), from);
  world.Cell(from).SetForestOut();

  // High vegetation is no choppable tree; an occupied forest is not reached.
  world.Cell(HexPoint{3, 2}).SetHighVegetation();
  world.Cell(HexPoint{2, 3}).SetForestTypeC();
  world.Cell(HexPoint{2, 3}).IsOcupied = true;
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), from);

  // Two trees one step away: the range search's order breaks the tie (East before NorthEast).
  world.Cell(HexPoint{2, 3}).IsOcupied = false;
  world.Cell(HexPoint{3, 2}).SetForestTypeB();
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), (HexPoint{3, 2}));
  // A nearer tree wins over an earlier farther one; a tree out of reach is not seen.
  world.Cell(HexPoint{3, 2}).SetForestOut();
  world.Cell(HexPoint{2, 3}).SetForestOut();
  world.Cell(HexPoint{5, 2}).SetForestTypeA();
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), from);
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 3), (HexPoint{5, 2}));
}

TEST_F(QueryTest, NearestTreeIsNotFoundAcrossARiverWithoutAFord) {
  const HexPoint from{0, 0};
  // Ring 1 around the start is river; the tree stands on ring 2.
  for (int d = 0; d < kHexDirectionCount; ++d) world.Cell(Neighbour(from, static_cast<HexDirection>(d))).SetRiver();
  world.Cell(HexPoint{2, 0}).SetForestTypeA();
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), from);
  world.Cell(HexPoint{1, 0}).IsRiverPassage = true;  // a ford opens the way
  EXPECT_EQ(g().ReturnNearestTreePoint(from, 2), (HexPoint{2, 0}));
}

TEST_F(QueryTest, WalkingDistanceCountsPathPointsOr1000) {
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, {0, 0}), 1);
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, {1, 0}), 2);
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, {3, -1}), 4);
  // Fence the goal in with river: no route.
  const HexPoint goal{4, 4};
  for (int d = 0; d < kHexDirectionCount; ++d) world.Cell(Neighbour(goal, static_cast<HexDirection>(d))).SetRiver();
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, goal), 1000);
  // An occupied goal is refused too.
  world.Cell(HexPoint{1, 0}).IsOcupied = true;
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, {1, 0}), 1000);
  // Outside the grid.
  EXPECT_EQ(g().GetDistanceFromPoints({0, 0}, {40, 0}), 1000);
}

TEST_F(QueryTest, TheSearchGlueStartsAtTheStartAndTestsOnlyWhatItEnters) {
  // The start cell fails the rule and is still listed first; its neighbours are tested.
  world.Cell(HexPoint{0, 0}).IsOcupied = true;
  const HexPointList ring = g().RangeSearch({0, 0}, 1, &MapGenerator::IsCellAccessible);
  ASSERT_EQ(ring.size(), 7u);
  EXPECT_EQ(ring.front(), (HexPoint{0, 0}));
  world.Cell(HexPoint{1, 0}).IsOcupied = true;
  EXPECT_EQ(g().RangeSearch({0, 0}, 1, &MapGenerator::IsCellAccessible).size(), 6u);
}

}  // namespace
}  // namespace fern
