// Stand-ins for operations of the groups' other topics that the creature step calls, each kept
// as small as the step needs until its own topic lands.
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by walk
bool CharacterObject::IsMoveLeftOrRight(HexPoint from, HexPoint to) const {
  const WalkableCell* a = generator->CellAt(from);
  const WalkableCell* b = generator->CellAt(to);
  if (a == nullptr || b == nullptr) return false;
  return a->object().position().x >= b->object().position().x;
}

// pending: built by walk
Vec3 CharacterObject::GetFirstBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor) const {
  return vector2 + Vec3{0.0f, Vec3::Distance(vector1, vector2) / divisionFactor, 0.0f};
}

// pending: built by walk
Vec3 CharacterObject::GetSecondBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor) const {
  return vector1 + Vec3{0.0f, Vec3::Distance(vector1, vector2) / divisionFactor, 0.0f};
}

// pending: built by walk
Routine CharacterObject::GatherResourcesFromAbandonedVillage() { co_return; }

// pending: built by walk
void CharacterObject::UpdateCharacterAfterMove() {}

// pending: built by walk
bool MapGenerator::HasPlayerLocation(HexPoint thisPoint) const {
  for (const Location* location : listOfPlayerLocations)
    if (location != nullptr && location->myPoint == thisPoint) return true;
  return false;
}

// pending: built by walk
int MapGenerator::RealDistanceFromPoints(HexPoint pointA, HexPoint pointB) { return Distance(pointA, pointB); }

}  // namespace fern
