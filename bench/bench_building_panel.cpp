// Redrawing the building information panel on the cave of the largest new map: the house panel
// with its people, bonuses, upgrade offers and their cost rows, and the recruit panel inside it,
// as every building action and every new turn redraw it. Target: at most 0.5 ms a redraw.
#include <benchmark/benchmark.h>

#include "common/engine/engine.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

#include "large_new_game.h"

namespace fern {
namespace {

void RefreshTheHousePanelOnTheCave(benchmark::State& state) {
  LargeNewGame game("building-panel");
  MapGenerator& g = *game.generator;
  GameManager* manager = game.engine->FindComponentWithTag<GameManager>("manager");
  if (manager == nullptr || g.listOfPlayerLocations.empty()) {
    state.SkipWithError("no camp");
    return;
  }
  // Every technology known, so the house shows all its offers.
  for (Research& tech : manager->technologies) tech.wasUnlocked = true;
  const HexPoint cave = g.listOfPlayerLocations.front()->myPoint;
  manager->RefreshInfoBuildingPanel(cave);
  if (manager->HousesPanel == nullptr || !manager->HousesPanel->activeSelf()) state.SkipWithError("no house panel");
  for (auto _ : state) manager->RefreshInfoBuildingPanel(cave);
}
BENCHMARK(RefreshTheHousePanelOnTheCave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
