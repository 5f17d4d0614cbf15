// What the player sees when the camp's last group falls with nobody at home: the whole play scene
// drawn by the real renderer, the group's job icon, the skull over the fallen group, then the
// screen gone to black with its words and the way back to the menu.
// With FERN_DEATH_SHOT=/path/prefix the frames are also saved (prefix-job.png, prefix-skull.png,
// prefix-lost.png), for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "backend/sdl/sdl_platform.h"
#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/ui_system.h"
#include "common/engine/world_draw_system.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {
namespace {

const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return true;
}();

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 45;

// The share of the frame's pixels that are (nearly) black.
double BlackShare(SdlPlatform& platform, Engine& engine) {
  platform.DrawFrame(engine.camera(), engine.sprites(), engine.lastDrawList());
  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  if (SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4) != 0)
    return -1;
  std::size_t black = 0;
  for (Uint32 p : px) black += (((p >> 16) & 0xFF) < 12 && ((p >> 8) & 0xFF) < 12 && (p & 0xFF) < 12) ? 1 : 0;
  return static_cast<double>(black) / static_cast<double>(px.size());
}

void Shoot(SdlPlatform& platform, const char* suffix) {
  if (const char* prefix = std::getenv("FERN_DEATH_SHOT")) {
    EXPECT_TRUE(platform.SaveScreenshot(std::string(prefix) + suffix));
  }
}

TEST(DeathScreenTest, TheLastGroupFallsAndTheScreenGoesToBlack) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("fernland-death-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  {
    SdlPlatformOptions options;
    options.width = kWidth;
    options.height = kHeight;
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
    RegisterGameplayScene(engine);
    engine.LoadScene(kGameplaySceneName);
    engine.RunFrames(3 * kFramesPerSecond + 2);  // the opening fade is over

    auto* generator = engine.FindComponentWithTag<MapGenerator>("generator");
    auto* manager = engine.FindComponentWithTag<GameManager>("manager");
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(manager, nullptr);
    const auto groups = generator->ReturnListOfPlayerCharacterGroups();
    ASSERT_EQ(groups.size(), 1u);
    for (Location* home : generator->listOfPlayerLocations) home->currentPop = 0;
    const double before = BlackShare(platform, engine);

    CharacterObject& group = *groups.front();
    group.SetCollectingWood();  // the job icon over the group
    engine.RunFrames(2);
    EXPECT_TRUE(group.characterActionCollectVisible->activeSelf());
    Shoot(platform, "-job.png");

    group.GetHitCharacter(25);
    group.CheckAfterAction();
    engine.RunFrames(8);
    EXPECT_TRUE(group.DeathSkullImage->activeSelf());
    Shoot(platform, "-skull.png");

    engine.RunFrames(5 * kFramesPerSecond + 20);  // 1 s to the end of the group, 4.5 s of the screen
    EXPECT_TRUE(manager->isLose);
    EXPECT_TRUE(manager->BlackFader->child(1).activeSelf());
    Shoot(platform, "-lost.png");
    EXPECT_GT(BlackShare(platform, engine), std::max(0.85, before)) << "the lose screen covers the map";
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace
}  // namespace fern
