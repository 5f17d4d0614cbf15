// Recruiting and the weapon swap: which weapons the camp may arm groups with, the weapon preview
// of the recruit and workshop panels, recruiting a survivor group or a catapult and its refusals,
// and buying a weapon at the workshop for the group standing on it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/ui/text.h"
#include "groups/character_object.h"
#include "interface/building_offers.h"
#include "support/camp_buildings_world.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::CampBuildingsWorld;
using testing::GroupMade;

// Drives the recruit, workshop and machinery panels of GameManager through their press and refresh
// methods, then checks what the player sees and what the camp pays. A test builds a
// CampBuildingsWorld, puts buildings on fixed cells, sets people, stock and technologies, and
// shows one building, because a press acts on the building shown. The refresh methods redraw the
// panels and mark discovered weapons, and the recruit and workshop panels share one choice,
// currentRecruitWeaponSelected. Refusals are checked both by their floating text and by stock,
// people and groups staying as they were.
constexpr HexPoint kHouse{4, -2};
constexpr HexPoint kOther{-3, 2};
constexpr HexPoint kWorkshop{1, 3};

// Child paths of the panels (interface/recruit_panels.cpp).
constexpr std::size_t kRecruitPrice = 1, kRecruitPreview = 2;
// These are child positions counted from 0. The swap control and the hint exclude each other: the
// tests expect exactly one of them to be shown after a refresh.
constexpr std::size_t kWorkshopCondition = 3, kWorkshopPreview = 4, kWorkshopPrice = 5, kWorkshopSwap = 6,
                      kWorkshopHint = 7;
constexpr std::size_t kMachineryPrice = 7;

// Collects the weapon numbers whose flag is exactly 1 in rising order, so the result compares
// directly with a sorted literal such as {0, 2, 4}.
std::vector<int> Discovered(const GameManager& m) {
  std::vector<int> weapons;
  for (int w = 0; w < kWeaponKindCount; ++w)
    if (m.currentToolWeaponsDiscovered[w] == 1) weapons.push_back(w);
  return weapons;
}

// The price row as shown: "-" for a hidden entry, else the number with "r" when it is red.
std::string ShownPrice(SceneObject* row) {
  std::string shown;
  // The four entries follow the order of the stock amounts, food first. A hidden one still yields
  // "-", so positions stay aligned: food 100 affordable and 95 of the second resource too dear
  // reads "100 95r - -".
  for (std::size_t k = 0; k < 4; ++k) {
    SceneObject* entry = ChildAt(row, k);
    if (!shown.empty()) shown += " ";
    // A missing child counts as hidden. The null test has to come first, as activeSelf is called
    // on the entry.
    if (entry == nullptr || !entry->activeSelf()) {
      shown += "-";
      continue;
    }
    const UiText& number = *ChildAt(entry, 0)->GetComponent<UiText>();
    // Red is compared exactly, so a price drawn in another shade of red would read as affordable.
    shown += number.text + (number.color == (Color{1, 0, 0, 1}) ? "r" : "");
  }
  return shown;
}

