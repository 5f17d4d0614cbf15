// The building information panel and the house's actions: which sub-panel each state and kind
// of building shows, the upgrade offers by level and technology, the turns at the camp's rate, the
// farm's state, cycling through the houses, the evacuation and entering choosers, razing, and the
// map actions that end at a house.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/building_panel_view.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/location.h"
#include "support/camp_world.h"
#include "world/enum_code.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::Shown;
using testing::TextOf;

// The house panel's parts (interface/building_panel.cpp): 5 population, 6 bonuses, 8 the offers
// (rows 0..2 the levels, 3 the fireplace; in a row 1 the cost row, 2 the start control, 3 the
// status); the notices' status is child 5; the choosers: 1 number, 2 minus, 3 plus, 4 accept.
constexpr std::size_t kPopulation = 5, kOffers = 8, kNoticeStatus = 5;
constexpr std::size_t kNumber = 1, kMinus = 2, kPlus = 3, kAccept = 4;

// A new game with only the cave, nobody about, every key read as "[key]".
class Camp : public testing::CampWorld {
 public:
  // Words in brackets let a test see which key was used and keep it free of the language. A new
  // text in a panel needs its key added here before a test can compare it this way.
  Camp() : CampWorld(5, WithTheCave{}) {
    for (const char* key : {"turn", "turns", "turnsRemaining", "buildingQuote", "repairingQuote", "buildingDmg",
                            "alreadyUpgrading", "farmReady", "farmReadyIn", "fireplaceBonus", "house1Bonus",
                            "house2Bonus", "house3Bonus", "cave", "house1", "farm", "cantmovetIsOccupied"})
      Word(key, std::string("[") + key + "]");
    // Starts with nothing known, so an offer that needs a technology appears only after a test
    // unlocks it.
    LockTechnologies();
    // Ample stock of everything, so a price matters only where a test lowers the amount.
    m().currentFood = m().currentWood = m().currentStone = m().currentIron = 1000;
  }
  GameManager& m() { return manager(); }
  MapGenerator& g() { return generator(); }
  // Counted from the cave, so the tests don't depend on where the map puts it.
  HexPoint Near(HexDirection d) { return Neighbour(Cave().myPoint, d); }

  // A finished building of `kind` at `at`, the player's, listed last.
  Location& Place(LocationKind kind, HexPoint at, int level = 0) {
    // The result can be changed further by the caller, for instance into a building site or a
    // damaged house.
    Location& b = Building(kind, at);
    b.object().SetActive(true);
    b.buildingLevel = level;
    return b;
  }
  CharacterObject& Group(GroupMade made, HexPoint at, int people = 5) {
    CharacterObject& group = CampWorld::Group(made, at);
    // Only a population group takes the number of people, and its health is kept equal to it. For
    // other kinds the argument has no effect.
    if (made == GroupMade::Population) group.currentPop = group.currentHealth = people;
    group.ResetActionPoints();
    return group;
  }
  // The camp's production, through the people at home: 1 + people / 4.
  void Production(int rate) { Cave().currentPop = (rate - 1) * 4; }
  // The number of the last people-gained notice, -1 for none.
  int LastGainedNotice() {
    int number = -1;
    // Runs to the end without stopping, so the last match wins. Notices that are not activated are
    // passed over and can't bring back an old number.
    for (std::size_t i = 0; m().NotificationArea != nullptr && i < m().NotificationArea->childCount(); ++i)
      if (auto* n = m().NotificationArea->child(i).GetComponent<NotificationScript>())
        if (n->isActivated && n->notificationNUmber == Code(NotificationKind::GainedPopulation)) number = n->intValueUseFull;
    return number;
  }
};

// ----- What each kind and state shows -----

