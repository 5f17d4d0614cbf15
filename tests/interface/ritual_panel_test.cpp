// The ritual stone: paging through the rites, what the stone offers the group standing on it, and
// what performing a rite gives the group and costs the camp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "groups/character_object.h"
#include "interface/building_offers.h"
#include "support/camp_buildings_world.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::CampBuildingsWorld;
using testing::GroupMade;

// Checks the ritual stone's panel and the effect of performing a rite. A test shows a stone,
// chooses a rite by paging or by setting currentRitualSelected, and reads the panel or presses
// perform. The group on the stone's cell receives the rite and the camp's houses pay two people.
// Rites 0 to 10 used here leave a perk of the same number, while rite 12 heals, gives no perk and
// can be repeated.
constexpr HexPoint kStone{2, 1};
constexpr HexPoint kHouse{-4, 3};

// Child indices of the ritual stone's sub-panel (interface/ritual_panel.cpp).
constexpr std::size_t kCondition = 3, kName = 4, kDescription = 6, kPerform = 7, kHint = 8, kCounter = 9;

// Pages 13 times each way from rite 0 and records the choice after each press, then reads the
// panel around the wrap from 12 to 0.
TEST(RitualPanelTest, PagingRunsThroughTheRitesSkippingEleven) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  Location& stone = world.Building(LocationKind::RitualStone, kStone);
  stone.buildingCondition = 88;
  world.Show(stone);
  std::vector<int> forward, backward;
  for (int i = 0; i < 13; ++i) {
    m.PressNextRitual();
    forward.push_back(m.currentRitualSelected);
  }
  for (int i = 0; i < 13; ++i) {
    m.PressPreviousRitual();
    backward.push_back(m.currentRitualSelected);
  }
  // There are 12 stops, so the twelfth press returns to 0 and the thirteenth reaches 1. Going back
  // from 1, the second press wraps to 12 and the third lands on 10.
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 0, 1}));
  EXPECT_EQ(backward, (std::vector<int>{0, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

  m.currentRitualSelected = 10;
  m.PressNextRitual();
  SceneObject* panel = m.RitualBuildingPanel;
  // The counter shows the rite's number plus one, so rite 12 reads 13/13 although paging has just
  // 12 stops.
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kCounter}), "13/13");
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kName}), "T:ritual12");
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kDescription}), "T:ritual12Desc");
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kCondition}), "88/100");
  m.PressNextRitual();
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kCounter}), "1/13");
  EXPECT_EQ(CampBuildingsWorld::TextAt(panel, {kName}), "T:ritual0");
}

// Sets a group's place and perks, refreshes the panel and checks that either the perform control
// or the matching hint is shown.
TEST(RitualPanelTest, StoneOffersTheRiteToASurvivorGroupOrTamedDinosaurThatLacksIt) {
  struct Case {
    const char* name;
    GroupMade made;
    bool onStone;
    std::vector<int> perks;
    int ritual;
    const char* hint;  // nullptr: the perform control is offered
  };
  // A held perk blocks its own rite, not another one: perk 4 leaves rite 5 on offer. Rite 12 is
  // offered even if 12 is in the perk list, but the kind of group still counts, so a catapult is
  // refused healing too.
  const Case cases[] = {
      {"nobody", GroupMade::Survivors, false, {}, 4, "ritualInfoUnit"},
      {"a survivor group", GroupMade::Survivors, true, {}, 4, nullptr},
      {"a tamed dinosaur", GroupMade::TamedDinosaur, true, {}, 4, nullptr},
      {"the perk already held", GroupMade::Survivors, true, {4}, 4, "ritualAlreadyHas"},
      {"another perk held", GroupMade::Survivors, true, {4}, 5, nullptr},
      {"healing, always", GroupMade::Survivors, true, {12}, 12, nullptr},
      {"a population group", GroupMade::Population, true, {}, 4, "ritualWrongInfoUnit"},
      {"a catapult, even for healing", GroupMade::Catapult, true, {}, 12, "ritualWrongInfoUnit"},
      {"a wild dinosaur", GroupMade::WildDinosaur, true, {}, 4, "ritualInfoUnit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    // For "nobody" the group is made on the house cell, so the camp has a group but the stone is
    // empty.
    CharacterObject& group = world.Make(c.made, c.onStone ? kStone : kHouse);
    group.GetPerkList() = c.perks;
    world.Show(world.Building(LocationKind::RitualStone, kStone));
    m.currentRitualSelected = c.ritual;
    m.RefreshRitualStonePanel();
    EXPECT_EQ(CampBuildingsWorld::ShownAt(m.RitualBuildingPanel, {kPerform}), c.hint == nullptr);
    EXPECT_EQ(CampBuildingsWorld::ShownAt(m.RitualBuildingPanel, {kHint}), c.hint != nullptr);
    if (c.hint != nullptr) {
      EXPECT_EQ(CampBuildingsWorld::TextAt(m.RitualBuildingPanel, {kHint}), CampBuildingsWorld::Text(c.hint));
    }
  }
}

// Two people are exactly the price, so the rite must succeed and leave the house empty.
TEST(RitualPanelTest, RiteWithExactlyTwoPeopleGivesThePerkOnceAndWidensSight) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  Location& house = world.House(kHouse, 2);
  CharacterObject& band = world.Make(GroupMade::Survivors, kStone);
  // Computes the sight before the rite to get a baseline. The rite itself must then recompute it,
  // as the test does not call this again.
  world.generator().SetLineOfSightForThisCharacter(&band);
  const std::size_t seenBefore = band.pointsWithVisibility.size();
  world.Show(world.Building(LocationKind::RitualStone, kStone));
  m.currentRitualSelected = 8;
  m.RefreshRitualStonePanel();

  m.PressPerformRitual();
  EXPECT_EQ(band.GetPerkList(), std::vector<int>{8});
  EXPECT_EQ(house.currentPop, 0);
  EXPECT_GT(band.pointsWithVisibility.size(), seenBefore) << "perk 8 widens the sight at once";
  EXPECT_TRUE(m.ritualSound->isPlaying());
  EXPECT_EQ(world.FloatingTexts(), 0);
  // Searches the effect list for the one switched on. If none is active the pointer stays null and
  // the test stops before reading its position.
  SceneObject* effect = nullptr;
  for (SceneObject* e : world.generator().ritualEffectList)
    if (e->activeSelf()) effect = e;
  ASSERT_NE(effect, nullptr);
  // The effect hovers 20 units above the cell's own height.
  EXPECT_FLOAT_EQ(effect->position().y, world.generator().CellWorldPosition(kStone).y + 20.0f);
  EXPECT_TRUE(CampBuildingsWorld::ShownAt(m.RitualBuildingPanel, {kHint}));

  // The same rite again, with people enough: refused, nothing paid.
  house.currentPop = 5;
  m.PressPerformRitual();
  EXPECT_TRUE(world.Floated("charAlreadyhavePerk"));
  EXPECT_EQ(house.currentPop, 5);
  EXPECT_EQ(band.GetPerkList(), std::vector<int>{8});
}

