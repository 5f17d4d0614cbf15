// The encampment's workshop: the schematic -> item map, the workshop's tabs, the craft slots' texts, the scrap question and
// the draw of a new survivor's portrait, on the panels as the game builds them in a whole game.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/ui/image.h"
#include "interface/camp_panels_view.h"
#include "support/camp_panels_world.h"

namespace fern {
namespace {

using testing::CampPanelsWorld;
using testing::Shown;
using testing::TextOf;

// An item slot's parts, and a craft slot's.
constexpr std::size_t kBar = 3, kIcon = 4, kQuantity = 5;
constexpr std::size_t kItemSlot = 2, kName = 3, kQueue = 5, kTurns = 6;
// The workshop: tab buttons 2..4 (marker child 2), pages 5..7.
constexpr std::size_t kFirstTab = 2, kMarker = 2;

Sprite IconOf(SceneObject* slot) {
  SceneObject* icon = ChildAt(slot, kIcon);
  return icon != nullptr && icon->GetComponent<UiImage>() ? icon->GetComponent<UiImage>()->sprite : Sprite{};
}
float FillOf(SceneObject* o) { return o->GetComponent<UiImage>()->fillAmount; }

TEST(Schematics, EachSchematicMakesItsItem) {
  struct Case {
    int schematic, item, quantity;
  };
  const Case cases[] = {{20, 200, 0}, {21, 201, 0}, {25, 205, 0}, {29, 209, 0}, {30, 100, 100}, {31, 102, 0},
                        {32, 103, 0}, {33, 104, 0}, {34, 105, 0}, {19, 200, 0}, {35, 200, 0}, {99, 200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schematic);
    const Item made = GameManager::GetCorrectItemAccordingToIDOfSchematics(c.schematic);
    EXPECT_EQ(made.itemID, c.item);
    EXPECT_EQ(made.quantity, c.quantity);
  }
  // A firearm comes with its catalogue values; the bullets have no row.
  const Item sniper = GameManager::GetCorrectItemAccordingToIDOfSchematics(25);
  EXPECT_EQ(sniper.name, "sniperRifle");
  EXPECT_EQ(sniper.range, 4);
  EXPECT_TRUE(GameManager::GetCorrectItemAccordingToIDOfSchematics(30).name.empty());
}

class Workshop : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Reset({5, -2});
    ASSERT_NE(m().canvas, nullptr);
    BuildEncampmentPanels(world.engine(), *m().canvas, m());
    ASSERT_NE(m().EncampmentManagerWorkshopPanel, nullptr);
    world.Words({{"turns", "rounds"}, {"itemQueue", "waiting"}, {"sniperRifle", "Long gun"}, {"knife", "Blade"}});
  }
  GameManager& m() { return world.manager(); }
  SceneObject* Marker(std::size_t tab) { return ChildAt(m().EncampmentManagerWorkshopPanel, {kFirstTab + tab, kMarker}); }
  std::string Markers() {
    std::string s;
    for (std::size_t t = 0; t < 3; ++t) s += Shown(Marker(t)) ? '1' : '0';
    return s;
  }
  std::string Pages() {
    return std::string(Shown(m().EncampmentManagerWorkshopRepairPanel) ? "1" : "0") +
           (Shown(m().EncampmentManagerWorkshopManufacturePanel) ? "1" : "0") +
           (Shown(m().EncampmentManagerWorkshopUpgradeAndModsPanel) ? "1" : "0");
  }
  SceneObject* Craft(std::size_t k) {
    return ChildAt(m().EncampmentManagerWorkshopManufacturePanel, 1 + k);
  }
  CampPanelsWorld world;
};