TEST(BuildingPanel, EachStateShowsItsOwnSubPanelAlone) {
  Camp camp;
  GameManager& m = camp.m();
  struct Case {
    const char* title;
    std::function<Location&(Camp&)> make;
    // A pointer to a member, because the cases name a panel as a field and the check reads that
    // field from this camp's manager.
    SceneObject* GameManager::*shown;
  };
  // The cases share one camp and run in this order. The cave is at condition 29 in the first and
  // 30 in the third, the two sides of the limit: 29 shows only the repair notice, 30 the house
  // panel.
  const Case cases[] = {
      {"a damaged house with people: repair only",
       [](Camp& c) -> Location& { c.Cave().currentPop = 5; c.Cave().buildingCondition = 29; return c.Cave(); },
       &GameManager::InfoRepairBuildingPanel},
      {"a house under construction",
       [](Camp& c) -> Location& {
         Location& h = c.Place(LocationKind::Housing, c.Near(HexDirection::East), 1);
         h.IsBuildingThisLocation = true;
         h.turnsUntilFullyBuilt = 25;
         return h;
       },
       &GameManager::InfoBuildingBuildingPanel},
      {"the cave, sound again",
       [](Camp& c) -> Location& { c.Cave().buildingCondition = 30; return c.Cave(); }, &GameManager::HousesPanel},
      {"a spiked wall", [](Camp& c) -> Location& { return c.Place(LocationKind::SpikedWall, c.Near(HexDirection::West)); },
       &GameManager::SpikedWallPanel},
      {"a hunting stone",
       [](Camp& c) -> Location& { return c.Place(LocationKind::HuntingStone, c.Near(HexDirection::NorthEast)); },
       &GameManager::HuntingStonePanel},
      {"a watch tower",
       [](Camp& c) -> Location& { return c.Place(LocationKind::WatchTower, c.Near(HexDirection::NorthWest)); },
       &GameManager::WatchTowerBuildingPanel},
      {"a farm", [](Camp& c) -> Location& { return c.Place(LocationKind::Farm, c.Near(HexDirection::SouthWest)); },
       &GameManager::FarmBuildingPanel},
      {"a beast pit",
       [](Camp& c) -> Location& { return c.Place(LocationKind::BeastPit, c.Near(HexDirection::SouthEast)); },
       &GameManager::BeastPitBuildingPanel},
      {"a temple",
       [](Camp& c) -> Location& {
         // The other cases have taken all six cells around the cave, so the temple goes two cells
         // to the east.
         return c.Place(LocationKind::Temple, Neighbour(c.Near(HexDirection::East), HexDirection::East));
       },
       &GameManager::TempleBuildingPanel},
  };
  SceneObject* GameManager::*const all[] = {
      &GameManager::InfoRepairBuildingPanel, &GameManager::InfoBuildingBuildingPanel, &GameManager::HousesPanel,
      &GameManager::SpikedWallPanel, &GameManager::HuntingStonePanel, &GameManager::WatchTowerBuildingPanel,
      &GameManager::FarmBuildingPanel, &GameManager::BeastPitBuildingPanel, &GameManager::TempleBuildingPanel};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Location& building = c.make(camp);
    m.RefreshInfoBuildingPanel(building.myPoint);
    EXPECT_EQ(m.auxCurrentLocation, &building.object());
    EXPECT_TRUE(Shown(m.InfoBuildingPanel));
    // Checks every panel in both directions: the expected one is on, and one left open by an
    // earlier case would fail.
    for (auto field : all) EXPECT_EQ(Shown(m.*field), field == c.shown);
    EXPECT_TRUE(Shown(building.SelectedEffect));
    // Buildings from earlier cases are still listed, so this shows that the mark moved and was not
    // merely added.
    for (Location* other : camp.g().listOfPlayerLocations)
      if (other != &building) {
        EXPECT_FALSE(Shown(other->SelectedEffect)) << "one selection mark";
      }
  }
}

TEST(BuildingPanel, NoticesCountTheTurnsLeftAtTheCampsProduction) {
  Camp camp;
  GameManager& m = camp.m();
  Location& site = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  site.IsBuildingThisLocation = true;
  site.turnsUntilFullyBuilt = 25;
  struct Case { int production, gathered; const char* status; };
  // The work left is divided by the rate and rounded up: 25 / 4 gives 7, 25 / 30 gives 1, (25 -
  // 21) / 4 gives 1 and (25 - 5) / 5 gives 4.
  for (const Case& c : {Case{4, 0, "[buildingQuote]\n7 [turnsRemaining]"}, Case{30, 0, "[buildingQuote]\n1 [turnsRemaining]"},
                        Case{4, 21, "[buildingQuote]\n1 [turnsRemaining]"}, Case{5, 5, "[buildingQuote]\n4 [turnsRemaining]"}}) {
    SCOPED_TRACE(c.status);
    camp.Production(c.production);
    site.currentTurnUntilBuilt = c.gathered;
    m.RefreshInfoBuildingPanel(site.myPoint);
    EXPECT_EQ(TextOf(ChildAt(m.InfoBuildingBuildingPanel, kNoticeStatus)), c.status);
    // This call takes the full work and knows nothing of what is gathered, so at rate 5 it says 5
    // where the notice says 4.
    EXPECT_EQ(m.GetTurnsUntilContructionComplete(25), c.production == 4 ? 7 : (c.production == 30 ? 1 : 5));
  }
  // A damaged building: the repair notice, with its turns only while a repair job runs.
  site.IsBuildingThisLocation = false;
  // Below the limit of 30, so the repair notice replaces the house panel once the building flag is
  // off.
  site.buildingCondition = 10;
  m.RefreshInfoBuildingPanel(site.myPoint);
  EXPECT_EQ(TextOf(ChildAt(m.InfoRepairBuildingPanel, kNoticeStatus)), "[buildingDmg]");
  site.isRepairingThisBuilding = true;
  // Repairs use the same two counters as construction: 15 / 4 rounds up to 4 turns.
  site.turnsUntilFullyBuilt = 15;
  site.currentTurnUntilBuilt = 0;
  camp.Production(4);
  m.RefreshInfoBuildingPanel(site.myPoint);
  EXPECT_EQ(TextOf(ChildAt(m.InfoRepairBuildingPanel, kNoticeStatus)), "[repairingQuote]\n4 [turnsRemaining]");
}

