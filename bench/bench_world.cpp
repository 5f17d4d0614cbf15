// Building a new world's grid: the cells of the largest new map (3997 cells) from the cell
// template, with their orders, border lists, starting points and ground look, without drawing;
// apart, the copies of the cell template alone and the tear-down of the whole grid. Each
// iteration builds a fresh world object in a fresh engine (set-up and tear-down are not timed
// unless they are what is measured).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {
namespace {

struct World {
  HeadlessPlatform platform;
  Engine engine{platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45}};
  MapGenerator* generator = nullptr;

  explicit World(const GameplaySceneValues& values) {
    engine.CreateObject("manager").SetTag("manager");
    SceneObject& world = engine.CreateObject("MapGenerator");
    world.SetTag("generator");
    generator = &world.AddComponent<MapGenerator>();
    SceneObject& holder = engine.CreateObject("templates");
    holder.SetActive(false);
    generator->cellPrefab = &BuildCellTemplate(engine, values, holder);
  }
};

void GridCellsLarge(benchmark::State& state) {
  const GameplaySceneValues values;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(values);
    state.ResumeTiming();
    MapGenerator& g = *world->generator;
    g.SetMapSide(2);
    g.CreateGridCells();
    g.SetLayerOrder();
    g.SetStartingPoints();
    g.GenerateTerrainVisualStuff();
    benchmark::DoNotOptimize(g.allEndPointsLocationNumbers.data());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["cells"] = 3997;
}
BENCHMARK(GridCellsLarge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Only the copies of the cell template, the part the engine's Instantiate carries.
void InstantiateCellsLarge(benchmark::State& state) {
  const GameplaySceneValues values;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(values);
    state.ResumeTiming();
    for (int n = 0; n < 3997; ++n) world->engine.Instantiate(*world->generator->cellPrefab, world->generator->root);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateCellsLarge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Tearing the large world down (the engine destroys every cell tree with the scene).
void DestroyCellsLarge(benchmark::State& state) {
  const GameplaySceneValues values;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(values);
    for (int n = 0; n < 3997; ++n) world->engine.Instantiate(*world->generator->cellPrefab, world->generator->root);
    state.ResumeTiming();
    world.reset();
  }
}
BENCHMARK(DestroyCellsLarge)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}  // namespace
}  // namespace fern

// The whole new-game build of the largest map in the play scene as the game makes it (the scene's
// objects and templates exist, no frame has run, nothing is drawn): grid, terrain, camp, river,
// sites and the opening dinosaurs.
namespace fern {
namespace {

void BuildGridLarge(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "fernland-bench-world";
  std::filesystem::create_directories(dataDir);
  for (auto _ : state) {
    state.PauseTiming();
    auto platform = std::make_unique<HeadlessPlatform>();
    auto engine = std::make_unique<Engine>(*platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
    engine->InstallSystem<GameFiles>(dataDir);
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Large);
    StartJourneyOnSlot(GameStore(*engine), 0, settings);
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    BuildGameplayScene(*engine, values);
    MapGenerator& generator = *engine->FindWithTag("generator")->GetComponent<MapGenerator>();
    state.ResumeTiming();
    generator.BuildGrid();
    state.PauseTiming();
    if (generator.CellCount() != 3997) state.SkipWithError("not the large map");
    engine.reset();
    platform.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BuildGridLarge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern

// Leaving the play scene of a running new game on the largest map (built, one second played):
// every closing hook of the scene, then every object freed, as a scene load does it.
#include "large_new_game.h"

namespace fern {
namespace {

void LeavePlaySceneLarge(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<LargeNewGame>("leave-play-scene");
    game->engine->RegisterScene("empty", [](Engine&) {});
    state.ResumeTiming();
    game->engine->LoadScene("empty");
    state.PauseTiming();
    if (game->engine->FindWithTag("generator")) state.SkipWithError("the play scene is still there");
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LeavePlaySceneLarge)->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
