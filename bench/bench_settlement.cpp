// The camp's share of one turn on the largest new map, for a camp of 40 buildings (every kind,
// half of them still being built): every building's job, every farm's growth (a ripe farm is
// harvested so the farms keep growing), the research of the turn and the settlement of food and
// growth, with the turn's clearing of the notices they post. Target: at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

#include "large_new_game.h"

namespace fern {
namespace {

constexpr int kBuildings = 40;
constexpr int kNeverDone = 1'000'000'000;

// Lays out 39 buildings round the starting cave: kinds in turn, every other one still a site.
bool LayOutCamp(MapGenerator& g) {
  if (g.listOfPlayerLocations.empty()) return false;
  const HexPoint cave = g.listOfPlayerLocations.front()->myPoint;
  int placed = 1;
  for (int n = 0; n < g.CellCount() && placed < kBuildings; ++n) {
    const WalkableCell& cell = *g.CellNumbered(n);
    if (cell.myPoint == cave || Distance(cell.myPoint, cave) > 5 || g.IsAnEndPoint(cell.myPoint)) continue;
    const int slot = placed % 10;
    g.PlaceBuildSlot(slot, cell.myPoint, kNeverDone);
    Location& building = *g.listOfLocations.back();
    if (placed % 2 == 0) {
      building.IsBuildingThisLocation = false;
      building.SetTypeOfLocation();
      if (building.IsHousing()) building.currentPop = 5;
    }
    ++placed;
  }
  return placed == kBuildings;
}

void CampTurnOfFortyBuildings(benchmark::State& state) {
  LargeNewGame game("settlement");
  MapGenerator& g = *game.generator;
  GameManager& hub = *g.manager;
  if (!LayOutCamp(g)) {
    state.SkipWithError("no room for the camp");
    return;
  }
  hub.currentTechBeingResearch = 12;
  hub.technologies[12].wasPurchased = true;
  hub.technologies[12].technologyTotalTurns = kNeverDone;
  hub.currentFood = kNeverDone;
  for (auto _ : state) {
    hub.RemoveAllNotifications();
    for (Location* location : g.listOfLocations) {
      location->RefreshLocation();
      if (!location->IsFarm()) continue;
      if (location->locationActionPercentage > 100.0f) location->locationActionPercentage = 100.0f;
      if (location->locationActionPercentage < 100.0f) location->IncrementFarm();
      else location->GatherFoodFromFarm(100);
    }
    hub.RefreshTechnologyBeingResearch();
    hub.RefreshAllResources();
  }
  state.counters["buildings"] = static_cast<double>(g.listOfLocations.size());
  state.counters["people"] = g.GetTotalPlayerPop();
}
BENCHMARK(CampTurnOfFortyBuildings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
