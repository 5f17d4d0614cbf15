// The world draw list for a large map: 4,000 hex cells with a ground, an overlay, a fog sprite and
// a grid outline each (16,000 sprite renderers), a few hundred figures and labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/world_draw_system.h"

namespace fern {
namespace {

struct BigMap {
  HeadlessPlatform platform;
  // Members are built in this order: the engine needs the platform, and the system reference comes
  // from the engine.
  Engine engine{platform, EngineConfig{1, 1.0 / 45}};
  WorldDrawSystem& system = engine.InstallSystem<WorldDrawSystem>();

  BigMap() {
    SetSortingLayers({"Ground", "Units", "Fog", "Effects"});
    const Sprite ground = Sprite::Named("hex_ground"), outline = Sprite::Named("hex_outline"),
                 tree = Sprite::Named("square"), fog = Sprite::Named("dot");
    SceneObject& map = engine.CreateObject("map");
    const int side = 64;  // 64 x 63 = 4,032 cells
    for (int row = 0; row < side - 1; ++row)
      for (int col = 0; col < side; ++col) {
        SceneObject& cell = map.engine().CreateObject(std::to_string(row * side + col), &map);
        // Odd rows shift half a cell to interlock. The map spans about 63.5 by 53.7 units, which
        // puts the camera position set in Zoom near its middle.
        cell.SetLocalPosition({col + (row % 2) * 0.5f, row * 0.866f, 0});
        auto& g = cell.AddComponent<SpriteRenderer>();
        g.sprite = ground;
        g.SetSortingLayerName("Ground");
        // Orders fall as rows rise, and those of adjacent rows interleave: row 10 has ground -10,
        // outline -9 and overlay -8, while row 9's ground is also -9.
        g.sortingOrder = -row;
        // Captures the current cell by reference, so it is made anew for each cell and used only
        // within that pass.
        auto add = [&](const char* name, Sprite sprite, const char* layer, int order, bool flip) {
          SceneObject& part = engine.CreateObject(name, &cell);
          auto& sr = part.AddComponent<SpriteRenderer>();
          sr.sprite = sprite;
          sr.flipX = flip;
          sr.SetSortingLayerName(layer);
          sr.sortingOrder = order;
        };
        add("outline", outline, "Ground", 1 - row, false);
        add("overlay", tree, "Ground", 2 - row, (row + col) % 2 == 0);
        add("fog", fog, "Fog", 0, false);
      }
    for (int i = 0; i < 300; ++i) {
      SceneObject& figure = engine.CreateObject("group");
      figure.SetLocalPosition({static_cast<float>(i % 60), (i / 60) * 5.f, 0});
      // All figures are tilted and every other one is turned about, so the draw pass also meets
      // rotated parents.
      figure.SetLocalEulerAngles({-35, (i % 2) * 180.f, 0});
      for (int part = 0; part < 3; ++part) {
        auto& sr = engine.CreateObject("body", &figure).AddComponent<SpriteRenderer>();
        sr.sprite = tree;
        sr.SetSortingLayerName("Units");
        sr.sortingOrder = part;
      }
      auto& label = engine.CreateObject("label", &figure).AddComponent<TextMesh>();
      label.text = "12";
      label.SetSortingLayerName("Effects");
    }
  }
};

BigMap& Map() {
  // Never freed, so it lasts until the process ends. The first call comes before a timing loop,
  // which keeps the build out of the results.
  static auto* map = new BigMap();  // built once for every benchmark here
  return *map;
}

// The camera belongs to the shared map and keeps its last setting, so each benchmark calls this
// before its loop, whatever ran earlier.
void Zoom(BigMap& m, float orthographicSize) {
  m.engine.camera().position = {32, 27, -10};
  m.engine.camera().orthographicSize = orthographicSize;
  m.engine.camera().SetViewport(1280, 720);
}

// The whole map in view: every item drawn.
void BM_WorldDrawWholeMap(benchmark::State& state) {
  BigMap& m = Map();
  Zoom(m, 30);
  DrawList list;
  for (auto _ : state) {
    // AppendDrawItems adds to the list. Without this the list would grow with every iteration, and
    // the items counter, read after the loop, would no longer be the count of a single pass.
    list.Clear();
    m.system.AppendDrawItems(m.engine, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_WorldDrawWholeMap)->Unit(benchmark::kMillisecond);

// The usual zoom: most of the map culled.
void BM_WorldDrawPlayZoom(benchmark::State& state) {
  BigMap& m = Map();
  // A fifth of the whole-map size in each direction, so about a twenty-fifth of the area is in
  // view.
  Zoom(m, 6);
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    m.system.AppendDrawItems(m.engine, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_WorldDrawPlayZoom)->Unit(benchmark::kMillisecond);

// A whole headless frame of that scene (hooks, draw list, hand-over to the platform).
void BM_WorldFrameWholeMap(benchmark::State& state) {
  BigMap& m = Map();
  Zoom(m, 30);
  for (auto _ : state) m.engine.RunFrame();
}
BENCHMARK(BM_WorldFrameWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern
