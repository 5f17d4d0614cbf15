// The top bar: the stock, the people and the camp's rates, the growth line's three cases, and the
// research button, in a whole new game.
#include <gtest/gtest.h>

#include <string>

#include "support/camp_panels_world.h"

namespace fern {
namespace {

using testing::CampPanelsWorld;
using testing::Click;
using testing::Shown;
using testing::TextOf;

constexpr HexPoint kSpot{5, -2};

class TopBar : public ::testing::Test {
 protected:
  void SetUp() override { world.Reset(kSpot); }
  GameManager& m() { return world.manager(); }
  // Entry i of the bar keeps its figure on its first child: 0 to 3 are the stock, 4 the people, 5
  // production and 6 research.
  std::string Item(std::size_t i) { return TextOf(ChildAt(m().TopBarInfoPanel, {i, 0})); }
  CampPanelsWorld world;
};

TEST_F(TopBar, ShowsTheStockThePeopleAndTheRates) {
  world.SetStock(123, 45, 6, 7);
  world.Cave().currentPop = 16;
  m().RefreshTopBarInfo();
  // 16 people on easy: food 16 / 10, production 1 + 16 / 4, research 1 + 16 / 8.
  EXPECT_EQ(Item(0), "123 (-1)");
  EXPECT_EQ(Item(1), "45");
  EXPECT_EQ(Item(2), "6");
  EXPECT_EQ(Item(3), "7");
  EXPECT_EQ(Item(4), "16");
  // The divisions are whole: 16 / 10 = 1 gives the (-1) beside the food, 1 + 16 / 4 = 5 the
  // production and 1 + 16 / 8 = 3 the research.
  EXPECT_EQ(Item(5), "5");
  EXPECT_EQ(Item(6), "3");
  // A band on the map eats too.
  world.Make(testing::GroupMade::Survivors, kSpot);
  m().RefreshTopBarInfo();
  // The extra mouths change just the rate in brackets; the stock stays at 123 because no turn has
  // passed.
  EXPECT_EQ(Item(0), "123 (-2)");
}

TEST_F(TopBar, TheGrowthLineTellsGrowingNoRoomOrStarving) {
  world.Words({{"popGrowing", "Growing"}, {"popInXTurns", "one in"}, {"turns", "turns"}, {"popCantGrow", "No room"},
               {"buildMoreHouses", "Build houses"}, {"popStarving", "Starving"}});
  Location& cave = world.Cave();
  // The turns shown are the growth factor less the running counter: 29 - 4 = 25 when growing, 29 -
  // 3 = 26 and 29 - 1 = 28 when starving. The no-room line gives no number, whatever the fed
  // counter holds.
  struct Case {
    const char* what;
    bool full, starving;
    int fed, hungry;
    const char* line;
  };
  // One undamaged house (the cave): the growth factor is 29.
  for (const Case& c : {Case{"growing", false, false, 4, 0, "Growing\n+one in 25 turns"},
                        Case{"no room", true, false, 29, 0, "<color=#FF0000>No room\n</color>Build houses"},
                        Case{"starving", false, true, 0, 3, "<color=#FF0000>Starving\n</color>-one in 26 turns"},
                        Case{"starving beats no room", true, true, 0, 1,
                             "<color=#FF0000>Starving\n</color>-one in 28 turns"}}) {
    SCOPED_TRACE(c.what);
    // A single person leaves room in the cave, while the maximum leaves none; together with the
    // starving flag this decides which line is chosen, and starving goes first.
    cave.currentPop = c.full ? cave.GetMaxPopHere() : 1;
    m().isStarving = c.starving;
    m().populationPositiveGrow = c.fed;
    m().populationNegativeGrow = c.hungry;
    EXPECT_EQ(m().PopulationGrowthLine(), c.line);
    m().RefreshTopBarInfo();
    // The line sits on the second child of the people entry, beside the count that Item(4) reads.
    EXPECT_EQ(TextOf(ChildAt(m().TopBarInfoPanel, {4, 1})), c.line);
  }
}

TEST_F(TopBar, TheResearchButtonShowsTheResearchAndOpensTheTree) {
  SceneObject* button = m().TopBarInfoTechButton;
  m().RefreshTopBarInfo();
  EXPECT_TRUE(Shown(ChildAt(button, 0))) << "nothing under research: the prompt";
  EXPECT_FALSE(Shown(ChildAt(button, 1)));
  EXPECT_FALSE(Shown(ChildAt(button, 2)));

  // Technology 2 with 30 of its points gathered, at 3 points a turn.
  world.Cave().currentPop = 16;
  Research& tech = m().technologies[2];
  tech.wasPurchased = true;
  tech.technologyTotalTurns = 60;
  // With 16 people research makes 1 + 16 / 8 = 3 points a turn, so the 30 remaining points take 30
  // / 3 = 10 turns, the figure expected on the button's child 2.
  tech.technologyTurnsRemaining = 30;
  m().currentTechBeingResearch = 2;
  m().RefreshTopBarInfo();
  EXPECT_FALSE(Shown(ChildAt(button, 0)));
  EXPECT_TRUE(Shown(ChildAt(button, 1)));
  EXPECT_EQ(ChildAt(button, 1)->GetComponent<UiImage>()->sprite, TableSprite(m().technologiesSprites, 2));
  EXPECT_EQ(TextOf(ChildAt(button, 2)), "10");

  // The prompt is switched on first, since finding it hidden after the click would otherwise prove
  // nothing.
  m().ButtonResearchTech->SetActive(true);
  Click(button);
  EXPECT_TRUE(Shown(m().TechTreePanel));
  EXPECT_FALSE(Shown(m().ButtonResearchTech)) << "the prompt is answered by opening the tree";
}

}  // namespace
}  // namespace fern
