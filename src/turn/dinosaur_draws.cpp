// MapGenerator: the cells a dinosaur's move draws. A neighbour draw looks at the neighbours inside
// the grid in HexDirection order and picks one that passes its rule with equal chance; when none
// passes it gives the point it started from, so stepping there does nothing. The chase's landing
// cell is a free cell next to the prey, the nearest the chaser can walk to, drawn among equals.
#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

HexPoint DrawPassingNeighbour(MapGenerator& generator, HexPoint fromPoint, MapGenerator::CellRule rule) {
  HexPointList passing;
  for (HexDirection direction : kAllHexDirections) {
    const HexPoint next = Neighbour(fromPoint, direction);
    const WalkableCell* cell = generator.CellAt(next);
    if (cell != nullptr && (generator.*rule)(*cell)) passing.push_back(next);
  }
  // No draw is spent when nothing passes.
  return generator.engine().random().RandomItem(passing).value_or(fromPoint);
}

}  // namespace

HexPoint MapGenerator::GetClearRandomPointForDino(HexPoint fromPoint) {
  return DrawPassingNeighbour(*this, fromPoint, &MapGenerator::IsCellAcessibleForDino);
}

HexPoint MapGenerator::GetClearRandomPointForDinoNotSpiked(HexPoint fromPoint) {
  return DrawPassingNeighbour(*this, fromPoint, &MapGenerator::IsCellAcessibleForDinoButWithSpiked);
}

HexPoint MapGenerator::GetClearRandomPointForDinosaurBig(HexPoint fromPoint) {
  return DrawPassingNeighbour(*this, fromPoint, &MapGenerator::IsCellAcessibleForDinoBig);
}

HexPoint MapGenerator::GetClearRandomPointForDinosaurBigNotSpiked(HexPoint fromPoint) {
  return DrawPassingNeighbour(*this, fromPoint, &MapGenerator::IsCellAcessibleForDinoBigButWithSpiked);
}

HexPoint MapGenerator::ZombieGetNearestPointFromTo(HexPoint fromPoint, HexPoint ToPoint) {
  HexPointList candidates;
  for (HexDirection direction : kAllHexDirections) {
    const HexPoint next = Neighbour(ToPoint, direction);
    const WalkableCell* cell = CellAt(next);
    if (cell == nullptr || !IsCellAcessibleForDino(*cell)) continue;
    if (PathSearch(fromPoint, next, &MapGenerator::IsCellAcessibleForDino)) candidates.push_back(next);
  }
  if (candidates.empty()) return fromPoint;
  // Shuffled first, so the strictly-nearest rule picks among equally near cells at random.
  engine().random().Shuffle(candidates);
  return ReturnPointWithLessDistance(fromPoint, candidates);
}

HexPoint MapGenerator::GetEmptyToJumpNear(HexPoint characterPoint, HexPoint thisPoint) {
  HexPoint best = thisPoint;
  int bestDistance = RealDistanceFromPoints(best, characterPoint);
  for (const HexPoint& p : RangeSearch(thisPoint, 1, &MapGenerator::IsCellAccessible)) {
    const int d = RealDistanceFromPoints(p, characterPoint);
    if (d > bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

bool MapGenerator::IsDinoPatrolOutOfLocationRange(const CharacterObject& thisCharacterNPC) const {
  return Distance(thisCharacterNPC.myPoint, thisCharacterNPC.currentPositionToGo) > patrolMaxRange;
}

}  // namespace fern
