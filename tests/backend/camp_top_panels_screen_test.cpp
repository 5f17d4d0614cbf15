// The camp's top bar, build panel, tech tree, discovery panel, cheat panel and tutorial pages drawn
// by the real renderer at 1280 x 720 and at the smallest supported screen, 1024 x 768: each opened
// through its own handler (the bar's tooltips by the pointer), and each panel with everything shown
// in it inside the screen.
// With FERN_PANEL_SHOT=/path/prefix a frame per panel and size is also saved
// (prefix-1280-build.png, ...), for a person to look at; FERN_PANEL_LANGUAGE=<LanguageCode> draws
// them in another language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/ui_system.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;

// The pointer moves over the middle of an interface element (as the mouse does).
void PointerTo(SceneObject* element) {
  const auto* rect = element != nullptr ? element->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) return;
  const UiRect r = rect->screenRect();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(r.x + r.w / 2);
  e.motion.y = static_cast<Sint32>(r.y + r.h / 2);
  SDL_PushEvent(&e);
}

struct Shot {
  const char* name;
  std::function<SceneObject*(GameManager&, MapGenerator&)> open;  // opens the panel, returns it
};

void ShootEverySize(int width, int height) {
  SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
  {
    OffscreenPlay play(width, height, [](KeyValueStore& files) {
      if (const char* language = std::getenv("FERN_PANEL_LANGUAGE")) files.SaveInt("settings.txt", "language", std::atoi(language));
    });
    Engine& engine = play.engine();
    engine.RunFrames(3 * kFramesPerSecond + 12);  // the fade is over and the first page is open

    auto* generator = play.generator();
    auto* manager = play.manager();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(manager, nullptr);
    // Something of every kind to show: a research under way, a stock short of some prices.
    manager->currentFood = 180;
    manager->currentWood = 90;
    manager->currentStone = 20;
    manager->technologies[0].wasUnlocked = true;
    manager->technologies[1].wasUnlocked = true;
    manager->technologies[3].wasPurchased = true;
    manager->technologies[3].technologyTurnsRemaining = 20;
    manager->currentTechBeingResearch = 3;
    manager->RefreshTopBarInfo();

    const std::vector<Shot> shots = {
        {"tutorial", [](GameManager& m, MapGenerator&) { return m.TutorialIntro; }},
        {"topbar",
         [](GameManager& m, MapGenerator&) {
           m.PressNextTutorial(0);
           m.PressNextTutorial(1);
           return m.TopBarInfoPanel != nullptr ? m.TopBarInfoPanel->parent() : nullptr;
         }},
        // The bar's tooltips hang below it.
        {"tooltip",
         [](GameManager& m, MapGenerator&) {
           m.ClosePanelWithAnimationScale(m.Tutorial2);
           PointerTo(ChildAt(m.TopBarInfoPanel, 0));
           return m.TooltipSmall;
         }},
        {"tooltip-large",
         [](GameManager& m, MapGenerator&) {
           PointerTo(ChildAt(m.TopBarInfoPanel, 6));
           return m.TooltipLarge;
         }},
        {"build",
         [](GameManager& m, MapGenerator& g) {
           PointerTo(m.CharacterPanel);
           const auto groups = g.ReturnListOfPlayerCharacterGroups();
           if (!groups.empty()) g.DoPlayerActions(groups.front()->myPoint);
           m.PressBuildButton();
           m.PressBuildPanelBuilding(1);
           return m.BuildPrimitivePanel;
         }},
        {"techtree",
         [](GameManager& m, MapGenerator&) {
           m.ClosePrimitiveBuildPanel();
           m.PressTechTree();
           return m.TechTreePanel;
         }},
        {"discovery",
         [](GameManager& m, MapGenerator&) {
           m.SetNewDiscoveryPanel(1);
           return m.NewDiscoveryPanel;
         }},
        {"cheats",
         [](GameManager& m, MapGenerator&) {
           m.CloseDiscoveryPanel();
           m.PressCloseTechTree();
           m.CheatPanel->SetActive(true);
           return m.CheatPanel;
         }},
        {"hint",
         [](GameManager& m, MapGenerator&) {
           m.CloseCheats();
           m.OpenPanelWithAnimationScale(m.TutorialBuildCamp);
           return m.TutorialBuildCamp;
         }},
    };
    for (const Shot& shot : shots) {
      SCOPED_TRACE(shot.name);
      SceneObject* panel = shot.open(*manager, *generator);
      ASSERT_NE(panel, nullptr);
      engine.RunFrames(12);  // grown to its full size
      ForceUiLayout(engine);
      ASSERT_TRUE(panel->activeInHierarchy());
      const std::vector<std::string> outside = testing::PartsOutside(*panel, width, height);
      EXPECT_TRUE(outside.empty()) << "outside the screen: " << ::testing::PrintToString(outside);
      play.Shoot("FERN_PANEL_SHOT", std::string("-") + std::to_string(width) + "-" + shot.name + ".png");
    }
  }
}

TEST(CampTopPanelsScreenTest, EveryPanelFitsTheScreenAtBothSizes) {
  ShootEverySize(1280, 720);
  ShootEverySize(1024, 768);
}

}  // namespace
}  // namespace fern
