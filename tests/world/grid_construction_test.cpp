// Grid construction: numbering, names, positions, border lists and sorting orders for every map
// size, the side-3 numbering example, and the ground look.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/engine/sprite_renderer.h"
#include "support/world_fixture.h"

namespace fern {
namespace {

using testing::WorldFixture;

// Expected figures for one map size. With side S there are 3S(S-1)+1 cells, the centre's number is
// half of cells-1, and the border has 6(S-1) cells: side 28 gives 2269, 1134 and 162.
struct SizeCase {
  int mapSize;
  int side;
  int cells;
  int centre;
  int border;
  int mimDistance;
  int minDistance;
};

// Holds no state of its own: each test builds a fresh WorldFixture, so no grid carries over from
// one size to the next.
class GridBySize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GridBySize, CellsAreNumberedNamedAndPlacedInRowOrder) {
  const SizeCase c = GetParam();
  WorldFixture world;
  world.BuildCells(c.mapSize);
  MapGenerator& g = world.generator();

  EXPECT_EQ(g.mapWidth, c.side);
  EXPECT_EQ(g.mimDistanceFromLocationsOnSpawn, c.mimDistance);
  EXPECT_EQ(g.minDistanceFromTempLocationsOnSpawn, c.minDistance);
  ASSERT_EQ(g.CellCount(), c.cells);
  ASSERT_EQ(static_cast<int>(g.root->childCount()), c.cells);
  EXPECT_EQ(static_cast<int>(g.allMapCellsSaveFormat.size()), c.cells);

  // Rows from the bottom, x rising within a row.
  int n = 0;
  // The loops cover the square around the hexagon, and points of length S or more are skipped
  // without advancing n. The number expected is therefore the count of real cells met so far.
  for (int y = 1 - c.side; y <= c.side - 1; ++y) {
    for (int x = -(c.side - 1); x <= c.side - 1; ++x) {
      const HexPoint p{x, y};
      if (Length(p) >= c.side) continue;
      WalkableCell& cell = *g.CellAt(p);
      ASSERT_EQ(cell.numberInGrid, n) << x << "," << y;
      ASSERT_EQ(cell.myPoint, p);
      // A cell's number is also its child index under the root, so the cells have to be attached
      // in numbering order.
      ASSERT_EQ(&g.root->child(static_cast<std::size_t>(n)), &cell.object());
      ASSERT_EQ(cell.object().name(), std::to_string(n));
      const Vec3 local = cell.object().localPosition();
      // Round trip: the position given to the cell must convert back to the same hex point.
      ASSERT_EQ(g.map.PositionToPoint({local.x, local.y}), p);
      ++n;
    }
  }
  EXPECT_EQ(n, c.cells);
  // The bottom row starts at x = 0 and the top row ends there, so these two corners carry the
  // lowest and highest numbers.
  EXPECT_EQ(g.CellNumbered(0)->myPoint, (HexPoint{0, 1 - c.side}));
  EXPECT_EQ(g.CellNumbered(c.cells - 1)->myPoint, (HexPoint{0, c.side - 1}));
  EXPECT_EQ(g.CellAt({0, 0})->numberInGrid, c.centre);
  EXPECT_EQ(g.CellAt({-1, 0})->numberInGrid, c.centre - 1);
  // One past the last number, and one step beyond the side, both give null rather than a cell.
  EXPECT_EQ(g.CellNumbered(c.cells), nullptr);
  EXPECT_EQ(g.CellAt({c.side, 0}), nullptr);
}

TEST_P(GridBySize, BorderListsFollowTheRows) {
  const SizeCase c = GetParam();
  WorldFixture world;
  world.BuildCells(c.mapSize);
  MapGenerator& g = world.generator();
  const int s = c.side;

  // The sizes differ because each of the six corners belongs to a single part. Together they make
  // 6S-6: for side 28, 28+27+27+28+26+26 = 162.
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart1.size()), s);
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart2.size()), s - 1);
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart3.size()), s - 1);
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart4.size()), s);
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart5.size()), s - 2);
  EXPECT_EQ(static_cast<int>(g.allEndPointsLocationNumbersPart6.size()), s - 2);
  ASSERT_EQ(static_cast<int>(g.allEndPointsLocationNumbers.size()), c.border);

  // The union is every cell at distance S-1, once, ascending; so is each part.
  std::vector<int> expected;
  // Built by walking the numbers upwards, so the comparison checks the order of the list as well
  // as its content.
  for (int n = 0; n < c.cells; ++n)
    if (Length(g.CellNumbered(n)->myPoint) == s - 1) expected.push_back(n);
  EXPECT_EQ(g.allEndPointsLocationNumbers, expected);
  std::vector<int> parts;
  for (const auto* part : {&g.allEndPointsLocationNumbersPart1, &g.allEndPointsLocationNumbersPart2,
                           &g.allEndPointsLocationNumbersPart3, &g.allEndPointsLocationNumbersPart4,
                           &g.allEndPointsLocationNumbersPart5, &g.allEndPointsLocationNumbersPart6}) {
    EXPECT_TRUE(std::is_sorted(part->begin(), part->end()));
    parts.insert(parts.end(), part->begin(), part->end());
  }
  // The parts are joined one after another and need a sort before comparing. A cell held by two
  // parts would appear twice and break the equality.
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, expected);  // the six parts split the border without overlap

  for (int n = 0; n < c.cells; ++n) {
    const HexPoint p = g.CellNumbered(n)->myPoint;
    ASSERT_EQ(g.IsAnEndPoint(p), Length(p) == s - 1) << n;
  }
  EXPECT_FALSE(g.IsAnEndPoint({s, 0}));  // outside the grid

  // Requires exactly one occurrence, so a repeated number fails as well as an absent one.
  auto contains = [](const std::vector<int>& list, int n) { return std::count(list.begin(), list.end(), n) == 1; };
  // The top row has S cells, so its first number is cells - S, 2241 for side 28. This corner
  // touches two edges, and the checks below fix which part owns it.
  const int topFirst = c.cells - s;
  EXPECT_TRUE(contains(g.allEndPointsLocationNumbersPart6, topFirst));
  EXPECT_FALSE(contains(g.allEndPointsLocationNumbersPart2, topFirst));
  EXPECT_TRUE(contains(g.allEndPointsLocationNumbersPart1, s - 1));   // bottom row's last
  EXPECT_FALSE(contains(g.allEndPointsLocationNumbersPart3, s - 1));
  // The middle row, y = 0, is the widest, and both its ends are corners. For side 3 they are
  // numbers 7 and 11.
  const int middleFirst = g.CellAt({1 - s, 0})->numberInGrid;
  const int middleLast = g.CellAt({s - 1, 0})->numberInGrid;
  EXPECT_TRUE(contains(g.allEndPointsLocationNumbersPart4, middleFirst));
  EXPECT_TRUE(contains(g.allEndPointsLocationNumbersPart3, middleLast));
}