// Each case unlocks a set of technologies, refreshes the recruit panel and reads back the
// discovery flags.
TEST(RecruitPanelsTest, WeaponsAreDiscoveredByTheirTechnologyAndStayDiscovered) {
  CampBuildingsWorld world;
  struct Case {
    std::vector<int> unlocked;
    std::vector<int> discovered;
  };
  // Weapon 0 needs no technology. Technology 1 brings weapons 1 and 3, 2 brings 2 and 4, 5 brings
  // 9, 6 brings 8, and 7 brings 5, 6, 7 and 10. The remaining numbers from 0 to 12 bring nothing,
  // which the seventh case checks together.
  const Case cases[] = {
      {{}, {0}},
      {{1}, {0, 1, 3}},
      {{2}, {0, 2, 4}},
      {{5}, {0, 9}},
      {{6}, {0, 8}},
      {{7}, {0, 5, 6, 7, 10}},
      {{0, 3, 4, 8, 9, 10, 11, 12}, {0}},
      {{1, 2, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    // The cases share one world and a refresh does not clear flags, so both technologies and flags
    // are reset here. Without that, weapons of an earlier case would show up in the next.
    for (Research& tech : world.manager().technologies) tech.wasUnlocked = false;
    for (int& flag : world.manager().currentToolWeaponsDiscovered) flag = 0;
    for (int tech : c.unlocked) world.Unlock(tech);
    world.manager().RefreshRecruitPanel();
    EXPECT_EQ(Discovered(world.manager()), c.discovered) << "case of " << c.unlocked.size() << " technologies";
  }
  // The flags only grow: a weapon once discovered stays (the workshop's refresher sets them too).
  for (Research& tech : world.manager().technologies) tech.wasUnlocked = false;
  // The last case left all weapons from 0 to 10 discovered. With the technologies locked again,
  // this refresh must keep those 11 flags.
  world.manager().RefreshWorkshopPanel();
  EXPECT_EQ(Discovered(world.manager()).size(), 11u);
}

// Records the choice after each press in both directions, first with just weapon 0 discovered and
// then with a gap-filled set, to show that undiscovered numbers are skipped and both ends wrap.
TEST(RecruitPanelsTest, CyclingStopsOnlyOnDiscoveredWeapons) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  world.Show(world.House(kHouse, 3));
  m.RefreshRecruitPanel();
  m.PressNextRecruit();
  EXPECT_EQ(m.currentRecruitWeaponSelected, 0) << "before technologies 1 and 2 only the club";
  m.PressPreviousRecruit();
  EXPECT_EQ(m.currentRecruitWeaponSelected, 0);

  // Technology 2 adds weapons 2 and 4 and technology 6 adds 8, so the ring becomes 0, 2, 4, 8. No
  // refresh is called here before the next press.
  world.Unlock(2);
  world.Unlock(6);
  std::vector<int> forward, backward;
  for (int i = 0; i < 5; ++i) {
    m.PressNextRecruit();
    forward.push_back(m.currentRecruitWeaponSelected);
  }
  for (int i = 0; i < 5; ++i) {
    m.PressPreviousRecruit();
    backward.push_back(m.currentRecruitWeaponSelected);
  }
  // Forward from 0 the fourth press wraps from 8 to 0 and the fifth ends on 2. Backward from 2 the
  // second press wraps from 0 to 8.
  EXPECT_EQ(forward, (std::vector<int>{2, 4, 8, 0, 2}));
  EXPECT_EQ(backward, (std::vector<int>{0, 8, 4, 2, 0}));
  // The shown panel follows the choice.
  m.PressNextRecruit();
  m.PressNextRecruit();
  m.PressNextRecruit();
  EXPECT_EQ(m.currentRecruitWeaponSelected, 8);
  // This path leads to the range number inside the preview, and 3 is the range of weapon 8.
  EXPECT_EQ(CampBuildingsWorld::TextAt(m.RecruitPanel, {kRecruitPreview, 1, 1, 0}), "3");
}

// One table drives both panels: the range and the five stats must match in the two previews, while
// the prices differ, since recruiting also costs 100 food and may cost more of the other resources
// than a swap.
TEST(RecruitPanelsTest, PreviewShowsTheWeaponsOwnTableInBothPanels) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  for (int tech : {1, 2, 5, 6, 7}) world.Unlock(tech);
  // Food of exactly 100 keeps the recruit price of 100 unmarked: a number turns red only when it
  // exceeds the stock. The 95 of weapon 2 is covered by 100, the 125 of weapon 3 is not.
  world.Stock(100, 100, 0, 0);
  struct Case {
    int weapon;
    const char* range;  // nullptr: no range box
    std::array<const char*, 5> stats;
    const char* recruitPrice;
    const char* swapPrice;
  };
  const Case cases[] = {
      {0, nullptr, {"1", "1", "1", "2", "1"}, "100 - - -", "- - - -"},
      {2, "2", {"2", "2", "1", "1", "1"}, "100 95 - -", "- 95 - -"},
      {8, "3", {"5", "6", "5", "1", "1"}, "100 200r 50r -", "- 180r 50r -"},
      {3, nullptr, {"4", "6", "4", "1", "1"}, "100 125r - -", "- 120r - -"},
      {10, nullptr, {"3", "2", "2", "3", "8"}, "100 135r 120r -", "- 120r 120r -"},
  };
  Location& workshop = world.Building(LocationKind::Workshop, kWorkshop);
  workshop.buildingCondition = 64;
  world.Show(workshop);
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    // The choice is set directly instead of by cycling, so both panels need an explicit refresh
    // before they are read.
    m.currentRecruitWeaponSelected = c.weapon;
    m.RefreshRecruitPanel();
    m.RefreshWorkshopPanel();
    // The previews have the same inner layout, so the same child paths serve both: {1, 1} is the
    // range box, and the stats start at child 3.
    for (SceneObject* preview : {ChildAt(m.RecruitPanel, kRecruitPreview), ChildAt(m.ToolWeaponWorkshopPanel, kWorkshopPreview)}) {
      EXPECT_EQ(CampBuildingsWorld::ShownAt(preview, {1, 1}), c.range != nullptr);
      if (c.range != nullptr) {
        EXPECT_EQ(CampBuildingsWorld::TextAt(preview, {1, 1, 0}), c.range);
      }
      for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(CampBuildingsWorld::TextAt(preview, {3 + i, 0}), c.stats[i]);
    }
    EXPECT_EQ(ShownPrice(ChildAt(m.RecruitPanel, kRecruitPrice)), c.recruitPrice);
    EXPECT_EQ(ShownPrice(ChildAt(m.ToolWeaponWorkshopPanel, kWorkshopPrice)), c.swapPrice);
  }
  EXPECT_EQ(CampBuildingsWorld::TextAt(m.ToolWeaponWorkshopPanel, {kWorkshopCondition}), "64/100");
  // A number outside the table previews 1 everywhere and no range.
  m.currentRecruitWeaponSelected = 11;
  // The highest weapon number is 10, so 11 is the first one past the table.
  EXPECT_FALSE(m.HasRangedWeapon());
  EXPECT_EQ(m.GetRangeFromWeapon(), 1);
  EXPECT_EQ(m.GetMinerSkillFromWeapon(), 1);
}

