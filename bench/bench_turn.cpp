// The turn on the largest new map with 60 wild dinosaurs about.
//
//   CreatureDecisionsOfOneTurn: every dinosaur's decision and the move it starts, as the creature
//   pass makes them (the computation only: the hops they start play out between iterations).
//   Target: at most 5 ms.
//   WholeTurnSequence: from the next-turn request to the button shown again, headless, without
//   the autosave. Reports the frames one sequence takes and the compute of its dearest frame (and
//   which frame of the sequence that was). Target: at most 2 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

#include "large_new_game.h"

namespace fern {
namespace {

constexpr int kDinosaurs = 60;
using Control = CharacterObject::TypeOfCharacterObject;

std::vector<CharacterObject*> WildDinosaurs(MapGenerator& g) {
  std::vector<CharacterObject*> dinosaurs;
  for (CharacterObject* group : g.listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == Control::dinosaur) dinosaurs.push_back(group);
  return dinosaurs;
}

// Spawns dinosaurs of every species at the border until 60 roam the map.
bool FillWithDinosaurs(MapGenerator& g) {
  for (int attempt = 0; attempt < 5000 && WildDinosaurs(g).size() < kDinosaurs; ++attempt) {
    switch (attempt % 6) {
      case 0: g.SpawnHerbivoreExplorer(0); break;
      case 1: g.SpawnHerbivorePatrol(3); break;
      case 2: g.SpawnHerbivoreExplorer(4); break;
      case 3: g.SpawnCarnivore1Raptor(); break;
      case 4: g.SpawnCarnivore2Seeksaur(); break;
      default: g.SpawnCarnivore3Seeksaur(); break;
    }
  }
  return WildDinosaurs(g).size() >= kDinosaurs;
}

void CreatureDecisionsOfOneTurn(benchmark::State& state) {
  LargeNewGame game("turn-decisions");
  MapGenerator& g = *game.generator;
  if (!FillWithDinosaurs(g)) {
    state.SkipWithError("no room for 60 dinosaurs");
    return;
  }
  for (auto _ : state) {
    for (CharacterObject* dinosaur : WildDinosaurs(g)) {
      dinosaur->ResetActionPoints();
      dinosaur->canAction = false;
      // A decision acts in the frame it starts: starting it runs the decision and its move.
      g.StartCoroutine(g.Dino_SetBehaviour(dinosaur));
    }
    state.PauseTiming();
    game.engine->RunFrames(12);  // the decisions end and the hops they started land
    state.ResumeTiming();
  }
  state.counters["dinosaurs"] = static_cast<double>(WildDinosaurs(g).size());
}
BENCHMARK(CreatureDecisionsOfOneTurn)->Unit(benchmark::kMillisecond);

void WholeTurnSequence(benchmark::State& state) {
  LargeNewGame game("turn-sequence");
  MapGenerator& g = *game.generator;
  GameManager& hub = *g.manager;
  if (!FillWithDinosaurs(g)) {
    state.SkipWithError("no room for 60 dinosaurs");
    return;
  }
  game.engine->RunFrames(140);  // the opening fade is over
  // The autosave writes the whole game in the new turn's frame every 25 turns (about 10 ms on
  // this map, SaveGameOf60Groups); it is timed there, not here.
  hub.autoSave = 0;
  int frames = 0;
  int dearestFrame = -1;  // which frame of its sequence the dearest was
  double dearestFrameMs = 0;
  for (auto _ : state) {
    hub.currentFood = std::max(hub.currentFood, 1000);
    g.ClickOn_NextTurn();
    frames = 0;
    while (g.IsTurnSequenceRunning() && frames < 5000) {
      const auto start = std::chrono::steady_clock::now();
      game.engine->RunFrames(1);
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      if (spent.count() > dearestFrameMs) {
        dearestFrameMs = spent.count();
        dearestFrame = frames;
      }
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["dearest_frame_ms"] = dearestFrameMs;
  state.counters["dearest_frame"] = dearestFrame;
  state.counters["dinosaurs"] = static_cast<double>(WildDinosaurs(g).size());
}
BENCHMARK(WholeTurnSequence)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace fern
