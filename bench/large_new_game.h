#pragma once
// LargeNewGame: a whole new game on the largest map (3997 cells), built headless by the play
// scene as the game builds it, and run one second past its first frame (the build, then the first
// clouds fading out), for the benchmarks that time rules on a real world. Its files live in a
// temporary folder named after the benchmark, removed afterwards.
#include <filesystem>
#include <memory>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "world/map_generator.h"

namespace fern {

struct LargeNewGame {
  std::filesystem::path dataDir;
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>();
  std::unique_ptr<Engine> engine;
  MapGenerator* generator = nullptr;

  explicit LargeNewGame(const std::string& name)
      : dataDir(std::filesystem::temp_directory_path() / ("fernland-bench-" + name)) {
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<Engine>(*platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
    engine->InstallSystem<GameFiles>(dataDir);
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Large);
    StartJourneyOnSlot(GameStore(*engine), 0, settings);
    RegisterGameplayScene(*engine);
    engine->LoadScene(kGameplaySceneName);
    generator = engine->FindWithTag("generator")->GetComponent<MapGenerator>();
    engine->RunFrames(1 + 45);
  }
  ~LargeNewGame() {
    engine.reset();
    platform.reset();
    std::filesystem::remove_all(dataDir);
  }
};

}  // namespace fern