// The cases fix the order of the checks by letting several conditions fail at once. With 0 people,
// 0 food and an occupied cell, the message is about people; with one person and 99 food it is
// about resources.
TEST(RecruitPanelsTest, RecruitIsRefusedForPeopleThenStockThenAnOccupiedCell) {
  struct Case {
    int people;
    int food;
    bool occupied;
    const char* refusal;
  };
  // The last two rows differ by one unit of food: 99 is refused, while 100 is just enough and lets
  // the check of the cell decide.
  const Case cases[] = {
      {0, 0, true, "notEnoughPop"},
      {0, 500, false, "notEnoughPop"},
      {1, 99, true, "notEnoughResources"},
      {1, 100, true, "cantRecruitIsOccupied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    Location& house = world.House(kHouse, c.people);
    world.Stock(c.food, 0, 0, 0);
    // This group serves only to occupy the cell. It does not count towards the people total
    // expected below.
    if (c.occupied) world.Make(GroupMade::Population, kHouse);
    world.Show(house);
    // Counted after the occupying group is made, so the later comparison detects a newly recruited
    // group and not that one.
    const int groups = world.ActiveGroups();
    m.PressRecruitUnit();
    EXPECT_TRUE(world.Floated(c.refusal));
    // Exactly one message must appear, even when several conditions fail.
    EXPECT_EQ(world.FloatingTexts(), 1);
    EXPECT_TRUE(m.soundInventoryFull->isPlaying());
    EXPECT_FALSE(m.recruitSound->isPlaying());
    EXPECT_EQ(world.generator().GetTotalPlayerPop(), c.people);
    EXPECT_EQ(m.currentFood, c.food);
    EXPECT_EQ(world.ActiveGroups(), groups);
  }
}

// The shown house is empty and the only person lives in the other one, so recruiting must draw on
// people across the camp and still place the group on the shown house.
TEST(RecruitPanelsTest, RecruitTakesTheLastPersonFromAnotherHouseAndArmsTheGroupOnThisOne) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  world.Unlock(2);
  Location& house = world.House(kHouse, 0);
  Location& other = world.House(kOther, 1);
  world.Stock(150, 100, 7, 0);
  world.Show(house);
  m.currentRecruitWeaponSelected = 2;
  m.RefreshRecruitPanel();

  m.PressRecruitUnit();
  EXPECT_EQ(other.currentPop, 0);
  EXPECT_EQ(house.currentPop, 0);
  // Weapon 2 costs 100 food and 95 of the second resource: 150 - 100 = 50 and 100 - 95 = 5. The
  // third amount, 7, is not part of the price and stays.
  EXPECT_EQ(world.StockNow(), (std::array<int, 4>{50, 5, 7, 0}));
  EXPECT_TRUE(m.recruitSound->isPlaying());
  CharacterObject* recruit = world.generator().ReturnCharacterGroupIn(kHouse);
  ASSERT_NE(recruit, nullptr);
  EXPECT_EQ(recruit->GetGroupKind(), GroupKind::SurvivorGroup);
  EXPECT_EQ(recruit->typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::playerSurvivor);
  EXPECT_EQ(recruit->Id_WeaponUsing, 2);
  EXPECT_EQ(recruit->actionPoints, 2);
  EXPECT_TRUE(world.generator().CellAt(kHouse)->IsOcupied);
  EXPECT_EQ(world.FloatingTexts(), 0);
  // The panel was redrawn against the smaller stock.
  EXPECT_EQ(ShownPrice(ChildAt(m.RecruitPanel, kRecruitPrice)), "100r 95r - -");
}