TEST(BuildingPanel, HousePanelOffersEvacuationOrRazingByItsPeople) {
  Camp camp;
  GameManager& m = camp.m();
  // One person is enough to offer evacuation; razing is offered only for an empty house, so the
  // two buttons never show together.
  for (int people : {0, 1, 5}) {
    SCOPED_TRACE(people);
    camp.Cave().currentPop = people;
    // A number left from an earlier choice, to show that a redraw sets it back to 0.
    m.currentPopToEvacuate = 3;
    m.RefreshInfoBuildingPanel(camp.Cave().myPoint);
    EXPECT_EQ(Shown(m.HousePanelButtonEvacuate), people > 0);
    EXPECT_EQ(Shown(m.HousePanelButtonRaze), people == 0);
    EXPECT_EQ(TextOf(ChildAt(m.HousesPanel, kPopulation)), std::to_string(people) + "/8");
    EXPECT_EQ(m.currentPopToEvacuate, 0);
  }
}

// ----- Upgrade offers -----

TEST(BuildingPanel, UpgradeOffersFollowTheLevelAndTheTechnologies) {
  Camp camp;
  GameManager& m = camp.m();
  camp.Production(4);
  struct Case {
    int level;
    std::vector<int> known;
    bool fireplace;
    // Kind 0 is the fireplace and kinds 1 to 3 are the house levels.
    std::vector<int> offered;  // HouseUpgradeKinds
    const char* bonuses;
  };
  // Only the next level is ever offered: the first needs no technology, the second needs 1 and the
  // third needs 7. The fireplace needs technology 0 and a house without one. So level 2 with only
  // technology 1 offers nothing, and level 3 has just the fireplace left.
  const Case cases[] = {
      {0, {}, false, {1}, ""},
      {0, {0}, false, {0, 1}, ""},
      {0, {0}, true, {1}, "[fireplaceBonus]"},
      {1, {}, false, {}, "[house1Bonus]"},
      {1, {1}, false, {2}, "[house1Bonus]"},
      {1, {0, 1}, true, {2}, "[fireplaceBonus]\n[house1Bonus]"},
      {2, {1}, false, {}, "[house2Bonus]"},
      {2, {7}, false, {3}, "[house2Bonus]"},
      {3, {0, 1, 7}, false, {0}, "[house3Bonus]"},
  };
  Location& cave = camp.Cave();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.fireplace ? " with a fireplace" : ""));
    // The camp is reused, so what the previous case knew must be cleared first.
    for (Research& tech : m.technologies) tech.wasUnlocked = false;
    for (int tech : c.known) camp.Unlock(tech);
    cave.buildingLevel = c.level;
    cave.hasFireplace = c.fireplace;
    // The offers are checked twice, first as computed data and then as drawn rows, which tells an
    // error in the rules from one in the drawing.
    const BuildingPanelView view = ComputeBuildingPanel(m, cave);
    EXPECT_EQ(view.bonuses, c.bonuses);
    for (int kind = 0; kind < kHouseUpgradeCount; ++kind) {
      const bool offered = std::count(c.offered.begin(), c.offered.end(), kind) > 0;
      EXPECT_EQ(view.offers[kind].shown, offered) << "offer " << kind;
      // The price and turns of an offer that isn't shown are left unchecked.
      if (!offered) continue;
      EXPECT_EQ(view.offers[kind].price, kHouseUpgradeTable[kind].price) << "offer " << kind;
      EXPECT_EQ(view.offers[kind].turns,
                std::to_string(TurnsAtRate(m.buildingsUpgradeNumberOfTurns[kind], 4)) + " [turns]");
    }
    // The panel shows the same rows, each with its price and start control.
    m.RefreshInfoBuildingPanel(cave.myPoint);
    SceneObject* offers = ChildAt(m.HousesPanel, kOffers);
    for (int kind = 0; kind < kHouseUpgradeCount; ++kind) {
      // Rows are not in the order of the kinds: the fireplace, kind 0, is in row 3, and levels 1
      // to 3 are in rows 0 to 2.
      SceneObject* row = ChildAt(offers, kind == 0 ? 3 : kind - 1);
      EXPECT_EQ(Shown(row), view.offers[kind].shown) << "row of offer " << kind;
      if (view.offers[kind].shown) {
        EXPECT_TRUE(Shown(ChildAt(row, 1)));
        EXPECT_TRUE(Shown(ChildAt(row, 2)));
        EXPECT_FALSE(Shown(ChildAt(row, 3)));
      }
    }
  }
}