TEST_P(GridBySize, SortingOrdersDropFiftyARow) {
  const SizeCase c = GetParam();
  WorldFixture world;
  world.BuildCells(c.mapSize);
  MapGenerator& g = world.generator();
  for (int n = 0; n < c.cells; ++n) {
    WalkableCell& cell = *g.CellNumbered(n);
    // Rows count from 0 at the bottom, where y is 1-S, up to 2S-2 at the top.
    const int row = cell.myPoint.y + c.side - 1;
    ASSERT_EQ(cell.myLayerOrder, 20 * c.side - 50 * row) << n;
    ASSERT_TRUE(cell.IsWalkable);
    ASSERT_EQ(cell.GroundRenderer().sortingOrder, cell.myLayerOrder);
    // The grid line sits 3 above its own ground, well within the step of 50, so it never reaches
    // the order of the row below.
    ASSERT_EQ(cell.GridRenderer().sortingOrder, cell.myLayerOrder + 3);
    // The base order may vary from cell to cell within 0..2; what must hold is the fixed distance
    // of the three layers above it. Unlike the ground renderer, these layers and the road do not
    // depend on the row.
    const int base = cell.GroundLayerRenderer(CellGroundLayer::BaseGround).sortingOrder;
    ASSERT_GE(base, 0);
    ASSERT_LE(base, 2);
    ASSERT_EQ(cell.GroundLayerRenderer(CellGroundLayer::Deformation).sortingOrder, base + 1);
    ASSERT_EQ(cell.GroundLayerRenderer(CellGroundLayer::Overlay).sortingOrder, base + 2);
    ASSERT_EQ(cell.GroundLayerRenderer(CellGroundLayer::River).sortingOrder, base + 3);
    ASSERT_EQ(cell.RoadRenderer().sortingOrder, 4);
    ASSERT_EQ(cell.RoadCrackRenderer().sortingOrder, 5);
  }
  EXPECT_EQ(g.CellNumbered(0)->myLayerOrder, 20 * c.side);
  // For side 28 the top row is 54, giving 560 - 2700 = -2140; negative orders are normal here.
  EXPECT_EQ(g.CellNumbered(c.cells - 1)->myLayerOrder, 20 * c.side - 50 * (2 * c.side - 2));
}

