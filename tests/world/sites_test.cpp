// The starting camp, the abandoned sites and the ruin of a new map: where they go, how many of
// which kind, the exact draws of a seeded build, and the bounded redraws on a ring with no room.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "support/sites_scene.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;

// Walking distances from the centre through the cells a group may enter (not occupied; river only
// at a ford), by plain breadth-first search with neighbours in HexDirection order; -1 unreachable.
// `order` gets the cells in the order they are reached.
std::vector<int> WalkingDistances(MapGenerator& g, std::vector<int>* order = nullptr) {
  std::vector<int> distance(static_cast<std::size_t>(g.CellCount()), -1);
  const int centre = g.CellCount() / 2;
  std::deque<int> queue{centre};
  distance[static_cast<std::size_t>(centre)] = 0;
  while (!queue.empty()) {
    const int n = queue.front();
    queue.pop_front();
    if (order) order->push_back(n);
    const HexPoint p = g.CellNumbered(n)->myPoint;
    for (HexPoint step : kHexDirectionOffsets) {
      const WalkableCell* next = g.CellAt(p + step);
      if (!next || distance[static_cast<std::size_t>(next->numberInGrid)] >= 0) continue;
      if (next->IsOcupied || (next->IsRiver && !next->IsRiverPassage)) continue;
      distance[static_cast<std::size_t>(next->numberInGrid)] = distance[static_cast<std::size_t>(n)] + 1;
      queue.push_back(next->numberInGrid);
    }
  }
  return distance;
}

struct Ring { int inner, outer; };

// The ring's cells in range-search order.
std::vector<int> RingCells(MapGenerator& g, Ring ring) {
  std::vector<int> order;
  const std::vector<int> distance = WalkingDistances(g, &order);
  std::vector<int> cells;
  for (int n : order) {
    const int d = distance[static_cast<std::size_t>(n)];
    if (d > ring.inner && d <= ring.outer) cells.push_back(n);
  }
  return cells;
}

int RuinCount(MapGenerator& g) {
  int count = 0;
  for (int n = 0; n < g.CellCount(); ++n) count += g.CellNumbered(n)->IsAbandonedRuin() ? 1 : 0;
  return count;
}

// The camp as the build makes it, before the river.
void PlaceCamp(MapGenerator& g) {
  g.InsertStartingCave(g.CellCount() / 2);
  g.InsertFirstPlayerCharacterGroup(g.CellCount() / 2 - 1);
}

struct SizeRow {
  int mapSize, side, centre;
  Ring sites;
  int houses, caches, science;
  Ring ruin;
};
const SizeRow kSizes[] = {
    {0, 28, 1134, {5, 19}, 5, 1, 1, {20, 25}},
    {1, 33, 1584, {7, 16}, 9, 2, 2, {21, 29}},
    {2, 37, 1998, {7, 15}, 14, 2, 4, {22, 32}},
};

