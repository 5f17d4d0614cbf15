// The river of a new map: its two ends on paired stretches of the border, a shortest chain of
// neighbours around what it may not cross, the course and end sprites chosen from where its
// river neighbours lie, the fords on straight cells and the fish with their delayed appearance.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "groups/character_object.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "support/terrain_fixture.h"

namespace fern {
namespace {

using testing::GeneratedWorld;
using D = HexDirection;

// The two sides each river sprite joins (fords 9..11 join those of their straight course).
const std::set<D> kSides[12] = {
    {D::NorthEast, D::SouthWest}, {D::SouthWest, D::East},      {D::West, D::East},
    {D::West, D::NorthEast},      {D::NorthWest, D::SouthEast}, {D::NorthWest, D::SouthWest},
    {D::NorthEast, D::SouthEast}, {D::West, D::SouthEast},      {D::NorthWest, D::East},
    {D::West, D::East},           {D::NorthEast, D::SouthWest}, {D::NorthWest, D::SouthEast},
};

std::optional<D> DirectionTo(HexPoint from, HexPoint to) {
  for (const D d : kAllHexDirections)
    if (Neighbour(from, d) == to) return d;
  return std::nullopt;
}

int SpriteIndex(const MapGenerator& g, Sprite s) {
  for (int k = 0; k < static_cast<int>(g.riverSprites.size()); ++k)
    if (g.riverSprites[static_cast<std::size_t>(k)] == s) return k;
  return -1;
}

int Wanted(const int (&table)[3], int mapSize) { return (mapSize == 1 || mapSize == 2) ? table[mapSize] : table[0]; }
constexpr int kFords[3] = {5, 8, 10};
constexpr int kFish[3] = {8, 12, 16};

// Which border list holds a CellNumber: 1..6, 0 for none.
int SegmentOf(const MapGenerator& g, int n) {
  const std::vector<int>* lists[6] = {&g.allEndPointsLocationNumbersPart1, &g.allEndPointsLocationNumbersPart2,
                                      &g.allEndPointsLocationNumbersPart3, &g.allEndPointsLocationNumbersPart4,
                                      &g.allEndPointsLocationNumbersPart5, &g.allEndPointsLocationNumbersPart6};
  for (int i = 0; i < 6; ++i)
    if (std::find(lists[i]->begin(), lists[i]->end(), n) != lists[i]->end()) return i + 1;
  return 0;
}

// What the river's search may enter, read from a copy of the map taken before the river.
struct CellBefore {
  int type;
  bool stone, location, occupied, river;
};

// Fewest steps from start to goal through cells the river may enter (the goal included).
int ShortestRiverSteps(GeneratedWorld& w, const std::vector<CellBefore>& before, int start, int goal) {
  auto enterable = [&](int n) {
    if (n == start || n == goal) return !before[n].occupied;  // the ends are cleared first
    const CellBefore& c = before[n];
    return !c.occupied && c.type != 1 && c.type != 2 && !c.stone && !c.location &&
           !(c.river && w.onBorder(w.grid().PointOf(n)));
  };
  std::vector<int> dist(static_cast<std::size_t>(w.count()), -1);
  std::deque<int> open{start};
  dist[start] = 0;
  while (!open.empty()) {
    const int n = open.front();
    open.pop_front();
    if (n == goal) return dist[n];
    const CellNumber* around = w.grid().Shape().NeighboursOf(n);
    for (int d = 0; d < kHexDirectionCount; ++d) {
      const int q = around[d];
      if (q == kNoCell || dist[q] >= 0 || !enterable(q)) continue;
      dist[q] = dist[n] + 1;
      open.push_back(q);
    }
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Whole rivers on generated maps.

class GeneratedRiver : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(GeneratedRiver, JoinsPairedBorderStretchesAlongAShortestDrawnChain) {
  const auto [mapSize, seed] = GetParam();
  GeneratedWorld w(mapSize, static_cast<std::uint64_t>(seed));
  MapGenerator& g = w.gen();
  w.GenerateTerrain();
  w.MarkCampCells();
  std::vector<CellBefore> before;
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    before.push_back({c.typeOfTile, c.IsStone, c.HasLocation, c.IsOcupied, c.IsRiver});
  }

  g.GenerateRiver();
  g.SetRiverTiles();
  ASSERT_GE(g.listOfRivers.size(), 2u);
  ASSERT_EQ(g.listOfRiverEnds.size(), 2u);
  WalkableCell* start = g.listOfRiverEnds[0];
  WalkableCell* goal = g.listOfRiverEnds[1];
  EXPECT_EQ(g.listOfRivers.front(), start);
  EXPECT_EQ(g.listOfRivers.back(), goal);
  EXPECT_TRUE(start->IsRiverEnd && goal->IsRiverEnd);

  // The ends: one of the three pairs of opposite stretches, the start on the first list.
  const std::pair<int, int> segments{SegmentOf(g, start->numberInGrid), SegmentOf(g, goal->numberInGrid)};
  const std::set<std::pair<int, int>> pairs{{1, 2}, {5, 4}, {6, 3}};
  EXPECT_EQ(pairs.count(segments), 1u) << segments.first << " -> " << segments.second;

  // A chain of distinct neighbours, as short as the rule allows, over nothing it may not cross.
  std::set<WalkableCell*> distinct(g.listOfRivers.begin(), g.listOfRivers.end());
  EXPECT_EQ(distinct.size(), g.listOfRivers.size());
  EXPECT_EQ(static_cast<int>(g.listOfRivers.size()) - 1,
            ShortestRiverSteps(w, before, start->numberInGrid, goal->numberInGrid));
  int riverCells = 0;
  for (int n = 0; n < w.count(); ++n) riverCells += w.cell(n).IsRiver;
  EXPECT_EQ(riverCells, static_cast<int>(g.listOfRivers.size()));
  for (std::size_t i = 0; i < g.listOfRivers.size(); ++i) {
    const WalkableCell& c = *g.listOfRivers[i];
    if (i > 0) { EXPECT_EQ(Distance(g.listOfRivers[i - 1]->myPoint, c.myPoint), 1) << i; }
    const CellBefore& was = before[c.numberInGrid];
    EXPECT_FALSE(was.occupied || was.location || was.stone || was.type == 1 || was.type == 2) << i;
    // Whatever lay there is gone: a river cell is plain ground showing only its river.
    EXPECT_TRUE(c.IsRiver);
    EXPECT_EQ(c.typeOfTile, 0);
    EXPECT_FALSE(c.IsStone);
    EXPECT_FALSE(c.trees->activeSelf());
    EXPECT_FALSE(c.stone->activeSelf());
    EXPECT_FALSE(c.GroundLayerObject(CellGroundLayer::Overlay).activeSelf());
    EXPECT_FALSE(c.GroundLayerObject(CellGroundLayer::Deformation).activeSelf());
    EXPECT_TRUE(c.GroundLayerObject(CellGroundLayer::River).activeSelf());
  }

  // Course sprites join the sides towards the previous and next river cell; the ends join the
  // side of their one river neighbour to a side that leaves the map.
  for (std::size_t i = 0; i < g.listOfRivers.size(); ++i) {
    const WalkableCell& c = *g.listOfRivers[i];
    const int sprite = w.riverSprite(c);
    ASSERT_GE(sprite, 0);
    ASSERT_LE(sprite, 8) << "no ford before the ford step";
    const std::set<D>& sides = kSides[sprite];
    if (i == 0 || i + 1 == g.listOfRivers.size()) {
      const HexPoint inner = g.listOfRivers[i == 0 ? 1 : i - 1]->myPoint;
      const D towards = *DirectionTo(c.myPoint, inner);
      EXPECT_EQ(sides.count(towards), 1u) << "end " << c.numberInGrid;
      for (const D side : sides)
        if (side != towards) { EXPECT_FALSE(g.grid.Contains(Neighbour(c.myPoint, side))) << "end " << c.numberInGrid; }
    } else {
      const std::set<D> expected{*DirectionTo(c.myPoint, g.listOfRivers[i - 1]->myPoint),
                                 *DirectionTo(c.myPoint, g.listOfRivers[i + 1]->myPoint)};
      EXPECT_EQ(sides, expected) << "cell " << i;
    }
  }

  // Fords: straight cells only, each showing the ford of its own course, as many as wanted.
  std::map<WalkableCell*, int> spritesBefore;
  for (WalkableCell* c : g.listOfRivers) spritesBefore[c] = w.riverSprite(*c);
  g.SetRiverPassages();
  int fords = 0;
  for (WalkableCell* c : g.listOfRivers) {
    const int was = spritesBefore[c];
    if (!c->IsRiverPassage) {
      EXPECT_EQ(w.riverSprite(*c), was);
      continue;
    }
    ++fords;
    const std::map<int, int> fordOf{{0, 10}, {4, 11}, {2, 9}};
    ASSERT_EQ(fordOf.count(was), 1u) << "a ford on a bend";
    EXPECT_EQ(w.riverSprite(*c), fordOf.at(was));
  }
  int straight = 0;
  for (const auto& [c, was] : spritesBefore) straight += (was == 0 || was == 2 || was == 4);
  EXPECT_EQ(fords, std::min(Wanted(kFords, mapSize), straight));
  EXPECT_GT(fords, 0);

  // Fish: none until each cell's wait (0 to 2.8 s) is over, then on cells that are not fords.
  g.SetRiverFish();
  for (int n = 0; n < w.count(); ++n) EXPECT_FALSE(w.cell(n).HasFish) << n;
  std::map<WalkableCell*, double> appeared;
  double seconds = 0;
  while (seconds < 3.2) {
    w.game().AdvanceFrames(1);
    seconds += testing::HeadlessGame::kFrameSeconds;
    for (WalkableCell* c : g.listOfRivers)
      if (c->HasFish && !appeared.count(c)) appeared[c] = seconds;
  }
  ASSERT_FALSE(appeared.empty());
  EXPECT_LE(static_cast<int>(appeared.size()), Wanted(kFish, mapSize));
  double latest = 0;
  for (const auto& [c, when] : appeared) {
    latest = std::max(latest, when);
    EXPECT_LE(when, 2.8 + 2 * testing::HeadlessGame::kFrameSeconds);
    EXPECT_FALSE(c->IsRiverPassage);
    EXPECT_GE(c->usefullValue, 250);
    EXPECT_LE(c->usefullValue, 499);
    EXPECT_TRUE(c->FishMarker().activeSelf());
  }
  EXPECT_GT(latest, 0.7) << "the waits are drawn, not all at once";
  for (int n = 0; n < w.count(); ++n) {
    if (w.cell(n).HasFish) { EXPECT_TRUE(w.cell(n).IsRiver) << n; }
  }
}

INSTANTIATE_TEST_SUITE_P(MapSizes, GeneratedRiver,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(1, 2, 3, 4)));

// In a whole new game the river is drawn after the camp and before the sites and the dinosaurs:
// it keeps off the cave and the first group, nothing later builds on it, and no group stands on
// it but at a ford.
TEST(RiverInANewGame, KeepsOffTheCampAndStaysClearOfWhatComesAfter) {
  for (const MapSize size : {MapSize::Small, MapSize::Standard, MapSize::Large}) {
    SCOPED_TRACE(Code(size));
    testing::PlayScene play(/*seed=*/5);
    play.StartNewGame(size);
    MapGenerator& g = play.generator();
    ASSERT_GE(g.listOfRivers.size(), 2u);
    ASSERT_EQ(g.listOfRiverEnds.size(), 2u);
    const std::set<std::pair<int, int>> pairs{{1, 2}, {5, 4}, {6, 3}};
    EXPECT_EQ(pairs.count({SegmentOf(g, g.listOfRiverEnds[0]->numberInGrid),
                           SegmentOf(g, g.listOfRiverEnds[1]->numberInGrid)}),
              1u);
    int fords = 0;
    for (WalkableCell* c : g.listOfRivers) {
      EXPECT_TRUE(c->IsRiver);
      EXPECT_FALSE(c->HasLocation);
      EXPECT_EQ(c->typeOfTile, 0);
      fords += c->IsRiverPassage;
      if (c->IsOcupied) { EXPECT_TRUE(c->IsRiverPassage) << "a group on a river cell that is no ford"; }
    }
    EXPECT_GT(fords, 0);
    for (const Location* location : g.listOfLocations) EXPECT_FALSE(g.CellAt(location->myPoint)->IsRiver);
    for (const CharacterObject* group : g.listOfCharacterGroups) {
      if (!group->isCharacterGroupActive) continue;
      const WalkableCell& c = *g.CellAt(group->myPoint);
      EXPECT_TRUE(!c.IsRiver || c.IsRiverPassage);
    }
    // The fish of a new game come after their wait, never in the build's own frame.
    for (WalkableCell* c : g.listOfRivers) EXPECT_FALSE(c->HasFish);
    play.AdvanceFrames(135);
    int fish = 0;
    for (WalkableCell* c : g.listOfRivers) fish += c->HasFish;
    EXPECT_GT(fish, 0);
  }
}

// Over many maps every pair of stretches is drawn.
TEST(RiverEnds, AllThreePairsOccur) {
  std::set<std::pair<int, int>> seen;
  for (int seed = 1; seed <= 24 && seen.size() < 3; ++seed) {
    GeneratedWorld w(0, static_cast<std::uint64_t>(seed));
    w.gen().GenerateRiver();
    ASSERT_EQ(w.gen().listOfRiverEnds.size(), 2u);
    seen.insert({SegmentOf(w.gen(), w.gen().listOfRiverEnds[0]->numberInGrid),
                 SegmentOf(w.gen(), w.gen().listOfRiverEnds[1]->numberInGrid)});
  }
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 2}, {5, 4}, {6, 3}}));
}

