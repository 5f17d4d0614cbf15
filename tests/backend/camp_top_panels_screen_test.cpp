// The camp's top bar, build panel, tech tree, discovery panel, cheat panel and tutorial pages drawn
// by the real renderer at 1280 x 720 and at the smallest supported screen, 1024 x 768: each opened
// through its own handler (the bar's tooltips by the pointer), and each panel with everything shown
// in it inside the screen.
// With FERN_PANEL_SHOT=/path/prefix a frame per panel and size is also saved
// (prefix-1280-build.png, ...), for a person to look at; FERN_PANEL_LANGUAGE=<LanguageCode> draws
// them in another language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "backend/sdl/sdl_platform.h"
#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/ui_system.h"
#include "common/engine/world_draw_system.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {
namespace {

const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return true;
}();

constexpr int kFramesPerSecond = 45;

// Every shown part of `object` (itself included) whose rectangle leaves the screen, by name.
void CollectOutside(const SceneObject& object, int width, int height, std::vector<std::string>& outside) {
  if (!object.activeSelf()) return;
  if (const auto* rect = object.GetComponent<RectTransform>(); rect != nullptr && rect->laidOut()) {
    const UiRect r = rect->screenRect();
    const float slack = 0.5f;
    if (r.w > 0 && r.h > 0 &&
        (r.x < -slack || r.y < -slack || r.x + r.w > width + slack || r.y + r.h > height + slack))
      outside.push_back(object.name());
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectOutside(object.child(i), width, height, outside);
}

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
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("fernland-top-panels-" + std::to_string(::getpid()) + "-" + std::to_string(width));
  std::filesystem::create_directories(data);
  {
    SdlPlatformOptions options;
    options.width = width;
    options.height = height;
    options.vSync = false;
    options.resizable = false;
    SdlPlatform platform(options);
    EngineConfig config;
    config.seed = 3;
    config.fixedFrameSeconds = 1.0 / kFramesPerSecond;
    Engine engine(platform, config);
    engine.InstallSystem<WorldDrawSystem>();
    engine.InstallSystem<PointerSystem>();
    engine.InstallSystem<UiSystem>();
    engine.InstallSystem<GestureSystem>();
    KeyValueStore& files = engine.InstallSystem<GameFiles>(data).store();
    engine.sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    SelectSlotForDirectStart(files);
    if (const char* language = std::getenv("FERN_PANEL_LANGUAGE")) files.SaveInt("settings.txt", "language", std::atoi(language));
    RegisterGameplayScene(engine);
    engine.LoadScene(kGameplaySceneName);
    engine.RunFrames(3 * kFramesPerSecond + 12);  // the fade is over and the first page is open

    auto* generator = engine.FindComponentWithTag<MapGenerator>("generator");
    auto* manager = engine.FindComponentWithTag<GameManager>("manager");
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
      std::vector<std::string> outside;
      CollectOutside(*panel, width, height, outside);
      EXPECT_TRUE(outside.empty()) << "outside the screen: " << ::testing::PrintToString(outside);
      if (const char* prefix = std::getenv("FERN_PANEL_SHOT")) {
        platform.DrawFrame(engine.camera(), engine.sprites(), engine.lastDrawList());
        EXPECT_TRUE(platform.SaveScreenshot(std::string(prefix) + "-" + std::to_string(width) + "-" + shot.name + ".png"));
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

TEST(CampTopPanelsScreenTest, EveryPanelFitsTheScreenAtBothSizes) {
  ShootEverySize(1280, 720);
  ShootEverySize(1024, 768);
}

}  // namespace
}  // namespace fern
