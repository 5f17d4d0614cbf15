// Drawing frames of the hex map with the software renderer offscreen at 1280 x 720: the budget is
// 10 ms a frame for 4,000 cells (ground and outline each) so the game holds 45 frames a second
// even without a GPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backend/sdl/sdl_platform.h"

namespace fern {
namespace {

struct Scene {
  SpriteCatalog catalog;
  Camera camera;
  DrawList list;
};

Scene MakeMap(int cells) {
  const auto manifest = std::filesystem::temp_directory_path() / "fern_bench_render_manifest.json";
  std::ofstream(manifest) << R"({ "sprites": {
      "ground": { "shape": "hex", "color": "#86A95E", "size": [1.0, 1.1547] },
      "outline": { "shape": "hexOutline", "color": "#4D6B3A", "size": [1.0, 1.1547] } } })";
  Scene s;
  s.catalog.Load(manifest);
  std::filesystem::remove(manifest);
  // A rectangle of pointy-top cells, odd rows shifted by half a cell, the camera fitting it.
  const int cols = 80, rows = cells / cols;
  const float rowStep = 1.1547f * 0.75f;
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        DrawItem item;
        item.sprite = Sprite::Named(pass == 0 ? "ground" : "outline");
        item.center = {(c - cols / 2) + (r & 1) * 0.5f, (r - rows / 2) * rowStep};
        item.size = {1, 1.1547f};
        item.sortingOrder = pass;
        s.list.items.push_back(item);
      }
  s.camera.orthographicSize = rows * rowStep * 0.5f;
  s.camera.background = Color::FromBytes(30, 42, 34);
  return s;
}

SdlPlatform& Platform() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlPlatformOptions options;
  options.vSync = false;
  static SdlPlatform platform(options);
  return platform;
}

void Frame(benchmark::State& state, Scene& scene) {
  SdlPlatform& platform = Platform();
  for (auto _ : state) {
    platform.DrawFrame(scene.camera, scene.catalog, scene.list);
    platform.Present();
  }
  state.counters["items"] = static_cast<double>(scene.list.items.size());
}

void BM_HexMap4000(benchmark::State& state) {
  static Scene scene = MakeMap(4000);
  Frame(state, scene);
}
BENCHMARK(BM_HexMap4000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same map in the rain, half grey and under a storm flash: every filter at once.
void BM_HexMap4000Filters(benchmark::State& state) {
  static Scene scene = [] {
    Scene s = MakeMap(4000);
    s.list.rain = true;
    s.list.grayscale = 0.5f;
    s.list.stormFlash = 0.2f;
    return s;
  }();
  Frame(state, scene);
}
BENCHMARK(BM_HexMap4000Filters)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Zoomed in on the biggest map: most cells are off screen and cost only the cull.
void BM_HexMap12000ZoomedIn(benchmark::State& state) {
  static Scene scene = [] {
    Scene s = MakeMap(12000);
    s.camera.orthographicSize = 5;
    return s;
  }();
  Frame(state, scene);
}
BENCHMARK(BM_HexMap12000ZoomedIn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
