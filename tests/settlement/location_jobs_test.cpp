// A building's jobs turn by turn: construction, upgrades and repairs gathering the camp's whole
// production, what each completion changes and announces, and the pictures of a building.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "support/camp_world.h"

namespace fern {
namespace {

using testing::CampWorld;

// Plays building jobs by calling RefreshLocation once for each turn and watching the points
// gathered, the flags, the pictures and the notices. A job starts from a site, a SetUpgrade call
// or SetOnRepair, gains the camp's production each turn and completes when its points reach the
// total. Production comes from the player's people, 1 plus a quarter of them rounded down, so the
// tests place a home of known size to fix the speed. Completion clears the job, restores the
// condition to 100, redraws the building and posts a notice. The hasIntantBuilding switch skips
// the wait.
constexpr HexPoint kSite{2, -1};
constexpr HexPoint kOther{-2, 1};

// Builds the expected icon and tooltip pair. The text goes through Localized, so the comparison
// holds in whichever language is loaded, but the colour markup has to match exactly.
std::pair<int, std::string> Notice(int icon, const char* key) {
  return {icon, "<color=#ffdb00>" + Localized(key) + "</color>"};
}

Sprite SpriteOf(SceneObject& o) { return o.GetComponent<SpriteRenderer>()->sprite; }

TEST(LocationJobs, ConstructionCompletesWhenItsPointsReachTheTotal) {
  // A watch tower of 25 points: at 3 a turn the ninth turn brings 27, at 5 the fifth brings 25.
  struct Case { int people, production, turns; };
  CampWorld camp;
  // 8 people give 1 + 8 / 4 = 3 and 16 give 1 + 16 / 4 = 5.
  for (const Case c : {Case{8, 3, 9}, Case{16, 5, 5}}) {
    SCOPED_TRACE(c.production);
    camp.Clear();
    // A level 3 home has room for 16 people, which the second case needs.
    camp.Home({1, 0}, 3, c.people);
    ASSERT_EQ(camp.generator().GetTotalPlayerProduction(), c.production);
    Location& tower = camp.Site(5, kSite, 25);
    // Runs one turn less than needed: 8 turns at 3 make 24 and 4 turns at 5 make 20, both under
    // 25.
    for (int turn = 1; turn < c.turns; ++turn) tower.RefreshLocation();
    EXPECT_TRUE(tower.IsBuildingThisLocation);
    EXPECT_EQ(tower.currentTurnUntilBuilt, (c.turns - 1) * c.production);
    EXPECT_TRUE(camp.BuildingNotices().empty());
    EXPECT_TRUE(tower.pointsWithVisibility.empty()) << "a site sees nothing";

    // The first case passes its total, 24 + 3 = 27, and the second meets it exactly, 20 + 5 = 25;
    // both must complete.
    tower.RefreshLocation();
    EXPECT_FALSE(tower.IsBuildingThisLocation);
    EXPECT_FALSE(tower.ConstructionEffect->activeSelf());
    EXPECT_EQ(tower.buildingCondition, 100.0f);
    EXPECT_EQ(camp.BuildingNotices(), (std::vector{Notice(5, "BuildingConstructionComplete")}));
    EXPECT_EQ(SpriteOf(tower.campObject->child(1)), camp.generator().watchTowerSprites[0]);
    EXPECT_EQ(tower.campObject->child(1).GetComponent<SpriteRenderer>()->sortingOrder,
              camp.Cell(kSite).myLayerOrder) << "a finished building sorts at its cell's own order";
    EXPECT_FALSE(tower.pointsWithVisibility.empty()) << "a finished tower sees";

    tower.RefreshLocation();  // nothing more to do
    EXPECT_EQ(camp.BuildingNotices().size(), 1u);
  }
}

// Production is not shared out between jobs: with 4 a turn, the farm and the wall gain 4 each, not
// 2.
TEST(LocationJobs, EveryRunningJobGainsTheWholeProduction) {
  CampWorld camp;
  camp.Home({1, 0}, 2, 12);  // 1 + 12 / 4 = 4
  Location& farm = camp.Site(6, kSite, 48);
  Location& wall = camp.Site(1, kOther, 40);
  farm.RefreshLocation();
  wall.RefreshLocation();
  EXPECT_EQ(farm.currentTurnUntilBuilt, 4);
  EXPECT_EQ(wall.currentTurnUntilBuilt, 4);
}

TEST(LocationJobs, InstantBuildingCompletesAnyJobAtTheNextTurn) {
  CampWorld camp;
  camp.manager().hasIntantBuilding = true;
  // 500 points would take hundreds of turns at this camp's production, so one turn can finish it
  // only through the switch.
  Location& temple = camp.Site(9, kSite, 500);
  Location& hut = camp.Home(kOther, 1, 3);
  hut.SetUpgradeHouseLevel2();
  Location& wall = camp.Finished(1, {4, -2});
  wall.SetOnRepair();
  // The notices below are expected in the order of these calls.
  for (Location* building : {&temple, &hut, &wall}) building->RefreshLocation();
  EXPECT_FALSE(temple.IsBuildingThisLocation);
  EXPECT_FALSE(hut.isUpgradingThisBuilding);
  EXPECT_EQ(hut.buildingLevel, 2);
  EXPECT_FALSE(wall.isRepairingThisBuilding);
  EXPECT_EQ(camp.BuildingNotices(), (std::vector{Notice(9, "BuildingConstructionComplete"),
                                                 Notice(0, "houseUpgradeComplete"),
                                                 Notice(1, "BuildingRepairingComplete")}));
}

// Completion treats the two jobs differently for a clan's house: the end of construction is
// silent, while the end of an upgrade posts the same notice as for the player.
TEST(LocationJobs, AnAIClansHouseAnnouncesNoConstructionButItsUpgrade) {
  CampWorld camp;
  camp.manager().hasIntantBuilding = true;
  camp.generator().SetHouseForAI(kSite, 25, 1);  // completes at once: the cheat is on
  Location& house = *camp.generator().listOfLocations.back();
  EXPECT_FALSE(house.IsBuildingThisLocation);
  EXPECT_TRUE(camp.BuildingNotices().empty());
  house.SetUpgradeFireplace();
  house.RefreshLocation();
  EXPECT_TRUE(house.hasFireplace);
  EXPECT_EQ(camp.BuildingNotices(), (std::vector{Notice(0, "houseUpgradeComplete")}));
  // The clan's red on its kind icon; the player's buildings stay white.
  EXPECT_EQ(house.locationTypeAndHealthDisplay->child(0).GetComponent<SpriteRenderer>()->color,
            (Color{0.55f, 0.0f, 0.0f, 1.0f}));
  Location& mine = camp.Site(2, kOther);
  mine.RefreshLocation();
  EXPECT_EQ(mine.locationTypeAndHealthDisplay->child(0).GetComponent<SpriteRenderer>()->color, Color::White());
}

// Each row starts its upgrade through a member function pointer, so one body checks all five. An
// upgrade kind also picks its points: 15 for the fireplace and 20, 25 and 30 for levels 1 to 3 at
// pace 1. A fireplace leaves the level alone, and a new level does not add a fireplace.
TEST(LocationJobs, UpgradesTakeTheirPointsFromThePaceAndChangeTheHome) {
  struct Case {
    const char* title;
    int level;  // before
    void (Location::*start)();
    int kind, points;  // HouseUpgradeKind, at pace 1
    int levelAfter;
    bool fireplace;
  };
  const Case cases[] = {
      {"a fireplace in the cave", 0, &Location::SetUpgradeFireplace, 0, 15, 0, true},
      {"a fireplace in a house", 2, &Location::SetUpgradeFireplace, 0, 15, 2, true},
      {"the cave becomes a hut", 0, &Location::SetUpgradeHouseLevel1, 1, 20, 1, false},
      {"a hut becomes a house", 1, &Location::SetUpgradeHouseLevel2, 2, 25, 2, false},
      {"a house becomes a great house", 2, &Location::SetUpgradeHouseLevel3, 3, 30, 3, false},
  };
  CampWorld camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    camp.Clear();
    // 2 people give 1 + 2 / 4 = 1 in whole numbers, so the count of turns equals the count of
    // points.
    Location& home = camp.Home(kSite, c.level, 2);  // production 1
    (home.*c.start)();
    EXPECT_TRUE(home.isUpgradingThisBuilding);
    EXPECT_EQ(home.upgradeType, c.kind);
    EXPECT_EQ(home.turnsUntilFullyBuilt, c.points);
    EXPECT_EQ(home.currentTurnUntilBuilt, 0);
    EXPECT_TRUE(home.ConstructionEffect->activeSelf());
    // Stops one point short, such as 14 of 15 for a fireplace, to show that the job does not end
    // early.
    for (int turn = 1; turn < c.points; ++turn) home.RefreshLocation();
    EXPECT_TRUE(home.isUpgradingThisBuilding);
    home.RefreshLocation();
    EXPECT_FALSE(home.isUpgradingThisBuilding);
    // -1 stands for no upgrade, since 0 is already the fireplace.
    EXPECT_EQ(home.upgradeType, -1);
    EXPECT_EQ(home.buildingLevel, c.levelAfter);
    EXPECT_EQ(home.hasFireplace, c.fireplace);
    EXPECT_FALSE(home.ConstructionEffect->activeSelf());
    EXPECT_EQ(camp.BuildingNotices(), (std::vector{Notice(0, "houseUpgradeComplete")}));
    // The cave is drawn by child 0 and the house levels by child 1, so the level decides which of
    // them must be on.
    if (c.levelAfter == 0) {
      EXPECT_TRUE(home.campObject->child(0).activeSelf());
    } else {
      EXPECT_TRUE(home.campObject->child(1).activeSelf());
      EXPECT_EQ(SpriteOf(home.campObject->child(1)), camp.generator().houseSprites[c.levelAfter]);
    }
    SceneObject& fireplace = home.campObject->child(2);
    EXPECT_EQ(fireplace.activeSelf(), c.fireplace);
    if (c.fireplace) {
      // In a house the fireplace sits 19.4 higher than in the cave.
      EXPECT_EQ(fireplace.localPosition(), (Vec3{0.0f, c.levelAfter == 0 ? 0.0f : 19.4f, 0.0f}));
    }
  }
}

// Picture, sight and health bar are all derived from the condition, so completion has to restore
// it to 100 before they are worked out again. In the other order a repaired wall would keep its
// broken sprite and a repaired tower would stay blind.
TEST(LocationJobs, AFinishedJobLeavesTheBuildingDrawnAndSightedAsSound) {
  CampWorld camp;
  camp.manager().showBuildingsInfo = true;
  camp.Home({1, 0}, 3, 8);  // production 3: a repair of 15 points takes five turns
  Location& wall = camp.Finished(1, kSite);
  Location& tower = camp.Finished(5, kOther);
  for (Location* broken : {&wall, &tower}) {
    broken->buildingCondition = 10.0f;
    // Writing the condition does not redraw anything by itself; this call derives the sprite and
    // the sight from it.
    broken->SetTypeOfLocation();
  }
  ASSERT_EQ(SpriteOf(wall.campObject->child(1)), camp.generator().groundSpikesSprites[1]);
  ASSERT_TRUE(tower.pointsWithVisibility.empty());

  for (Location* broken : {&wall, &tower}) {
    broken->SetOnRepair();
    EXPECT_EQ(broken->turnsUntilFullyBuilt, 15);
    EXPECT_TRUE(broken->ConstructionEffect->activeSelf());
    for (int turn = 0; turn < 5; ++turn) broken->RefreshLocation();
    EXPECT_FALSE(broken->isRepairingThisBuilding);
    EXPECT_FALSE(broken->ConstructionEffect->activeSelf());
    EXPECT_EQ(broken->buildingCondition, 100.0f);
    // The bar's width is the condition itself, so 100 is a full bar.
    EXPECT_EQ(broken->locationHealthDisplay->localScale(), (Vec3{100.0f, 10.0f, 0.0f}));
  }
  EXPECT_EQ(SpriteOf(wall.campObject->child(1)), camp.generator().groundSpikesSprites[0]);
  EXPECT_FALSE(tower.pointsWithVisibility.empty());

  // The same at the end of an upgrade.
  Location& hut = camp.Home({4, -3}, 1, 0);
  hut.SetUpgradeHouseLevel2();
  hut.buildingCondition = 12.0f;
  // Switched on only now, so that the repairs above had to gather their points over five turns.
  camp.manager().hasIntantBuilding = true;
  hut.RefreshLocation();
  EXPECT_EQ(hut.buildingCondition, 100.0f);
  EXPECT_FALSE(hut.pointsWithVisibility.empty());
}

// The interface picture follows the level for homes, and levels above 3 use the picture of 3.
// Other kinds have one picture each, but the index is not simply kind plus 3: the tower, kind 5,
// uses 9 and the farm, kind 6, uses 8. The map getter returns the first house sprite for every
// kind except homes.
TEST(LocationJobs, PicturesOfABuildingByKindAndLevel) {
  struct Case { int kind, level, ui, map; };
  const Case cases[] = {
      {0, 0, 0, 0}, {0, 1, 1, 1}, {0, 2, 2, 2}, {0, 3, 3, 3}, {0, 5, 3, 3},
      {1, 0, 4, 0}, {2, 0, 5, 0}, {3, 0, 6, 0}, {4, 0, 7, 0}, {5, 0, 9, 0},
      {6, 0, 8, 0}, {7, 0, 10, 0}, {8, 0, 11, 0}, {9, 0, 12, 0},
  };
  CampWorld camp;
  Location& building = camp.Site(0, kSite);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.level);
    // Kind and level are written straight into one site, which works because both getters read the
    // fields when called.
    building.typeOfTile = c.kind;
    building.buildingLevel = c.level;
    EXPECT_EQ(building.GetSpriteUIOfTheCurrentBuilding(), camp.manager().buildingSpritesUI[c.ui]);
    EXPECT_EQ(building.GetSpriteOfTheCurrentBuilding(), camp.generator().houseSprites[c.map]);
  }
  // A kind outside 0 to 9 falls back to the first house sprite of the map table.
  building.typeOfTile = 12;
  EXPECT_EQ(building.GetSpriteUIOfTheCurrentBuilding(), camp.generator().houseSprites[0]);
}

}  // namespace
}  // namespace fern
