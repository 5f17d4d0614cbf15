// Engine costs that the game leans on every frame: thousands of endless tweens in a large pool,
// and a frame in which thousands of timed routines are due at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/game_time.h"
#include "common/engine/headless_platform.h"
#include "common/engine/routine.h"
#include "common/engine/tween.h"

namespace fern {
namespace {

constexpr int kActive = 100;

// `slots` tweens are made and all but `kActive` of them, spread evenly over the pool, cancelled;
// the survivors ping-pong for ever. With slots == kActive nothing is cancelled.
void AdvanceTweens(benchmark::State& state) {
  const auto slots = static_cast<int>(state.range(0));
  HeadlessPlatform platform;
  Engine engine(platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
  TweenManager tweens;
  tweens.SetCapacity(static_cast<std::size_t>(slots));
  std::vector<SceneObject*> objects;
  for (int i = 0; i < kActive; ++i) objects.push_back(&engine.CreateObject("o"));
  const int stride = slots / kActive;
  std::vector<TweenHandle> handles;
  for (int i = 0; i < slots; ++i)
    handles.push_back(tweens.Scale(*objects[static_cast<std::size_t>(i / stride)], {1.1f, 1.1f, 1}, 3)
                          .SetLoopPingPong());
  for (int i = 0; i < slots; ++i)
    if (i % stride != 0) handles[static_cast<std::size_t>(i)].Cancel();
  tweens.Advance(0, 0);  // compacts
  if (tweens.activeCount() != kActive) state.SkipWithError("wrong active count");
  for (auto _ : state) tweens.Advance(1.f / 45, 1.f / 45);
  state.counters["active"] = static_cast<double>(tweens.activeCount());
  state.counters["slots"] = static_cast<double>(tweens.capacity());
}
BENCHMARK(AdvanceTweens)->Arg(kActive)->Arg(50000);

struct BenchHost : RoutineHost {};

Routine EveryFrame() {
  for (;;) co_await NextFrame();
}

// One frame's routine pass with `n` routines due.
void ResumeDueRoutines(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  GameTime time;
  RoutineScheduler scheduler(time);
  std::vector<BenchHost> hosts(static_cast<std::size_t>(n));
  for (auto& h : hosts) scheduler.Start(h, "tick", EveryFrame());
  for (auto _ : state) {
    ++time.frameCount;
    scheduler.ResumeDue();
  }
  state.counters["routines"] = static_cast<double>(scheduler.runningCount());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ResumeDueRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Ticker : ComponentOf<Ticker> {
  int ticks = 0;
  void Update() override { ++ticks; }
};

// A whole frame with `n` updating components, three deep under a few hundred roots (a map's
// cells and their parts, roughly).
void EngineFrame(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  HeadlessPlatform platform;
  Engine engine(platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
  for (int i = 0; i < n / 10; ++i) {
    SceneObject& root = engine.CreateObject("cell");
    SceneObject& mid = engine.CreateObject("ground", &root);
    for (int j = 0; j < 10; ++j) engine.CreateObject("part", &mid).AddComponent<Ticker>();
  }
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(EngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Idle : ComponentOf<Idle> {
  int value = 0;
};

// The same frame when none of the `n` objects has work: a component each with no frame hook,
// as most of a map's sprites, colliders and cells are. What remains is the frame's fixed cost.
void EngineFrameIdle(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  HeadlessPlatform platform;
  Engine engine(platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
  for (int i = 0; i < n / 10; ++i) {
    SceneObject& root = engine.CreateObject("cell");
    SceneObject& mid = engine.CreateObject("ground", &root);
    for (int j = 0; j < 10; ++j) engine.CreateObject("part", &mid).AddComponent<Idle>();
  }
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(EngineFrameIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