// The stock equals the price exactly and the camp is one person short at first. The same world is
// then used again with four people, so the refused press must have left the stock whole for the
// second to succeed.
TEST(RecruitPanelsTest, CatapultTakesFourPeopleAndItsOwnPrice) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  Location& workshop = world.Building(LocationKind::MachinaryWorkshop, kWorkshop);
  Location& house = world.House(kHouse, 3);
  world.Stock(200, 300, 250, 300);
  world.Show(workshop);
  m.RefreshMachinaryWorkshop();
  // No number is red, because a stock equal to the price is enough.
  EXPECT_EQ(ShownPrice(ChildAt(m.MachinaryWorkshopBuildingPanel, kMachineryPrice)), "200 300 250 300");

  m.PressRecruitUnitCatapult();
  EXPECT_TRUE(world.Floated("notEnoughPop"));
  EXPECT_EQ(world.ActiveGroups(), 0);

  // A fourth person completes the crew. They live in the house, not in the workshop where the
  // catapult appears.
  house.currentPop = 4;
  m.PressRecruitUnitCatapult();
  CharacterObject* catapult = world.generator().ReturnCharacterGroupIn(kWorkshop);
  ASSERT_NE(catapult, nullptr);
  EXPECT_EQ(catapult->GetGroupKind(), GroupKind::Catapult);
  EXPECT_EQ(catapult->actionPoints, 1);
  EXPECT_EQ(house.currentPop, 0);
  EXPECT_EQ(world.StockNow(), (std::array<int, 4>{0, 0, 0, 0}));
  // The press redraws the panel: with the stock at zero the same prices are now red.
  EXPECT_EQ(ShownPrice(ChildAt(m.MachinaryWorkshopBuildingPanel, kMachineryPrice)), "200r 300r 250r 300r");
}

