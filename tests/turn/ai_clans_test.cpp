// AI clans: the ring a clan settles in, which cells of it fit, and what founding a clan puts on
// the map (and that it puts nothing when no clan is free or no cell fits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/sites_scene.h"
#include "turn/ai_player.h"
#include "world/cell_tile_type.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;
using Control = CharacterObject::TypeOfCharacterObject;

HexPoint Centre(MapGenerator& g) { return g.grid.PointOf(g.grid.Centre()); }

// Registers the clan by hand in AI_PlayersList. Call order matters, because founding takes the
// first entry in that list that is not playing yet.
AI_Player& NewClan(SitesScene& scene, int number, bool playing = false) {
  SceneObject& object = scene.engine().CreateObject("clan");
  AI_Player& clan = object.AddComponent<AI_Player>();
  clan.AI_Number = number;
  clan.isPlaying = playing;
  scene.generator().AI_PlayersList.push_back(&clan);
  return clan;
}

// What founding may change, to tell that nothing did.
struct MapCounts {
  // Only list sizes are compared, so a change inside an existing location or group goes unnoticed
  // here.
  std::size_t locations, playerLocations, groups;
  bool operator==(const MapCounts&) const = default;
};
MapCounts CountsOf(const MapGenerator& g) {
  return {g.listOfLocations.size(), g.listOfPlayerLocations.size(), g.listOfCharacterGroups.size()};
}

struct RingCase {
  // side is the expected mapWidth; a cell belongs to the ring when inner < distance <= outer, so a
  // cell exactly at inner is out and one at outer is in.
  int mapSize;
  int side;
  int outer, inner;
};

TEST(AIClans, TheRingLiesBetweenTheInnerAndOuterRangeByMapSize) {
  // MapSize 3 is outside the side table: the world keeps its side of 25 and the ring reads as small.
  const RingCase cases[] = {{0, 28, 23, 12}, {1, 33, 27, 13}, {2, 37, 30, 14}, {3, 25, 20, 12}};
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.mapSize);
    SitesScene scene(1, c.mapSize);
    MapGenerator& g = scene.generator();
    ASSERT_EQ(g.mapWidth, c.side);
    const HexPoint centre = Centre(g);

    // Nothing blocks the way on this map, so steps walked equal plain distance and the band can be
    // counted independently below.
    const std::vector<int> ring = g.GetAIClanRing();
    std::set<int> distinct(ring.begin(), ring.end());
    EXPECT_EQ(distinct.size(), ring.size());
    int inBand = 0;
    for (int n = 0; n < g.CellCount(); ++n) {
      const int d = Distance(g.grid.PointOf(n), centre);
      if (d > c.inner && d <= c.outer) ++inBand;
    }
    // Equal size, no duplicates and every cell within the bounds together prove that the ring is
    // exactly the band, with no cell left out.
    EXPECT_EQ(static_cast<int>(ring.size()), inBand);
    for (int n : ring) {
      const int d = Distance(g.grid.PointOf(n), centre);
      EXPECT_GT(d, c.inner);
      EXPECT_LE(d, c.outer);
    }
  }
}