TEST(BuildingPanel, RunningUpgradeShowsItsTurnsAndAlreadyUpgradingElsewhere) {
  Camp camp;
  GameManager& m = camp.m();
  // Makes the fireplace row appear beside the first level, so there is one row for the running job
  // and one for the other.
  camp.Unlock(0);
  camp.Production(4);
  Location& cave = camp.Cave();
  // The job is set up by hand, without paying, to fix its numbers: 25 of work at rate 4 is 7
  // turns.
  cave.isUpgradingThisBuilding = true;
  cave.upgradeType = 1;
  cave.turnsUntilFullyBuilt = 25;
  cave.currentTurnUntilBuilt = 0;
  m.RefreshInfoBuildingPanel(cave.myPoint);
  SceneObject* level = ChildAt(m.HousesPanel, {kOffers, 0});
  SceneObject* fireplace = ChildAt(m.HousesPanel, {kOffers, 3});
  for (SceneObject* row : {level, fireplace}) {
    EXPECT_TRUE(Shown(row));
    EXPECT_FALSE(Shown(ChildAt(row, 1))) << "no price while the job runs";
    EXPECT_FALSE(Shown(ChildAt(row, 2))) << "no start control while the job runs";
    EXPECT_TRUE(Shown(ChildAt(row, 3)));
  }
  EXPECT_EQ(TextOf(ChildAt(level, 3)), "[buildingQuote]\n7 [turnsRemaining]");
  EXPECT_EQ(TextOf(ChildAt(fireplace, 3)), "[alreadyUpgrading]");
  // The same job under the other kind: the two texts must change places, which shows that
  // upgradeType decides which row has the count.
  cave.upgradeType = 0;
  m.RefreshInfoBuildingPanel(cave.myPoint);
  EXPECT_EQ(TextOf(ChildAt(level, 3)), "[alreadyUpgrading]");
  EXPECT_EQ(TextOf(ChildAt(fireplace, 3)), "[buildingQuote]\n7 [turnsRemaining]");
}

TEST(HouseActions, UpgradePaysItsPriceAndStartsOneJobAtATime) {
  Camp camp;
  GameManager& m = camp.m();
  camp.Unlock(0);
  Location& cave = camp.Cave();
  m.RefreshInfoBuildingPanel(cave.myPoint);
  // One wood short, so the press must leave both the stock and the house as they are.
  m.currentWood = 69;  // the hut costs 70 wood
  m.PressUpgradeHouse(1);
  EXPECT_FALSE(cave.isUpgradingThisBuilding);
  EXPECT_EQ(m.currentWood, 69);

  m.currentWood = 200;
  m.PressUpgradeHouse(1);
  EXPECT_TRUE(cave.isUpgradingThisBuilding);
  EXPECT_EQ(cave.upgradeType, 1);
  // Index 1 of a price is wood.
  EXPECT_EQ(m.currentWood, 200 - kHouseUpgradeTable[1].price[1]);
  // The path leads to the status in the fireplace row. No refresh is called here, so the press
  // itself must have redrawn the panel.
  EXPECT_EQ(TextOf(ChildAt(m.HousesPanel, {kOffers, 3, 3})), "[alreadyUpgrading]") << "the panel was redrawn";
  // A second press while the job runs changes nothing and costs nothing.
  m.PressUpgradeFireplace();
  EXPECT_EQ(cave.upgradeType, 1);
  EXPECT_EQ(m.currentWood, 200 - kHouseUpgradeTable[1].price[1]);
  // A level the panel offers no control for does nothing.
  cave.isUpgradingThisBuilding = false;
  // The running job was cleared first, so it can't be the reason that nothing happens; the level
  // alone is.
  m.PressUpgradeHouse(7);
  EXPECT_FALSE(cave.isUpgradingThisBuilding);
}

// ----- The farm -----

TEST(BuildingPanel, FarmShowsItsFoodWhenRipeElseTheTurnsUntilItIs) {
  Camp camp;
  GameManager& m = camp.m();
  Location& farm = camp.Place(LocationKind::Farm, camp.Near(HexDirection::East));
  struct Case { float percent; int food; const char* state; bool foodShown; };
  // The expected turns fit (100 - percent) / 2 in whole numbers, plus one: 0 gives 51, 98 gives 2
  // and 99 gives 1, which also takes the word for a single turn.
  for (const Case& c : {Case{100, 100, "[farmReady]", true}, Case{98, 0, "[farmReadyIn] 2 [turns]", false},
                        Case{0, 0, "[farmReadyIn] 51 [turns]", false}, Case{99, 0, "[farmReadyIn] 1 [turn]", false}}) {
    SCOPED_TRACE(c.state);
    farm.locationActionPercentage = c.percent;
    farm.foodToGather = c.food;
    m.RefreshInfoBuildingPanel(farm.myPoint);
    EXPECT_EQ(TextOf(ChildAt(m.FarmBuildingPanel, 5)), c.state);
    // The food is a separate child, hidden until the farm is ripe, so its number is read only in
    // that case.
    EXPECT_EQ(Shown(ChildAt(m.FarmBuildingPanel, 6)), c.foodShown);
    if (c.foodShown) {
      EXPECT_EQ(TextOf(ChildAt(m.FarmBuildingPanel, {6, 0})), "100");
    }
    EXPECT_EQ(TextOf(ChildAt(m.FarmBuildingPanel, 3)), "100/100");
  }
}