// Calls each press method through a member pointer while an unsuitable, unfinished or damaged
// building is shown, then checks that people, stock, groups and the band's weapons and perks are
// unchanged.
TEST(RecruitPanelsTest, ActionsOnTheWrongBuildingDoNothing) {
  struct Case {
    const char* name;
    LocationKind kind;
    bool unfinished, damaged;
    void (GameManager::*press)();
  };
  const Case cases[] = {
      {"recruit at a workshop", LocationKind::Workshop, false, false, &GameManager::PressRecruitUnit},
      {"recruit at a house being built", LocationKind::Housing, true, false, &GameManager::PressRecruitUnit},
      {"catapult at a house", LocationKind::Housing, false, false, &GameManager::PressRecruitUnitCatapult},
      {"catapult at a damaged machinery workshop", LocationKind::MachinaryWorkshop, false, true,
       &GameManager::PressRecruitUnitCatapult},
      {"swap at a machinery workshop", LocationKind::MachinaryWorkshop, false, false, &GameManager::PressSwapOnWorkshop},
      {"ritual at a workshop", LocationKind::Workshop, false, false, &GameManager::PressPerformRitual},
      {"ritual at a stone being built", LocationKind::RitualStone, true, false, &GameManager::PressPerformRitual},
      {"ritual at a damaged stone", LocationKind::RitualStone, false, true, &GameManager::PressPerformRitual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    world.House(kOther, 8);
    // Housing gets 4 people of its own and the other kinds none. The separate house with 8 keeps
    // people available in each case.
    Location& building = world.Building(c.kind, kWorkshop, c.kind == LocationKind::Housing ? 4 : 0);
    building.IsBuildingThisLocation = c.unfinished;
    if (c.damaged) building.buildingCondition = 20;
    // A survivor group stands on the shown building, so a swap or a ritual would have a group able
    // to receive it.
    CharacterObject& band = world.Make(GroupMade::Survivors, kWorkshop);
    world.Stock(999, 999, 999, 999);
    world.Unlock(1);
    world.Show(building);
    m.RefreshRecruitPanel();
    m.currentRecruitWeaponSelected = 1;  // one the band lacks
    (m.*c.press)();
    // The expected total is the 8 people of the other house plus those of the shown building, thus
    // 12 for housing and 8 otherwise.
    EXPECT_EQ(world.generator().GetTotalPlayerPop(), 8 + building.currentPop);
    EXPECT_EQ(world.StockNow(), (std::array<int, 4>{999, 999, 999, 999}));
    EXPECT_EQ(world.ActiveGroups(), 1);
    EXPECT_EQ(band.GetWeaponsAndTools(), std::vector<int>{0});
    EXPECT_TRUE(band.GetPerkList().empty());
  }
}

// Puts groups on the workshop, selects weapon 2 and checks whether the swap control or one of
// three hints appears.
TEST(RecruitPanelsTest, WorkshopOffersTheWeaponToTheGroupThatCanTakeIt) {
  struct Case {
    const char* name;
    std::vector<GroupMade> groups;  // standing on the workshop, in list order
    int weapon;                     // of survivors
    const char* hint;               // nullptr: the swap control is offered
  };
  // A survivor group or tamed dinosaur lacking the weapon gets the offer. The player's groups that
  // cannot take weapons get swapWrongInfoUnit, while wild dinosaurs and non-player bands are
  // treated as if nobody stood there. In the last case the wild dinosaur must not hide the
  // survivors sharing its cell.
  const Case cases[] = {
      {"nobody", {}, 0, "swapInfoUnit"},
      {"a survivor group", {GroupMade::Survivors}, 0, nullptr},
      {"a group owning the weapon", {GroupMade::Survivors}, 2, "unitAlreadyHasWeapon"},
      {"a tamed dinosaur", {GroupMade::TamedDinosaur}, 0, nullptr},
      {"a population group", {GroupMade::Population}, 0, "swapWrongInfoUnit"},
      {"a catapult", {GroupMade::Catapult}, 0, "swapWrongInfoUnit"},
      {"a wild dinosaur", {GroupMade::WildDinosaur}, 0, "swapInfoUnit"},
      {"a non-player band", {GroupMade::NpcSurvivors}, 0, "swapInfoUnit"},
      {"a wild dinosaur pushed onto survivors", {GroupMade::WildDinosaur, GroupMade::Survivors}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    world.Unlock(2);
    // The weapon number is passed for each group, and 2 makes the group own the offered weapon
    // from the start.
    for (GroupMade made : c.groups) world.Make(made, kWorkshop, c.weapon);
    world.Show(world.Building(LocationKind::Workshop, kWorkshop));
    m.currentRecruitWeaponSelected = 2;
    m.RefreshWorkshopPanel();
    EXPECT_EQ(CampBuildingsWorld::ShownAt(m.ToolWeaponWorkshopPanel, {kWorkshopSwap}), c.hint == nullptr);
    EXPECT_EQ(CampBuildingsWorld::ShownAt(m.ToolWeaponWorkshopPanel, {kWorkshopHint}), c.hint != nullptr);
    if (c.hint != nullptr) {
      EXPECT_EQ(CampBuildingsWorld::TextAt(m.ToolWeaponWorkshopPanel, {kWorkshopHint}), CampBuildingsWorld::Text(c.hint));
    }
  }
}

// Follows one band through a purchase, a repeated press and an offer it cannot afford, with the
// same world and stock throughout.
TEST(RecruitPanelsTest, BuyingAWeaponArmsTheGroupOnceAndOffersTheNextOne) {
  CampBuildingsWorld world;
  GameManager& m = world.manager();
  world.Unlock(2);
  CharacterObject& band = world.Make(GroupMade::Survivors, kWorkshop, 0);
  // Points are refilled first, so the later value of 2 shows that the purchase spent none.
  band.ResetActionPoints();
  world.Show(world.Building(LocationKind::Workshop, kWorkshop));
  world.Stock(10, 200, 0, 0);
  m.currentRecruitWeaponSelected = 2;
  m.RefreshWorkshopPanel();

  m.PressSwapOnWorkshop();
  EXPECT_EQ(band.GetWeaponsAndTools(), (std::vector<int>{0, 2}));
  EXPECT_EQ(band.Id_WeaponUsing, 2);
  EXPECT_EQ(band.actionPoints, 2) << "a purchase costs no action point";
  // The swap price of weapon 2 is 95 of the second resource: 200 - 95 = 105. Food stays at 10, as
  // a swap needs none.
  EXPECT_EQ(world.StockNow(), (std::array<int, 4>{10, 105, 0, 0}));
  EXPECT_TRUE(m.itemFoundSound->isPlaying());
  EXPECT_EQ(CampBuildingsWorld::TextAt(m.ToolWeaponWorkshopPanel, {kWorkshopHint}),
            CampBuildingsWorld::Text("unitAlreadyHasWeapon"));

  // A second press for the same weapon neither pays nor appends it again.
  m.PressSwapOnWorkshop();
  EXPECT_TRUE(world.Floated("unitAlreadyHasWeapon"));
  EXPECT_EQ(band.GetWeaponsAndTools(), (std::vector<int>{0, 2}));
  EXPECT_EQ(world.StockNow(), (std::array<int, 4>{10, 105, 0, 0}));

  // The next weapon is offered again; too small a stock for it is refused.
  m.PressNextRecruit();
  // Technology 2 discovers weapons 2 and 4, so 4 is the next stop after 2.
  EXPECT_EQ(m.currentRecruitWeaponSelected, 4);
  // The control is offered although the stock is too small. The panel decides by group and weapon,
  // and the stock is checked on the press.
  EXPECT_TRUE(CampBuildingsWorld::ShownAt(m.ToolWeaponWorkshopPanel, {kWorkshopSwap}));
  m.PressSwapOnWorkshop();
  EXPECT_TRUE(world.Floated("notEnoughResources"));
  EXPECT_EQ(band.GetWeaponsAndTools(), (std::vector<int>{0, 2}));
  EXPECT_EQ(world.StockNow(), (std::array<int, 4>{10, 105, 0, 0}));
}

// Presses the swap with a discovered weapon and ample stock, so the refusal can come only from who
// stands on the workshop. The floating text uses the same key as the panel's hint.
TEST(RecruitPanelsTest, SwapForAGroupThatCannotTakeTheWeaponCostsNothing) {
  struct Case {
    const char* name;
    std::vector<GroupMade> groups;
    const char* refusal;
  };
  const Case cases[] = {
      {"nobody", {}, "swapInfoUnit"},
      {"a population group", {GroupMade::Population}, "swapWrongInfoUnit"},
      {"a catapult", {GroupMade::Catapult}, "swapWrongInfoUnit"},
      {"a wild dinosaur", {GroupMade::WildDinosaur}, "swapInfoUnit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampBuildingsWorld world;
    GameManager& m = world.manager();
    world.Unlock(1);
    // Keeps pointers to the groups made so their weapons can be checked after the press. For
    // "nobody" the list is empty.
    std::vector<CharacterObject*> made;
    for (GroupMade kind : c.groups) made.push_back(&world.Make(kind, kWorkshop));
    world.Show(world.Building(LocationKind::Workshop, kWorkshop));
    // 500 of each resource covers weapon 3, whose swap costs 120 of the second one.
    world.Stock(500, 500, 500, 500);
    m.currentRecruitWeaponSelected = 3;
    m.RefreshWorkshopPanel();
    m.PressSwapOnWorkshop();
    EXPECT_TRUE(world.Floated(c.refusal));
    EXPECT_EQ(world.StockNow(), (std::array<int, 4>{500, 500, 500, 500}));
    for (CharacterObject* group : made) EXPECT_FALSE(group->HasThisWeapon(3));
  }
}

}  // namespace
}  // namespace fern
