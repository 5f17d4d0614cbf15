// Line of sight on the largest new map (3997 cells): recomputing the sight of every player group
// and every player location, as a turn's moves and buildings ask for it one viewer at a time. The
// world is a whole new game built by the play scene, run until the first clouds are gone, so the
// timed recomputes lift no fog and start no fade.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/scene_values.h"

namespace fern {
namespace {

struct LargeNewGame {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "fernland-bench-sight";
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>();
  std::unique_ptr<Engine> engine;
  MapGenerator* generator = nullptr;

  LargeNewGame() {
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<Engine>(*platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
    engine->InstallSystem<GameFiles>(dataDir);
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Large);
    StartJourneyOnSlot(GameStore(*engine), 0, settings);
    engine->RegisterScene(std::string(kGameplaySceneName), [](Engine& e) {
      GameplaySceneValues values;
      LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
      BuildGameplayScene(e, values);
    });
    engine->LoadScene(kGameplaySceneName);
    generator = engine->FindWithTag("generator")->GetComponent<MapGenerator>();
    engine->RunFrames(1 + 45);  // the build, then a second for the first clouds to fade out
  }
  ~LargeNewGame() {
    engine.reset();
    platform.reset();
    std::filesystem::remove_all(dataDir);
  }
};

void SightOfEveryViewerLarge(benchmark::State& state) {
  LargeNewGame game;
  MapGenerator& g = *game.generator;
  if (g.CellCount() != 3997) state.SkipWithError("not the large map");
  int viewers = 0;
  for (auto _ : state) {
    viewers = 0;
    for (CharacterObject* group : g.listOfCharacterGroups)
      if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor) {
        g.SetLineOfSightForThisCharacter(group);
        ++viewers;
      }
    g.SetLineOfSightForAllLocations();
    viewers += static_cast<int>(g.listOfPlayerLocations.size());
    benchmark::DoNotOptimize(g.visiblePoints.data());
  }
  state.counters["viewers"] = viewers;
  state.counters["visible"] = static_cast<double>(g.visiblePoints.size());
}
BENCHMARK(SightOfEveryViewerLarge)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with a grown camp: eight more survivor groups around the cave, each with both sight
// perks (radius 5 by day), so the lists the recompute scans are long and overlap.
void SightOfACrowdedCampLarge(benchmark::State& state) {
  LargeNewGame game;
  MapGenerator& g = *game.generator;
  const HexPoint around[] = {{2, 0}, {-2, 2}, {0, -2}, {3, -3}, {-3, 0}, {0, 3}, {4, 1}, {-4, 3}};
  for (HexPoint p : around) {
    g.InsertCharacterRecruited(p, 0);
    if (CharacterObject* recruit = g.GetPlayerCharacterIn(p)) recruit->GetPerkList() = {8, 9};
  }
  game.engine->RunFrames(45);
  int viewers = 0;
  for (auto _ : state) {
    viewers = 0;
    for (CharacterObject* group : g.listOfCharacterGroups)
      if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor) {
        g.SetLineOfSightForThisCharacter(group);
        ++viewers;
      }
    g.SetLineOfSightForAllLocations();
    viewers += static_cast<int>(g.listOfPlayerLocations.size());
    benchmark::DoNotOptimize(g.visiblePoints.data());
  }
  state.counters["viewers"] = viewers;
  state.counters["visible"] = static_cast<double>(g.visiblePoints.size());
}
BENCHMARK(SightOfACrowdedCampLarge)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