TEST(BuildingPanel, HarvestRedrawsAnOpenFarmPanel) {
  Camp camp;
  GameManager& m = camp.m();
  Location& farm = camp.Place(LocationKind::Farm, camp.Near(HexDirection::East));
  farm.locationActionPercentage = 100;
  farm.foodToGather = 100;
  m.RefreshInfoBuildingPanel(farm.myPoint);
  CharacterObject& band = camp.Group(GroupMade::Survivors, farm.myPoint);
  camp.g().selectedCharacterGroup = &band;
  // Enough for the two harvests that follow.
  band.actionPoints = 2;
  m.PressCollectFromFarm();
  // One harvest takes what the group can gather in a turn. The amount is asked of the group, so
  // the check holds for any weapon.
  EXPECT_EQ(TextOf(ChildAt(m.FarmBuildingPanel, {6, 0})), std::to_string(100 - band.GetMaxGather4TUrn()));
  // Less than a full harvest, so the second press empties the farm. Its growth starts again from
  // 0, hence the same 51 turns as a farm at 0 percent.
  farm.foodToGather = 3;
  m.PressCollectFromFarm();
  EXPECT_EQ(TextOf(ChildAt(m.FarmBuildingPanel, 5)), "[farmReadyIn] 51 [turns]") << "emptied: growing again";
}

// ----- Cycling through the houses -----

TEST(BuildingPanel, NextHomeCyclesAndStartsAgainPastTheEnd) {
  Camp camp;
  GameManager& m = camp.m();
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  // Stands between two houses in the list to show that the cycle passes over other kinds of
  // building.
  camp.Place(LocationKind::Farm, camp.Near(HexDirection::West));
  Location& house = camp.Place(LocationKind::Housing, camp.Near(HexDirection::NorthEast), 2);
  SceneObject* target = camp.play().engine().FindComponentWithTag<CameraRTS>("MainCamera")->target;
  std::vector<SceneObject*> seen;
  // Four presses for three houses, so the last must come back to the cave.
  for (int i = 0; i < 4; ++i) {
    m.SelectNextPlayerHome();
    seen.push_back(m.auxCurrentLocation);
    // The camera aims 60 units above the building and not at its centre.
    const Vec3 expected = m.auxCurrentLocation->position() + Vec3{0, 60, 0};
    EXPECT_FLOAT_EQ(target->position().x, expected.x);
    EXPECT_FLOAT_EQ(target->position().y, expected.y);
  }
  EXPECT_EQ(seen, (std::vector<SceneObject*>{&camp.Cave().object(), &hut.object(), &house.object(), &camp.Cave().object()}));
  // The index points at the third house; with one house fewer it starts again at the first.
  m.SelectNextPlayerHome();  // the hut; the index now 2
  auto& mine = camp.g().listOfPlayerLocations;
  // Leaves two houses, the cave and the hut, while the index is 2, one past the last of them. The
  // next press must not read beyond the list.
  mine.erase(std::find(mine.begin(), mine.end(), &house));
  m.SelectNextPlayerHome();
  EXPECT_EQ(m.auxCurrentLocation, &camp.Cave().object());
}

// ----- Evacuation -----

TEST(HouseActions, EvacuationChooserStaysBetweenNoneAndEveryone) {
  Camp camp;
  GameManager& m = camp.m();
  camp.Cave().currentPop = 3;
  m.RefreshInfoBuildingPanel(camp.Cave().myPoint);
  m.PressEvacuatePop();
  SceneObject* chooser = m.HousePanelEvacuatePanel;
  EXPECT_TRUE(Shown(chooser));
  // The chooser opens with everyone selected, so there is nothing to add and the plus is hidden.
  EXPECT_EQ(m.currentPopToEvacuate, 3);
  EXPECT_FALSE(Shown(ChildAt(chooser, kPlus)));
  EXPECT_TRUE(Shown(ChildAt(chooser, kMinus)));
  m.EvacuatePopNext();
  EXPECT_EQ(m.currentPopToEvacuate, 3);
  // The fourth press finds 0 and stays there. At 0 the minus and the accept are both hidden, so an
  // empty group can't be sent out from the panel.
  for (int expected : {2, 1, 0, 0}) {
    m.EvacuatePopPrevious();
    EXPECT_EQ(m.currentPopToEvacuate, expected);
    EXPECT_EQ(TextOf(ChildAt(chooser, kNumber)), std::to_string(expected));
    EXPECT_TRUE(Shown(ChildAt(chooser, kPlus)));
    EXPECT_EQ(Shown(ChildAt(chooser, kMinus)), expected > 0);
    EXPECT_EQ(Shown(ChildAt(chooser, kAccept)), expected > 0);
  }
}