TEST_P(GridBySize, StartingPointsAreTheCentreAndItsRing) {
  const SizeCase c = GetParam();
  WorldFixture world;
  world.BuildCells(c.mapSize);
  const HexPointList& points = world.generator().startingPoints;
  // Seven entries, none farther than 1 from the centre and all distinct, can only be the centre
  // and its six neighbours.
  ASSERT_EQ(points.size(), 7u);
  EXPECT_EQ(points.front(), (HexPoint{0, 0}));
  for (const HexPoint& p : points) EXPECT_LE(Length(p), 1);
  EXPECT_EQ(std::set<HexPoint>(points.begin(), points.end()).size(), 7u);
}

// The test names use the case's index, not its mapSize, because a test name cannot contain the
// minus sign of -1. MapSize4 is therefore the case with mapSize -1.
INSTANTIATE_TEST_SUITE_P(MapSizes, GridBySize,
                         ::testing::Values(SizeCase{0, 28, 2269, 1134, 162, 3, 2}, SizeCase{1, 33, 3169, 1584, 192, 5, 3},
                                           SizeCase{2, 37, 3997, 1998, 216, 6, 4},
                                           // Outside 0..2: a fresh world's side 25, spawn fields untouched.
                                           SizeCase{3, 25, 1801, 900, 144, 6, 4},
                                           SizeCase{-1, 25, 1801, 900, 144, 6, 4}),
                         [](const auto& info) { return "MapSize" + std::to_string(info.index); });

TEST(GridConstruction, SideThreeNumberingAndBorders) {
  WorldFixture world;
  MapGenerator& g = world.generator();
  // Has to come before BuildCells, which reads the side while laying the cells.
  g.mapWidth = 3;
  world.BuildCells(99);  // not a MapSize: the side stays 3
  ASSERT_EQ(g.CellCount(), 19);
  // Rows of 3, 4, 5, 4 and 3 cells, bottom to top. The x range shifts left as y rises, from 0..2
  // at the bottom to -2..0 at the top.
  const HexPoint rows[19] = {{0, -2}, {1, -2}, {2, -2}, {-1, -1}, {0, -1}, {1, -1}, {2, -1},
                             {-2, 0}, {-1, 0}, {0, 0}, {1, 0},   {2, 0},  {-2, 1}, {-1, 1},
                             {0, 1},  {1, 1},  {-2, 2}, {-1, 2}, {0, 2}};
  for (int n = 0; n < 19; ++n) EXPECT_EQ(g.CellNumbered(n)->myPoint, rows[n]) << n;
  using V = std::vector<int>;
  EXPECT_EQ(g.allEndPointsLocationNumbersPart1, (V{0, 1, 2}));
  EXPECT_EQ(g.allEndPointsLocationNumbersPart2, (V{17, 18}));
  EXPECT_EQ(g.allEndPointsLocationNumbersPart3, (V{6, 11}));
  EXPECT_EQ(g.allEndPointsLocationNumbersPart4, (V{3, 7, 12}));
  EXPECT_EQ(g.allEndPointsLocationNumbersPart5, (V{15}));
  EXPECT_EQ(g.allEndPointsLocationNumbersPart6, (V{16}));
  // 12 of the 19 cells are border; the seven left out are the centre and its ring.
  EXPECT_EQ(g.allEndPointsLocationNumbers, (V{0, 1, 2, 3, 6, 7, 11, 12, 15, 16, 17, 18}));
  EXPECT_EQ(g.CellNumbered(0)->myLayerOrder, 60);
  // Number 18 is in row 4, hence four steps of 50 below the 60 of the bottom row.
  EXPECT_EQ(g.CellNumbered(18)->myLayerOrder, 60 - 200);
}

