// Research turn by turn: the camp's research points gathered by the technology under research,
// its completion and announcement, the turns the tech tree shows, and which nodes may be chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "support/camp_world.h"

namespace fern {
namespace {

using testing::CampWorld;

// Technology 0 needs 12 points at pace 0.
class ResearchTest : public ::testing::Test {
 protected:
  // Declared before hub on purpose: members are built in declaration order, and hub is bound to
  // this world's manager.
  CampWorld camp{5, /*gamePace=*/0};
  GameManager& hub = camp.manager();
  // Replaces the whole camp with exactly this many people, at most 8 to a level 0 home along one
  // row: 16 gives two homes of 8, 7 gives a single home, and 0 gives none. Technologies are left
  // as they were.
  void People(int count) {
    camp.Clear();
    for (int placed = 0; placed < count; placed += 8) camp.Home({placed / 8 + 1, 0}, 0, std::min(8, count - placed));
  }
};

TEST_F(ResearchTest, TurnsAtTheCampsResearchRate) {
  struct Case { int people, gathered, untilComplete, total; };
  // 7 people research 1 point a turn and 16 research 3. So 16 people need 12 / 3 = 4 turns in all,
  // and with 5 gathered the 7 missing points take 3 turns, rounded up. With nothing left to gather
  // the answer is still 1, never 0 or negative.
  for (const Case c : {Case{7, 0, 12, 12}, Case{16, 0, 4, 4}, Case{16, 5, 3, 4}, Case{7, 12, 1, 12},
                       Case{7, 15, 1, 12}}) {
    SCOPED_TRACE(::testing::Message() << c.people << " people, " << c.gathered << " gathered");
    People(c.people);
    // Despite its name, this field counts upwards: it holds the points gathered so far.
    hub.technologies[0].technologyTurnsRemaining = c.gathered;
    EXPECT_EQ(hub.GetTurnsUntilResearchComplete(0), c.untilComplete);
    EXPECT_EQ(hub.GetTurnsTotalTurnsForResearch(0), c.total);
  }
  // Valid indices run from 0 to 12, so these are the nearest ones outside at either end.
  for (int outside : {-1, 13}) {
    EXPECT_EQ(hub.GetTurnsUntilResearchComplete(outside), 0);
    EXPECT_EQ(hub.GetTurnsTotalTurnsForResearch(outside), 0);
  }
}

TEST_F(ResearchTest, TheTechnologyUnderResearchGathersAndCompletesAtItsTotal) {
  struct Case {
    const char* title;
    int people, gathered;
    bool instant;
    int gatheredAfter;
    bool completes;
  };
  // The gathered points are not capped at the total: 11 + 3 is stored as 14. Instant research
  // still adds the turn's single point, then completes at 1 of 12.
  const Case cases[] = {
      {"one point short", 7, 10, false, 11, false},
      {"exactly the total", 7, 11, false, 12, true},
      {"beyond the total: the surplus is lost", 16, 11, false, 14, true},
      {"instant research", 7, 0, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    People(c.people);
    hub.SetConstructionCosts();
    hub.hasIntantTech = c.instant;
    hub.currentTechBeingResearch = 0;
    hub.technologies[0].wasPurchased = true;
    // The loop sets the points anew for each row but does not itself clear wasUnlocked, so the row
    // that expects it to be false stands first.
    hub.technologies[0].technologyTurnsRemaining = c.gathered;
    hub.technologies[1].technologyTurnsRemaining = 4;
    hub.RefreshTechnologyBeingResearch();
    EXPECT_EQ(hub.technologies[0].technologyTurnsRemaining, c.gatheredAfter);
    EXPECT_EQ(hub.technologies[0].wasUnlocked, c.completes);
    // An index of -1 means that nothing is under research.
    EXPECT_EQ(hub.currentTechBeingResearch, c.completes ? -1 : 0);
    EXPECT_EQ(hub.technologies[1].technologyTurnsRemaining, 4) << "no other technology gains";
    if (!c.completes) continue;
    hub.RefreshTechnologyBeingResearch();  // nothing under research: nothing changes
    EXPECT_EQ(hub.technologies[0].technologyTurnsRemaining, c.gatheredAfter);
    EXPECT_EQ(hub.technologies[1].technologyTurnsRemaining, 4);
  }
}

TEST_F(ResearchTest, ADiscoveryIsAnnouncedOnTheDiscoveryPanel) {
  Engine& engine = camp.play().engine();
  SceneObject& panel = engine.CreateObject("NewDiscoveryPanel");
  // The panel's parts are found by position: child 2 carries the picture, child 3 the name and
  // child 4 the description.
  for (int i = 0; i < 5; ++i) {
    SceneObject& part = engine.CreateObject("part", &panel);
    if (i == 2) part.AddComponent<UiImage>();
    if (i >= 3) part.AddComponent<UiText>();
  }
  panel.SetActive(false);
  SceneObject& prompt = engine.CreateObject("ButtonResearchTech");
  prompt.SetActive(false);
  hub.NewDiscoveryPanel = &panel;
  hub.ButtonResearchTech = &prompt;

  People(7);
  hub.currentTechBeingResearch = 4;
  // One point below the total, so the single point from 7 people completes it and the announcement
  // comes through the normal turn.
  hub.technologies[4].technologyTurnsRemaining = hub.technologies[4].technologyTotalTurns - 1;
  hub.RefreshTechnologyBeingResearch();
  EXPECT_TRUE(hub.technologies[4].wasUnlocked);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(prompt.activeSelf());
  EXPECT_EQ(panel.child(2).GetComponent<UiImage>()->sprite, hub.technologiesSprites[4]);
  EXPECT_EQ(panel.child(3).GetComponent<UiText>()->text, Localized("tech4"));
  EXPECT_EQ(panel.child(4).GetComponent<UiText>()->text, Localized("tech4Desc"));

  hub.CloseDiscoveryPanel();
  // The panel is checked only after these frames, as closing it may take some time.
  camp.play().AdvanceFrames(15);
  EXPECT_FALSE(panel.activeSelf());

  // A panel without its parts, or none at all, announces nothing and breaks nothing.
  SceneObject& bare = engine.CreateObject("bare");
  hub.NewDiscoveryPanel = &bare;
  hub.SetNewDiscoveryPanel(2);
  hub.NewDiscoveryPanel = nullptr;
  hub.ButtonResearchTech = nullptr;
  hub.SetNewDiscoveryPanel(2);
  hub.CloseDiscoveryPanel();
}

TEST_F(ResearchTest, ANodeMayBeChosenOnceItsPrerequisiteIsKnown) {
  const auto available = [&] {
    // One character for each technology, 'o' where it may be chosen, so a mismatch shows the whole
    // tree at once.
    std::string s;
    for (int i = 0; i < 13; ++i) s += hub.IsTechnologyAvailable(i) ? 'o' : '.';
    return s;
  };
  EXPECT_EQ(available(), "o............");
  hub.technologies[0].wasUnlocked = true;
  // Technology 0 stays 'o' though it is already known: the answer depends on the prerequisite, not
  // on the node's own state.
  EXPECT_EQ(available(), "ooo..........");
  hub.technologies[4].wasUnlocked = true;  // either 3 or 4 opens 5
  EXPECT_EQ(available(), "ooo..o.......");
  // Locked again so that 3 is shown to open 5 without the help of 4.
  hub.technologies[4].wasUnlocked = false;
  hub.technologies[3].wasUnlocked = true;
  EXPECT_EQ(available(), "ooo..o.......");
  hub.technologies[11].wasUnlocked = true;  // either 10 or 11 opens 12
  EXPECT_TRUE(hub.IsTechnologyAvailable(12));
  EXPECT_FALSE(hub.IsTechnologyAvailable(10));
  for (int outside : {-1, 13}) {
    EXPECT_FALSE(hub.IsTechnologyAvailable(outside));
    EXPECT_FALSE(hub.IsTechnologyUnlocked(outside));
  }
  EXPECT_TRUE(hub.IsTechnologyUnlocked(11));
  EXPECT_FALSE(hub.IsTechnologyUnlocked(10));
}

}  // namespace
}  // namespace fern
