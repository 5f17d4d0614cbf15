// The tech tree: which nodes may be chosen, what each node shows (price, turns, learning, done),
// buying, resuming and the refusals, through the nodes' own buttons in a whole new game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/engine/pointer_system.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/ui_system.h"
#include "support/camp_panels_world.h"
#include "settlement/camp_tables.h"

namespace fern {
namespace {

using testing::CampPanelsWorld;
using testing::Click;
using testing::CostsOf;
using testing::ImageColourOf;
using testing::PlayScene;
using testing::Shown;
using testing::TextOf;

// The cell handed to both Reset and SelectBandAt, so the band that the build-button case selects
// is looked for where the world was set up.
constexpr HexPoint kSpot{5, -2};
// Compared exactly with a node's colour: nodes out of reach carry this tint, nodes open to
// research are white.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A node's parts: 2 the cost row, 3 the state area (0 lock, 1 research button, 2 learning text),
// 4 the done mark.
constexpr std::size_t kCost = 2, kState = 3, kDone = 4, kNeeds = 5;

// A node is found by its place: child i of TechsContent belongs to technology i, so reordering
// those children would break the lookups here. Tests either click a node's own button or write the
// manager's fields directly. After a direct write they call RefreshTechTreePanel, because the
// nodes show what the last refresh drew.
class TechTree : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Reset(kSpot);
    // Fixed words keep the expected labels independent of the language in use. "Learning: " brings
    // its own trailing space while "to go" has none in front, so the panel has to supply that one.
    world.Words({{"turns", "turns"}, {"learning", "Learning: "}, {"turnsRemaining", "to go"}});
  }
  GameManager& m() { return world.manager(); }
  SceneObject* Node(int i) { return ChildAt(m().TechsContent, static_cast<std::size_t>(i)); }
  SceneObject* ResearchButton(int i) { return ChildAt(Node(i), {kState, 1}); }
  SceneObject* Learning(int i) { return ChildAt(Node(i), {kState, 2}); }
  // Reads the choice from the visible buttons and not from the research rules, so it tests what
  // the player sees. Indices come out ascending, and expected lists must be written in that order.
  std::vector<int> Choosable() {
    std::vector<int> open;
    for (int i = 0; i < kTechnologyCount; ++i)
      if (Shown(ResearchButton(i))) open.push_back(i);
    return open;
  }
  void Open() {
    m().PressTechTree();
    world.Settle();
  }
  CampPanelsWorld world;
};

// Wood is exactly the root's price of 10. Node 0 therefore shows a plain "w10", which pins down
// that having just enough counts as enough.
TEST_F(TechTree, AtTheStartOnlyTheRootMayBeChosen) {
  world.Words({{"techNeeds", "Needs"}, {"tech3", "Fire"}, {"tech4", "Bow"}});
  world.SetStock(0, 10, 0, 0);
  Open();
  EXPECT_TRUE(Shown(m().TechTreePanel));
  EXPECT_EQ(Choosable(), std::vector<int>{0});
  EXPECT_EQ(CostsOf(ChildAt(Node(0), kCost)), "w10");
  for (int i = 1; i < kTechnologyCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ImageColourOf(Node(i)), kGrey);
    EXPECT_EQ(ImageColourOf(ChildAt(Node(i), kState)), kGrey);
    EXPECT_TRUE(Shown(ChildAt(Node(i), {kState, 0}))) << "locked";
    EXPECT_FALSE(Shown(Learning(i)));
    EXPECT_TRUE(Shown(ChildAt(Node(i), kCost))) << "a node out of reach still shows its price";
    EXPECT_FALSE(Shown(ChildAt(Node(i), kDone)));
  }
  // An exclamation mark follows each amount the stock does not cover. With 0 food, 10 wood, 0
  // stone and 0 iron, all four prices of 500 are marked.
  EXPECT_EQ(CostsOf(ChildAt(Node(12), kCost)), "f500! w500! s500! i500!");
  // The names come from the keys tech3 and tech4, the two technologies that can open node 5; the
  // slash stands for "either one".
  EXPECT_EQ(TextOf(ChildAt(Node(5), kNeeds)), "Needs: Fire / Bow");
}