TEST(StartingCamp, CaveAtTheCentreAndTheFirstGroupWestOfIt) {
  for (const SizeRow& row : kSizes) {
    SCOPED_TRACE(row.mapSize);
    SitesScene scene(5, row.mapSize);
    MapGenerator& g = scene.generator();
    ASSERT_EQ(g.CellCount() / 2, row.centre);
    WalkableCell* centre = g.CellNumbered(row.centre);
    WalkableCell* west = g.CellNumbered(row.centre - 1);
    centre->SetForestTypeA();  // the cave clears its cell
    PlaceCamp(g);

    ASSERT_EQ(g.listOfLocations.size(), 1u);
    ASSERT_EQ(g.listOfPlayerLocations.size(), 1u);
    Location* cave = g.listOfLocations[0];
    EXPECT_EQ(g.listOfPlayerLocations[0], cave);
    EXPECT_EQ(cave->myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(cave->numberInGrid, row.centre);
    EXPECT_TRUE(cave->IsHousing());
    EXPECT_EQ(cave->buildingLevel, 0);
    EXPECT_EQ(cave->currentPop, 5);
    EXPECT_EQ(cave->buildingCondition, 100.0f);
    EXPECT_EQ(cave->object().position(), centre->object().position());
    EXPECT_TRUE(centre->HasLocation);
    EXPECT_EQ(centre->typeOfTile, Code(CellTileType::NormalGround));

    ASSERT_EQ(g.listOfCharacterGroups.size(), 1u);
    CharacterObject* group = g.listOfCharacterGroups[0];
    EXPECT_TRUE(group->isCharacterGroupActive);
    EXPECT_EQ(group->myPoint, (HexPoint{-1, 0}));
    EXPECT_EQ(group->actionPoints, 2);
    EXPECT_EQ(group->typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::playerSurvivor);
    EXPECT_EQ(group->object().position(), west->object().position() + g.characterVecCompensator);
    EXPECT_TRUE(west->IsOcupied);
    EXPECT_FALSE(west->HasLocation);
  }
}

TEST(AbandonedSites, RingsKindsAndCountsOnEachMapSize) {
  for (const SizeRow& row : kSizes) {
    SCOPED_TRACE(row.mapSize);
    SitesScene scene(11, row.mapSize);
    MapGenerator& g = scene.generator();
    ASSERT_EQ(g.mapWidth, row.side);
    // Stones on a third of the map and scattered river cells: never a site or the ruin there.
    std::set<int> forbidden;  // placing clears a cell's flags, so remember them now
    for (int n = 0; n < g.CellCount(); ++n) {
      if (n == row.centre || n == row.centre - 1) continue;
      WalkableCell* cell = g.CellNumbered(n);
      if (n % 3 == 0) cell->SetStone();
      if (n % 11 == 1) cell->IsRiver = true;
      if (cell->IsStone || cell->IsRiver) forbidden.insert(n);
    }
    PlaceCamp(g);
    forbidden.insert(row.centre);
    g.GenerateAbandonedLocations();
    g.GenerateAbandonedRuin();

    const std::vector<int> distance = WalkingDistances(g);
    const auto& sites = g.listofAbandonedLocations;
    ASSERT_EQ(static_cast<int>(sites.size()), row.houses + row.caches + row.science);
    std::set<int> cells;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      const AbandonedLocation& site = *sites[i];
      const int expectedKind = static_cast<int>(i) < row.houses ? 0 : static_cast<int>(i) < row.houses + row.caches ? 1 : 2;
      EXPECT_EQ(site.typeOfAbandonLocation, expectedKind) << i;
      const WalkableCell* cell = g.CellNumbered(site.numberInGrid);
      EXPECT_EQ(cell->myPoint, site.myPoint);
      const int d = distance[static_cast<std::size_t>(site.numberInGrid)];
      EXPECT_GT(d, row.sites.inner);
      EXPECT_LE(d, row.sites.outer);
      EXPECT_FALSE(forbidden.contains(site.numberInGrid)) << "a site on a stone, river or the cave";
      EXPECT_TRUE(cells.insert(site.numberInGrid).second) << "two sites on one cell";
      EXPECT_EQ(site.object().position(), cell->object().position());
    }
    ASSERT_EQ(RuinCount(g), 1);
    for (int n = 0; n < g.CellCount(); ++n) {
      const WalkableCell* cell = g.CellNumbered(n);
      if (!cell->IsAbandonedRuin()) continue;
      EXPECT_GT(distance[static_cast<std::size_t>(n)], row.ruin.inner);
      EXPECT_LE(distance[static_cast<std::size_t>(n)], row.ruin.outer);
      EXPECT_EQ(cell->usefullValue, 20);
      EXPECT_FALSE(forbidden.contains(n));
    }
  }
}

