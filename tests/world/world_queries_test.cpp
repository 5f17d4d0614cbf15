// The world queries over groups, locations, sites and carcasses in a new small world: the first
// match in list order wins, inactive objects do not count, and the two location lists answer
// apart.
#include <gtest/gtest.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

// Places groups, buildings, sites and carcasses at chosen hex points of a small world, then asks
// the generator what it finds there. The objects stand in the generator's own lists, so the order
// in which a test creates them decides which of several matches at one point is returned.
// Inactive, at zero health, looted and eaten are separate states, and the tests show which queries
// take notice of which.
class WorldQueries : public ::testing::Test {
 protected:
  WorldQueries() {
    play.StartNewGame(MapSize::Small);
    // Start from no groups on the map, so the counts below are the test's own.
    for (CharacterObject* group : g().listOfCharacterGroups) group->isCharacterGroupActive = false;
  }
  MapGenerator& g() { return play.generator(); }

  CharacterObject& Group(HexPoint p, Control control, int health = 20) {
    CharacterObject& group = *g().CreateCharacterGroupOrReUseAndReturn();
    // The unit is generated first and the test's values are written over it; in the other order
    // generation could replace them.
    group.GenerateCharacterUnit(0);
    group.typeOfCharacterControl = control;
    group.currentHealth = health;
    group.myPoint = p;
    return group;
  }
  Location& Building(HexPoint p, LocationKind kind, bool player) {
    // The lists keep plain pointers to the component of the new object. A player's building goes
    // into both lists, a clan's into listOfLocations alone.
    SceneObject& object = play.engine().Instantiate(*g().locationPrefab);
    Location& location = *object.GetComponent<Location>();
    location.myPoint = p;
    location.typeOfTile = Code(kind);
    g().listOfLocations.push_back(&location);
    if (player) g().listOfPlayerLocations.push_back(&location);
    return location;
  }

  testing::PlayScene play{3};
};

TEST_F(WorldQueries, GroupQueriesTakeTheFirstActiveMatch) {
  const HexPoint p{4, -2};
  EXPECT_EQ(g().ReturnCharacterGroupIn(p), nullptr);
  CharacterObject& dino = Group(p, Control::dinosaur);
  CharacterObject& player = Group(p, Control::playerSurvivor);
  CharacterObject& second = Group(p, Control::playerSurvivor);
  EXPECT_EQ(g().ReturnCharacterGroupIn(p), &dino);  // any control type, first in the list
  EXPECT_EQ(g().GetPlayerCharacterIn(p), &player);
  EXPECT_EQ(g().ReturnMutantGroupIn(p), &dino);
  // The search now passes over this group and reaches second at the same point. Later, with dino
  // off too, the mutant query finds nothing although second still stands there.
  player.isCharacterGroupActive = false;  // an ended group no longer counts
  EXPECT_EQ(g().GetPlayerCharacterIn(p), &second);
  dino.isCharacterGroupActive = false;
  EXPECT_EQ(g().ReturnMutantGroupIn(p), nullptr);
}

TEST_F(WorldQueries, APlayerGroupAtZeroHealthIsListedNowhereButStillFoundAndCounted) {
  CharacterObject& alive = Group({1, 1}, Control::playerSurvivor, 20);
  CharacterObject& dying = Group({2, 1}, Control::playerSurvivor, 0);
  Group({3, 1}, Control::npcSurvivor);
  const std::vector<CharacterObject*> listed = g().ReturnListOfPlayerCharacterGroups();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], &alive);
  EXPECT_EQ(g().GetPlayerCharacterIn({2, 1}), &dying);
  // The list and HasAnyPlayerCharacterLeft need health above zero; the lookup by point, this count
  // and the random pick do not. The npc group is left out, so the count is 2, not 3.
  EXPECT_EQ(g().GetTotalNumberOfPlayerSurvivors(), 2);
  EXPECT_TRUE(g().HasAnyPlayerCharacterLeft());
  alive.currentHealth = 0;
  EXPECT_FALSE(g().HasAnyPlayerCharacterLeft());
  CharacterObject* random = g().GetRandomPlayerCharacter();
  EXPECT_TRUE(random == &alive || random == &dying);
  alive.isCharacterGroupActive = dying.isCharacterGroupActive = false;
  EXPECT_EQ(g().GetRandomPlayerCharacter(), nullptr);

  EXPECT_FALSE(g().IsPlayerCharacterSelected());
  // The query says yes even though this group is by now inactive and at zero health.
  g().selectedCharacterGroup = &alive;
  EXPECT_TRUE(g().IsPlayerCharacterSelected());
}