// The label is the points still missing divided by the points per turn, and at least 1. With 12
// points needed, 7 people give 12 / 1 = 12 turns and 16 people give 12 / 3 = 4. One missing point
// at rate 3 still takes a whole turn, and so does none missing.
TEST_F(TechTree, TheResearchButtonGivesTheTurnsAtTheCampsRate) {
  Research& root = m().technologies[0];
  root.technologyTotalTurns = 12;
  struct Case {
    int people, gathered;
    const char* label;
  };
  // 7 people research 1 point a turn, 16 people 3; points already at the total take one turn.
  for (const Case& c : {Case{7, 0, "12 turns"}, Case{16, 0, "4 turns"}, Case{16, 11, "1 turns"}, Case{7, 12, "1 turns"}}) {
    world.Cave().currentPop = c.people;
    // Despite its name this field counts the points gathered so far: it starts at 0 and rises
    // towards technologyTotalTurns.
    root.technologyTurnsRemaining = c.gathered;
    m().RefreshTechTreePanel();
    EXPECT_EQ(TextOf(ChildAt(ResearchButton(0), 0)), c.label) << c.people << " people, " << c.gathered << " points";
  }
}

// The click alone must pay, start the research and redraw both node and top bar, since no refresh
// is called after it. Seven people research 1 point a turn, so the 12 points read as 12 turns to
// go.
TEST_F(TechTree, BuyingPaysAndStartsTheResearch) {
  world.SetStock(5, 10, 0, 0);
  world.Cave().currentPop = 7;
  m().technologies[0].technologyTotalTurns = 12;
  Open();
  Click(ResearchButton(0));
  EXPECT_EQ(m().currentWood, 0);
  EXPECT_EQ(m().currentFood, 5);
  EXPECT_EQ(m().currentTechBeingResearch, 0);
  EXPECT_TRUE(m().technologies[0].wasPurchased);
  EXPECT_EQ(m().technologies[0].technologyTurnsRemaining, 0);
  EXPECT_FALSE(Shown(ResearchButton(0)));
  EXPECT_TRUE(Shown(Learning(0)));
  EXPECT_EQ(TextOf(Learning(0)), "Learning: <color=FFD100>12</color> to go");
  EXPECT_FALSE(Shown(ChildAt(Node(0), kCost))) << "a bought technology shows no price";
  EXPECT_TRUE(Shown(ChildAt(m().TopBarInfoTechButton, 2))) << "the top bar follows";
}

TEST_F(TechTree, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int tech;
    int wood;
    bool rootKnown;
    int sounds;  // refusal sounds
  };
  // Each row leaves one reason to refuse. Wood 9 is one short of the root's 10; technology 1 has
  // ample stock but lacks the root; 13 is one past the last index, with the root known so that no
  // prerequisite is to blame. The price refusal is the one that makes a sound.
  for (const Case& c : {Case{"short of wood", 0, 9, false, 1}, Case{"prerequisite missing", 1, 999, false, 0},
                        Case{"already known", 0, 999, true, 0}, Case{"not a technology", 13, 999, true, 0}}) {
    SCOPED_TRACE(c.what);
    world.Reset(kSpot, 999, c.wood, 999, 999);
    if (c.rootKnown) world.Unlock(0);
    Open();
    // Counted before the press and compared as a difference, so sounds played earlier do not
    // matter.
    const int sounds = world.Plays("soundInventoryFull");
    // Called directly because a locked or known node hides its button and 13 has no node to click.
    m().PressResearchTechnology(c.tech);
    EXPECT_EQ(world.Plays("soundInventoryFull"), sounds + c.sounds);
    EXPECT_EQ(m().currentTechBeingResearch, -1);
    EXPECT_EQ(m().currentWood, c.wood);
    EXPECT_EQ(m().currentFood, 999);
    // Holds for the rows with a known root too: Unlock makes a technology known without marking it
    // as purchased.
    for (const fern::Research& r : m().technologies) EXPECT_FALSE(r.wasPurchased);
  }
}

