// The cheat panel's twelve cheats, the tutorial's pages and hint panels with the flags they store,
// and the first page opening with the view of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/key_value_store.h"
#include "support/camp_panels_world.h"
#include "settlement/camp_tables.h"

namespace fern {
namespace {

using testing::CampPanelsWorld;
using testing::Click;
using testing::GroupMade;
using testing::PlayScene;
using testing::Shown;
using testing::TextOf;

// Presses the cheat and tutorial buttons by their position in their panel, then reads the outcome
// from the manager's fields, the text of the top bar, the pages on screen and the saved flags. A
// world is reset before cheats are tried, because they change shared stock, map and group state.
// Tutorial clicks start animations, so the world has to settle before the pages are read. The last
// test plays a real new game frame by frame instead of pressing anything.
constexpr HexPoint kSpot{5, -2};

TEST(Cheats, EachButtonDoesItsCheatAndRedrawsTheTopBar) {
  CampPanelsWorld world;
  GameManager& m = world.manager();
  struct Case {
    int value;
    // Left empty when a cheat needs no preparation; calling an empty std::function throws, hence
    // the check before the call.
    std::function<void(CampPanelsWorld&)> arrange;
    std::function<bool(CampPanelsWorld&)> done;
  };
  // Looks the selection up at each call, because the group is selected only after the reset inside
  // the loop.
  const auto band = [](CampPanelsWorld& w) -> CharacterObject& { return *w.generator().selectedCharacterGroup; };
  const std::vector<Case> cases = {
      {0, [](CampPanelsWorld& w) { w.SelectBandAt(kSpot).currentHealth = 3; },
       [&](CampPanelsWorld& w) { return band(w).currentHealth == 100; }},
      {1, [](CampPanelsWorld& w) { w.SelectBandAt(kSpot).actionPoints = 0; },
       [&](CampPanelsWorld& w) { return band(w).actionPoints == 10; }},
      {2, {}, [](CampPanelsWorld& w) { return w.manager().currentFood == 500; }},
      {3, {}, [](CampPanelsWorld& w) { return w.manager().currentWood == 501; }},
      {4, {}, [](CampPanelsWorld& w) { return w.manager().currentStone == 500; }},
      {5, {}, [](CampPanelsWorld& w) { return w.manager().currentIron == 500; }},
      {6, {},
       [](CampPanelsWorld& w) {
         for (int n = 0; n < w.generator().CellCount(); ++n)
           if (!w.generator().CellNumbered(n)->wasTileDiscovered) return false;
         return true;
       }},
      {7, {}, [](CampPanelsWorld& w) { return w.manager().hasIntantBuilding; }},
      {8, {}, [](CampPanelsWorld& w) { return w.manager().hasIntantTech; }},
      {9, {},
       [](CampPanelsWorld& w) {
         for (const Research& r : w.manager().technologies)
           if (!r.wasUnlocked) return false;
         return true;
       }},
      // Twenty people for the cave, as many as it holds.
      {10, {}, [](CampPanelsWorld& w) { return w.generator().GetTotalPlayerPop() == std::min(20, w.Cave().GetMaxPopHere()); }},
      {11, {}, [](CampPanelsWorld& w) { return w.generator().seeAllUnits; }},
  };
  m.CheatPanel->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    world.Reset(kSpot);
    // With the cave emptied, the population after cheat 10 is exactly what the cheat added, capped
    // by the cave's room.
    world.Cave().currentPop = 0;
    if (c.arrange) c.arrange(world);
    // Set last and straight in the field, so the bar can show it only after a redraw. Cheat 3 adds
    // to it: 1 + 500 = 501.
    world.manager().currentWood = 1;
    // Cheat buttons start at child 2, so cheat 0 is child 2 and cheat 11 is child 13.
    Click(ChildAt(m.CheatPanel, static_cast<std::size_t>(2 + c.value)));
    EXPECT_TRUE(c.done(world));
    const int wood = c.value == 3 ? 501 : 1;
    EXPECT_EQ(TextOf(ChildAt(m.TopBarInfoPanel, {1, 0})), std::to_string(wood)) << "the top bar is redrawn";
  }
}

TEST(Cheats, GroupCheatsWithoutASelectionAndUnknownValuesOnlyRedraw) {
  CampPanelsWorld world;
  GameManager& m = world.manager();
  world.Reset(kSpot);
  world.SetStock(7, 8, 9, 10);
  for (int value : {0, 1, 12, -1}) {
    // The stock becomes 8, 9, 20 and 7 in turn, so text left over from the previous press would
    // not match.
    m.currentWood = 8 + value;
    m.PressCheatButton(value);
    EXPECT_EQ(TextOf(ChildAt(m.TopBarInfoPanel, {1, 0})), std::to_string(8 + value));
  }
  EXPECT_EQ(m.currentFood, 7);
  EXPECT_FALSE(m.hasIntantBuilding || m.hasIntantTech);

  m.CheatPanel->SetActive(true);
  Click(ChildAt(m.CheatPanel, 1));
  EXPECT_FALSE(Shown(m.CheatPanel));
}

TEST(Tutorial, EachButtonTurnsItsPageAndTheHintsStoreTheirFlags) {
  CampPanelsWorld world;
  GameManager& m = world.manager();
  // The order matters: a page's index is also the number its button stands for. Indexes 0 to 6
  // form the chain of pages, 7 to 9 are the separate hints.
  SceneObject* pages[] = {m.TutorialIntro, m.Tutorial1, m.Tutorial2, m.Tutorial3, m.Tutorial4, m.Tutorial5,
                          m.Tutorial6, m.TutorialBuildCamp, m.TutorialLocationFound, m.TutorialCarInfo};
  const auto shownPages = [&] {
    std::vector<int> on;
    for (int i = 0; i < 10; ++i)
      if (Shown(pages[i])) on.push_back(i);
    return on;
  };
  for (SceneObject* page : pages) page->SetActive(false);
  struct Case {
    int value;
    std::vector<int> after;  // the pages shown once the button's animations are over
  };
  // Buttons 0 to 5 open the following page, so 0 leaves only page 1 shown; 6 ends the chain and
  // the hints open nothing.
  for (const Case& c : {Case{0, {1}}, Case{1, {2}}, Case{2, {3}}, Case{3, {4}}, Case{4, {5}}, Case{5, {6}},
                        Case{6, {}}, Case{7, {}}, Case{8, {}}, Case{9, {}}}) {
    SCOPED_TRACE(c.value);
    pages[c.value]->SetActive(true);
    Click(ChildAt(pages[c.value], 1));  // its Next or Got it
    world.Settle();
    EXPECT_EQ(shownPages(), c.after);
    // Hides the page just opened, or it would be counted in the next row.
    for (SceneObject* page : pages) page->SetActive(false);
  }
  EXPECT_TRUE(m.HasShowBuildCampTut && m.HasShowLocationTut && m.HasShowCarInfoTut);
  KeyValueStore& files = world.play().files();
  for (const char* key : {"HasShowBuildCampTut", "HasShowLocationTut", "HasShowCarInfoTut"})
    EXPECT_EQ(files.Find<bool>(m.savegameFile, key), std::optional<bool>(true)) << key;

  // Any other value does nothing.
  pages[0]->SetActive(true);
  // One past the last page, then one below the first.
  m.PressNextTutorial(10);
  m.PressNextTutorial(-1);
  world.Settle();
  EXPECT_EQ(shownPages(), std::vector<int>{0});
}

TEST(Tutorial, TheFirstPageOpensWithTheViewOfANewGameWhenTheTutorialIsOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    PlayScene play(5);
    // Saved before the game starts, so that the new game finds the setting.
    play.files().SaveBool("settings.txt", "hasTutorialTooltips", on);
    play.StartNewGame(MapSize::Small);
    // 131 frames pass here and 141 after the next step, so the page has to open between those two
    // points.
    play.AdvanceFrames(3 * 45 - 4);
    EXPECT_FALSE(Shown(play.manager().TutorialIntro)) << "not before the fade is over";
    play.AdvanceFrames(10);
    EXPECT_EQ(Shown(play.manager().TutorialIntro), on);
  }
}

}  // namespace
}  // namespace fern
