// The camp's totals summed from its buildings and groups (production, research, food eaten,
// houses), and people moving into and out of the player's houses in random order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "groups/character_object.h"
#include "support/camp_world.h"

namespace fern {
namespace {

using testing::CampWorld;
using testing::GroupMade;

constexpr int kLost = 0, kGained = 1;  // notice kinds

TEST(CampTotals, ProductionResearchAndFoodForSeveralCamps) {
  struct Case {
    const char* title;
    std::vector<std::pair<int, int>> homes;  // level, people
    int livingGroups, difficulty;
    bool tools;  // technology 3
    int production, research, eaten;
  };
  const Case cases[] = {
      {"nobody at all", {}, 0, 0, false, 1, 1, 1},
      {"an empty cave and three groups", {{0, 0}}, 3, 0, false, 1, 1, 3},
      {"23 people, hard", {{3, 16}, {1, 7}}, 2, 2, false, 6, 3, 4},
      {"23 people with tools", {{3, 16}, {1, 7}}, 2, 2, true, 8, 3, 4},
      {"23 people, easy", {{3, 16}, {1, 7}}, 2, 0, false, 6, 3, 4},
      {"30 people, hard", {{3, 16}, {2, 13}, {0, 1}}, 2, 2, false, 8, 4, 5},
      {"a difficulty out of range reads as hard", {{3, 16}, {2, 13}, {0, 1}}, 2, 9, false, 8, 4, 5},
  };
  CampWorld camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    camp.Clear();
    int x = 1;
    for (auto [level, people] : c.homes) camp.Home({x++, 0}, level, people);
    for (int i = 0; i < c.livingGroups; ++i)
      camp.Group(i % 2 == 0 ? GroupMade::Survivors : GroupMade::Population, {i + 1, 3});
    // Never counted: a dead group, a group off the map, another clan's group and its people.
    camp.Group(GroupMade::Survivors, {1, 5}).currentHealth = 0;
    camp.Group(GroupMade::Survivors, {2, 5}).isCharacterGroupActive = false;
    camp.Group(GroupMade::NpcSurvivors, {3, 5});
    camp.Group(GroupMade::WildDinosaur, {4, 5}, 2);
    camp.generator().SetHouseForAI({-4, 2}, 25, 1);
    camp.manager().gameDifficulty = c.difficulty;
    camp.manager().technologies[3].wasUnlocked = c.tools;

    EXPECT_EQ(camp.generator().GetTotalNumberOfPlayerGroups(), c.livingGroups);
    EXPECT_EQ(camp.generator().GetTotalPlayerProduction(), c.production);
    EXPECT_EQ(camp.generator().GetTotalResearch(), c.research);
    EXPECT_EQ(camp.generator().GetFoodConsumptionPlayer(), c.eaten);
  }
}

TEST(CampTotals, HousesCountEveryHomeAndSoundOnesApart) {
  CampWorld camp;
  Location& cave = camp.Home({1, 0}, 0, 3);
  Location& hut = camp.Home({2, 0}, 1, 0);
  camp.Finished(1, {3, 0});                   // a spiked wall is no home
  Location& site = camp.Site(0, {4, 0});      // a house still being built is one
  hut.buildingCondition = 29.9f;
  camp.generator().SetHouseForAI({-4, 2}, 25, 1);
  EXPECT_EQ(camp.generator().GetTotalPlayerHouses(), 3);
  EXPECT_EQ(camp.generator().GetTotalPlayerHousesNotDestroyed(), 2);
  EXPECT_EQ(camp.generator().ReturnListOfPlayerHomes(), (std::vector<Location*>{&cave, &hut, &site}));
  hut.buildingCondition = 30.0f;
  EXPECT_EQ(camp.generator().GetTotalPlayerHousesNotDestroyed(), 3);
}

TEST(CampTotals, PeopleAreTakenFromShuffledHousesUntilTheyRunDry) {
  CampWorld camp;
  Location& three = camp.Home({1, 0}, 0, 3);
  Location& two = camp.Home({2, 0}, 0, 2);
  Location& empty = camp.Home({3, 0}, 0, 0);
  // Both orders of the two houses must come up, each with its own outcome.
  std::set<std::vector<std::pair<int, int>>> seen;
  for (int round = 0; round < 24; ++round) {
    three.currentPop = 3;
    two.currentPop = 2;
    camp.manager().RemoveAllNotifications();
    camp.generator().RemovePopulationFromPlayer(4);
    const auto notices = camp.Notices();
    if (three.currentPop == 0) {
      EXPECT_EQ(two.currentPop, 1);
      EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{kLost, -3}, {kLost, -1}}));
    } else {
      EXPECT_EQ(three.currentPop, 1);
      EXPECT_EQ(two.currentPop, 0);
      EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{kLost, -2}, {kLost, -2}}));
    }
    EXPECT_EQ(empty.currentPop, 0);
    seen.insert(notices);
  }
  EXPECT_EQ(seen.size(), 2u) << "the houses are not taken in a random order";

  // Asking for more than there is empties every house and stops.
  three.currentPop = 3;
  two.currentPop = 2;
  camp.manager().RemoveAllNotifications();
  camp.generator().RemovePopulationFromPlayer(10);
  EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 0);
  auto notices = camp.Notices();
  std::sort(notices.begin(), notices.end());
  EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{kLost, -3}, {kLost, -2}}));
}

TEST(CampTotals, NewPeopleGoAllIntoOneHouseWithRoom) {
  CampWorld camp;
  Location& full = camp.Home({1, 0}, 0, 8);
  Location& hut = camp.Home({2, 0}, 1, 4);
  EXPECT_TRUE(camp.generator().CanAddPop());
  camp.generator().AddPopulationToPlayer(20);
  EXPECT_EQ(hut.currentPop, 10) << "what does not fit is lost";
  EXPECT_EQ(full.currentPop, 8);
  EXPECT_EQ(camp.Notices(), (std::vector<std::pair<int, int>>{{kGained, 20}}));

  // No room anywhere: nothing happens.
  camp.manager().RemoveAllNotifications();
  EXPECT_FALSE(camp.generator().CanAddPop());
  camp.generator().AddPopulationToPlayer(1);
  EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 18);
  EXPECT_TRUE(camp.Notices().empty());

  // A house being built offers no room to growth, yet a newcomer may still move into it.
  Location& site = camp.Site(0, {3, 0});
  EXPECT_FALSE(camp.generator().CanAddPop());
  camp.generator().AddPopulationToPlayer(1);
  EXPECT_EQ(site.currentPop, 1);
}

TEST(CampTotals, RemovingFromAHouseByItsPointIsFlooredAtNobody) {
  CampWorld camp;
  Location& cave = camp.Home({1, 0}, 0, 2);
  camp.generator().RemovePopulationFromHouse({1, 0}, 4);
  EXPECT_EQ(cave.currentPop, 0);
  camp.generator().RemovePopulationFromHouse({9, 0}, 1);  // no building there: nothing
}

}  // namespace
}  // namespace fern