// The two purchases together take 155 food and 45 wood, leaving 845 and 955. Going back to
// technology 1 must leave the food at 845, because wasPurchased stays set while a technology is
// paused.
TEST_F(TechTree, SwitchingKeepsThePointsAndResumingCostsNothing) {
  world.SetStock(1000, 1000, 0, 0);
  world.Unlock(0);
  Open();
  Click(ResearchButton(1));
  // Gives the research some progress without running turns, so that a reset to 0 on switching or
  // resuming would be noticed.
  m().technologies[1].technologyTurnsRemaining = 10;
  Click(ResearchButton(2));
  EXPECT_EQ(m().currentTechBeingResearch, 2);
  EXPECT_EQ(m().technologies[2].technologyTurnsRemaining, 0);
  EXPECT_EQ(m().currentFood, 1000 - 80 - 75);
  EXPECT_EQ(m().currentWood, 1000 - 20 - 25);
  EXPECT_TRUE(Shown(ResearchButton(1))) << "the paused technology may be chosen again";
  EXPECT_FALSE(Shown(ChildAt(Node(1), kCost)));
  Click(ResearchButton(1));
  EXPECT_EQ(m().currentTechBeingResearch, 1);
  EXPECT_EQ(m().technologies[1].technologyTurnsRemaining, 10);
  EXPECT_EQ(m().currentFood, 1000 - 80 - 75) << "resumed at no cost";
  EXPECT_TRUE(m().technologies[2].wasPurchased);
}

TEST_F(TechTree, EitherPrerequisiteOpensTheNodesThatNameTwo) {
  struct Case {
    std::vector<int> known;
    int node;
    bool open;
  };
  // Node 5 opens with 3 or 4 and node 12 with 10 or 11. Technology 9 is a near miss that must
  // leave 12 locked. The technologies are unlocked without their own prerequisites, which shows
  // that just the direct ones are looked at.
  for (const Case& c : {Case{{}, 5, false}, Case{{3}, 5, true}, Case{{4}, 5, true}, Case{{9}, 12, false},
                        Case{{10}, 12, true}, Case{{11}, 12, true}}) {
    SCOPED_TRACE(c.node);
    // Forgets the previous row's unlocks; otherwise 10 would still hold node 12 open when 11 is
    // tried.
    world.Reset(kSpot);
    for (int t : c.known) world.Unlock(t);
    m().RefreshTechTreePanel();
    EXPECT_EQ(Shown(ResearchButton(c.node)), c.open);
    EXPECT_EQ(ImageColourOf(Node(c.node)), c.open ? Color::White() : kGrey);
  }
}

// Here the root is both known and the current research, and the done mark has to win over the
// learning text. Its followers 1 and 2 open, while the root itself drops out of the choice.
TEST_F(TechTree, AKnownTechnologyShowsItsDoneMarkAndOpensItsFollowers) {
  world.Unlock(0);
  m().currentTechBeingResearch = 0;  // completed this turn, as the turn leaves it before it clears
  m().RefreshTechTreePanel();
  EXPECT_TRUE(Shown(ChildAt(Node(0), kDone)));
  EXPECT_FALSE(Shown(ChildAt(Node(0), kCost)));
  EXPECT_FALSE(Shown(ResearchButton(0)));
  EXPECT_FALSE(Shown(Learning(0)));
  EXPECT_EQ(Choosable(), (std::vector<int>{1, 2}));
}

