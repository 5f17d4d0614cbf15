// The dinosaurs' moves on the largest new map (3997 cells) with 60 wild dinosaurs: every one makes
// the move its kind makes when nothing is in sight (explorers wander, herbivore patrols and the
// carnivores walk their grounds), once per iteration, as a creature pass asks them one after
// another. Only the moves are timed; the hops they start play out in untimed frames between
// iterations, so the dinosaurs go on walking the map from one iteration to the next.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/engine/engine.h"
#include "groups/character_object.h"
#include "world/map_generator.h"

#include "large_new_game.h"

namespace fern {
namespace {

constexpr int kDinosaurs = 60;
constexpr int kHopFrames = 12;  // a step's hop, and a little more

std::vector<CharacterObject*> WildDinosaurs(MapGenerator& g) {
  std::vector<CharacterObject*> wild;
  for (CharacterObject* c : g.listOfCharacterGroups)
    if (c->isCharacterGroupActive && c->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur)
      wild.push_back(c);
  return wild;
}

void MovesOfSixtyDinosaursLarge(benchmark::State& state) {
  LargeNewGame game("dinosaur-moves");
  MapGenerator& g = *game.generator;
  if (g.CellCount() != 3997) state.SkipWithError("not the large map");
  // More of every kind at the border until there are 60 (a spawn on a taken cell is skipped).
  for (int round = 0; round < 200 && static_cast<int>(WildDinosaurs(g).size()) < kDinosaurs; ++round) {
    switch (round % 6) {
      case 0: g.SpawnHerbivoreExplorer(round % 3 * 2); break;
      case 1: g.SpawnHerbivorePatrol(round % 3 * 2 + 1); break;
      case 2: g.SpawnCarnivore1Raptor(); break;
      case 3: g.SpawnCarnivore2Seeksaur(); break;
      case 4: g.SpawnCarnivore3Seeksaur(); break;
      default: g.SpawnHerbivoreExplorer(4); break;
    }
  }
  std::vector<CharacterObject*> dinos = WildDinosaurs(g);
  if (static_cast<int>(dinos.size()) > kDinosaurs) dinos.resize(kDinosaurs);

  for (auto _ : state) {
    for (CharacterObject* d : dinos) {
      d->actionPoints = 2;
      if (d->IsCarnivore()) g.MoveDinoCarnivore1ToLocationPatrol(d);
      else if (d->CharacterGroupBehavior == CharacterObject::GroupBehavior::explorer) g.MoveDinoExplorer(d);
      else g.MoveDinoHerbivoresToLocationPatrol(d);
    }
    state.PauseTiming();
    game.engine->RunFrames(kHopFrames);
    state.ResumeTiming();
  }
  state.counters["dinosaurs"] = static_cast<double>(dinos.size());
}
BENCHMARK(MovesOfSixtyDinosaursLarge)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fern