TEST(AIClans, TheRingIsMeasuredInStepsTheCellsLetThrough) {
  SitesScene scene(1, 0);
  MapGenerator& g = scene.generator();
  const HexPoint centre = Centre(g);
  // A river all round at distance 5 with one ford on the east side: a cell 12 away that lies off
  // the ford's way takes more steps than that, and is already in the ring.
  for (int n = 0; n < g.CellCount(); ++n)
    if (Distance(g.grid.PointOf(n), centre) == 5) g.CellNumbered(n)->IsRiver = true;
  // The ford keeps IsRiver set; the passage flag alone lets the walk through.
  g.CellAt(centre + HexPoint{5, 0})->IsRiverPassage = true;
  const HexPoint taken = centre + HexPoint{18, 0};
  // At 18 steps straight through the ford this cell would sit well inside the 12 to 23 band, so
  // only its being occupied can keep it out.
  g.CellAt(taken)->IsOcupied = true;

  const std::vector<int> ring = g.GetAIClanRing();
  const auto inRing = [&](HexPoint p) { return std::ranges::count(ring, g.grid.NumberOf(p)) == 1; };
  EXPECT_TRUE(inRing(centre + HexPoint{0, 12}));
  // Through the ford the way is at least 5 + 17 = 22 steps, and getting round the river on the far
  // side adds enough to pass the outer range of 23.
  EXPECT_FALSE(inRing(centre + HexPoint{-12, 0})) << "more than 23 steps round";
  // The ford lies on the straight line here, so the walk is exactly 12 steps, and the inner range
  // itself is excluded.
  EXPECT_FALSE(inRing(centre + HexPoint{12, 0}));
  EXPECT_FALSE(inRing(taken)) << "an occupied cell is not walked through";

  // Walled in without a ford: no ring at all, and founding changes nothing.
  g.CellAt(centre + HexPoint{5, 0})->IsRiverPassage = false;
  // The walk cannot get past distance 5, so no cell is reached at more than 12 steps.
  EXPECT_TRUE(g.GetAIClanRing().empty());
  AI_Player& clan = NewClan(scene, 2);
  const MapCounts before = CountsOf(g);
  g.Insert_AI_Clan();
  EXPECT_FALSE(clan.isPlaying);
  EXPECT_EQ(CountsOf(g), before);
}

// Three clans, of which the first already plays: founding must skip it, take the second and leave
// the third for the next call. Several seeds vary the cell that is drawn.
TEST(AIClans, FoundingGivesTheFirstFreeClanAHouseAndAGuardBandOnAFittingRingCell) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    SitesScene scene(seed, 0);
    MapGenerator& g = scene.generator();
    g.InsertStartingCave(g.CellCount() / 2);
    AI_Player& first = NewClan(scene, 3, /*playing=*/true);
    AI_Player& second = NewClan(scene, 5);
    AI_Player& third = NewClan(scene, 7);
    // A level other than 0 is set beforehand so that the check after founding shows a real reset.
    second.currentLevel = 4;
    // NewClan sets neither pointer, so the clan must have both before it is founded.
    EXPECT_EQ(second.manager, &scene.manager());
    EXPECT_EQ(second.generator, &g);
    // Taken before founding, because the new clan's cell becomes occupied and a later walk would
    // leave it out of the ring.
    const std::vector<int> ring = g.GetAIClanRing();

    g.Insert_AI_Clan();
    EXPECT_TRUE(second.isPlaying);
    EXPECT_FALSE(third.isPlaying);
    EXPECT_EQ(first.currentFood, 0) << "a playing clan is not founded again";
    EXPECT_EQ(second.currentFood, 200);
    EXPECT_EQ(second.currentWood, 200);
    EXPECT_EQ(second.currentStone, 200);
    EXPECT_EQ(second.currentIron, 200);
    EXPECT_EQ(second.currentLevel, 0);

    // The starting cave is the first location and the clan's house the second; the cave stays the
    // only player location.
    ASSERT_EQ(g.listOfLocations.size(), 2u);
    EXPECT_EQ(g.listOfPlayerLocations.size(), 1u);
    const Location& house = *g.listOfLocations.back();
    EXPECT_EQ(house.typeOfTile, Code(LocationKind::Housing));
    EXPECT_TRUE(house.belongsToAI);
    EXPECT_EQ(house.AINumber, 5);
    EXPECT_GE(house.currentPop, 4);
    EXPECT_LE(house.currentPop, 7);
    EXPECT_EQ(std::ranges::count(ring, g.grid.NumberOf(house.myPoint)), 1);

    ASSERT_EQ(g.listOfCharacterGroups.size(), 1u);
    const CharacterObject& band = *g.listOfCharacterGroups.back();
    EXPECT_EQ(band.myPoint, house.myPoint);
    EXPECT_TRUE(band.isCharacterGroupActive);
    EXPECT_TRUE(band.belongsToAI);
    EXPECT_EQ(band.AINumber, 5);
    EXPECT_EQ(band.typeOfCharacterControl, Control::npcSurvivor);
    EXPECT_FALSE(band.IsControllable);
    EXPECT_EQ(band.CharacterGroupBehavior, CharacterObject::GroupBehavior::guard);
    EXPECT_EQ(band.actionPoints, 2);
    EXPECT_TRUE(g.CellAt(house.myPoint)->IsOcupied);
    EXPECT_TRUE(band.pointsWithVisibility.empty());

    // The next founding keeps its distance from the first clan too.
    g.Insert_AI_Clan();
    ASSERT_TRUE(third.isPlaying);
    // The newest house is now the third clan's; a distance of exactly 7 is still allowed.
    EXPECT_GE(Distance(g.listOfLocations.back()->myPoint, house.myPoint), 7);

    // Every clan playing: nothing is founded.
    const MapCounts before = CountsOf(g);
    g.Insert_AI_Clan();
    EXPECT_EQ(CountsOf(g), before);
  }
}

