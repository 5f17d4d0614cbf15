// The terrain and river steps of a new large map (MapSize 2, 3997 cells), without drawing: the
// share of the whole world build they take. The grid is built once; between runs the cells are
// cleared back to plain ground outside the timed part.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

struct LargeWorld {
  GameManager manager;  // only its new-game fields are read; not on any object
  HeadlessPlatform platform;
  Engine engine{platform, EngineConfig{7, 1.0 / 45}};
  GameplaySceneValues values;
  MapGenerator* generator = nullptr;

  LargeWorld() {
    manager.mapSize = 2;
    SceneObject& holder = engine.CreateObject("templates");
    holder.SetActive(false);
    SceneObject& worldObject = engine.CreateObject("generator");
    worldObject.SetTag("generator");
    generator = &worldObject.AddComponent<MapGenerator>();
    generator->manager = &manager;
    generator->cellPrefab = &BuildCellTemplate(engine, values, holder);
    generator->SetMapSizeFromManager();
    generator->CreateGridCells();
    generator->SetLayerOrder();
    generator->SetStartingPoints();
    generator->GenerateTerrainVisualStuff();
  }

  // Back to plain, clean ground with the camp's two cells marked, as the river finds them.
  void Clear() {
    MapGenerator& g = *generator;
    for (WalkableCell* cell : g.grid.Cells()) {
      cell->StopAllCoroutines();
      cell->ResetValues();
      cell->IsDirty = false;
      cell->IsRiverEnd = false;
      cell->HasFish = false;
      cell->IsOcupied = false;
    }
    g.allDirtyTerrainPoints.clear();
    g.listofFruitBushes.clear();
    g.listOfRivers.clear();
    g.listOfRiverEnds.clear();
    g.grid.At(g.grid.Centre())->HasLocation = true;
    g.grid.At(g.grid.Centre() - 1)->IsOcupied = true;
  }

  void Terrain() {
    MapGenerator& g = *generator;
    g.GenerateDirtyTerrain();
    g.GenerateForestTypeA();
    g.GenerateForestTypeB();
    g.GenerateForestTypeC();
    g.GenerateHighVegetation();
    g.GenerateBushesWithFruits();
    g.GenerateStones();
  }

  void River() {
    MapGenerator& g = *generator;
    g.GenerateRiver();
    g.SetRiverTiles();
    g.SetRiverPassages();
    g.SetRiverFish();
  }
};

LargeWorld& World() {
  static auto* world = new LargeWorld();  // built once for every benchmark of this file
  return *world;
}

void BM_TerrainStepsLargeMap(benchmark::State& state) {
  LargeWorld& w = World();
  for (auto _ : state) {
    state.PauseTiming();
    w.Clear();
    state.ResumeTiming();
    w.Terrain();
    benchmark::DoNotOptimize(w.generator->allDirtyTerrainPoints.size());
  }
}
BENCHMARK(BM_TerrainStepsLargeMap)->Unit(benchmark::kMillisecond);

void BM_RiverStepsLargeMap(benchmark::State& state) {
  LargeWorld& w = World();
  for (auto _ : state) {
    state.PauseTiming();
    w.Clear();
    w.Terrain();
    state.ResumeTiming();
    w.River();
    benchmark::DoNotOptimize(w.generator->listOfRivers.size());
  }
}
BENCHMARK(BM_RiverStepsLargeMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern
