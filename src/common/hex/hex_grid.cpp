/*
 * Builds a shape's tables in two passes, cells first and neighbours second, since a neighbour's
 * number can be looked up only once every cell has one.
 */
#include "common/hex/hex_grid.h"

namespace fern {

HexGridShape::HexGridShape(int side) : side_(side < 1 ? 1 : side), span_(2 * side_ - 1) {
  table_.assign(static_cast<std::size_t>(span_) * static_cast<std::size_t>(span_), kNoCell);
  points_.reserve(static_cast<std::size_t>(CountForSide(side_)));
  // Bottom row to top row, left to right: the enumeration order the saves depend on.
  for (int y = 1 - side_; y <= side_ - 1; ++y) {
    for (int x = 1 - side_; x <= side_ - 1; ++x) {
      const HexPoint p{x, y};
      if (Length(p) >= side_) continue;
      // The size is read before the push_back, so the number equals the point's index in points_.
      // For side 2, (0, 0) goes to slot 1 * 3 + 1 = 4 as number 3.
      table_[static_cast<std::size_t>((y + side_ - 1) * span_ + (x + side_ - 1))] =
          static_cast<CellNumber>(points_.size());
      points_.push_back(p);
    }
  }
  neighbours_.resize(points_.size() * kHexDirectionCount);
  for (std::size_t n = 0; n < points_.size(); ++n) {
    for (int d = 0; d < kHexDirectionCount; ++d) {
      neighbours_[n * kHexDirectionCount + static_cast<std::size_t>(d)] =
          NumberOf(points_[n] + kHexDirectionOffsets[static_cast<std::size_t>(d)]);
    }
  }
}

}  // namespace fern
