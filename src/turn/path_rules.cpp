// MapGenerator: the passability rules the grid searches are handed, the two step costs and the
// spiked-wall test. Each rule looks at one cell and answers whether a search may enter it; the
// conditions are tested in the order the rule lists them.
//
// A river cell blocks unless it is a ford. Ordinary dinosaurs never enter an occupied cell; the
// big ones (herbivore1, carnivore3) may enter a cell a player group holds but not forests B and
// C; a river being laid avoids forests A and B, stones and buildings, and the border once it is
// river already.
#include "groups/character_object.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

bool RiverBlocked(const WalkableCell& cell) { return cell.IsRiver && !cell.IsRiverPassage; }

}  // namespace

bool MapGenerator::IsCellAcessibleForDino(const WalkableCell& cell) const {
  return cell.IsWalkable && !cell.IsOcupied && !RiverBlocked(cell);
}

bool MapGenerator::IsCellAcessibleForDinoChasing(const WalkableCell& cell) const {
  return IsCellAcessibleForDino(cell);
}

bool MapGenerator::IsCellAcessibleForDinoButWithSpiked(const WalkableCell& cell) const {
  return IsCellAcessibleForDino(cell) && !HasSpikedSpears(cell.myPoint);
}

bool MapGenerator::IsCellAcessibleForDinoBig(const WalkableCell& cell) const {
  if (!cell.IsWalkable) return false;
  if (cell.IsOcupied && !HasPlayerCharacterIn(cell.myPoint)) return false;
  if (cell.IsForestTypeC() || cell.IsForestTypeB()) return false;
  return !RiverBlocked(cell);
}

bool MapGenerator::IsCellAcessibleForDinoBigButWithSpiked(const WalkableCell& cell) const {
  return IsCellAcessibleForDinoBig(cell) && !HasSpikedSpears(cell.myPoint);
}

bool MapGenerator::IsCellAccessibleForCarnivore1NormalMove(const WalkableCell& cell) const {
  return (cell.HasTree() || cell.IsWalkable) && !cell.IsOcupied && !RiverBlocked(cell) &&
         !HasSpikedSpears(cell.myPoint);
}

bool MapGenerator::IsCellAccessibleForRiver(const WalkableCell& cell) const {
  return !cell.IsOcupied && !cell.HasTreeWereRiverCanPass() && !cell.IsStone && !cell.HasLocation &&
         !(cell.IsRiver && IsAnEndPoint(cell.myPoint));
}

bool MapGenerator::IsCellAcessibleForZombie(const WalkableCell& cell) const {
  return cell.IsWalkable && !cell.IsOcupied;
}

bool MapGenerator::IsCellAcessibleForNPCGroup(const WalkableCell& cell) const {
  return cell.IsWalkable && !cell.IsOcupied;
}

bool MapGenerator::IsCellAccessibleButNoEndPoints(const WalkableCell& cell) const {
  return !cell.IsOcupied && !IsAnEndPoint(cell.myPoint);
}

bool MapGenerator::IsCellRoad(const WalkableCell& cell) const { return cell.IsRoad; }

bool MapGenerator::GiveAlwaysTrue(const WalkableCell&) const { return true; }

int MapGenerator::GetCostFromCellToCell(HexPoint, HexPoint) const { return 1; }

float MapGenerator::GetMovementCostCar(HexPoint p1, HexPoint p2) const {
  const WalkableCell* a = CellAt(p1);
  const WalkableCell* b = CellAt(p2);
  const int costA = a != nullptr ? a->GetCostForCar() : 2;
  const int costB = b != nullptr ? b->GetCostForCar() : 2;
  return static_cast<float>(costA + costB) * 0.5f;
}

// Who owns the wall and whether it is still being built does not matter.
bool MapGenerator::HasSpikedSpears(HexPoint thisPoint) const {
  if (!HasAnyLocation(thisPoint)) return false;
  const Location* location = GetLocationWithThePoint(thisPoint);
  return location != nullptr && location->IsSpikedWall() && !location->IsBuildingDamaged();
}

bool MapGenerator::HasPlayerCharacterIn(HexPoint thisPoint) const {
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive &&
        group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor &&
        group->myPoint == thisPoint)
      return true;
  return false;
}

}  // namespace fern
