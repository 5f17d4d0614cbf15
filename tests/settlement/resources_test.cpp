// The start-of-turn settlement: food eaten, the fed and starving counters towards one person more
// or less, the growth factor from the sound homes, and the lost game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/character_object.h"
#include "support/camp_world.h"

namespace fern {
namespace {

using testing::CampWorld;
using testing::GroupMade;

// Homes on a row of cells, each a hut (room for 10) with the people given.
std::vector<Location*> Homes(CampWorld& camp, int count, int peopleEach) {
  std::vector<Location*> homes;
  for (int i = 0; i < count; ++i) homes.push_back(&camp.Home({i - 12, (i % 2) * 2 - 4}, 1, peopleEach));
  return homes;
}

TEST(CampResources, GrowthFactorShrinksWithSoundHomes) {
  struct Case { int sound, damaged, factor; };
  CampWorld camp;
  for (const Case c : {Case{0, 0, 30}, Case{0, 3, 30}, Case{1, 2, 29}, Case{12, 0, 18}, Case{25, 0, 5},
                       Case{26, 1, 5}}) {
    SCOPED_TRACE(c.sound);
    camp.Clear();
    std::vector<Location*> homes = Homes(camp, c.sound + c.damaged, 0);
    for (int i = 0; i < c.damaged; ++i) homes[static_cast<std::size_t>(i)]->buildingCondition = 29.0f;
    EXPECT_EQ(camp.manager().TotalGrowFactor(), c.factor);
  }
}

// 25 sound homes: the factor is 5. Each row is one settlement: the food before it, what is
// expected after it, and an optional change of the camp before it.
TEST(CampResources, FedAndStarvingTurnsCountTowardsOnePersonMoreOrLess) {
  CampWorld camp;
  Homes(camp, 25, 1);  // 25 people: 2 food a turn
  GameManager& hub = camp.manager();
  MapGenerator& world = camp.generator();
  struct Turn {
    const char* title;
    int foodBefore;
    int foodAfter, positive, negative, people;
    bool starving;
  };
  const Turn turns[] = {
      {"fed 1", 100, 98, 1, 0, 25, false},
      {"fed 2", 98, 96, 2, 0, 25, false},
      {"starving resets the fed count", 2, 0, 0, 1, 25, true},  // food equal to what is eaten
      {"starving 2", 0, 0, 0, 2, 25, true},
      {"fed resets the starving count", 50, 48, 1, 0, 25, false},
      {"fed 2", 48, 46, 2, 0, 25, false},
      {"fed 3", 46, 44, 3, 0, 25, false},
      {"fed 4", 44, 42, 4, 0, 25, false},
      {"fed 5: one more person", 42, 40, 0, 0, 26, false},
      {"starving 1", 1, 0, 0, 1, 26, true},
      {"starving 2", 0, 0, 0, 2, 26, true},
      {"starving 3", 0, 0, 0, 3, 26, true},
      {"starving 4", 0, 0, 0, 4, 26, true},
      {"starving 5: one person fewer", 0, 0, 0, 0, 25, true},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.title);
    hub.currentFood = t.foodBefore;
    hub.RefreshAllResources();
    EXPECT_EQ(hub.currentFood, t.foodAfter);
    EXPECT_EQ(hub.populationPositiveGrow, t.positive);
    EXPECT_EQ(hub.populationNegativeGrow, t.negative);
    EXPECT_EQ(world.GetTotalPlayerPop(), t.people);
    EXPECT_EQ(hub.isStarving, t.starving);
  }
  EXPECT_FALSE(hub.isLose);
}

TEST(CampResources, WithoutRoomTheFedCountWaitsForAHouseWithRoom) {
  CampWorld camp;
  std::vector<Location*> homes = Homes(camp, 25, 10);  // every hut full
  GameManager& hub = camp.manager();
  hub.currentFood = 1000;
  for (int turn = 0; turn < 8; ++turn) hub.RefreshAllResources();
  EXPECT_EQ(hub.populationPositiveGrow, 5) << "held at the factor";
  EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 250);
  homes[7]->currentPop = 9;
  hub.RefreshAllResources();
  EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 250);
  EXPECT_EQ(homes[7]->currentPop, 10);
  EXPECT_EQ(hub.populationPositiveGrow, 0);
}

TEST(CampResources, TheGameIsLostOnlyWithNeitherPeopleNorAGroup) {
  struct Case { const char* title; int people; bool group, lost; };
  const Case cases[] = {
      {"people and no group", 3, false, false},
      {"a group and no people", 0, true, false},
      {"neither", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CampWorld camp;
    SetActiveIfAny(camp.manager().BlackFader, false);  // the opening fade is over
    camp.Home({1, 0}, 0, c.people);
    if (c.group) camp.Group(GroupMade::Survivors, {3, 0});
    camp.manager().currentFood = 100;
    camp.manager().RefreshAllResources();
    EXPECT_EQ(camp.manager().isLose, c.lost);
  }
}

TEST(CampResources, StockChecksAndSpending) {
  CampWorld camp;
  GameManager& hub = camp.manager();
  hub.currentFood = 10;
  hub.currentWood = 20;
  hub.currentStone = 0;
  hub.currentIron = 5;
  EXPECT_TRUE(hub.HasResources(10, 20, 0, 5));
  EXPECT_FALSE(hub.HasResources(10, 21, 0, 5));
  EXPECT_FALSE(hub.HasResources(0, 0, 1, 0));
  hub.SpendResources(PriceRow{4, 30, 0, 5});  // no check, no clamp
  EXPECT_EQ((std::vector{hub.currentFood, hub.currentWood, hub.currentStone, hub.currentIron}),
            (std::vector{6, -10, 0, 0}));
}

}  // namespace
}  // namespace fern
