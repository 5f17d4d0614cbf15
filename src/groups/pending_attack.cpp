// Stand-ins for operations other branches build, so the attack sequences build and run before
// those branches are merged. Each goes as soon as its owner's branch is merged.
#include "common/hex/hex_point.h"
#include "world/map_generator.h"

namespace fern {

// pending: built by walk
int MapGenerator::RealDistanceFromPoints(HexPoint pointA, HexPoint pointB) { return Distance(pointA, pointB); }

}  // namespace fern