TEST_F(WorldQueries, FarmsAreFoundInEveryListPlayerBuildingsOnlyInThePlayers) {
  const HexPoint p{-3, 3};
  Location& clanFarm = Building(p, LocationKind::Farm, /*player=*/false);
  EXPECT_TRUE(g().HasFarm(p));
  EXPECT_FALSE(g().HasPlayerBuildingHere(p));
  EXPECT_FALSE(g().HasFarmReadyToCollect(p));
  // 130 is past the full mark and counts as ready. The query also writes to the building, so the
  // percentage is read after it.
  clanFarm.locationActionPercentage = 130.0f;
  EXPECT_TRUE(g().HasFarmReadyToCollect(p));
  EXPECT_EQ(clanFarm.locationActionPercentage, 100.0f);  // stored back as 100

  const HexPoint q{-4, 3};
  Building(q, LocationKind::Housing, /*player=*/true);
  // The farm comes second at this point, and HasFarm judges by the first location there. The
  // workshop query further down does look past house and farm, and finds the third building.
  Building(q, LocationKind::Farm, /*player=*/true);
  EXPECT_TRUE(g().HasPlayerBuildingHere(q));
  EXPECT_TRUE(g().IsLocationPlayerHouse(q));
  EXPECT_FALSE(g().HasFarm(q));  // the first location at the point is the house
  EXPECT_FALSE(g().IsLocationPlayerMachinaryWorkshop(q));
  Building(q, LocationKind::MachinaryWorkshop, /*player=*/true);
  EXPECT_TRUE(g().IsLocationPlayerMachinaryWorkshop(q));

  // The cave stands at the centre: the distance test reaches it.
  EXPECT_TRUE(g().IsPointInDistanceFromOtherLocation({3, 0}, 3));
  // The distance limit is inclusive: {3, 0} is 3 steps from the cave and passes with 3, and the
  // cave's own point passes with 0.
  EXPECT_TRUE(g().IsPointNearLocationLocations({0, 0}, 0));
  EXPECT_FALSE(g().IsPointInDistanceFromOtherLocation({10, 10}, 2));
}

TEST_F(WorldQueries, ALootedSiteIsGoneAtOnce) {
  const HexPoint p{6, -6};
  SceneObject& object = play.engine().Instantiate(*g().abandonedLocationPrefab);
  AbandonedLocation& site = *object.GetComponent<AbandonedLocation>();
  site.myPoint = p;
  site.SetAbandonedLocation(Code(AbandonedLocationKind::WeaponsCache));
  g().listofAbandonedLocations.push_back(&site);
  EXPECT_TRUE(g().HasAbandonedLocation(p));
  EXPECT_TRUE(g().IsAbandonedWeaponsLocation(p));
  EXPECT_FALSE(g().IsAbandonedHouseLocation(p));
  EXPECT_FALSE(g().IsAbandonedScienceLocation(p));
  // The queries must turn to no at this call, not when the object is switched off, or the site
  // would still be found during its fade.
  site.RemoveAbandonedLocation();
  EXPECT_TRUE(object.activeSelf());  // still fading out
  EXPECT_FALSE(g().HasAbandonedLocation(p));
  EXPECT_FALSE(g().IsAbandonedWeaponsLocation(p));
}

TEST_F(WorldQueries, AnEatenCarcassHasNoMeatButIsFoundUntilItsFadeEnds) {
  const HexPoint p{2, -5};
  g().SetDeadDino(p, Code(DinosaurKind::Carnivore1));
  DeadDinosaurScript* carcass = g().GetDeadDinoHere(p);
  ASSERT_NE(carcass, nullptr);
  EXPECT_TRUE(g().HasMeatToCollect(p));
  // The request is cut to what is there: 100 asked, 80 given. Meat and carcass then end at
  // different times, the meat at once and the carcass with its fade.
  EXPECT_EQ(carcass->TakeFoodFromDino(100), 80);
  EXPECT_FALSE(g().HasMeatToCollect(p));
  EXPECT_EQ(g().GetDeadDinoHere(p), carcass);
  play.AdvanceFrames(50);  // past its one-second fade
  EXPECT_EQ(g().GetDeadDinoHere(p), nullptr);
}

TEST_F(WorldQueries, IsInLocationReadsTheGroupsCell) {
  // No building is placed here: the location is the cave that the new world already has at {0, 0}.
  CharacterObject& onCave = Group({0, 0}, Control::playerSurvivor);
  CharacterObject& outside = Group({5, 5}, Control::playerSurvivor);
  EXPECT_TRUE(g().IsInLocation(onCave));
  EXPECT_FALSE(g().IsInLocation(outside));
}

}  // namespace
}  // namespace fern