// When every goal is walled off, a few new pairs are drawn and then the map keeps no river; the
// later river steps have nothing to do.
TEST(RiverEnds, NoPathLeavesTheMapWithoutARiver) {
  GeneratedWorld w(0, 6);
  MapGenerator& g = w.gen();
  for (const auto* list : {&g.allEndPointsLocationNumbersPart2, &g.allEndPointsLocationNumbersPart3,
                           &g.allEndPointsLocationNumbersPart4})
    for (const int n : *list) w.cell(n).IsOcupied = true;
  w.GenerateRiverSteps();
  EXPECT_TRUE(g.listOfRivers.empty());
  EXPECT_TRUE(g.listOfRiverEnds.empty());
  for (int n = 0; n < w.count(); ++n) {
    EXPECT_FALSE(w.cell(n).IsRiver) << n;
    EXPECT_FALSE(w.cell(n).IsRiverEnd) << n;
  }
}

// The river bends around what it may not cross: forests A and B, stones, buildings and occupied
// cells block it, forest C does not. Bottom to top along x = 0 is the one straight line between
// the ends; blockers on it and beside it force the shortest way around.
TEST(RiverCourse, GoesAroundBlockersAndThroughForestC) {
  GeneratedWorld w(0, 2);
  MapGenerator& g = w.gen();
  const int R = w.side() - 1;
  const int from = w.grid().NumberOf({0, -R});
  const int to = w.grid().NumberOf({0, R});
  for (int x = -R; x <= R; ++x) {
    const HexPoint p{x, 3};
    if (w.grid().Contains(p) && !w.onBorder(p)) w.cellAt(p).SetForestTypeC();
  }
  const HexPoint blockers[] = {{0, -5}, {1, -3}, {-1, -8}, {0, 8}, {1, 7}};
  w.cellAt(blockers[0]).SetStone();
  w.cellAt(blockers[1]).SetForestTypeA();
  w.cellAt(blockers[2]).SetForestTypeB();
  w.cellAt(blockers[3]).SetStone();
  w.cellAt(blockers[4]).SetForestTypeB();
  w.MarkCampCells();
  std::vector<CellBefore> before;
  for (int n = 0; n < w.count(); ++n) {
    const WalkableCell& c = w.cell(n);
    before.push_back({c.typeOfTile, c.IsStone, c.HasLocation, c.IsOcupied, c.IsRiver});
  }

  g.BuildRiverFromTo(from, to);
  ASSERT_FALSE(g.listOfRivers.empty());
  EXPECT_EQ(static_cast<int>(g.listOfRivers.size()) - 1, ShortestRiverSteps(w, before, from, to));
  EXPECT_GT(g.listOfRivers.size(), static_cast<std::size_t>(2 * R + 1)) << "the straight line is blocked";
  std::set<HexPoint> course;
  for (WalkableCell* c : g.listOfRivers) course.insert(c->myPoint);
  for (const HexPoint blocked : blockers) EXPECT_EQ(course.count(blocked), 0u);
  EXPECT_EQ(course.count({0, 0}) + course.count({-1, 0}), 0u) << "around the camp";
  int throughForestC = 0;
  for (WalkableCell* c : g.listOfRivers) throughForestC += before[c->numberInGrid].type == 3;
  EXPECT_GE(throughForestC, 1);
}

