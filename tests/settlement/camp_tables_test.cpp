// The camp's tables on the hub: the rows of the game's pace, the technologies' prices and points,
// a technology read back from its saved record, and the play scene building them at its start.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "settlement/research.h"
#include "support/camp_world.h"

namespace fern {
namespace {

// Checks the numbers the game charges for building and research: points of work, which depend on
// the pace, and prices, which do not. The hub's SetConstructionCosts turns gamePace into turn
// tables, price tables and a list of thirteen Research entries, so the pace has to be set before
// the call. Research is also tested alone, made from a technology index and a pace and then
// overwritten from a semicolon-separated record. The last test goes through a new game instead, to
// show that the play scene builds the same tables from its settings.
TEST(CampTables, PointsFollowThePaceAndPricesDoNot) {
  struct Case { int pace; int house, farm, temple; int fireplace, level3; int tech0, tech8, tech12; };
  const Case cases[] = {
      {0, 25, 48, 60, 7, 22, 12, 95, 150},
      {1, 35, 65, 80, 15, 30, 18, 142, 225},
      {2, 45, 72, 100, 20, 35, 24, 189, 300},
      {-3, 25, 48, 60, 7, 22, 12, 95, 150},     // a pace below the range reads as the fastest
      {7, 45, 72, 100, 20, 35, 24, 189, 300},   // and above it as the slowest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pace);
    // A new hub for each row, so no table filled at an earlier pace can satisfy the checks of the
    // next.
    GameManager hub;
    hub.gamePace = c.pace;
    hub.SetConstructionCosts();
    EXPECT_EQ(hub.buildingsConstructionTurns[0], c.house);
    EXPECT_EQ(hub.buildingsConstructionTurns[6], c.farm);
    EXPECT_EQ(hub.buildingsConstructionTurns[9], c.temple);
    EXPECT_EQ(hub.buildingsUpgradeNumberOfTurns[0], c.fireplace);
    EXPECT_EQ(hub.buildingsUpgradeNumberOfTurns[3], c.level3);
    // Stops the test if the list has another length, since the lines below index it up to 12.
    ASSERT_EQ(hub.technologies.size(), 13u);
    EXPECT_EQ(hub.technologies[0].technologyTotalTurns, c.tech0);
    EXPECT_EQ(hub.technologies[8].technologyTotalTurns, c.tech8);
    EXPECT_EQ(hub.technologies[12].technologyTotalTurns, c.tech12);

    // The prices are the same at every pace.
    const int house[4] = {0, 75, 0, 0}, beastPit[4] = {0, 150, 200, 150}, level2[4] = {50, 95, 0, 0};
    const int spear[4] = {100, 125, 0, 0}, spearSwap[4] = {0, 120, 0, 0}, catapult[4] = {200, 300, 250, 300};
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(hub.buildingsConstructionCost[0][r], house[r]);
      EXPECT_EQ(hub.buildingsConstructionCost[7][r], beastPit[r]);
      EXPECT_EQ(hub.buildingsUpgradeCost[2][r], level2[r]);
      EXPECT_EQ(hub.recruitUnitsCost[3][r], spear[r]);
      EXPECT_EQ(hub.swapUnitsWeaponsCost[3][r], spearSwap[r]);
      EXPECT_EQ(hub.recruitCatapultUnitsCost[r], catapult[r]);
    }
    const Research& tech11 = hub.technologies[11];
    EXPECT_EQ((std::array{tech11.techCostFood, tech11.techCostWood, tech11.techCostStone, tech11.techCostIron}),
              (std::array{0, 600, 350, 250}));
    for (const Research& tech : hub.technologies) {
      EXPECT_EQ(tech.technologyTurnsRemaining, 0);
      EXPECT_FALSE(tech.wasPurchased);
      EXPECT_FALSE(tech.wasUnlocked);
    }
    for (int w = 0; w < kWeaponKindCount; ++w) EXPECT_EQ(hub.currentToolWeaponsDiscovered[w], 0);
    EXPECT_EQ(hub.recruitNewUnitCostPop, 1);
    EXPECT_EQ(hub.recruitNewCatapultUnitCostPop, 4);
  }
}

// Marks one technology unlocked and one weapon discovered between two calls at the same pace. Both
// marks must be gone after the second call, so a call in the middle of a game would lose research
// progress.
TEST(CampTables, SetConstructionCostsStartsTheTechnologiesAfresh) {
  GameManager hub;
  hub.gamePace = 0;
  hub.SetConstructionCosts();
  hub.technologies[3].wasUnlocked = true;
  hub.currentToolWeaponsDiscovered[1] = 1;
  hub.SetConstructionCosts();
  EXPECT_FALSE(hub.technologies[3].wasUnlocked);
  EXPECT_EQ(hub.currentToolWeaponsDiscovered[1], 0);
}

TEST(CampTables, ATechnologyOutsideTheTreeHasNoPriceAndNoPoints) {
  // The tree holds indexes 0 to 12, so these are the nearest values outside it on either side.
  for (int index : {-1, 13}) {
    const Research none(index, 1);
    EXPECT_EQ(none.technologyTotalTurns, 0) << index;
    EXPECT_EQ(none.techCostFood + none.techCostWood + none.techCostStone + none.techCostIron, 0) << index;
  }
}

TEST(CampTables, SavedResearchRecordOverwritesFieldByField) {
  struct Case {
    const char* record;
    int food, wood, stone, iron, total, gathered;
    bool purchased, unlocked;
  };
  // Technology 6 at pace 1 is made with 285, 300, 100, 0 and 135 points.
  const Case cases[] = {
      {"10;20;x;0;40;7;True;false", 10, 20, 100, 0, 40, 7, true, false},
      {"1;2;3;4;5;6;true;True", 1, 2, 3, 4, 5, 6, false, true},  // only "True" is true
      {"1;2;3", 1, 2, 3, 0, 135, 0, false, false},               // cut short: the rest is kept
      {"", 285, 300, 100, 0, 135, 0, false, false},
      {"5x;2.5;-3;;99;12;True", 285, 300, -3, 0, 99, 12, true, false},
      {"1;2;3;4;5;6;True;True;extra", 1, 2, 3, 4, 5, 6, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Research tech(6, 1);
    tech.SetResearchInfo(c.record);
    EXPECT_EQ(tech.techCostFood, c.food);
    EXPECT_EQ(tech.techCostWood, c.wood);
    EXPECT_EQ(tech.techCostStone, c.stone);
    EXPECT_EQ(tech.techCostIron, c.iron);
    EXPECT_EQ(tech.technologyTotalTurns, c.total);
    EXPECT_EQ(tech.technologyTurnsRemaining, c.gathered);
    EXPECT_EQ(tech.wasPurchased, c.purchased);
    EXPECT_EQ(tech.wasUnlocked, c.unlocked);
  }
}

// The pace travels through NewGameSettings here; 45 and 189 are the pace 2 values of the first
// test.
TEST(CampTables, ThePlaySceneBuildsTheTablesForItsPace) {
  testing::CampWorld slow(3, /*gamePace=*/2);
  EXPECT_EQ(slow.manager().buildingsConstructionTurns[0], 45);
  EXPECT_EQ(slow.manager().technologies[8].technologyTotalTurns, 189);
  EXPECT_EQ(slow.manager().buildingsConstructionCost[2][1], 200);
}

}  // namespace
}  // namespace fern
