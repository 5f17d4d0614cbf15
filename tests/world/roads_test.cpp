// Road tiles: the sprite each of the 64 sets of road neighbours shows, the dressing (sprite chosen
// before the mark, cracks, the roadside clearing and what it never wipes, a building on the road),
// the routine's one cell a frame, the road ends, and the queries with no road and with a few.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "settlement/location.h"
#include "support/world_fixture.h"

namespace fern {
namespace {

using testing::WorldFixture;
using D = HexDirection;

// BitsOf and the road end table read these names through at(), which throws on an unknown one, so
// a typing slip in a table stops the test instead of quietly giving a wrong set.
const std::map<std::string, D> kNames = {{"E", D::East},      {"NE", D::NorthEast}, {"NW", D::NorthWest},
                                         {"W", D::West},      {"SW", D::SouthWest}, {"SE", D::SouthEast}};

// Packs space-separated direction names into a set with bit d standing for the direction whose
// enum value is d. The order of the names has no effect, so "E W" and "W E" give the same bits. An
// empty string gives 0.
unsigned BitsOf(const std::string& directions) {
  std::istringstream in(directions);
  unsigned bits = 0;
  for (std::string name; in >> name;) bits |= 1u << static_cast<int>(kNames.at(name));
  return bits;
}

// GoogleTest constructs the fixture anew for each test, so cells, lists and random state do not
// carry over between tests. Cases looped inside one test do share the world, which is why the
// loops below reset or undo what they set.
class RoadTest : public ::testing::Test {
 public:  // the case tables below act on the fixture
  RoadTest() { world.BuildCells(0); }
  MapGenerator& g() { return world.generator(); }
  WalkableCell& Cell(HexPoint p) { return world.Cell(p); }
  WalkableCell& Cell(int cellNumber) { return world.Cell(cellNumber); }
  Random& random() { return world.engine().random(); }

  // Finds a sprite's position in the generator's road table by comparing entries in order, so the
  // first match counts. A sprite that is not in the table gives -1, which no expectation below
  // uses, so a wrong sprite fails as a plain number mismatch.
  int IndexOf(Sprite s) {
    const SpriteTable& t = g().roadSprites;
    for (std::size_t k = 0; k < t.size(); ++k)
      if (t[k] == s) return static_cast<int>(k);
    return -1;
  }
  int RoadIndex(HexPoint p) { return IndexOf(Cell(p).RoadRenderer().sprite); }
  // Replaces the generator's road list without touching the cells: IsRoad stays as it was until a
  // dressing call marks the cells. The order of the points matters, because cells are dressed in
  // list order and ties between roads go to the earlier one.
  void Lay(std::initializer_list<HexPoint> points) {
    g().listOfRoads.clear();
    for (const HexPoint p : points) g().listOfRoads.push_back(&Cell(p));
  }
  // A building as placement leaves it: listed, and its cell flagged.
  Location& Building(HexPoint p) {
    // The generator keeps a raw pointer to this element. A deque leaves existing elements in place
    // when it grows at the end, so earlier pointers stay valid; a vector could move them.
    Location& l = locations.emplace_back();
    l.myPoint = p;
    g().listOfLocations.push_back(&l);
    Cell(p).HasLocation = true;
    return l;
  }
  // Returns a cell to a blank state between cases. The three flags are cleared here by hand as
  // well as calling ResetValues, so no group or end mark from one case can affect the next.
  void Bare(HexPoint p) {
    WalkableCell& c = Cell(p);
    c.ResetValues();
    c.IsOcupied = c.IsRoadEnd = c.IsRiverEnd = false;
  }