// One candidate cell in a ring of stone, set up by each case.
struct CellCase {
  // setUp changes the only cell left open, or its surroundings, and founded says whether a clan
  // may still settle there.
  const char* what;
  std::function<void(SitesScene&, HexPoint candidate)> setUp;
  bool founded;
};

TEST(AIClans, ACellIsRefusedForABuildingRiverStoneSiteOrALocationCloserThanSeven) {
  const CellCase cases[] = {
      {"plain ground", [](SitesScene&, HexPoint) {}, true},
      {"a location 7 away", [](SitesScene& s, HexPoint c) { s.generator().SetHouse(c + HexPoint{-7, 0}, 3); }, true},
      {"a location 6 away", [](SitesScene& s, HexPoint c) { s.generator().SetHouse(c + HexPoint{-6, 0}, 3); }, false},
      {"a building on it", [](SitesScene& s, HexPoint c) { s.generator().SetHouse(c, 3); }, false},
      {"a river", [](SitesScene& s, HexPoint c) { s.generator().CellAt(c)->IsRiver = true; }, false},
      {"a ford", [](SitesScene& s, HexPoint c) {
         // A ford can be walked through, so it may be in the ring, but it is still refused as a
         // place to build.
         s.generator().CellAt(c)->IsRiver = true;
         s.generator().CellAt(c)->IsRiverPassage = true;
       }, false},
      {"stone", [](SitesScene& s, HexPoint c) { s.generator().CellAt(c)->typeOfTile = Code(CellTileType::StoneMine); },
       false},
      {"an abandoned site", [](SitesScene& s, HexPoint c) {
         // Only the site's myPoint and its entry in the list tie it to the cell here; the cell's
         // own fields are not touched.
         SceneObject& object = s.engine().Instantiate(*s.generator().abandonedLocationPrefab);
         AbandonedLocation& site = *object.GetComponent<AbandonedLocation>();
         site.myPoint = c;
         s.generator().listofAbandonedLocations.push_back(&site);
       }, false},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    SitesScene scene(1, 0);
    MapGenerator& g = scene.generator();
    const HexPoint candidate = Centre(g) + HexPoint{18, 0};
    // The ring is computed once, before the loop starts, so turning its cells to stone does not
    // disturb the walk. The candidate, 18 steps out, stays as the one usable cell.
    for (int n : g.GetAIClanRing())
      if (g.grid.PointOf(n) != candidate) g.CellNumbered(n)->typeOfTile = Code(CellTileType::StoneMine);
    c.setUp(scene, candidate);
    AI_Player& clan = NewClan(scene, 2);
    // Counted after setUp, since some cases add a house of their own.
    const MapCounts before = CountsOf(g);

    g.Insert_AI_Clan();
    EXPECT_EQ(clan.isPlaying, c.founded);
    if (c.founded) {
      EXPECT_EQ(g.listOfLocations.back()->myPoint, candidate);
      EXPECT_EQ(g.CellAt(candidate)->typeOfTile, Code(CellTileType::NormalGround));
      ASSERT_EQ(g.listOfCharacterGroups.size(), 1u);
      EXPECT_EQ(g.listOfCharacterGroups.back()->myPoint, candidate);
    } else {
      EXPECT_EQ(CountsOf(g), before);
      EXPECT_EQ(clan.currentFood, 0);
    }
  }
}

