// One whole frame of the play scene on the largest new map, with the software renderer offscreen
// at 1280 x 720: the game's hooks, the world's draw list (ground, overlays, trees, fog, groups and
// their figures, buildings, sites) and its drawing and presenting. The budget is 12 ms a frame at
// every benched zoom, so the game holds its 45 frames a second without a GPU whatever the zoom.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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
#include "interface/camera_rts.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// The benched zooms (orthographic sizes): the whole map, the widest the player can reach (the
// camera's maxZoom) and the starting one.
constexpr float kWholeMap = 3300, kWidestZoom = 800, kStartingZoom = 450;

// The game as the executable sets it up, on the largest map, past the opening fade, with neither
// frame cap nor vertical sync, so a frame costs only its work.
struct LargeGame {
  std::filesystem::path dataDir;
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<Engine> engine;
  WorldDrawSystem* world = nullptr;
  SceneObject* target = nullptr;

  LargeGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dataDir = std::filesystem::temp_directory_path() / ("fern_bench_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    SdlPlatformOptions options;
    options.vSync = false;
    options.resizable = false;
    platform = std::make_unique<SdlPlatform>(options);
    // FERN_FRAME_NO_COVER=1 draws every item in full, for the figures without the cover pass.
    if (std::getenv("FERN_FRAME_NO_COVER") != nullptr) platform->frameRenderer().SetCoverPass(false);
    // FERN_FRAME_NO_LAYER=1 draws the fog cloud by cloud, for the figures without the layer pass.
    if (std::getenv("FERN_FRAME_NO_LAYER") != nullptr) platform->frameRenderer().SetLayerPass(false);
    EngineConfig config;
    config.seed = 11;
    config.fixedFrameSeconds = 1.0 / 45;
    engine = std::make_unique<Engine>(*platform, config);
    world = &engine->InstallSystem<WorldDrawSystem>();
    engine->InstallSystem<PointerSystem>();
    engine->InstallSystem<UiSystem>();
    engine->InstallSystem<GestureSystem>();
    KeyValueStore& files = engine->InstallSystem<GameFiles>(dataDir).store();
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Large);
    StartJourneyOnSlot(files, 0, settings);
    RegisterGameplayScene(*engine);
    engine->LoadScene(kGameplaySceneName);
    engine->screen().targetFrameRate = 0;
    engine->screen().vSync = false;  // else the software renderer waits for a simulated refresh
    engine->RunFrames(150);  // the world is built in the first frame; the fade is over by now
    if (auto* camera = engine->FindComponentWithTag<CameraRTS>("MainCamera")) target = camera->target;
    // FERN_FRAME_SHOTS=DIR saves the frame at each benched zoom as DIR/frame_SIZE.png first, so a
    // change to the drawing can be checked by eye against the picture before it.
    if (const char* dir = std::getenv("FERN_FRAME_SHOTS"))
      for (const float size : {kWholeMap, kWidestZoom, kStartingZoom}) {
        View(size);
        engine->RunFrames(3);  // as a player sees it: the fog's layer is made by now
        platform->RequestScreenshot(std::filesystem::path(dir) / ("frame_" + std::to_string(static_cast<int>(size)) + ".png"));
        engine->RunFrame();
      }
  }
  ~LargeGame() {
    engine.reset();
    platform.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Puts the view (and its target, so the follow keeps it there) on the camp at `size`.
  void View(float size) {
    if (target != nullptr) target->SetPosition({0, 0, 0});
    engine->camera().position = {0, 0, -10};
    engine->camera().orthographicSize = size;
    engine->RunFrame();
  }
};

LargeGame& Game() {
  static LargeGame game;
  return game;
}

void Frames(benchmark::State& state, float size) {
  LargeGame& game = Game();
  game.View(size);
  for (auto _ : state) game.engine->RunFrame();
  const auto stats = game.world->lastStats();
  state.counters["drawn"] = static_cast<double>(stats.drawn);
  state.counters["culled"] = static_cast<double>(stats.culled);
  state.counters["hidden"] = game.platform->frameRenderer().lastCoverStats().hidden;
  state.counters["layered"] = static_cast<double>(game.platform->frameRenderer().lastLayerItems());
}

