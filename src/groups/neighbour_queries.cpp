// The neighbourhood queries of the player's commands that the group rules ask. Each looks at the
// neighbours of a point that lie inside the grid, in HexDirection order, and stops at the first hit.
#include "common/hex/hex_point.h"
#include "world/map_generator.h"

namespace fern {

bool MapGenerator::HasNearbyPlayerCharacter(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint neighbour = Neighbour(thisPoint, d);
    if (grid.Contains(neighbour) && HasPlayerCharacterIn(neighbour)) return true;
  }
  return false;
}

}  // namespace fern