TEST(HouseActions, EvacuationMakesAGroupOnTheHouseUnlessTheCellIsTaken) {
  Camp camp;
  GameManager& m = camp.m();
  Location& cave = camp.Cave();
  cave.currentPop = 5;
  m.RefreshInfoBuildingPanel(cave.myPoint);

  // A group on the cave: refused, the house keeps its people.
  CharacterObject& visitor = camp.Group(GroupMade::Survivors, cave.myPoint);
  m.PressEvacuatePop();
  m.AcceptPopEvacuate();
  EXPECT_EQ(cave.currentPop, 5);
  EXPECT_TRUE(Shown(m.HousePanelEvacuatePanel));
  // Frees the cell. The refusal left the chooser open with its number, so the next accept works
  // without choosing again.
  visitor.isCharacterGroupActive = false;

  // All five leave: a population group of five with 1 action point, an empty cave offering razing.
  m.AcceptPopEvacuate();
  EXPECT_EQ(cave.currentPop, 0);
  // The new group is found by the house's own cell, which is why that cell had to be empty.
  CharacterObject* people = camp.g().ReturnCharacterGroupIn(cave.myPoint);
  ASSERT_NE(people, nullptr);
  EXPECT_TRUE(people->isPopChar);
  EXPECT_EQ(people->currentPop, 5);
  // The people don't leave with a full turn ahead of them: one action point is all they get.
  EXPECT_EQ(people->actionPoints, 1);
  EXPECT_FALSE(Shown(m.HousePanelEvacuatePanel)) << "the redraw puts the chooser away";
  EXPECT_TRUE(Shown(m.HousePanelButtonRaze));
  EXPECT_FALSE(Shown(m.HousePanelButtonEvacuate));
}

TEST(HouseActions, EvacuationStaysWithItsHouse) {
  Camp camp;
  GameManager& m = camp.m();
  Location& cave = camp.Cave();
  cave.currentPop = 4;
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  hut.currentPop = 6;
  m.RefreshInfoBuildingPanel(cave.myPoint);
  m.PressEvacuatePop();
  // The chooser must remember the house it was opened for and not follow this pointer. With the
  // hut's 6 people as the limit, the next press would go from 4 to 5.
  m.auxCurrentLocation = &hut.object();  // the panel's building changed without a redraw
  m.EvacuatePopNext();
  EXPECT_EQ(m.currentPopToEvacuate, 4) << "bounded by the cave's people";
  m.AcceptPopEvacuate();
  EXPECT_EQ(cave.currentPop, 0);
  EXPECT_EQ(hut.currentPop, 6);

  // The house is gone by the time of accept: nothing happens.
  hut.currentPop = 6;
  m.RefreshInfoBuildingPanel(hut.myPoint);
  m.PressEvacuatePop();
  auto& mine = camp.g().listOfPlayerLocations;
  // Only the list entry goes; the object remains, so the hut can still be read in the checks
  // below.
  mine.erase(std::find(mine.begin(), mine.end(), &hut));
  m.AcceptPopEvacuate();
  EXPECT_EQ(hut.currentPop, 6);
  EXPECT_EQ(camp.g().ReturnCharacterGroupIn(hut.myPoint), nullptr);
}

// ----- Entering -----