TEST(GridConstruction, TwoBuildsOfOneSizeGiveTheSameGridButNotTheSameLook) {
  WorldFixture a(1), b(2);
  a.BuildCells(0);
  b.BuildCells(0);
  MapGenerator& ga = a.generator();
  MapGenerator& gb = b.generator();
  EXPECT_EQ(ga.allEndPointsLocationNumbers, gb.allEndPointsLocationNumbers);
  EXPECT_EQ(ga.allEndPointsLocationNumbersPart5, gb.allEndPointsLocationNumbersPart5);
  EXPECT_EQ(ga.startingPoints, gb.startingPoints);
  // Counts the cells whose base sprite differs. One is enough, since two separate draws may well
  // pick the same sprite for a given cell.
  int differentLooks = 0;
  for (int n = 0; n < ga.CellCount(); ++n) {
    ASSERT_EQ(ga.CellNumbered(n)->myPoint, gb.CellNumbered(n)->myPoint);
    ASSERT_EQ(ga.CellNumbered(n)->object().name(), gb.CellNumbered(n)->object().name());
    ASSERT_EQ(ga.CellNumbered(n)->object().localPosition(), gb.CellNumbered(n)->object().localPosition());
    differentLooks += ga.CellNumbered(n)->GroundLayerRenderer(CellGroundLayer::BaseGround).sprite !=
                      gb.CellNumbered(n)->GroundLayerRenderer(CellGroundLayer::BaseGround).sprite;
  }
  EXPECT_GT(differentLooks, 0);
}

TEST(GridConstruction, TheGroundLookDrawsFromTheTables) {
  WorldFixture world;
  world.BuildCells(2);
  MapGenerator& g = world.generator();
  auto inTable = [](const SpriteTable& table, Sprite s) { return std::find(table.begin(), table.end(), s) != table.end(); };
  int deformed = 0, vegetated = 0;
  for (WalkableCell* cell : g.grid.Cells()) {
    ASSERT_TRUE(inTable(g.groundSprites, cell->GroundLayerRenderer(CellGroundLayer::BaseGround).sprite));
    ASSERT_FALSE(cell->IsDirty);
    // The sprite is checked only where the layer is switched on; an inactive layer counts as no
    // deformation.
    if (cell->GroundLayerObject(CellGroundLayer::Deformation).activeSelf()) {
      ++deformed;
      ASSERT_TRUE(inTable(g.deformationSprites, cell->GroundLayerRenderer(CellGroundLayer::Deformation).sprite));
    }
    if (cell->GroundLayerObject(CellGroundLayer::Overlay).activeSelf()) {
      ++vegetated;
      ASSERT_TRUE(inTable(g.vegetationSprites, cell->GroundLayerRenderer(CellGroundLayer::Overlay).sprite));
    }
    ASSERT_FALSE(cell->GroundLayerObject(CellGroundLayer::River).activeSelf());
    ASSERT_EQ(cell->typeOfTile, 0);
  }
  // Chances of 1 in 4 and 1 in 3 over 3997 cells.
  EXPECT_NEAR(deformed, 3997 / 4, 150);
  // The bounds are 1182 to 1482 here and 849 to 1149 for the deformations. 150 is about five
  // standard deviations in both cases, so ordinary chance does not fail the test.
  EXPECT_NEAR(vegetated, 3997 / 3, 150);
}

TEST(GridConstruction, GridLinesToggleOnEveryCell) {
  WorldFixture world;
  world.BuildCells(0);
  MapGenerator& g = world.generator();
  // Switching on and then off makes both checks meaningful whatever state the lines had after the
  // build.
  g.SetGridOnTerrain(true);
  for (WalkableCell* cell : g.grid.Cells()) ASSERT_TRUE(cell->grid->activeSelf());
  g.SetGridOnTerrain(false);
  for (WalkableCell* cell : g.grid.Cells()) ASSERT_FALSE(cell->grid->activeSelf());
}

TEST(GridConstruction, CellsFindTheSceneAndTheirOwnSubObjects) {
  WorldFixture world;
  world.BuildCells(0);
  WalkableCell& a = world.Cell(0);
  WalkableCell& b = world.Cell(1);
  EXPECT_EQ(a.generator, &world.generator());
  EXPECT_EQ(a.ground->parent(), &a.object());
  // Two cells made from one template must not share a ground object, or changing one would change
  // the other.
  EXPECT_NE(a.ground, b.ground);
  // The fish marker hangs under the river layer and the crack under the road, not directly under
  // the cell.
  EXPECT_EQ(a.FishMarker().parent(), &a.GroundLayerObject(CellGroundLayer::River));
  EXPECT_EQ(a.roadCrack->parent(), a.road);
  EXPECT_EQ(a.BackTree().parent(), a.trees);
}

}  // namespace
}  // namespace fern
