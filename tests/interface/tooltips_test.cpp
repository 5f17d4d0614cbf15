// Tooltips fill the shared panels by number and keep the last texts for a number with none; the
// gathering tooltips point the tile panel at the selected group's cell; a cost row hides what
// costs nothing and reds what the stock cannot pay.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "interface/tooltips.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// Each test gets its own game, so a technology unlocked or a tile selected in one test does not
// reach the next through the scene.
class Tooltips : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game has to be running before the texts go in, because the loop below writes through
    // LocalizationManager::instance without checking it.
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(2);
    // Texts of our own, so a wrong key cannot pass as the same missing-text string.
    for (const char* key : {"production", "productionDesc1", "productionDesc2", "ritual4", "ritual4Desc", "wood"})
      LocalizationManager::instance->localizedText[key] = std::string("T:") + key;
  }
  // Reads straight through the UiText, so the child must exist and carry one. Child 0 holds the
  // title and child 2 the description in the large and perk panels; the small panel has its one
  // text on child 0.
  std::string Text(SceneObject* panel, int child) { return panel->child(child).GetComponent<UiText>()->text; }
  // A hover element of the given kind on a fresh object of the interface (under the panels' own
  // canvas, as every button is).
  template <class T>
  T& Hover() {
    SceneObject& o = play.engine().CreateObject("hover", play.manager().TooltipLarge->parent());
    return o.AddComponent<T>();
  }
  PlayScene play{5};
};