TEST(HouseActions, EnteringMovesOnlyAsManyAsTheHouseHasRoomFor) {
  Camp camp;
  GameManager& m = camp.m();
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);  // room for 10
  struct Case { int inHouse, inGroup, chosen, houseAfter, groupAfter, notice; };
  // The room left limits the move. With 8 of 10 in the house and 3 chosen, 2 go in and a group of
  // 5 keeps 3; a group of 2 fits whole and ends. A full house takes nobody and sends no notice,
  // hence -1.
  for (const Case& c : {Case{5, 5, 3, 8, 2, 3}, Case{8, 5, 3, 10, 3, 2}, Case{8, 5, 5, 10, 3, 2},
                        Case{8, 2, 2, 10, 0, 2}, Case{10, 4, 4, 10, 4, -1}}) {
    SCOPED_TRACE("house " + std::to_string(c.inHouse) + ", group " + std::to_string(c.inGroup) + ", chosen " +
                 std::to_string(c.chosen));
    // An old notice would otherwise be found again in the case that expects none.
    m.RemoveAllNotifications();
    hut.currentPop = c.inHouse;
    CharacterObject& people = camp.Group(GroupMade::Population, hut.myPoint, c.inGroup);
    camp.g().selectedCharacterGroup = &people;
    m.PressEnterPop();
    // Like the evacuation, the choice opens at the whole group; the loop below steps it down to
    // the number wanted.
    EXPECT_EQ(m.currentPopToEnter, c.inGroup);
    EXPECT_FALSE(Shown(ChildAt(m.EnterHousePanel, kPlus)));
    while (m.currentPopToEnter > c.chosen) m.PressPreviousEnterPop();
    m.PressAcceptEnterPop();
    EXPECT_EQ(hut.currentPop, c.houseAfter);
    EXPECT_EQ(people.currentPop, c.groupAfter);
    EXPECT_EQ(people.isCharacterGroupActive, c.groupAfter > 0) << "an emptied group ends";
    EXPECT_EQ(camp.LastGainedNotice(), c.notice);
    // Ends the group even when people are left in it, so the next case finds the cell free.
    people.isCharacterGroupActive = false;
    camp.play().AdvanceFrames(50);  // the ended group's object is cleared
  }
}

