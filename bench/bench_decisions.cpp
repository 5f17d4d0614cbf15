// The creatures' decisions on the largest new map (3997 cells) with 60 wild dinosaurs: what each
// perceives (survivors next to it and in sight, food within 5, meat within 7), and one whole
// creature pass of decisions as the turn starts them, one after another. A few carcasses lie about
// so the smell search has something to find.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "world/map_generator.h"

#include "large_new_game.h"

namespace fern {
namespace {

constexpr int kDinosaurs = 60;

std::vector<CharacterObject*> WildDinosaurs(MapGenerator& g) {
  std::vector<CharacterObject*> dinos;
  for (CharacterObject* group : g.listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur)
      dinos.push_back(group);
  return dinos;
}

// Spawns by the game's own rules until 60 dinosaurs of every spawned kind roam the map.
std::vector<CharacterObject*> Populate(LargeNewGame& game) {
  MapGenerator& g = *game.generator;
  for (int i = 0; static_cast<int>(WildDinosaurs(g).size()) < kDinosaurs && i < 4 * kDinosaurs; ++i) {
    switch (i % 7) {
      case 0: g.SpawnHerbivoreExplorer(0); break;
      case 1: g.SpawnHerbivoreExplorer(2); break;
      case 2: g.SpawnHerbivorePatrol(3); break;
      case 3: g.SpawnHerbivorePatrol(5); break;
      case 4: g.SpawnCarnivore1Raptor(); break;
      case 5: g.SpawnCarnivore2Seeksaur(); break;
      default: g.SpawnCarnivore3Seeksaur(); break;
    }
  }
  std::vector<CharacterObject*> dinos = WildDinosaurs(g);
  for (std::size_t i = 0; i < dinos.size(); i += 10) g.SetDeadDino(dinos[i]->myPoint, 0);
  game.engine->RunFrames(45);
  return dinos;
}

void PerceptionOfSixtyDinosaursLarge(benchmark::State& state) {
  LargeNewGame game("decisions");
  MapGenerator& g = *game.generator;
  const std::vector<CharacterObject*> dinos = Populate(game);
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (CharacterObject* d : dinos) {
      CharacterObject* s = nullptr;
      HexPoint p;
      found += g.IsSurvivorGroupNextToThisDinoGroup(*d, s) ? 1 : 0;
      found += g.IsPlayerInLineOfSightOfDino(*d, s) ? 1 : 0;
      found += g.IsFruitToEatInLineOfSightOfDino(*d, p) ? 1 : 0;
      found += g.HasDeadDinoToEatInLineOfSightOfCarnivore(7, *d, p) ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["dinosaurs"] = static_cast<double>(dinos.size());
  state.counters["found"] = found;
}
BENCHMARK(PerceptionOfSixtyDinosaursLarge)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One pass: every dinosaur decides and starts its action in its own frame's work; the frames that
// play the actions out run untimed between passes.
void DecisionPassOfSixtyDinosaursLarge(benchmark::State& state) {
  LargeNewGame game("decisions");
  MapGenerator& g = *game.generator;
  const std::vector<CharacterObject*> dinos = Populate(game);
  for (auto _ : state) {
    for (CharacterObject* d : dinos) {
      d->canAction = false;
      d->StartCoroutine("Dino_SetBehaviour", g.Dino_SetBehaviour(d));
    }
    state.PauseTiming();
    game.engine->RunFrames(30);
    for (CharacterObject* d : dinos) d->ResetActionPoints();
    state.ResumeTiming();
  }
  state.counters["dinosaurs"] = static_cast<double>(dinos.size());
}
BENCHMARK(DecisionPassOfSixtyDinosaursLarge)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
}  // namespace fern
