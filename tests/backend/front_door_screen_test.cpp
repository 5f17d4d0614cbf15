// The menu, its panels and options, and the play scene's pause panel drawn by the real renderer at
// the smallest screen of the resolution list (1024 x 768), below it (800 x 600), and at 1920 x 1080,
// where the interface scale of 1 leaves the fewest design units in height: each panel,
// opened through its own handler, with everything shown in it inside the screen; in play, the
// message log clear of the character panel of a selected group.
// With FERN_PANEL_SHOT=/path/prefix a frame per panel and size is also saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/menu_scene.h"
#include "frontend/menu_script.h"
#include "frontend/options_panel.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

// "-<width>-<shot>.png", the file of a shot after its prefix.
std::string ShotSuffix(int width, const std::string& shot) {
  std::string suffix = "-";
  suffix.append(std::to_string(width)).append("-").append(shot).append(".png");
  return suffix;
}

void ExpectWhollyInside(OffscreenPlay& play, SceneObject* panel, const std::string& shot) {
  SCOPED_TRACE(shot);
  play.engine().RunFrames(12);  // grown to its full size
  ForceUiLayout(play.engine());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->activeInHierarchy());
  const std::vector<std::string> outside = testing::PartsOutside(*panel, play.width(), play.height());
  EXPECT_TRUE(outside.empty()) << "outside the screen: " << ::testing::PrintToString(outside);
  play.Shoot("FERN_PANEL_SHOT", ShotSuffix(play.width(), shot));
}

class FrontDoorScreens : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FrontDoorScreens, MenuPanelsAndOptionsFitTheScreen) {
  const auto [width, height] = GetParam();
  OffscreenPlay play(width, height);
  RegisterFrontScenes(play.engine());
  play.engine().LoadScene(kMenuSceneName);
  play.engine().RunFrames(3 * kFramesPerSecond);
  MenuScript* menu = play.engine().FindComponentWithTag<MenuScript>(kMenuSceneTag);
  ASSERT_NE(menu, nullptr);
  ExpectWhollyInside(play, menu->MainButtonsHolder, "menu");
  ExpectWhollyInside(play, menu->GameName, "menu-title");
  menu->PressNewGame();
  ExpectWhollyInside(play, menu->NewGameSettingsPanel, "menu-newgame");
  menu->CloseNewGamePanel();
  menu->PressLoadGame();
  ExpectWhollyInside(play, menu->LoadGamePanel, "menu-load");
  menu->CloseLoadamePanel();
  menu->PressExitGame();
  ExpectWhollyInside(play, menu->ExitPanel, "menu-exit");
  menu->CloseExitPanel();
  menu->PressSettingsGame();
  for (int page = 0; page < 3; ++page) {
    menu->options->PressSettingsOptionsPanel(page);
    ExpectWhollyInside(play, menu->SettingsPanel, "menu-options-" + std::to_string(page));
  }
}

TEST_P(FrontDoorScreens, PausePanelFitsAndTheLogLeavesTheCharacterPanelReadable) {
  const auto [width, height] = GetParam();
  OffscreenPlay play(width, height, [](KeyValueStore& files) { files.SaveBool("settings.txt", "hasTutorialTooltips", false); });
  play.engine().RunFrames(3 * kFramesPerSecond + 12);
  GameManager* manager = play.manager();
  MapGenerator* generator = play.generator();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(generator, nullptr);
  const auto groups = generator->ReturnListOfPlayerCharacterGroups();
  ASSERT_FALSE(groups.empty());
  generator->DoPlayerActions(groups.front()->myPoint);
  play.engine().RunFrames(12);
  ForceUiLayout(play.engine());
  ASSERT_TRUE(manager->CharacterPanel != nullptr && manager->CharacterPanel->activeInHierarchy());
  EXPECT_FALSE(Overlap(testing::ScreenRectOf(manager->CharacterPanel), testing::ScreenRectOf(manager->ConsolePanel)))
      << "the message log lies over the character panel";
  play.Shoot("FERN_PANEL_SHOT", ShotSuffix(width, "play"));
  manager->PressPauseSettings();
  for (int page = 0; page < 3; ++page) {
    manager->PressSettingsOptionsPanel(page);
    ExpectWhollyInside(play, manager->PauseAndSettingsPanel, "pause-" + std::to_string(page));
  }
}

INSTANTIATE_TEST_SUITE_P(FrontDoorScreen, FrontDoorScreens,
                         ::testing::Values(std::pair{1024, 768}, std::pair{800, 600}, std::pair{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace fern
