// The redraws of the tech tree and the build panel on the whole play scene of the largest map, as
// each new turn runs them while they are open (each should stay well under half a millisecond).
#include <benchmark/benchmark.h>

#include "large_new_game.h"
#include "interface/game_manager.h"

namespace fern {
namespace {

GameManager& HubOf(LargeNewGame& game) { return *game.engine->FindComponentWithTag<GameManager>("manager"); }

void RefreshTheTechTree(benchmark::State& state) {
  LargeNewGame game("tech-tree");
  GameManager& m = HubOf(game);
  // Some bought, one under research, one known: every branch of a node is drawn.
  m.technologies[0].wasUnlocked = true;
  m.technologies[1].wasPurchased = true;
  m.currentTechBeingResearch = 1;
  m.PressTechTree();
  for (auto _ : state) m.RefreshTechTreePanel();
}
BENCHMARK(RefreshTheTechTree)->Unit(benchmark::kMicrosecond);

void RefreshTheBuildPanel(benchmark::State& state) {
  LargeNewGame game("build-panel");
  GameManager& m = HubOf(game);
  for (int t : {1, 3, 4, 5}) m.technologies[static_cast<std::size_t>(t)].wasUnlocked = true;
  m.PressBuildButton();
  for (auto _ : state) m.RefreshPrimitiveBuildPanel();
}
BENCHMARK(RefreshTheBuildPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
