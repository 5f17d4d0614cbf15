// Line of sight on the largest new map (3997 cells): recomputing the sight of every player group
// and every player location, as a turn's moves and buildings ask for it one viewer at a time. The
// world is a whole new game built by the play scene, run until the first clouds are gone, so the
// timed recomputes lift no fog and start no fade.
#include <benchmark/benchmark.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "world/map_generator.h"

#include "large_new_game.h"

namespace fern {
namespace {

// The timed part: every player group's sight, then every player location's, one viewer at a time.
void RecomputeEverySight(benchmark::State& state, MapGenerator& g) {
  int viewers = 0;
  for (auto _ : state) {
    viewers = 0;
    for (CharacterObject* group : g.listOfCharacterGroups)
      if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor) {
        g.SetLineOfSightForThisCharacter(group);
        ++viewers;
      }
    g.SetLineOfSightForAllLocations();
    viewers += static_cast<int>(g.listOfPlayerLocations.size());
    benchmark::DoNotOptimize(g.visiblePoints.data());
  }
  state.counters["viewers"] = viewers;
  state.counters["visible"] = static_cast<double>(g.visiblePoints.size());
}

void SightOfEveryViewerLarge(benchmark::State& state) {
  LargeNewGame game("sight");
  MapGenerator& g = *game.generator;
  if (g.CellCount() != 3997) state.SkipWithError("not the large map");
  RecomputeEverySight(state, g);
}
BENCHMARK(SightOfEveryViewerLarge)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with a grown camp: eight more survivor groups around the cave, each with both sight
// perks (radius 5 by day), so the lists the recompute scans are long and overlap.
void SightOfACrowdedCampLarge(benchmark::State& state) {
  LargeNewGame game("sight");
  MapGenerator& g = *game.generator;
  const HexPoint around[] = {{2, 0}, {-2, 2}, {0, -2}, {3, -3}, {-3, 0}, {0, 3}, {4, 1}, {-4, 3}};
  for (HexPoint p : around) {
    g.InsertCharacterRecruited(p, 0);
    if (CharacterObject* recruit = g.GetPlayerCharacterIn(p)) recruit->GetPerkList() = {8, 9};
  }
  game.engine->RunFrames(45);
  RecomputeEverySight(state, g);
}
BENCHMARK(SightOfACrowdedCampLarge)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
