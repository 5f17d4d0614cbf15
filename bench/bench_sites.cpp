// The camp, the abandoned sites and the ruin of the largest new map (3997 cells), the part of a new
// game's build that walks the map four times: the cave, the first group, 20 sites and the ruin on
// a plain grid. Each iteration builds a fresh world (set-up and tear-down are not timed).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {
namespace {

// The hub without its scene start-up.
class QuietManager : public GameManager {
 public:
  void Awake() override {}
  void Start() override {}
};

struct World {
  HeadlessPlatform platform;
  Engine engine{platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45}};
  MapGenerator* generator = nullptr;

  explicit World(const GameplaySceneValues& values) {
    SceneObject& hub = engine.CreateObject("manager");
    hub.SetTag("manager");
    hub.AddComponent<QuietManager>().mapSize = 2;
    SceneObject& world = engine.CreateObject("MapGenerator");
    world.SetTag("generator");
    generator = &world.AddComponent<MapGenerator>();
    SceneObject& holder = engine.CreateObject("templates");
    holder.SetActive(false);
    generator->cellPrefab = &BuildCellTemplate(engine, values, holder);
    generator->characterPrefab = &BuildCharacterTemplate(engine, values, holder);
    generator->locationPrefab = &BuildLocationTemplate(engine, values, holder);
    generator->abandonedLocationPrefab = &BuildAbandonedLocationTemplate(engine, values, holder);
    generator->SetMapSide(2);
    generator->CreateGridCells();
    generator->SetLayerOrder();
  }
};

void SitesAndCampLarge(benchmark::State& state) {
  const GameplaySceneValues values;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(values);
    state.ResumeTiming();
    MapGenerator& g = *world->generator;
    const int centre = g.CellCount() / 2;
    g.InsertStartingCave(centre);
    g.InsertFirstPlayerCharacterGroup(centre - 1);
    g.GenerateAbandonedLocations();
    g.GenerateAbandonedRuin();
    benchmark::DoNotOptimize(g.listofAbandonedLocations.data());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(SitesAndCampLarge)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
