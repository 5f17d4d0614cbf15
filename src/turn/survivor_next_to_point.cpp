// MapGenerator: which survivor group stands beside a point, for the raptor's leap to pick the group
// it attacks on landing and for the creatures' adjacency test (turn/creature_perception.cpp).
// Neighbours are taken inside the grid in HexDirection order; on each, the first active survivor
// group (player or not) of the group list counts.
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "world/map_generator.h"

namespace fern {

bool MapGenerator::IsSurvivorGroupNextToThisPointGroup(HexPoint pointToLookFor,
                                                       CharacterObject*& survivorInThePoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint neighbour = Neighbour(pointToLookFor, d);
    if (grid.Contains(neighbour) && HasSurvivorInThisPoint(neighbour, survivorInThePoint)) return true;
  }
  survivorInThePoint = nullptr;
  return false;
}

}  // namespace fern