// The whole map in view: the hexagon of side 37 is 73 cells wide and 55 rows high.
void BM_FrameLargeMapWhole(benchmark::State& state) { Frames(state, kWholeMap); }
BENCHMARK(BM_FrameLargeMapWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The widest zoom the player can reach (the camera's maxZoom), and the starting zoom.
void BM_FrameLargeMapWidestZoom(benchmark::State& state) { Frames(state, kWidestZoom); }
BENCHMARK(BM_FrameLargeMapWidestZoom)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameLargeMapStartingZoom(benchmark::State& state) { Frames(state, kStartingZoom); }
BENCHMARK(BM_FrameLargeMapStartingZoom)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame in parts: the world's draw list alone (the walk over every object, the cull and
// the sort), and drawing and presenting a ready list alone.
void BM_FrameLargeMapWholeDrawListOnly(benchmark::State& state) {
  LargeGame& game = Game();
  game.View(kWholeMap);
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    game.world->AppendDrawItems(*game.engine, list);
    benchmark::DoNotOptimize(list.items.data());
  }
}
BENCHMARK(BM_FrameLargeMapWholeDrawListOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RenderOnly(benchmark::State& state, float size) {
  LargeGame& game = Game();
  game.View(size);
  const DrawList list = game.engine->lastDrawList();
  for (auto _ : state) {
    game.platform->DrawFrame(game.engine->camera(), game.engine->sprites(), list);
    game.platform->Present();
  }
  state.counters["hidden"] = game.platform->frameRenderer().lastCoverStats().hidden;
  state.counters["layered"] = static_cast<double>(game.platform->frameRenderer().lastLayerItems());
}
void BM_FrameLargeMapWholeRenderOnly(benchmark::State& state) { RenderOnly(state, kWholeMap); }
BENCHMARK(BM_FrameLargeMapWholeRenderOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_FrameLargeMapWidestZoomRenderOnly(benchmark::State& state) { RenderOnly(state, kWidestZoom); }
BENCHMARK(BM_FrameLargeMapWidestZoomRenderOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_FrameLargeMapStartingZoomRenderOnly(benchmark::State& state) { RenderOnly(state, kStartingZoom); }
BENCHMARK(BM_FrameLargeMapStartingZoomRenderOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame that makes the fog's picture afresh (the first still frame after a zoom), over the
// whole map: every other frame draws the picture it made, mended where clouds swell.
void BM_FrameLargeMapWholeMakingTheFogPicture(benchmark::State& state) {
  LargeGame& game = Game();
  game.View(kWholeMap);
  game.engine->RunFrame();  // the run has stood for a frame
  for (auto _ : state) {
    game.platform->frameRenderer().ForgetLayerPicture();
    game.engine->RunFrame();
  }
  state.counters["layered"] = static_cast<double>(game.platform->frameRenderer().lastLayerItems());
}
BENCHMARK(BM_FrameLargeMapWholeMakingTheFogPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Late in a game: the whole map explored (every cloud lifted, as the reveal-all command does), so
// the widest zoom shows trees and ground everywhere, most of it in the out-of-sight tint. Last, as
// it lifts the fog for good.
void BM_FrameLargeMapWidestZoomExplored(benchmark::State& state) {
  LargeGame& game = Game();
  if (auto* generator = game.engine->FindComponentWithTag<MapGenerator>("generator"); generator && generator->root)
    for (std::size_t i = 0; i < generator->root->childCount(); ++i)
      if (auto* cell = generator->root->child(i).GetComponent<WalkableCell>(); cell && cell->fogHex)
        cell->fogHex->SetActive(false);
  Frames(state, kWidestZoom);
}
BENCHMARK(BM_FrameLargeMapWidestZoomExplored)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