  // Declared before world, so it is destroyed after it, and the generator's location pointers stay
  // valid for as long as the generator exists. For the same reason, clear this together with
  // listOfLocations, never alone.
  std::deque<Location> locations;
  WorldFixture world;
};

// The Part's table, row by row; none and single neighbours are sprite 0 as well.
const std::pair<int, const char*> kSpriteRows[] = {
    {0, "E NE"}, {0, "NE NW"}, {0, "NW W"}, {0, "W SW"}, {0, "SW SE"}, {0, "SE E"},
    {1, "NW SE"}, {2, "NE SW"}, {3, "E W"}, {4, "W SE"}, {5, "NE W"}, {6, "E SW"}, {7, "E NW"},
    {8, "NE SE"}, {9, "NW SW"}, {10, "NE W SE"}, {11, "E NW SW"}, {12, "E NW W"}, {13, "E NE W"},
    {14, "E W SW"}, {15, "E W SE"}, {16, "NE W SW"}, {17, "NE NW SW"}, {18, "E NE SW"},
    {19, "NE SW SE"}, {20, "NE NW SE"}, {21, "NW W SE"}, {22, "E NW SE"}, {23, "NW SW SE"},
    {24, "NW W SW"}, {25, "E NE SE"}, {26, "NE NW W"}, {27, "E NE NW"}, {28, "W SW SE"},
    {29, "E SW SE"}, {30, "NE NW SW SE"}, {31, "NE NW W SE"}, {32, "E NW W SE"}, {33, "NW W SW SE"},
    {34, "E NW SW SE"}, {35, "E NE NW W"}, {36, "E W SW SE"}, {37, "E NE W SE"}, {38, "E NW W SW"},
    {39, "E NE NW SW"}, {40, "NE W SW SE"}, {41, "E NE W SW"}, {42, "NE NW W SW"},
    {44, "E NE W SW SE"}, {45, "E NW W SW SE"}, {46, "NE NW W SW SE"}, {47, "E NE NW W SW"},
    {48, "E NE NW W SE"}, {49, "E NE NW SW SE"}, {50, "E NE NW W SW SE"}, {51, "E NE SW SE"},
    {52, "E NE NW SE"},
};

// Builds the full answer table first, then checks all 64 sets against it. The empty set and the
// six single neighbours take sprite 0 by rule, and the 57 rows supply the rest, 7 + 57 = 64.
TEST_F(RoadTest, EverySetOfRoadNeighboursShowsItsSprite) {
  std::array<int, 64> expected;
  expected.fill(-1);
  for (unsigned bits = 0; bits < 64; ++bits)
    if (__builtin_popcount(bits) <= 1) expected[bits] = 0;
  for (const auto& [index, names] : kSpriteRows) {
    const unsigned bits = BitsOf(names);
    // Rows are compared as bit sets, so a combination repeated with its names in another order is
    // still caught. It also catches a row with fewer than two names, whose slot already holds 0.
    ASSERT_EQ(expected[bits], -1) << names << " stands in two rows";
    expected[bits] = index;
  }
  const HexPoint centre{0, 0};
  for (unsigned bits = 0; bits < 64; ++bits) {
    ASSERT_NE(expected[bits], -1) << "set " << bits << " stands in no row";
    // All six neighbours are written on each pass, road or not, so nothing remains from the
    // previous set.
    for (int d = 0; d < kHexDirectionCount; ++d)
      Cell(Neighbour(centre, static_cast<D>(d))).IsRoad = ((bits >> d) & 1) != 0;
    Cell(centre).IsRoad = (bits & 1) != 0;  // the cell's own flag is not read
    EXPECT_EQ(IndexOf(g().GetRoadSpriteAccording(centre)), expected[bits]) << "set " << bits;
  }
}

TEST_F(RoadTest, ABorderCellIsMatchedOnItsInsideNeighbours) {
  // Cell 0, the bottom row's first: W, SW and SE lie off the map.
  const HexPoint corner = Cell(0).myPoint;
  // E and NW together are row 7 of the sprite table. The three sides off the map must count as no
  // road; if one counted, the set would have three or more members and give another sprite.
  Cell(Neighbour(corner, D::East)).IsRoad = true;
  Cell(Neighbour(corner, D::NorthWest)).IsRoad = true;
  EXPECT_EQ(IndexOf(g().GetRoadSpriteAccording(corner)), 7);
}

TEST_F(RoadTest, EachCellTakesItsSpriteBeforeItIsMarked) {
  const HexPoint a{-1, 0}, b{0, 0}, c{1, 0};
  struct Case {
    const char* what;
    std::vector<HexPoint> order;
    std::vector<HexPoint> olderRoads;
    int middle;  // b's sprite
  };
  // With order a, c, b the middle finds both sides already marked, and E with W is sprite 3. With
  // b first no neighbour is marked yet, so it gets 0 and is not redrawn when a and c follow. In
  // the third case the older NE and SW roads give sprite 2.
  const Case cases[] = {
      {"the middle dressed last joins both sides", {a, c, b}, {}, 3},
      {"the middle dressed first keeps the short piece", {b, a, c}, {}, 0},
      {"older roads count", {b}, {Neighbour(b, D::NorthEast), Neighbour(b, D::SouthWest)}, 2},
  };
  for (const Case& k : cases) {
    for (const HexPoint p : {a, b, c}) Bare(p);
    for (const HexPoint p : k.olderRoads) Cell(p).IsRoad = true;
    // Starting from forest gives the dressing something to remove: the checks below expect the
    // trees hidden and the tile type back at 0.
    Cell(b).SetForestTypeA();
    g().listOfRoads.clear();
    for (const HexPoint p : k.order) g().listOfRoads.push_back(&Cell(p));
    g().SetRoadTiles();
    EXPECT_EQ(RoadIndex(b), k.middle) << k.what;
    // The outer cells show 0 in both orders. Dressed before b they have no road neighbour, and
    // dressed after it they have only one, which is sprite 0 too. The third case never dresses
    // them, so they are not checked there.
    if (k.order.size() == 3) {
      EXPECT_EQ(RoadIndex(a), 0) << k.what;
      EXPECT_EQ(RoadIndex(c), 0) << k.what;
    }
    const WalkableCell& middle = Cell(b);
    EXPECT_TRUE(middle.IsRoad && middle.road->activeSelf()) << k.what;
    EXPECT_FALSE(middle.trees->activeSelf()) << k.what;
    EXPECT_EQ(middle.typeOfTile, 0) << k.what;
    EXPECT_FALSE(middle.GroundLayerObject(CellGroundLayer::Overlay).activeSelf()) << k.what;
    EXPECT_EQ(middle.GetCostForCar(), 1);
    // Bare covers only a, b and c, so the older roads have to be unmarked here or they would count
    // as neighbours in a later case.
    for (const HexPoint p : k.olderRoads) Cell(p).IsRoad = false;
  }
}

TEST_F(RoadTest, AboutOneRoadCellInSixIsCracked) {
  std::vector<HexPoint> road;
  // Three rows of 41 cells make 123. The rows are two apart in y, so cells of different rows are
  // never neighbours.
  for (int y = -2; y <= 2; y += 2)
    for (int x = -20; x <= 20; ++x) road.push_back({x, y});
  g().listOfRoads.clear();
  for (const HexPoint p : road) g().listOfRoads.push_back(&Cell(p));
  g().SetRoadTiles();
  int cracked = 0;
  std::set<int> crackSprites;
  for (const HexPoint p : road) {
    const WalkableCell& c = Cell(p);
    ASSERT_TRUE(c.IsRoad);
    if (!c.roadCrack->activeSelf()) continue;
    ++cracked;
    // The search stops at 3 when no crack sprite matches, and the assertion after it turns that
    // into a failure.
    int k = 0;
    while (k < 3 && g().cracksSprites[static_cast<std::size_t>(k)] != c.RoadCrackRenderer().sprite) ++k;
    ASSERT_LT(k, 3) << "a crack shows one of the three crack sprites";
    crackSprites.insert(k);
  }
  // 123 cells at one in six: about 20.
  EXPECT_GE(cracked, 8);
  // The mean is 20.5 and the standard deviation about 4.1, so the limits of 8 and 36 lie at least
  // three deviations away. They tolerate an unlucky draw but still catch a rate that is far off.
  EXPECT_LE(cracked, 36);
  EXPECT_EQ(crackSprites.size(), 3u);
}

// The six neighbours of a lone road cell in one state, dressed under many seeds.
TEST_F(RoadTest, TheRoadsideClearingWipesOnlyPlainGround) {
  const HexPoint centre{3, -4};
  struct Row {
    const char* what;
    // Runs after the neighbour has been made forest, so rows that only set a flag, such as river
    // or road, keep the forest's tile type. A wipe would still show there as a changed type.
    std::function<void(RoadTest&, HexPoint)> set;
    bool mayBeCleared;
  };
  const Row rows[] = {
      {"forest", [](RoadTest&, HexPoint) {}, true},
      {"building", [](RoadTest& t, HexPoint p) { t.Building(p); }, false},
      {"river", [](RoadTest& t, HexPoint p) { t.Cell(p).IsRiver = true; }, false},
      {"ford", [](RoadTest& t, HexPoint p) { t.Cell(p).IsRiver = t.Cell(p).IsRiverPassage = true; }, false},
      {"stone", [](RoadTest& t, HexPoint p) { t.Cell(p).SetStone(); }, false},
      {"iron vein", [](RoadTest& t, HexPoint p) { t.Cell(p).SetIronVein(); }, false},
      {"ruin", [](RoadTest& t, HexPoint p) { t.Cell(p).SetAbandonedRuin(); }, false},
      {"a group", [](RoadTest& t, HexPoint p) { t.Cell(p).IsOcupied = true; }, false},
      {"a road", [](RoadTest& t, HexPoint p) { t.Cell(p).IsRoad = true; }, false},
      {"a road end", [](RoadTest& t, HexPoint p) { t.Cell(p).IsRoadEnd = true; }, false},
  };
  for (const Row& row : rows) {
    int cleared = 0, kept = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      random().Seed(seed);
      // The previous seed's dressing marked the centre as road, so it must be made bare before it
      // is laid again.
      Bare(centre);
      locations.clear();
      g().listOfLocations.clear();
      for (const D d : kAllHexDirections) {
        const HexPoint n = Neighbour(centre, d);
        Bare(n);
        Cell(n).SetForestTypeB();
        row.set(*this, n);
      }
      // Recorded after the row's own setup, because a setter such as SetStone may change the tile
      // type itself. Only changes made by the dressing then count as wiped.
      std::vector<int> before;
      for (const D d : kAllHexDirections) before.push_back(Cell(Neighbour(centre, d)).typeOfTile);
      Lay({centre});
      g().SetRoadTiles();
      for (int d = 0; d < kHexDirectionCount; ++d) {
        const WalkableCell& n = Cell(Neighbour(centre, static_cast<D>(d)));
        const bool wiped = n.typeOfTile != before[static_cast<std::size_t>(d)];
        (wiped ? cleared : kept) += 1;
        if (row.mayBeCleared) continue;
        EXPECT_FALSE(wiped) << row.what << ", seed " << seed;
        const std::string what = row.what;
        if (what == "building") {
          EXPECT_TRUE(n.HasLocation);
        } else if (what == "river" || what == "ford") {
          EXPECT_TRUE(n.IsRiver);
        } else if (what == "stone") {
          EXPECT_TRUE(n.IsStone && n.stone->activeSelf());
        } else if (what == "a road") {
          EXPECT_TRUE(n.IsRoad);
        }
      }
    }
    if (row.mayBeCleared) {
      // Ten seeds with six neighbours each give 60 cells, so about 30 should fall on each side.
      // Requiring more than 10 both cleared and kept rules out a clearing that always or never
      // happens, without depending on exact draws.
      EXPECT_GT(cleared, 10) << row.what;  // one in two of 60
      EXPECT_GT(kept, 10) << row.what;
    }
  }
}

// The two ways of dressing agree on the building's own cell but differ around it: the routine may
// clear the neighbouring forest, while the direct call leaves all of it standing. Keep that
// difference in mind when changing either one.
TEST_F(RoadTest, ABuildingOnTheRoadShowsTheShortPieceAndIsNotMarked) {
  const HexPoint centre{-2, 5};
  struct Way {
    const char* what;
    bool routine;
    bool clearsAround;
  };
  for (const Way way : {Way{"at once", false, false}, Way{"over frames", true, true}}) {
    int cleared = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      random().Seed(seed);
      locations.clear();
      g().listOfLocations.clear();
      Bare(centre);
      Building(centre);
      for (const D d : kAllHexDirections) {
        Bare(Neighbour(centre, d));
        Cell(Neighbour(centre, d)).SetForestTypeC();
      }
      Lay({centre});
      if (way.routine) {
        // StartCoroutine runs the routine up to its first wait before returning. With a building
        // as the only entry there is no wait, so the routine has already ended here.
        const RoutineHandle h = g().StartCoroutine(g().SetRoadTilesCoroutine());
        EXPECT_FALSE(h.IsRunning()) << "a building costs no frame";
      } else {
        g().SetRoadTiles();
      }
      const WalkableCell& c = Cell(centre);
      EXPECT_FALSE(c.IsRoad) << way.what;
      EXPECT_TRUE(c.HasLocation) << way.what;
      EXPECT_EQ(RoadIndex(centre), 0) << way.what;
      EXPECT_FALSE(c.roadCrack->activeSelf()) << way.what;
      // Counts neighbours that lost their trees, out of 48 for each way: eight seeds times six
      // cells. All of them were planted as forest just before the dressing.
      for (const D d : kAllHexDirections) cleared += Cell(Neighbour(centre, d)).HasTree() ? 0 : 1;
    }
    if (way.clearsAround) {
      EXPECT_GT(cleared, 0) << way.what;
    } else {
      EXPECT_EQ(cleared, 0) << way.what;
    }
  }
}