// ---------------------------------------------------------------------------------------------
// Course sprites, by the directions of the river neighbours (first matching pair wins).

TEST(RiverSprites, CourseFromRiverNeighbours) {
  GeneratedWorld w(0, 1);
  MapGenerator& g = w.gen();
  const HexPoint p{3, 3};
  struct Case {
    std::vector<D> river;
    int sprite;
  };
  const Case cases[] = {
      {{D::East, D::NorthEast}, 0},      {{D::East, D::NorthWest}, 8},      {{D::East, D::West}, 2},
      {{D::East, D::SouthWest}, 1},      {{D::East, D::SouthEast}, 0},      {{D::NorthEast, D::NorthWest}, 0},
      {{D::NorthEast, D::West}, 3},      {{D::NorthEast, D::SouthWest}, 0}, {{D::NorthEast, D::SouthEast}, 6},
      {{D::NorthWest, D::West}, 0},      {{D::NorthWest, D::SouthWest}, 5}, {{D::NorthWest, D::SouthEast}, 4},
      {{D::West, D::SouthWest}, 0},      {{D::West, D::SouthEast}, 7},      {{D::SouthWest, D::SouthEast}, 0},
      // More than two: the first pair in the table's order.
      {{D::NorthWest, D::East, D::West}, 8},
      {{D::West, D::East, D::SouthEast}, 7},
      {{D::NorthEast, D::SouthEast, D::NorthWest}, 6},
      {{D::NorthEast, D::SouthEast, D::West}, 7},
      {{D::West, D::East, D::SouthWest}, 2},
      // Fewer than two.
      {{D::East}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    for (const D d : c.river) w.cellAt(Neighbour(p, d)).SetRiver();
    EXPECT_EQ(SpriteIndex(g, g.GetRiversSpriteAccording(p)), c.sprite) << "case with " << c.river.size();
    for (const D d : c.river) w.cellAt(Neighbour(p, d)).ResetValues();
  }

  // On the bottom edge a pair with one side off the map never matches.
  const int R = w.side() - 1;
  const HexPoint edge{R / 2, -R};
  w.cellAt(Neighbour(edge, D::East)).SetRiver();
  EXPECT_EQ(SpriteIndex(g, g.GetRiversSpriteAccording(edge)), 0) << "SW is off the map";
  w.cellAt(Neighbour(edge, D::West)).SetRiver();
  EXPECT_EQ(SpriteIndex(g, g.GetRiversSpriteAccording(edge)), 2);
}

// End sprites: the 24 rules on the six straight stretches and the six corners.
TEST(RiverSprites, EndsRunOffTheMap) {
  GeneratedWorld w(0, 1);
  MapGenerator& g = w.gen();
  const int R = w.side() - 1;
  const int h = R / 2;
  const HexPoint top{-h, R}, upperRight{h, R - h}, right{R, -h}, lowerLeft{-h, -R + h}, left{-R, h},
      bottom{h, -R};
  struct Case {
    HexPoint end;
    D river;
    int sprite;
  };
  const Case cases[] = {
      // Straight stretches (two sides off the map).
      {top, D::East, 8}, {top, D::SouthEast, 4}, {top, D::SouthWest, 0}, {top, D::West, 3},
      {upperRight, D::NorthWest, 8}, {upperRight, D::West, 2}, {upperRight, D::SouthWest, 0},
      {upperRight, D::SouthEast, 6},
      {right, D::NorthEast, 6}, {right, D::NorthWest, 4}, {right, D::West, 2}, {right, D::SouthWest, 1},
      {lowerLeft, D::NorthWest, 5}, {lowerLeft, D::NorthEast, 0}, {lowerLeft, D::East, 2},
      {lowerLeft, D::SouthEast, 7},
      {left, D::NorthEast, 3}, {left, D::East, 2}, {left, D::SouthEast, 7}, {left, D::SouthWest, 5},
      {bottom, D::West, 7}, {bottom, D::NorthWest, 4}, {bottom, D::NorthEast, 0}, {bottom, D::East, 1},
      // Corners (three sides off the map): the first rule whose pair is among them.
      {{0, -R}, D::East, 2}, {{0, -R}, D::NorthEast, 0}, {{0, -R}, D::NorthWest, 5},
      {{R, -R}, D::NorthEast, 6}, {{R, -R}, D::NorthWest, 4}, {{R, -R}, D::West, 2},
      {{-R, 0}, D::East, 2}, {{-R, 0}, D::NorthEast, 0}, {{-R, 0}, D::SouthEast, 7},
      {{-R, R}, D::East, 8}, {{-R, R}, D::SouthWest, 0}, {{-R, R}, D::SouthEast, 4},
      {{0, R}, D::West, 3}, {{0, R}, D::SouthWest, 0}, {{0, R}, D::SouthEast, 4},
      {{R, 0}, D::NorthWest, 8}, {{R, 0}, D::West, 2}, {{R, 0}, D::SouthWest, 0},
  };
  for (const Case& c : cases) {
    WalkableCell& end = w.cellAt(c.end);
    WalkableCell& along = w.cellAt(Neighbour(c.end, c.river));
    end.SetRiver();
    along.SetRiver();
    end.GroundLayerRenderer(CellGroundLayer::River).sprite = g.riverSprites[5];
    g.listOfRiverEnds = {&end};
    g.SetEndRiverTiles();
    EXPECT_EQ(w.riverSprite(end), c.sprite) << "end (" << c.end.x << "," << c.end.y << ") river "
                                            << static_cast<int>(c.river);
    end.ResetValues();
    along.ResetValues();
  }

  // No river neighbour: no rule matches and the sprite stays as it was.
  WalkableCell& lonely = w.cellAt(bottom);
  lonely.SetRiver();
  lonely.GroundLayerRenderer(CellGroundLayer::River).sprite = g.riverSprites[6];
  g.listOfRiverEnds = {&lonely};
  g.SetEndRiverTiles();
  EXPECT_EQ(w.riverSprite(lonely), 6);
}

// ---------------------------------------------------------------------------------------------
// Fords and fish on hand-made rivers.

// A straight West-East river of 11 cells (the two tips, with one river neighbour, draw as the
// NE-SW straight): every cell may take a ford.
std::vector<WalkableCell*> StraightRiver(GeneratedWorld& w) {
  std::vector<WalkableCell*> cells;
  for (int x = -5; x <= 5; ++x) {
    WalkableCell& c = w.cellAt({x, 5});
    c.SetRiver();
    cells.push_back(&c);
  }
  return cells;
}

TEST(RiverFords, AsManyAsWantedOnStraightCellsAndRedrawnOnReload) {
  for (const int mapSize : {0, 1, 2, 7}) {
    GeneratedWorld w(mapSize, 3);
    MapGenerator& g = w.gen();
    g.listOfRivers = StraightRiver(w);
    g.SetRiverTiles();
    g.SetRiverPassages();
    int fords = 0;
    for (WalkableCell* c : g.listOfRivers) {
      if (!c->IsRiverPassage) continue;
      ++fords;
      EXPECT_EQ(w.riverSprite(*c), c == g.listOfRivers.front() || c == g.listOfRivers.back() ? 10 : 9);
    }
    EXPECT_EQ(fords, Wanted(kFords, mapSize)) << "MapSize " << mapSize;

    // The redraw after a load keeps the fords' look from their flag.
    for (WalkableCell* c : g.listOfRivers) c->GroundLayerRenderer(CellGroundLayer::River).sprite = Sprite{};
    g.SetRiverTiles();
    for (WalkableCell* c : g.listOfRivers) {
      const bool tip = c == g.listOfRivers.front() || c == g.listOfRivers.back();
      EXPECT_EQ(w.riverSprite(*c), c->IsRiverPassage ? (tip ? 10 : 9) : (tip ? 0 : 2));
    }
  }
}

TEST(RiverFords, AnEndThatIsAFordShowsItsEndSpriteAfterTheRedraw) {
  GeneratedWorld w(0, 3);
  MapGenerator& g = w.gen();
  const int R = w.side() - 1;
  // A river up from the bottom edge, heading NorthEast: straight 0 along, end sprite 0 (rule 23).
  std::vector<WalkableCell*> cells;
  for (int k = 0; k < 6; ++k) {
    WalkableCell& c = w.cellAt({4, -R + k});
    c.SetRiver();
    cells.push_back(&c);
  }
  g.listOfRivers = cells;
  g.listOfRiverEnds = {cells.front()};
  cells.front()->IsRiverPassage = true;
  g.SetRiverTiles();
  EXPECT_EQ(w.riverSprite(*cells.front()), 0) << "the end step comes after the ford redraw";
  EXPECT_TRUE(cells.front()->IsRiverPassage);
  for (std::size_t k = 1; k + 1 < cells.size(); ++k) EXPECT_EQ(w.riverSprite(*cells[k]), 0);
}

// A river of bends takes no ford, and the search gives up after 300 draws.
TEST(RiverFords, BendsTakeNoFordAndTheDrawsAreBounded) {
  GeneratedWorld w(2, 3);
  MapGenerator& g = w.gen();
  // A zigzag NE, E, NE, E...: its inner cells are bends (SW-E and W-NE).
  std::vector<WalkableCell*> all;
  HexPoint p{0, 2};
  for (int k = 0; k < 8; ++k) {
    w.cellAt(p).SetRiver();
    all.push_back(&w.cellAt(p));
    p = Neighbour(p, k % 2 == 0 ? D::NorthEast : D::East);
  }
  g.listOfRivers.assign(all.begin() + 1, all.end() - 1);
  g.SetRiverTiles();
  for (WalkableCell* c : g.listOfRivers) {
    const int s = w.riverSprite(*c);
    EXPECT_TRUE(s == 1 || s == 3) << s;
  }
  w.random().Seed(77);
  g.SetRiverPassages();
  Random twin(77);
  for (int i = 0; i < 300; ++i) twin.RandomItem(g.listOfRivers);
  EXPECT_EQ(w.random().RangeInclusive(0, 1 << 30), twin.RangeInclusive(0, 1 << 30)) << "exactly 300 draws";
  for (WalkableCell* c : g.listOfRivers) EXPECT_FALSE(c->IsRiverPassage);
}

TEST(RiverFish, AppearOnlyAfterTheWaitAndNeverOnAFord) {
  GeneratedWorld w(0, 5);
  MapGenerator& g = w.gen();
  g.listOfRivers = StraightRiver(w);
  g.SetRiverTiles();
  for (WalkableCell* c : g.listOfRivers) c->IsRiverPassage = true;
  WalkableCell* open = g.listOfRivers[4];
  open->IsRiverPassage = false;

  // Every draw lands on a ford but the one: it is stocked as often as fish are wanted (8), and a
  // cell drawn again counts again, so the fish step ends well before its 300 draws.
  g.SetRiverFish();
  EXPECT_FALSE(open->HasFish);
  EXPECT_FALSE(open->FishMarker().activeSelf());
  w.game().AdvanceFrames(1);
  w.game().AdvanceFrames(static_cast<int>(3.0 / testing::HeadlessGame::kFrameSeconds));
  EXPECT_TRUE(open->HasFish);
  EXPECT_TRUE(open->FishMarker().activeSelf());
  EXPECT_GE(open->usefullValue, 250);
  EXPECT_LE(open->usefullValue, 499);
  for (WalkableCell* c : g.listOfRivers)
    if (c != open) { EXPECT_FALSE(c->HasFish); }

  // Only fords: 300 draws, then nothing.
  open->IsRiverPassage = true;
  open->HasFish = false;
  w.random().Seed(9);
  g.SetRiverFish();
  Random twin(9);
  for (int i = 0; i < 300; ++i) twin.RandomItem(g.listOfRivers);
  EXPECT_EQ(w.random().RangeInclusive(0, 1 << 30), twin.RangeInclusive(0, 1 << 30));
  w.game().AdvanceFrames(static_cast<int>(3.0 / testing::HeadlessGame::kFrameSeconds));
  for (WalkableCell* c : g.listOfRivers) EXPECT_FALSE(c->HasFish);
}

}  // namespace
}  // namespace fern
