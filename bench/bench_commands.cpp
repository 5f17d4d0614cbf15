// The player's left click that orders a walk across the largest new map (3997 cells): the path
// search from one side to the other, the walk's first hop (cells, action points, line of sight,
// the hop tween) and the move highlights of the group's next reach. The world is a whole new game
// built by the play scene; the group is put back on its start cell between clicks.
#include <benchmark/benchmark.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

#include "large_new_game.h"

namespace fern {
namespace {

// The free cell of row 0 nearest the given end of the row.
HexPoint FreeCellOfRow(MapGenerator& g, int fromX, int step) {
  for (int x = fromX; g.CellAt({x, 0}) != nullptr; x += step) {
    const WalkableCell& cell = *g.CellAt({x, 0});
    if (g.IsCellAccessible(cell)) return {x, 0};
  }
  return {0, 0};
}

void ClickAWalkAcrossTheLargeMap(benchmark::State& state) {
  LargeNewGame game("commands");
  MapGenerator& g = *game.generator;
  if (g.CellCount() != 3997) state.SkipWithError("not the large map");
  CharacterObject* band = nullptr;
  for (CharacterObject* group : g.listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor)
      band = group;
  if (band == nullptr) {
    state.SkipWithError("no player group");
    return;
  }
  const int side = g.GetMapWidth();
  const HexPoint start = FreeCellOfRow(g, -(side - 1), 1);
  const HexPoint goal = FreeCellOfRow(g, side - 1, -1);
  g.CellAt(band->myPoint)->IsOcupied = false;
  const auto standAtStart = [&] {
    band->StopCoroutine("MoveCharacter");
    game.engine->tweens().Cancel(band->object());
    g.CellAt(band->myPoint)->IsOcupied = false;
    band->myPoint = start;
    g.CellAt(start)->IsOcupied = true;
    band->object().SetPosition(g.CellAt(start)->object().position() + g.characterVecCompensator);
    band->actionPoints = static_cast<int>(state.range(0));
    band->canAction = true;
  };
  standAtStart();
  g.selectedCharacterGroup = band;
  std::size_t highlighted = 0;
  for (auto _ : state) {
    g.DoPlayerActions(goal);
    // The character panel's refresh redraws the highlights once the walk has begun.
    g.SetPossibleMovePoints(band);
    highlighted = g.possiblePointsToUse.size();
    state.PauseTiming();
    if (band->myPoint == start) state.SkipWithError("the click ordered no walk");
    standAtStart();
    state.ResumeTiming();
  }
  state.counters["distance"] = g.RealDistanceFromPoints(start, goal);
  state.counters["highlighted"] = static_cast<double>(highlighted);
}
BENCHMARK(ClickAWalkAcrossTheLargeMap)->Arg(2)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