// The draws are exactly: a uniform entry of the ring (in range-search order), again while the cell
// does not fit; houses, then weapons caches, then science places; then the ruin.
TEST(AbandonedSites, SeededDrawsAreExact) {
  SitesScene scene(2024, 0);
  MapGenerator& g = scene.generator();
  // Stones over much of the ring, so that many draws miss.
  for (int n = 0; n < g.CellCount(); n += 2) g.CellNumbered(n)->IsStone = true;
  g.CellNumbered(g.CellCount() / 2)->IsStone = false;
  PlaceCamp(g);
  const std::vector<int> siteRing = RingCells(g, {5, 19});
  const std::vector<int> ruinRing = RingCells(g, {20, 25});
  Random replay = scene.engine().random();

  g.GenerateAbandonedLocations();
  g.GenerateAbandonedRuin();

  std::vector<int> expectedSites;
  const auto fits = [&](int n) {
    const WalkableCell* c = g.CellNumbered(n);
    return !c->IsStone && !c->IsRiver && !c->HasLocation &&
           std::find(expectedSites.begin(), expectedSites.end(), n) == expectedSites.end();
  };
  for (int i = 0; i < 7; ++i) {
    int n;
    do n = *replay.RandomItem(siteRing);
    while (!fits(n));
    expectedSites.push_back(n);
  }
  std::vector<int> placed;
  for (const AbandonedLocation* site : g.listofAbandonedLocations) placed.push_back(site->numberInGrid);
  EXPECT_EQ(placed, expectedSites);

  int ruin;
  do ruin = *replay.RandomItem(ruinRing);
  while (g.CellNumbered(ruin)->IsStone);  // no river or building lies in the ruin's ring here
  EXPECT_TRUE(g.CellNumbered(ruin)->IsAbandonedRuin());
}

TEST(AbandonedSites, WalkingDistanceGoesRoundTheRiver) {
  struct Case { bool ford; };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.ford);
    SitesScene scene(9, 0);
    MapGenerator& g = scene.generator();
    // A river across the map along x = 4; everything beyond it is reached only through the ford.
    for (int n = 0; n < g.CellCount(); ++n) {
      WalkableCell* cell = g.CellNumbered(n);
      if (cell->myPoint.x == 4) cell->IsRiver = true;
    }
    if (c.ford) g.CellAt({4, 6})->IsRiverPassage = true;
    PlaceCamp(g);
    g.GenerateAbandonedLocations();
    const std::vector<int> distance = WalkingDistances(g);
    ASSERT_EQ(g.listofAbandonedLocations.size(), 7u);
    for (const AbandonedLocation* site : g.listofAbandonedLocations) {
      if (!c.ford) {
        EXPECT_LT(site->myPoint.x, 4) << "a site on the cut-off side";
      }
      const int d = distance[static_cast<std::size_t>(site->numberInGrid)];
      EXPECT_GT(d, 5);
      EXPECT_LE(d, 19);
    }
  }
}

TEST(AbandonedSites, ARingWithoutRoomPlacesWhatFitsAndEnds) {
  struct Case { const char* name; int fitting; };
  for (const Case c : {Case{"full", 0}, Case{"three cells left", 3}}) {
    SCOPED_TRACE(c.name);
    SitesScene scene(4, 0);
    MapGenerator& g = scene.generator();
    PlaceCamp(g);
    const std::vector<int> ring = RingCells(g, {5, 19});
    for (std::size_t i = static_cast<std::size_t>(c.fitting); i < ring.size(); ++i) g.CellNumbered(ring[i])->IsStone = true;
    g.GenerateAbandonedLocations();
    ASSERT_EQ(static_cast<int>(g.listofAbandonedLocations.size()), c.fitting);
    for (int i = 0; i < c.fitting; ++i)
      EXPECT_TRUE(g.HasAbandonedLocation(g.CellNumbered(ring[static_cast<std::size_t>(i)])->myPoint));
  }
}

TEST(AbandonedRuin, ARingWithoutRoomPlacesNoRuin) {
  SitesScene scene(4, 1);
  MapGenerator& g = scene.generator();
  PlaceCamp(g);
  for (int n : RingCells(g, {21, 29})) g.CellNumbered(n)->IsRiver = true;
  g.GenerateAbandonedRuin();
  EXPECT_EQ(RuinCount(g), 0);
}

