// The per-frame cost of pointer picking over a large map and of laying out and drawing the interface.
#include <benchmark/benchmark.h>

#include <string>

#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/pointer_system.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_system.h"

namespace {

using namespace fern;

// A hexagonal map of side `side` (3 side^2 - 3 side + 1 cells), one hexagon collider a cell.
void BM_PointerOverMap(benchmark::State& state) {
  HeadlessPlatform platform;
  Engine engine(platform, EngineConfig{1, 1.0 / 45});
  engine.InstallSystem<PointerSystem>();
  const int side = static_cast<int>(state.range(0));
  SceneObject& root = engine.CreateObject("map");
  int cells = 0;
  // Every x, y pair of a square is visited and the test on x + y cuts off two opposite corners,
  // leaving the hexagon. For side 10 that is 19 x 19 = 361 pairs less 90, so 271 cells.
  for (int y = -(side - 1); y <= side - 1; ++y)
    for (int x = -(side - 1); x <= side - 1; ++x) {
      if (std::abs(x + y) > side - 1) continue;
      SceneObject& cell = engine.CreateObject(std::to_string(cells++), &root);
      // Neighbours lie 1 unit apart: a step in y moves half a unit across and 0.75 * 1.1547 =
      // 0.866 up.
      cell.SetLocalPosition({(x + y * 0.5f) * 1.0f, 0.75f * y * 1.1547f, 0});
      auto& c = cell.AddComponent<Collider2D>();
      c.shape = ColliderShape::Hexagon;
      // Half of the 1.1547 above. A hexagon this far from centre to corner is 1 unit wide, the
      // same as the column step.
      c.radius = 0.57735f;
    }
  float t = 0;
  for (auto _ : state) {
    t += 1;
    // The two rates differ, so the pointer sweeps x 340 to 940 and y 160 to 560 instead of
    // retracing one line. It is queued before the frame that is to handle it.
    platform.QueueMouseMove({640 + 300 * std::sin(t * 0.1f), 360 + 200 * std::cos(t * 0.13f)});
    engine.RunFrame();
  }
  state.counters["cells"] = cells;
}
BENCHMARK(BM_PointerOverMap)->Arg(10)->Arg(37);

// Panels of rows of icons and texts, laid out and drawn every frame.
void BM_InterfaceFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  Engine engine(platform, EngineConfig{1, 1.0 / 45});
  engine.InstallSystem<UiSystem>();
  SceneObject& canvas = engine.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  const int panels = static_cast<int>(state.range(0));
  for (int p = 0; p < panels; ++p) {
    SceneObject& panel = engine.CreateObject("panel", &canvas);
    auto& rt = panel.AddComponent<RectTransform>();
    // Five panels to a line, with p / 5 a whole-number division: panel 7 goes to (0, -150).
    rt.anchoredPosition = {static_cast<float>(p % 5) * 100 - 200, static_cast<float>(p / 5) * 50 - 200};
    panel.AddComponent<UiImage>();
    auto& row = panel.AddComponent<RowLayout>();
    row.axis = LayoutAxis::Vertical;
    row.controlChildSize = row.expandChildCross = row.fitHeight = true;
    for (int i = 0; i < 10; ++i) {
      SceneObject& item = engine.CreateObject("item", &panel);
      item.AddComponent<RectTransform>();
      item.AddComponent<UiText>().text = "<color=#FFCC00>Item</color> " + std::to_string(i);
    }
  }
  for (auto _ : state) {
    // The pointer stays put and no element is changed between frames, so this times an interface
    // at rest.
    platform.QueueMouseMove({400, 300});
    engine.RunFrame();
  }
  // Each panel counts itself and its ten items; the canvas is left out.
  state.counters["elements"] = panels * 11;
}
BENCHMARK(BM_InterfaceFrame)->Arg(10)->Arg(50);

}  // namespace