TEST_F(TechTree, OpeningAndClosing) {
  m().ButtonResearchTech->SetActive(true);
  Open();
  EXPECT_TRUE(Shown(m().TechTreePanel));
  EXPECT_FALSE(Shown(m().ButtonResearchTech));
  Click(ChildAt(m().TechTreePanel, 1));  // its close button
  world.Settle();
  EXPECT_FALSE(Shown(m().TechTreePanel));
  // The prompt under the top bar opens it too.
  m().ButtonResearchTech->SetActive(true);
  Click(m().ButtonResearchTech);
  EXPECT_TRUE(Shown(m().TechTreePanel));
}

// The strip under the nodes tells what the node under the pointer opens, and else what the research
// under way opens.
TEST(TechTreeDetail, TheStripFollowsThePointer) {
  // Hovering needs the pointer and interface layers, so this case builds its own scene and
  // installs them before the game starts.
  PlayScene play(5);
  play.engine().InstallSystem<PointerSystem>();
  play.engine().InstallSystem<UiSystem>();
  play.files().SaveBool("settings.txt", "hasTutorialTooltips", false);
  play.StartNewGame(MapSize::Small);
  // Each text becomes its own key in braces, so the strip's content tells exactly which keys were
  // looked up. This comes after the new game has started, when the localization instance is in
  // place.
  for (const char* key : {"tech2", "tech2Desc", "tech5", "tech5Desc", "chooseResearch"})
    LocalizationManager::instance->localizedText[key] = std::string("{") + key + "}";
  GameManager& m = play.manager();
  SceneObject* strip = ChildAt(m.TechTreePanel, {3, 0});
  m.PressTechTree();
  play.AdvanceFrames(12);
  EXPECT_EQ(TextOf(strip), "{chooseResearch}");

  // Brings the rectangles up to date before one is read; the pointer position below is computed
  // from it.
  ForceUiLayout(play.engine());
  const UiRect node = ChildAt(m.TechsContent, 5)->GetComponent<RectTransform>()->screenRect();
  play.game().platform().QueueMouseMove({node.x + node.w / 2, node.y + 8});
  play.AdvanceFrames(1);
  EXPECT_EQ(TextOf(strip), "<color=#FFD100>{tech5}</color>   {tech5Desc}");

  // The pointer still rests on node 5, yet the refresh writes the text of research 2: a refresh
  // redraws the strip from the research under way.
  m.currentTechBeingResearch = 2;
  m.RefreshTechTreePanel();
  EXPECT_EQ(TextOf(strip), "<color=#FFD100>{tech2}</color>   {tech2Desc}");
}

// The tree and a building's panel would cover each other: opening one puts the other away.
TEST_F(TechTree, ItAndTheBuildingPanelsAreNeverOpenTogether) {
  // Each panel is tried in both directions, opening over the tree and being replaced by it.
  // Putting the building's panel away must also remove the selection effect on the cave.
  m().RefreshInfoBuildingPanel(world.Cave().myPoint);
  world.Settle();
  ASSERT_TRUE(Shown(m().InfoBuildingPanel));
  Open();
  EXPECT_TRUE(Shown(m().TechTreePanel));
  EXPECT_FALSE(Shown(m().InfoBuildingPanel));
  EXPECT_FALSE(Shown(world.Cave().SelectedEffect));

  m().RefreshInfoBuildingPanel(world.Cave().myPoint);
  world.Settle();
  EXPECT_TRUE(Shown(m().InfoBuildingPanel));
  EXPECT_FALSE(Shown(m().TechTreePanel));

  Open();
  // The build button acts for a selected band, so one is chosen while the tree is open.
  world.SelectBandAt(kSpot);
  m().PressBuildButton();
  world.Settle();
  EXPECT_TRUE(Shown(m().BuildPrimitivePanel));
  EXPECT_FALSE(Shown(m().TechTreePanel));
  Open();
  EXPECT_FALSE(Shown(m().BuildPrimitivePanel));
}

}  // namespace
}  // namespace fern