TEST_F(RoadTest, TheRoutineDressesOneRoadCellAFrame) {
  const HexPoint a{0, 0}, b{1, 0}, c{2, 0}, d{3, 0};
  // The building stands second in the list, so the frame that passes over it must also go on to
  // dress c.
  Building(b);
  Lay({a, b, c, d});
  const RoutineHandle h = g().StartCoroutine(g().SetRoadTilesCoroutine());
  // The first cell is dressed inside StartCoroutine itself, before any frame has passed.
  EXPECT_TRUE(Cell(a).IsRoad);
  EXPECT_FALSE(Cell(c).IsRoad);
  world.game().AdvanceFrames(1);  // the building, then c
  EXPECT_FALSE(Cell(b).IsRoad);
  EXPECT_TRUE(Cell(c).IsRoad);
  EXPECT_FALSE(Cell(d).IsRoad);
  world.game().AdvanceFrames(1);
  EXPECT_TRUE(Cell(d).IsRoad);
  // The routine waits after the last road cell as well, so it needs one more frame to find the
  // list finished and end.
  EXPECT_TRUE(h.IsRunning());
  world.game().AdvanceFrames(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(RoadIndex(c), 0);  // b, a building, is not road: c's only road neighbour then was none
  // When d is dressed its only road neighbour is c, and a single neighbour gives sprite 0.
  EXPECT_EQ(RoadIndex(d), 0);
}

// Each row of the road ends' table on a border cell where its two sides lie off the map: the
// first road neighbour in the row's order gives the sprite.
TEST_F(RoadTest, ARoadEndJoinsItsRoadNeighbourToTheMapsEdge) {
  struct EndRow {
    const char* outside;
    const char* tried;
    int sprites[4];
  };
  // Each sprite is the two-neighbour piece that joins the tried direction to one of the two
  // outside ones. In the first row E gives 7, the piece for E and NW, while SW gives 2, the piece
  // for NE and SW. The order of the tried names is the priority between several road neighbours.
  const EndRow rows[] = {
      {"NE NW", "E SE SW W", {7, 1, 2, 5}}, {"NE E", "NW W SW SE", {7, 3, 2, 8}},
      {"E SE", "NE NW W SW", {8, 7, 3, 6}}, {"W SW", "NW NE E SE", {9, 2, 3, 4}},
      {"W NW", "NE E SE SW", {5, 3, 4, 9}}, {"SW SE", "W NW NE E", {4, 1, 2, 6}},
  };
  auto directions = [](const char* names) {
    std::vector<D> out;
    std::istringstream in(names);
    for (std::string n; in >> n;) out.push_back(kNames.at(n));
    return out;
  };
  for (const EndRow& row : rows) {
    const std::vector<D> outside = directions(row.outside), tried = directions(row.tried);
    // A border cell with exactly these two sides off the map (so no earlier row holds).
    std::optional<HexPoint> end;
    for (int n = 0; n < g().CellCount() && !end; ++n) {
      const HexPoint p = Cell(n).myPoint;
      int off = 0;
      for (const D d : kAllHexDirections) off += g().grid.Contains(Neighbour(p, d)) ? 0 : 1;
      // Asking for exactly two sides off the map leaves out corner cells with three or more, which
      // could satisfy another row as well.
      if (off == 2 && !g().grid.Contains(Neighbour(p, outside[0])) && !g().grid.Contains(Neighbour(p, outside[1])))
        end = p;
    }
    ASSERT_TRUE(end) << row.outside;
    // At k = 0 all four tried neighbours are road and the first must win; at k = 3 only the last
    // is left. Stepping through k therefore checks every sprite and the order of preference.
    for (std::size_t k = 0; k < 4; ++k) {
      // The loop also visits the two sides off the map, so the pointer from CellAt is tested
      // before use.
      for (const D d : kAllHexDirections)
        if (WalkableCell* n = g().CellAt(Neighbour(*end, d))) n->IsRoad = false;
      // This entry's neighbour and every later one are road: this entry wins.
      for (std::size_t j = k; j < 4; ++j) Cell(Neighbour(*end, tried[j])).IsRoad = true;
      // Blanks the sprite left by the previous entry, so that a call which sets nothing cannot
      // pass on an old value.
      Cell(*end).RoadRenderer().sprite = Sprite{};
      g().SetEndRoadTile(*end);
      EXPECT_EQ(RoadIndex(*end), row.sprites[k]) << row.outside << " entry " << k;
    }
    for (const D d : kAllHexDirections)
      if (WalkableCell* n = g().CellAt(Neighbour(*end, d))) n->IsRoad = false;
    // Sprite 20 appears nowhere in the rows above, whose values run from 1 to 9, so finding it
    // afterwards shows that the call left the renderer alone.
    Cell(*end).RoadRenderer().sprite = g().roadSprites[20];
    g().SetEndRoadTile(*end);
    EXPECT_EQ(RoadIndex(*end), 20) << "no road neighbour: the sprite stays";
  }
  // The end list starts empty, so dressing the ends changes nothing.
  EXPECT_TRUE(g().GetListOfEndRoadPoints().empty());
}

// With an empty road list each query must still return: the nearest road falls back to the
// starting point, the list query gives an empty list and the end query gives no value.
TEST_F(RoadTest, WithNoRoadEveryQueryHasAnAnswer) {
  g().SetRoadTiles();
  const RoutineHandle h = g().StartCoroutine(g().SetRoadTilesCoroutine());
  EXPECT_FALSE(h.IsRunning());
  for (int n = 0; n < g().CellCount(); ++n) {
    const WalkableCell& c = Cell(n);
    ASSERT_FALSE(c.road->activeSelf());
    ASSERT_FALSE(g().IsRoadPoint(c.myPoint));
    ASSERT_EQ(c.GetCostForCar(), 2);
    ASSERT_FALSE(g().thisPointHaveNeighboursRoadsOtherThanThePreviousPath(c.myPoint, c.myPoint));
  }
  const HexPoint from{4, 4};
  EXPECT_EQ(g().GetNearestRoadPointOf(from), from);
  EXPECT_TRUE(g().GetRandomRoadPoint().empty());
  EXPECT_FALSE(g().GetRandomRoadEndAndNeighbourPoint().has_value());
  // No location, or only the excluded one: the point itself, not an endless redraw.
  EXPECT_EQ(g().GetRandomRoadEndPointExcluding(from), from);
  // Two entries at the same point make the list longer than one while still offering no other
  // destination, so counting the locations is not enough to decide whether a redraw can succeed.
  Building(from);
  Building(from);
  EXPECT_EQ(g().GetRandomRoadEndPointExcluding(from), from);
}

TEST_F(RoadTest, RoadQueries) {
  const HexPoint from{0, 0};
  // Every road point, in list order.
  Lay({{2, 0}, {-2, 0}, {0, 3}});
  EXPECT_EQ(g().GetRandomRoadPoint(), (HexPointList{{2, 0}, {-2, 0}, {0, 3}}));

  // Nearest by walking distance: ties go to the earlier, a strictly nearer one wins, and with no
  // road reachable the first.
  EXPECT_EQ(g().GetNearestRoadPointOf(from), (HexPoint{2, 0}));
  // Both points are two steps away, so swapping their order in the list swaps the answer.
  Lay({{-2, 0}, {2, 0}});
  EXPECT_EQ(g().GetNearestRoadPointOf(from), (HexPoint{-2, 0}));
  // The point three steps away is listed first, yet the one a single step away replaces it.
  Lay({{3, 0}, {1, 0}});
  EXPECT_EQ(g().GetNearestRoadPointOf(from), (HexPoint{1, 0}));
  // Occupying all six neighbours shuts the start in, so neither road can be reached by walking.
  for (const D d : kAllHexDirections) Cell(Neighbour(from, d)).IsOcupied = true;
  Lay({{3, 0}, {-3, 0}});
  EXPECT_EQ(g().GetNearestRoadPointOf(from), (HexPoint{3, 0}));
  // The ring must be freed again, since the search for a free cell beside the road uses two of
  // these cells.
  for (const D d : kAllHexDirections) Cell(Neighbour(from, d)).IsOcupied = false;

  // Other road neighbours: the previous point and a road under a building do not count.
  const HexPoint east = Neighbour(from, D::East), west = Neighbour(from, D::West), ne = Neighbour(from, D::NorthEast);
  Cell(east).IsRoad = true;
  EXPECT_FALSE(g().thisPointHaveNeighboursRoadsOtherThanThePreviousPath(from, east));
  EXPECT_TRUE(g().thisPointHaveNeighboursRoadsOtherThanThePreviousPath(from, west));
  Cell(east).IsRoad = false;
  // A road cell under a building is left out of the neighbour check, yet it is still a road point
  // and still costs a car 1 instead of the 2 of ground without road.
  Cell(ne).IsRoad = Cell(ne).HasLocation = true;
  EXPECT_FALSE(g().thisPointHaveNeighboursRoadsOtherThanThePreviousPath(from, west));
  EXPECT_TRUE(g().IsRoadPoint(ne));
  EXPECT_EQ(Cell(ne).GetCostForCar(), 1);
  Cell(ne).IsRoad = Cell(ne).HasLocation = false;

  // A free cell beside both: of (0,0) and (2,-1) only E (1,0) and SE (1,-1) are shared.
  const HexPoint road{2, -1}, e{1, 0}, se{1, -1};
  struct NextTo {
    const char* what;
    std::vector<HexPoint> blocked;
    bool found;
    HexPoint point;
  };
  const NextTo cases[] = {
      {"the first shared in direction order", {}, true, e},
      {"the next when the first is taken", {e}, true, se},
      {"none free: the start itself", {e, se}, false, from},
  };
  for (const NextTo& k : cases) {
    for (const HexPoint p : k.blocked) Cell(p).IsOcupied = true;
    // Starts at a point that no case expects, so a call that fails to write its result is noticed.
    // Even when the answer is false, the result must be set to the start.
    HexPoint out{99, 99};
    EXPECT_EQ(g().GetPointNextToRoad(from, road, out), k.found) << k.what;
    EXPECT_EQ(out, k.point) << k.what;
    for (const HexPoint p : k.blocked) Cell(p).IsOcupied = false;
  }

  // The next road point is clear when the player could walk there.
  EXPECT_TRUE(g().NextPointOnTheRoadIsClear(e));
  // A river cell blocks the way until it is also a passage, so the same cell goes from clear to
  // blocked and back to clear.
  Cell(e).IsRiver = true;
  EXPECT_FALSE(g().NextPointOnTheRoadIsClear(e));
  Cell(e).IsRiverPassage = true;
  EXPECT_TRUE(g().NextPointOnTheRoadIsClear(e));

  // A random location other than the excluded one.
  Building({5, 5});
  Building({-5, 5});
  // Two locations leave one valid answer. An even draw that ignored the exclusion would get
  // through all ten rounds only once in 1024 runs.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g().GetRandomRoadEndPointExcluding({5, 5}), (HexPoint{-5, 5}));
}

}  // namespace
}  // namespace fern
