// The build panel: which slots the known technologies open, the prices against the stock, choosing
// a slot, and the purchase with its refusals, through the panel's own buttons in a whole new game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/camp_panels_world.h"
#include "settlement/camp_tables.h"

namespace fern {
namespace {

using testing::CampPanelsWorld;
using testing::Click;
using testing::CostsOf;
using testing::GroupMade;
using testing::ImageColourOf;
using testing::Interactable;
using testing::Shown;
using testing::TextColourOf;
using testing::TextOf;

// Neighbouring cells: the band builds on kSpot, and a second group on kBeside gives the selection
// somewhere else to go.
constexpr HexPoint kSpot{5, -2};
constexpr HexPoint kBeside{6, -2};

// A slot button's parts.
constexpr std::size_t kName = 1, kCost = 2, kMark = 3, kLock = 4, kNeeds = 5;

class BuildPanel : public ::testing::Test {
 protected:
  // Tests that loop over cases call Reset again themselves, so no case inherits technologies,
  // stock or buildings from the one before.
  void SetUp() override { world.Reset(kSpot); }
  GameManager& m() { return world.manager(); }
  // Looked up on each call and never stored, so a test can't hold on to a button from before a
  // Reset.
  SceneObject* Slot(int i) { return ChildAt(m().BuildPrimitiveContent, static_cast<std::size_t>(i)); }
  SceneObject* Accept() { return ChildAt(m().BuildPrimitivePanelWithInformation, 1); }
  void UnlockAll() {
    for (int t = 0; t < kTechnologyCount; ++t) world.Unlock(t);
  }
  // Slots are added in rising order, so the result can be compared with a plain list.
  std::vector<int> OpenSlots() {
    std::vector<int> open;
    for (int i = 0; i < kBuildSlotCount; ++i)
      if (Interactable(Slot(i))) open.push_back(i);
    return open;
  }
  CampPanelsWorld world;
};

TEST_F(BuildPanel, AtTheStartOnlyTheHouseIsOpen) {
  world.Words({{"techNeeds", "Needs"}, {"tech4", "Tracking"}});
  world.SelectBandAt(kSpot);
  m().PressBuildButton();
  EXPECT_TRUE(Shown(m().BuildPrimitivePanel));
  EXPECT_EQ(OpenSlots(), std::vector<int>{0});
  // CostsOf writes one letter for the resource, f, w, s or i, then the amount, with a mark of
  // exclamation when the stock falls short. Costs of zero are left out.
  EXPECT_EQ(CostsOf(ChildAt(Slot(0), kCost)), "w75!") << "the house costs wood alone, and none is in stock";
  EXPECT_FALSE(Shown(ChildAt(Slot(0), kLock)));
  for (int i = 1; i < kBuildSlotCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ImageColourOf(Slot(i)), m().notAvailableColor);
    EXPECT_EQ(TextColourOf(ChildAt(Slot(i), kName)), m().notAvailableColor);
    EXPECT_FALSE(Shown(ChildAt(Slot(i), kCost)));
    EXPECT_TRUE(Shown(ChildAt(Slot(i), kLock)));
    EXPECT_TRUE(Shown(ChildAt(Slot(i), kNeeds)));
  }
  EXPECT_EQ(TextOf(ChildAt(Slot(3), kNeeds)), "Needs: Tracking") << "a locked slot names the technology it waits for";
  // A locked button takes no click.
  Click(Slot(3));
  // -1 stands for no slot chosen.
  EXPECT_EQ(m().currentBuildPanelSelected, -1);
  EXPECT_FALSE(Shown(m().BuildPrimitivePanelWithInformation));
}

TEST_F(BuildPanel, EachTechnologyOpensItsOwnSlot) {
  struct Case {
    int tech, slot;
  };
  // Technology and slot numbers run apart, since some technologies are not in this list: 1 opens
  // slot 1, but 8 opens slot 6 and 12 opens slot 9.
  for (const Case c : {Case{1, 1}, Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{6, 5}, Case{8, 6}, Case{10, 7},
                       Case{11, 8}, Case{12, 9}}) {
    SCOPED_TRACE(c.tech);
    // Technologies would add up without the reset, and the list below must hold just the house and
    // the one new slot.
    world.Reset(kSpot);
    world.Unlock(c.tech);
    m().PressBuildButton();
    EXPECT_EQ(OpenSlots(), (std::vector<int>{0, c.slot}));
    EXPECT_EQ(ImageColourOf(Slot(c.slot)), Color::White());
    EXPECT_TRUE(Shown(ChildAt(Slot(c.slot), kCost)));
    EXPECT_FALSE(Shown(ChildAt(Slot(c.slot), kLock)));
  }
}

TEST_F(BuildPanel, CostsAreWhiteWhenTheStockCoversThemRedWhenNotAndHiddenWhenNothing) {
  // A locked slot hides its cost, so every slot has to be open before prices can be read.
  UnlockAll();
  struct Case {
    int slot;
    int stock[4];
    const char* shown;
  };
  // Stocks are food, wood, stone, iron. An equal amount is enough: 75 wood covers the house and 74
  // doesn't. In slot 4 the 100 food is just covered, while 10 wood of 50 and 149 stone of 150 are
  // short.
  for (const Case& c : {Case{0, {0, 75, 0, 0}, "w75"}, Case{0, {0, 74, 0, 0}, "w75!"},
                        Case{4, {100, 10, 149, 0}, "f100 w50! s150!"},
                        Case{7, {0, 150, 200, 149}, "w150 s200 i150!"},
                        Case{9, {0, 999, 999, 999}, "w250 s250 i100"}}) {
    world.SetStock(c.stock[0], c.stock[1], c.stock[2], c.stock[3]);
    // Pressing the button again redraws the prices against the stock just set.
    m().PressBuildButton();
    EXPECT_EQ(CostsOf(ChildAt(Slot(c.slot), kCost)), c.shown) << "slot " << c.slot;
  }
}

TEST_F(BuildPanel, ChoosingASlotMovesTheMarkAndShowsItsDescription) {
  UnlockAll();
  world.Words({{"huntingstoneDesc", "Hunters gather here."}, {"machworkshopDesc", "Catapults are made here."}});
  m().PressBuildButton();
  EXPECT_FALSE(Shown(m().BuildPrimitivePanelWithInformation)) << "nothing chosen on opening";
  // Collects every marked slot, so an old mark left on beside the new one would show up as a
  // second entry.
  const auto marked = [&] {
    std::vector<int> on;
    for (int i = 0; i < kBuildSlotCount; ++i)
      if (Shown(ChildAt(Slot(i), kMark))) on.push_back(i);
    return on;
  };
  Click(Slot(3));
  EXPECT_EQ(m().currentBuildPanelSelected, 3);
  EXPECT_TRUE(Shown(m().BuildPrimitivePanelWithInformation));
  EXPECT_EQ(marked(), std::vector<int>{3});
  EXPECT_EQ(TextOf(ChildAt(m().BuildPrimitivePanelWithInformation, 0)), "Hunters gather here.");
  Click(Slot(8));
  EXPECT_EQ(marked(), std::vector<int>{8});
  EXPECT_EQ(TextOf(ChildAt(m().BuildPrimitivePanelWithInformation, 0)), "Catapults are made here.");

  // A new turn redraws the panel: the choice is asked again, the stored slot stays until it reopens.
  m().RefreshPrimitiveBuildPanel();
  EXPECT_FALSE(Shown(m().BuildPrimitivePanelWithInformation));
  EXPECT_TRUE(marked().empty());
  // The redraw takes away the mark and the description but leaves the stored number; opening the
  // panel is what sets it back to -1.
  EXPECT_EQ(m().currentBuildPanelSelected, 8);
  m().PressBuildButton();
  EXPECT_EQ(m().currentBuildPanelSelected, -1);
}

TEST_F(BuildPanel, AcceptingPaysPlacesABuildingSiteAndCloses) {
  // The exact price is enough; each slot places the kind of its number.
  for (int slot : {0, 7, 8}) {
    SCOPED_TRACE(slot);
    world.Reset(kSpot);
    UnlockAll();
    // The price is read from the table, so the test still holds when a price changes.
    const PriceRow& price = kBuildSlotTable[static_cast<std::size_t>(slot)].price;
    // Exactly the price, so a stock that adds up to 0 afterwards means each resource was charged
    // in full.
    world.SetStock(price[0], price[1], price[2], price[3]);
    CharacterObject& band = world.SelectBandAt(kSpot);
    m().PressBuildButton();
    Click(Slot(slot));
    Click(Accept());
    EXPECT_EQ(m().currentFood + m().currentWood + m().currentStone + m().currentIron, 0) << "the price is paid";
    // The game starts with one building of the player's, and the new site is added behind it,
    // which is why back() finds it.
    ASSERT_EQ(world.generator().listOfPlayerLocations.size(), 2u);
    const Location& site = *world.generator().listOfPlayerLocations.back();
    EXPECT_EQ(site.myPoint, kSpot);
    EXPECT_EQ(site.typeOfTile, slot);
    EXPECT_TRUE(site.IsBuildingThisLocation);
    EXPECT_EQ(site.turnsUntilFullyBuilt, m().buildingsConstructionTurns[slot]);
    EXPECT_EQ(band.myPoint, kSpot) << "building costs the group nothing";
    // Closing takes some time, so what is shown is checked only after the panels have settled.
    world.Settle();
    EXPECT_FALSE(Shown(m().BuildPrimitivePanel));
    EXPECT_FALSE(Shown(m().Button_Build)) << "the cell holds a building now";
    EXPECT_EQ(TextOf(ChildAt(m().TopBarInfoPanel, {1, 0})), "0") << "the top bar shows the stock spent";
  }
}

TEST_F(BuildPanel, AShortStockIsRefusedAndLeavesThePanelAsItWas) {
  // One wood short of the 75, with food to spare: plenty of one resource doesn't make up for
  // another.
  world.SetStock(500, 74, 0, 0);
  world.SelectBandAt(kSpot);
  m().PressBuildButton();
  Click(Slot(0));
  // Counted beforehand, since the check is for one more play of the sound and not for a total.
  const int refusals = world.Plays("soundInventoryFull");
  Click(Accept());
  EXPECT_EQ(world.Plays("soundInventoryFull"), refusals + 1);
  EXPECT_EQ(m().currentWood, 74);
  EXPECT_EQ(m().currentFood, 500);
  EXPECT_EQ(world.generator().listOfPlayerLocations.size(), 1u);
  // Waiting first matters here too: a panel that had begun to close could still look open right
  // after the click.
  world.Settle();
  EXPECT_TRUE(Shown(m().BuildPrimitivePanel));
  EXPECT_TRUE(Shown(m().BuildPrimitivePanelWithInformation));
  EXPECT_EQ(m().currentBuildPanelSelected, 0);
}

// The cell may change while the panel is open; the accept asks the Build rule again.
TEST_F(BuildPanel, ACellThatNoLongerQualifiesIsRefusedAndChargesNothing) {
  struct Case {
    const char* what;
    // Applied after the slot is chosen and before the accept, so opening the panel still meets a
    // cell that qualifies.
    std::function<void(CampPanelsWorld&)> change;
  };
  const std::vector<Case> cases = {
      {"a ford", [](CampPanelsWorld& w) { w.Cell(kSpot).IsRiver = w.Cell(kSpot).IsRiverPassage = true; }},
      {"a forest", [](CampPanelsWorld& w) { w.Cell(kSpot).typeOfTile = Code(CellTileType::ForestTypeA); }},
      {"a building", [](CampPanelsWorld& w) { w.generator().PlaceBuildSlot(1, kSpot, 40); }},
      {"another group", [](CampPanelsWorld& w) { w.Make(GroupMade::Survivors, kSpot); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The house's exact price is in stock, so a refusal can only come from the changed cell.
    world.Reset(kSpot, 0, 75, 0, 0);
    world.SelectBandAt(kSpot);
    m().PressBuildButton();
    Click(Slot(0));
    c.change(world);
    // Taken after the change, because one of the cases puts a building on the cell itself.
    const std::size_t buildings = world.generator().listOfPlayerLocations.size();
    const int refusals = world.Plays("soundInventoryFull");
    Click(Accept());
    EXPECT_EQ(world.Plays("soundInventoryFull"), refusals + 1);
    EXPECT_EQ(m().currentWood, 75);
    EXPECT_EQ(world.generator().listOfPlayerLocations.size(), buildings);
  }
}

TEST_F(BuildPanel, ItClosesWhenTheSelectionChanges) {
  world.SelectBandAt(kSpot);
  world.Make(GroupMade::Survivors, kBeside);
  m().PressBuildButton();
  world.Settle();
  // The same group clicked again keeps it; another group or none closes it.
  world.generator().DoPlayerActions(kSpot);
  world.Settle();
  EXPECT_TRUE(Shown(m().BuildPrimitivePanel));
  world.generator().DoPlayerActions(kBeside);
  world.Settle();
  EXPECT_FALSE(Shown(m().BuildPrimitivePanel));

  // Opened again for the group on kBeside, which the click above selected, to try the other way
  // out: no selection at all.
  m().PressBuildButton();
  world.Settle();
  world.generator().DeselectAnyCharacterGroup();
  world.Settle();
  EXPECT_FALSE(Shown(m().BuildPrimitivePanel));
}

}  // namespace
}  // namespace fern