// Five people pay for two healings, 5 to 3 to 1, and the single person left is too few for a
// third.
TEST(RitualPanelTest, HealingCanBeRepeatedAndCostsTwoPeopleEachTime) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  Location& house = world.House(kHouse, 5);
  CharacterObject& band = world.Make(GroupMade::Survivors, kStone);
  band.GetPerkList() = {0, 1};
  world.Show(world.Building(LocationKind::RitualStone, kStone));
  m.currentRitualSelected = 12;
  for (int people : {3, 1}) {
    band.currentHealth = 4;
    m.PressPerformRitual();
    // Health is 4 before each rite, yet the result is 20 + 2 x 5 = 30, not 34: healing sets the
    // group to its full value and does not add to what it has.
    EXPECT_EQ(band.currentHealth, 30) << "20 and 5 for each of perks 0 and 1";
    EXPECT_EQ(house.currentPop, people);
    EXPECT_EQ(band.GetPerkList(), (std::vector<int>{0, 1})) << "healing gives no perk";
  }
  band.currentHealth = 4;
  m.PressPerformRitual();
  EXPECT_TRUE(world.Floated("notEnoughPopToPerform"));
  EXPECT_EQ(band.currentHealth, 4);
  EXPECT_EQ(house.currentPop, 1);
}

// Tries a perk rite and healing on each case with 6 people in the house, enough for both, so a
// shortage of people cannot be the cause of a refusal.
TEST(RitualPanelTest, RiteForNobodyOrAGroupThatCannotTakeItCostsNothing) {
  struct Case {
    const char* name;
    GroupMade made;
    bool onStone;
    const char* refusal;  // nullptr: nothing at all is said
  };
  // An empty stone and a wild dinosaur are passed over in silence, whereas the player's own
  // unsuitable groups get a message.
  const Case cases[] = {
      {"nobody on the stone", GroupMade::Survivors, false, nullptr},
      {"a population group", GroupMade::Population, true, "ritualWrongInfoUnit"},
      {"a catapult", GroupMade::Catapult, true, "ritualWrongInfoUnit"},
      {"a wild dinosaur", GroupMade::WildDinosaur, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    Location& house = world.House(kHouse, 6);
    CharacterObject& group = world.Make(c.made, c.onStone ? kStone : kHouse);
    // Sets the group's health to 3 and keeps the same value for comparison. A low value makes an
    // unwanted healing visible.
    const int health = group.currentHealth = 3;
    world.Show(world.Building(LocationKind::RitualStone, kStone));
    for (int ritual : {2, 12}) {
      m.currentRitualSelected = ritual;
      m.PressPerformRitual();
    }
    EXPECT_EQ(house.currentPop, 6);
    EXPECT_TRUE(group.GetPerkList().empty());
    EXPECT_EQ(group.currentHealth, health);
    if (c.refusal != nullptr) {
      EXPECT_TRUE(world.Floated(c.refusal));
    } else {
      EXPECT_EQ(world.FloatingTexts(), 0);
    }
  }
}

}  // namespace
}  // namespace fern