TEST_F(Tooltips, LargeTextsByNumber) {
  struct Row { int number; bool production; const char* title; const char* description; };
  // Number 12 comes twice because its description depends on the flag: false gives
  // productionDesc1, true gives productionDesc2, under the same title. Numbers without texts, such
  // as 18 or -1, must give two empty strings, which the hover then takes as "leave the panel's
  // texts alone".
  const Row rows[] = {
      {0, false, "night", "nightDesc"},         {2, false, "gather", "gatherDesc"},
      {12, false, "production", "productionDesc1"}, {12, true, "production", "productionDesc2"},
      {15, false, "popSettle", "popEnterDesc"}, {31, false, "locateNextHome", "locateNextHomeDesc"},
      {18, false, "", ""},                      {23, false, "", ""},
      {32, false, "", ""},                      {-1, false, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    const TooltipTexts texts = LargeTooltipTexts(r.number, r.production);
    EXPECT_EQ(texts.title, r.title);
    EXPECT_EQ(texts.description, r.description);
  }
  EXPECT_EQ(SmallTooltipText(6), "levelupchar");
  EXPECT_EQ(SmallTooltipText(7), "");
}

TEST_F(Tooltips, HoveringFillsAndShowsThePanelAndANumberWithoutTextsKeepsTheLast) {
  GameManager& m = play.manager();
  TooltipLarge& tip = Hover<TooltipLarge>();
  tip.tooltip = m.TooltipLarge;
  tip.tooltipNumber = 12;
  tip.distanceX = 30;
  tip.distanceY = 40;
  tip.OnPointerEnter({});
  EXPECT_TRUE(m.TooltipLarge->activeSelf());
  EXPECT_EQ(Text(m.TooltipLarge, 2), "T:productionDesc1");
  // The panel is shared between buttons, so the hovering one must hand its own distance to the
  // panel's FollowMouse; the 30 set on the tip has to arrive there.
  EXPECT_FLOAT_EQ(m.TooltipLarge->GetComponent<FollowMouse>()->distanceX, 30);
  tip.OnPointerExit({});
  EXPECT_FALSE(m.TooltipLarge->activeSelf());

  // The unlocked state of technology 3 picks between the two descriptions of number 12. It is read
  // on entering, so a second OnPointerEnter is needed before the text changes.
  m.technologies[3].wasUnlocked = true;
  tip.OnPointerEnter({});
  EXPECT_EQ(Text(m.TooltipLarge, 2), "T:productionDesc2");
  // Number 20 has no texts: the panel still opens, with title and description both left over from
  // number 12.
  tip.tooltipNumber = 20;
  tip.OnPointerEnter({});
  EXPECT_TRUE(m.TooltipLarge->activeSelf());
  EXPECT_EQ(Text(m.TooltipLarge, 0), "T:production");
  EXPECT_EQ(Text(m.TooltipLarge, 2), "T:productionDesc2");

  // A button that goes away takes its tooltip with it.
  tip.object().SetActive(false);
  // No OnPointerExit was sent and the panel was still open from the last enter, so the
  // deactivation alone has to close it.
  EXPECT_FALSE(m.TooltipLarge->activeSelf());
}

TEST_F(Tooltips, GatheringTooltipSelectsTheGroupsCellOnlyWithAGroup) {
  MapGenerator& g = play.generator();
  TooltipLarge& tip = Hover<TooltipLarge>();
  tip.tooltip = play.manager().TooltipLarge;
  tip.tooltipNumber = 2;
  // Both pointers are cleared so that a null tile afterwards shows the hover selected nothing; the
  // panel must open all the same.
  g.selectedCharacterGroup = nullptr;
  g.selectedTile = nullptr;
  tip.OnPointerEnter({});
  EXPECT_EQ(g.selectedTile, nullptr);
  EXPECT_TRUE(play.manager().TooltipLarge->activeSelf());

  PlayGroups groups(play);
  CharacterObject& band = groups.Make(GroupMade::Survivors, {3, 1});
  g.selectedCharacterGroup = &band;
  for (int number : {8, 9, 2}) {
    // Cleared on every pass, or the cell selected by number 8 would let 9 and 2 pass without doing
    // anything.
    g.selectedTile = nullptr;
    tip.SetTooltip(number);
    EXPECT_EQ(g.selectedTile, g.CellAt({3, 1})) << number;
  }
  g.selectedTile = nullptr;
  // The counterpart: the band is still selected, but 3 is no gathering number, so the tile stays
  // null.
  tip.SetTooltip(3);
  EXPECT_EQ(g.selectedTile, nullptr);
}

TEST_F(Tooltips, PerkTextsByPerkAndTheLastForNone) {
  GameManager& m = play.manager();
  PerkScript& perk = Hover<PerkScript>();
  perk.perkIndexHere = 4;
  perk.OnPointerEnter({});
  EXPECT_TRUE(m.TooltipPerks->activeSelf());
  EXPECT_EQ(Text(m.TooltipPerks, 0), "T:ritual4");
  EXPECT_EQ(Text(m.TooltipPerks, 2), "T:ritual4Desc");
  EXPECT_FLOAT_EQ(m.TooltipPerks->GetComponent<FollowMouse>()->distanceY, 250);
  // With no perk there is no key to look up, and the description of perk 4 stays.
  perk.perkIndexHere = -1;
  perk.OnPointerEnter({});
  EXPECT_EQ(Text(m.TooltipPerks, 2), "T:ritual4Desc");
  perk.OnPointerExit({});
  EXPECT_FALSE(m.TooltipPerks->activeSelf());

  TooltipSmall& small = Hover<TooltipSmall>();
  EXPECT_EQ(small.tooltip, m.TooltipSmall) << "taken from the hub when made";
  small.tooltipNumber = 1;
  small.OnPointerEnter({});
  EXPECT_EQ(Text(m.TooltipSmall, 0), "T:wood");
  small.tooltipNumber = 9;
  small.OnPointerEnter({});
  EXPECT_EQ(Text(m.TooltipSmall, 0), "T:wood");
}

TEST_F(Tooltips, CostRowShowsWhatIsAskedWhiteWhenCovered) {
  GameManager& m = play.manager();
  SceneObject& row = play.engine().CreateObject("costs");
  // The row's shape is what the script relies on: four children in the order food, wood, stone,
  // iron, each with its number text on its first child. They are built before the script is added,
  // so it finds them whenever it looks.
  for (int i = 0; i < 4; ++i) {
    SceneObject& entry = play.engine().CreateObject("entry", &row);
    play.engine().CreateObject("number", &entry).AddComponent<UiText>();
  }
  RequireResourcesScript& costs = row.AddComponent<RequireResourcesScript>();
  m.currentFood = 0;
  m.currentWood = 20;
  m.currentStone = 0;
  m.currentIron = 10;
  costs.SetRequirements(0, 30, 0, 5);
  const auto number = [&](int i) { return row.child(i).child(0).GetComponent<UiText>(); };
  EXPECT_FALSE(row.child(0).activeSelf());
  EXPECT_FALSE(row.child(2).activeSelf());
  EXPECT_EQ(number(1)->text, "30");
  // White and red differ in the green channel, 1 against 0, so green alone tells them apart. Here
  // wood asks 30 of a stock of 20, while iron asks 5 of 10.
  EXPECT_FLOAT_EQ(number(1)->color.g, 0) << "wood short: red";
  EXPECT_EQ(number(3)->text, "5");
  EXPECT_FLOAT_EQ(number(3)->color.g, 1) << "iron covered: white";

  // A second call on the same row must undo the first: wood goes from red back to white at 20 of
  // 20, and the iron entry, shown before, is hidden. A negative cost hides its entry as zero does.
  costs.SetRequirements(-3, 20, 0, 0);
  EXPECT_FALSE(row.child(0).activeSelf());
  EXPECT_FLOAT_EQ(number(1)->color.g, 1) << "a cost equal to the stock is covered";
  EXPECT_FALSE(row.child(3).activeSelf());
}

}  // namespace
}  // namespace fern
