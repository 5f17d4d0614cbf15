#pragma once
// HexPointList: an ordered list of HexPoints, the result of range searches, paths and lines.
// A plain vector: order is meaningful (a path runs start to goal, a range search lists its start
// first), duplicates are the producer's business.
//
// RandomItem and Shuffle draw through the game's one generator (fern::Random), so a seeded test
// sees the same draws as the game; they are the generator's own members under the names the game
// uses for point lists. RandomItem of an empty list gives none.
#include <optional>
#include <vector>

#include "common/engine/random.h"
#include "common/hex/hex_point.h"

namespace fern {

using HexPointList = std::vector<HexPoint>;

inline std::optional<HexPoint> RandomItem(Random& random, const HexPointList& points) {
  return random.RandomItem(points);
}

inline void Shuffle(Random& random, HexPointList& points) { random.Shuffle(points); }

}  // namespace fern
