// The world queries that answer with the creatures' own rules: a border spawn point, a random
// patrol point and "a dinosaur in sight". Nothing in play asks them.
#include "common/engine/engine.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

HexPoint MapGenerator::GetZombieHordeAttackerSpawnPoint() {
  const auto n = engine().random().RandomItem(allEndPointsLocationNumbers);
  const WalkableCell* cell = n ? CellNumbered(*n) : nullptr;
  return cell != nullptr ? cell->myPoint : HexPoint{};
}

HexPoint MapGenerator::GetPatrolLocationRandomPoint(HexPoint fromPoint, int patrolRange) {
  const HexPointList points = RangeSearch(fromPoint, patrolRange, &MapGenerator::IsCellAcessibleForZombie);
  return engine().random().RandomItem(points).value_or(fromPoint);
}

bool MapGenerator::HasAnyMutantCharOnSight(int range, const CharacterObject& thisCharacter) {
  for (const HexPoint& p : RangeSearch(thisCharacter.myPoint, range, &MapGenerator::GiveAlwaysTrue))
    if (HasDinoCharacter(p)) return true;
  return false;
}

}  // namespace fern