TEST_F(Workshop, ATabShowsItsPageAndMarkerAndAnOtherNumberOnlyClearsTheMarkers) {
  struct Case {
    int tab;
    const char* markers;
    const char* pages;
  };
  // Each row starts from the page the previous one left.
  const Case cases[] = {{1, "010", "010"}, {2, "001", "001"}, {0, "100", "100"},
                        {1, "010", "010"}, {3, "000", "010"}, {-1, "000", "010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    m().PressWorkshopType(c.tab);
    EXPECT_EQ(m().workshopTypeSelected, c.tab);
    EXPECT_EQ(Markers(), c.markers);
    EXPECT_EQ(Pages(), c.pages);
  }
}

TEST_F(Workshop, CraftSlotsShowTheItemItsNameAndItsTurnsOrItsPlaceInTheQueue) {
  Item sniper(205);
  sniper.condition = 100;
  m().SetCorrectItemBeingCraftedInfo(Craft(0), sniper);
  SceneObject* slot = ChildAt(Craft(0), kItemSlot);
  EXPECT_EQ(IconOf(slot), Sprite::Named("itemFirearm_5"));
  EXPECT_TRUE(Shown(ChildAt(slot, kIcon)));
  EXPECT_TRUE(Shown(ChildAt(slot, kBar)));
  EXPECT_FLOAT_EQ(FillOf(ChildAt(slot, kBar)), 0.5f);
  EXPECT_FALSE(Shown(ChildAt(slot, kQuantity)));
  EXPECT_EQ(TextOf(ChildAt(Craft(0), kName)), "Long gun");
  EXPECT_TRUE(Shown(ChildAt(Craft(0), kTurns)));
  EXPECT_EQ(TextOf(ChildAt(Craft(0), kTurns)), "1 rounds");

  // The same slot now waits in the queue with bullets: a count, no bar, no turns.
  m().SetCorrectItemBeingCraftedInfoButInQueue(Craft(0), GameManager::GetCorrectItemAccordingToIDOfSchematics(30));
  EXPECT_EQ(IconOf(slot), Sprite::Named("itemAmmu_0"));
  EXPECT_FALSE(Shown(ChildAt(slot, kBar)));
  EXPECT_TRUE(Shown(ChildAt(slot, kQuantity)));
  EXPECT_EQ(TextOf(ChildAt(slot, kQuantity)), "100");
  EXPECT_FALSE(Shown(ChildAt(Craft(0), kTurns)));
  EXPECT_TRUE(Shown(ChildAt(Craft(0), kQueue)));
  EXPECT_EQ(TextOf(ChildAt(Craft(0), kQueue)), "waiting");
  EXPECT_EQ(TextOf(ChildAt(Craft(0), kName)), "") << "bullets have no name key, and no missing-text line";

  // Made again, it no longer reads as queued; a number without an icon keeps the last icon.
  m().SetCorrectItemBeingCraftedInfo(Craft(0), Item(2000));
  EXPECT_FALSE(Shown(ChildAt(Craft(0), kQueue)));
  EXPECT_EQ(IconOf(slot), Sprite::Named("itemAmmu_0"));
  EXPECT_TRUE(Shown(ChildAt(slot, kIcon)));

  // No item, no change.
  m().SetCorrectItemImageAccordingToItem(slot, nullptr);
  EXPECT_EQ(IconOf(slot), Sprite::Named("itemAmmu_0"));
}

TEST_F(Workshop, TheScrapQuestionKeepsThePendingActionWhenRefused) {
  m().DisplayScrapConfirmationPanel(true, 4);
  EXPECT_TRUE(Shown(m().EncampmentStorageScrapConfirmationPanel));
  EXPECT_TRUE(m().auxIsToScrapStorageItem);
  EXPECT_EQ(m().auxIndexOnTheStorageToAction, 4);
  m().PressConfirmScrapNo();
  world.Settle();
  EXPECT_FALSE(Shown(m().EncampmentStorageScrapConfirmationPanel));
  EXPECT_TRUE(m().auxIsToScrapStorageItem);
  EXPECT_EQ(m().auxIndexOnTheStorageToAction, 4);
  EXPECT_EQ(m().GetCurrentCampBuildingOpen(), -1);
  EXPECT_FALSE(m().IsScrapConfirmation());
}

TEST_F(Workshop, ANewSurvivorsPortraitIsDrawnFromTheList) {
  m().PossiblePlayerCharactersListOfIDs.clear();
  EXPECT_EQ(m().GeneratePossiblePlayerCharacterID(), -1);
  m().PossiblePlayerCharactersListOfIDs = {3, 8};
  bool seen[2] = {false, false};
  for (int k = 0; k < 40; ++k) {
    const int id = m().GeneratePossiblePlayerCharacterID();
    ASSERT_TRUE(id == 3 || id == 8) << id;
    seen[id == 8] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
}  // namespace fern