// A MapSize outside the table keeps a fresh world object's side, 25: the site ring is 8 to 20
// steps out and the ruin's ring (more than 20, at most 20) is empty.
TEST(AbandonedSites, AMapSizeOutsideTheTable) {
  SitesScene scene(6, 5);
  MapGenerator& g = scene.generator();
  ASSERT_EQ(g.mapWidth, 25);
  PlaceCamp(g);
  g.GenerateAbandonedLocations();
  g.GenerateAbandonedRuin();
  EXPECT_EQ(g.listofAbandonedLocations.size(), 12u);
  const std::vector<int> distance = WalkingDistances(g);
  for (const AbandonedLocation* site : g.listofAbandonedLocations) {
    EXPECT_GT(distance[static_cast<std::size_t>(site->numberInGrid)], 8);
    EXPECT_LE(distance[static_cast<std::size_t>(site->numberInGrid)], 20);
  }
  EXPECT_EQ(RuinCount(g), 0);
}

// A whole seeded new game of each size, terrain and river included: the rings hold for the walking
// distances of the finished map, and no site lies on the river, the cave or another site.
TEST(NewGameSites, EachMapSizeFromTheBuild) {
  for (const SizeRow& row : kSizes) {
    SCOPED_TRACE(row.mapSize);
    testing::PlayScene play(31 + static_cast<std::uint64_t>(row.mapSize));
    play.StartNewGame(static_cast<MapSize>(row.mapSize));
    MapGenerator& g = play.generator();
    ASSERT_EQ(g.CellCount() / 2, row.centre);

    ASSERT_FALSE(g.listOfLocations.empty());
    EXPECT_EQ(g.listOfLocations[0]->numberInGrid, row.centre);
    EXPECT_EQ(g.listOfPlayerLocations[0], g.listOfLocations[0]);
    CharacterObject* first = g.ReturnCharacterGroupIn({-1, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::playerSurvivor);
    EXPECT_EQ(first->actionPoints, 2);

    // The opening dinosaurs came after the sites; walk the map as the sites saw it.
    for (CharacterObject* group : g.listOfCharacterGroups)
      if (group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur)
        g.CellAt(group->myPoint)->IsOcupied = false;
    const std::vector<int> distance = WalkingDistances(g);
    std::set<int> river;
    for (const WalkableCell* cell : g.listOfRivers) river.insert(cell->numberInGrid);

    const auto& sites = g.listofAbandonedLocations;
    ASSERT_EQ(static_cast<int>(sites.size()), row.houses + row.caches + row.science);
    std::set<int> cells;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      const int n = sites[i]->numberInGrid;
      const int kind = static_cast<int>(i) < row.houses ? 0 : static_cast<int>(i) < row.houses + row.caches ? 1 : 2;
      EXPECT_EQ(sites[i]->typeOfAbandonLocation, kind);
      EXPECT_GT(distance[static_cast<std::size_t>(n)], row.sites.inner);
      EXPECT_LE(distance[static_cast<std::size_t>(n)], row.sites.outer);
      EXPECT_FALSE(river.contains(n));
      EXPECT_NE(n, row.centre);
      EXPECT_TRUE(cells.insert(n).second);
    }
    ASSERT_EQ(RuinCount(g), 1);
    for (int n = 0; n < g.CellCount(); ++n) {
      if (!g.CellNumbered(n)->IsAbandonedRuin()) continue;
      EXPECT_GT(distance[static_cast<std::size_t>(n)], row.ruin.inner);
      EXPECT_LE(distance[static_cast<std::size_t>(n)], row.ruin.outer);
      EXPECT_FALSE(river.contains(n));
    }

    // The cave and the sites stand over the ground: drawn in the map objects' layer, not below.
    const int groundRank = g.CellAt({0, 0})->GroundLayerRenderer(CellGroundLayer::Overlay).sortingLayerRank();
    const SpriteRenderer* cave = g.listOfLocations[0]->campObject->child(0).GetComponent<SpriteRenderer>();
    EXPECT_GT(cave->sortingLayerRank(), groundRank);
    EXPECT_GT(sites[0]->abandonedLocation->GetComponent<SpriteRenderer>()->sortingLayerRank(), groundRank);
  }
}

}  // namespace
}  // namespace fern