// Two ring cells are left without stone, on opposite sides of the centre, and one of them is too
// near a house. Whichever is drawn first, the clan must end up on the other.
TEST(AIClans, ARefusedDrawGoesOnToAnotherCell) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    SitesScene scene(seed, 0);
    MapGenerator& g = scene.generator();
    const HexPoint nearHome = Centre(g) + HexPoint{18, 0};
    const HexPoint open = Centre(g) + HexPoint{-18, 0};
    for (int n : g.GetAIClanRing()) {
      const HexPoint p = g.grid.PointOf(n);
      if (p != nearHome && p != open) g.CellNumbered(n)->typeOfTile = Code(CellTileType::StoneMine);
    }
    // The house stands 6 from nearHome, one short of the required 7, and 30 from open.
    g.SetHouse(nearHome + HexPoint{-6, 0}, 3);
    NewClan(scene, 2);
    g.Insert_AI_Clan();
    // Had founding given up after a refused draw, the last location would still be the house set
    // above and this would fail.
    EXPECT_EQ(g.listOfLocations.back()->myPoint, open);
  }
}

TEST(AIClans, DistanceFromLocationsCountsFromTheNearestLocation) {
  SitesScene scene(1, 0);
  MapGenerator& g = scene.generator();
  EXPECT_TRUE(g.IsPointAtLeastInDistanceFromLocations({0, 0}, 7)) << "no locations";
  // The farther house is added first, so a check that looked only at the first location would go
  // wrong: {-3, 0} is 12 from this one but 6 from the next.
  g.SetHouse({9, 0}, 3);
  g.SetHouse({3, 0}, 3);
  EXPECT_FALSE(g.IsPointAtLeastInDistanceFromLocations({-3, 0}, 7));
  // The nearest house is exactly 7 away, which counts as far enough.
  EXPECT_TRUE(g.IsPointAtLeastInDistanceFromLocations({-4, 0}, 7));
  // A location's own point is at distance 0, so even a minimum of 1 fails.
  EXPECT_FALSE(g.IsPointAtLeastInDistanceFromLocations({3, 0}, 1));
}

TEST(AIClans, EnemiesOnSightAreAppendedOnceInOrder) {
  SitesScene scene(1, 0);
  AI_Player& clan = NewClan(scene, 1);
  MapGenerator& g = scene.generator();
  CharacterObject* a = g.CreateCharacterGroupOrReUseAndReturn();
  CharacterObject* b = g.CreateCharacterGroupOrReUseAndReturn();
  CharacterObject* c = g.CreateCharacterGroupOrReUseAndReturn();
  clan.SetListOfEnemyUnitsOnSight({b, a});
  clan.SetListOfEnemyUnitsOnSight({a, c, c, b});
  // The second call finds a already listed, appends c, drops the repeated c and finds b listed, so
  // the order of first sighting is kept.
  EXPECT_EQ(clan.listOfEnemyUnitsOnSight, (std::vector<CharacterObject*>{b, a, c}));
  clan.playerName = "old";
  clan.GeneratePlayerName();
  EXPECT_EQ(clan.playerName, "");
}

}  // namespace
}  // namespace fern