TEST(HouseActions, EnteringStaysWithItsGroupAndHouse) {
  Camp camp;
  GameManager& m = camp.m();
  Location& cave = camp.Cave();
  // With room for 8, a group of 4 would fit, so a refusal comes from what happened in between and
  // not from a lack of space.
  cave.currentPop = 2;
  struct Case {
    const char* title;
    // Runs after the chooser has opened and before the accept, when the stored group or house may
    // no longer be right.
    std::function<void(Camp&, CharacterObject&)> meanwhile;
  };
  const Case cases[] = {
      {"the group walked off", [](Camp& c, CharacterObject& g) { g.myPoint = c.Near(HexDirection::West); }},
      {"the group was disbanded", [](Camp&, CharacterObject& g) { g.SetRemoveThisCharacter(); }},
      {"the house was razed",
       [](Camp& c, CharacterObject&) {
         auto& mine = c.g().listOfPlayerLocations;
         mine.erase(std::find(mine.begin(), mine.end(), &c.Cave()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CharacterObject& people = camp.Group(GroupMade::Population, cave.myPoint, 4);
    camp.g().selectedCharacterGroup = &people;
    m.PressEnterPop();
    c.meanwhile(camp, people);
    // Read after the change, because disbanding may itself alter the group; only the accept is
    // being tested.
    const int groupBefore = people.currentPop;
    m.PressAcceptEnterPop();
    EXPECT_EQ(cave.currentPop, 2);
    EXPECT_EQ(people.currentPop, groupBefore);
    if (std::find(camp.g().listOfPlayerLocations.begin(), camp.g().listOfPlayerLocations.end(), &cave) ==
        camp.g().listOfPlayerLocations.end()) {
      // Undoes the razing and puts the cave back at the front, its place before, since the cells
      // below are counted from it.
      camp.g().listOfPlayerLocations.insert(camp.g().listOfPlayerLocations.begin(), &cave);
    }
    // Clears the cave's cell of this case's group before the next one is made there.
    for (CharacterObject* group : camp.g().listOfCharacterGroups) group->isCharacterGroupActive = false;
  }
  // A clan's house on the cell is no house of the player's.
  Location& clan = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  clan.belongsToAI = true;
  auto& mine = camp.g().listOfPlayerLocations;
  // Taken off the player's list but left among all buildings, so a search by cell alone would
  // still find it.
  mine.erase(std::find(mine.begin(), mine.end(), &clan));
  CharacterObject& people = camp.Group(GroupMade::Population, clan.myPoint, 4);
  camp.g().selectedCharacterGroup = &people;
  m.PressEnterPop();
  m.PressAcceptEnterPop();
  EXPECT_EQ(clan.currentPop, 0);
  EXPECT_EQ(people.currentPop, 4);
}

// ----- Razing -----

TEST(HouseActions, RazingEmptiesTheListsAtOnceAndTheObjectSoonAfter) {
  Camp camp;
  GameManager& m = camp.m();
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  m.RefreshInfoBuildingPanel(hut.myPoint);
  EXPECT_TRUE(Shown(m.HousePanelButtonRaze));
  m.PressRazeBuilding();
  EXPECT_TRUE(Shown(m.RazeBuildingPanel));
  m.PressDenyRazeBuilding();
  // Closing is spread over several frames, so a hidden panel can be checked only after some have
  // passed.
  camp.play().AdvanceFrames(12);
  EXPECT_FALSE(Shown(m.RazeBuildingPanel));
  EXPECT_TRUE(hut.object().activeSelf());

  m.PressRazeBuilding();
  m.PressAcceptRazeBuilding();
  // The lists are checked before any frame runs: the building must stop counting at once, though
  // its object stays a little longer.
  const auto& all = camp.g().listOfLocations;
  const auto& mine = camp.g().listOfPlayerLocations;
  EXPECT_EQ(std::find(all.begin(), all.end(), &hut), all.end());
  EXPECT_EQ(std::find(mine.begin(), mine.end(), &hut), mine.end());
  EXPECT_EQ(camp.g().GetLocationWithThePoint(hut.myPoint), nullptr);
  // Only the cave is left.
  EXPECT_EQ(camp.g().GetTotalPlayerHouses(), 1);
  camp.play().AdvanceFrames(3);  // 0.07 s
  EXPECT_TRUE(hut.object().activeSelf());
  camp.play().AdvanceFrames(3);  // past 0.1 s
  // The object is switched off and not destroyed here, so the reference is still good to ask.
  EXPECT_FALSE(hut.object().activeSelf());
  camp.play().AdvanceFrames(10);
  EXPECT_FALSE(Shown(m.InfoBuildingPanel));
  EXPECT_FALSE(Shown(m.RazeBuildingPanel));
}

TEST(HouseActions, RazeQuestionNeverTearsDownAHouseWithPeople) {
  Camp camp;
  GameManager& m = camp.m();
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  m.RefreshInfoBuildingPanel(hut.myPoint);
  m.PressRazeBuilding();
  // The cave, full of people, is shown while the question is open: the question goes away.
  camp.Cave().currentPop = 5;
  // Without closing the question, the accept would now be aimed at a cave with five people in it.
  m.RefreshInfoBuildingPanel(camp.Cave().myPoint);
  m.PressAcceptRazeBuilding();
  EXPECT_EQ(camp.g().listOfPlayerLocations.front(), &camp.Cave());
  // People moved into the hut while its question was open.
  m.RefreshInfoBuildingPanel(hut.myPoint);
  m.PressRazeBuilding();
  // The raze button was right when it was pressed, so the accept has to count the people again.
  hut.currentPop = 2;
  m.PressAcceptRazeBuilding();
  // Cave and hut are both still there, which covers the first accept as well as the second.
  EXPECT_EQ(camp.g().listOfPlayerLocations.size(), 2u);
}

TEST(BuildingPanel, RefreshForAPointWithoutABuildingClosesThePanel) {
  Camp camp;
  GameManager& m = camp.m();
  Location& hut = camp.Place(LocationKind::Housing, camp.Near(HexDirection::East), 1);
  m.RefreshInfoBuildingPanel(hut.myPoint);
  m.PressRazeBuilding();
  m.PressAcceptRazeBuilding();
  // The new turn redraws the panel, still closing, for the razed building's point.
  m.RefreshInfoBuildingPanel(hut.myPoint);
  // The pointer must be cleared, not left on the razed building, or later presses would act on a
  // house that is out of the lists.
  EXPECT_EQ(m.auxCurrentLocation, nullptr);
  EXPECT_EQ(m.CurrentLocation(), nullptr);
  camp.play().AdvanceFrames(12);
  EXPECT_FALSE(Shown(m.InfoBuildingPanel));
  EXPECT_FALSE(Shown(m.HousesPanel));
  // Closed panels stay closed for a point with nothing on it.
  m.RefreshInfoBuildingPanel(camp.Near(HexDirection::West));
  // Waits as long as an opening or closing would take, so a panel that wrongly began to open would
  // be seen.
  camp.play().AdvanceFrames(12);
  EXPECT_FALSE(Shown(m.InfoBuildingPanel));
}

TEST(BuildingPanel, CloseHidesThePanelAndTheMarkButKeepsTheBuilding) {
  Camp camp;
  GameManager& m = camp.m();
  // Opening it puts the build panel away.
  ASSERT_NE(m.BuildPrimitivePanel, nullptr);
  // Opened first, so that the check below sees it closed by the building panel and not merely
  // never opened.
  m.OpenPanelWithAnimationScale(m.BuildPrimitivePanel);
  m.RefreshInfoBuildingPanel(camp.Cave().myPoint);
  camp.play().AdvanceFrames(12);
  EXPECT_FALSE(Shown(m.BuildPrimitivePanel));
  EXPECT_TRUE(Shown(m.InfoBuildingPanel));
  m.CloseInfoBuildingPanel();
  camp.play().AdvanceFrames(12);
  EXPECT_FALSE(Shown(m.InfoBuildingPanel));
  EXPECT_FALSE(Shown(camp.Cave().SelectedEffect));
  // Closing only hides things. Unlike a refresh for a point without a building, it leaves the
  // current building set.
  EXPECT_EQ(m.auxCurrentLocation, &camp.Cave().object());
}

}  // namespace
}  // namespace fern
