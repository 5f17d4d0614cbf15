#pragma once
// PlainHexPathSearch: the walking distance between two points of a grid, with no rule: every cell
// of the grid may be entered and every step costs 1. It is the distance of weapon ranges and of
// the creatures' "how far is that group" questions, which ignore what stands on the cells.
//
//   Find(a, b)     the path from a to b, both included, or none.
//   Distance(a, b) the path's point count minus one: 0 for the same point, 1 for neighbours;
//                  none when there is no path.
// There is no path only when a or b lies outside the grid: the grid is a whole hexagon, so any two
// of its cells are joined, and the distance is then always the hex distance. Callers that need a
// number for "no route" choose it themselves.
#include <memory>
#include <optional>

#include "common/hex/hex_path_search.h"

namespace fern {

class PlainHexPathSearch {
 public:
  explicit PlainHexPathSearch(std::shared_ptr<const HexGridShape> shape) : search_(std::move(shape)) {}
  template <class T>
  explicit PlainHexPathSearch(const HexGrid<T>& grid) : PlainHexPathSearch(grid.SharedShape()) {}

  std::optional<HexPointList> Find(HexPoint a, HexPoint b) {
    return search_.Find(a, b, EveryCellPasses{});
  }
  std::optional<int> Distance(HexPoint a, HexPoint b) {
    const auto path = Find(a, b);
    if (!path) return std::nullopt;
    return static_cast<int>(path->size()) - 1;
  }

 private:
  HexPathSearch search_;
};

}  // namespace fern
