#pragma once
// HexGridShape: the hexagon of side S, every HexPoint at hex distance < S from (0, 0), with its
// cells numbered once in the map's enumeration order (CellNumber):
//   rows of constant y from the bottom (y = 1 - S) to the top (y = S - 1), x rising in a row.
// So number 0 is (0, 1 - S), the last number 3S(S-1) is (0, S - 1), and the centre (0, 0) is
// Count() / 2. Save records, the border lists and the cell objects' child indices all rely on this
// order, so it never changes.
//
// The shape is built once per side and is immutable: the point-to-number table (a flat table over
// the bounding square), the number-to-point table and the neighbour table (six CellNumbers per
// cell, kNoCell beyond the edge) are filled in the constructor, and every later lookup is an index.
// Grids and searches share one shape through a shared_ptr, so copying a grid or keeping a search
// never leaves a dangling shape.
//
// HexGrid<T>: one T per cell of a shape, stored flat in CellNumber order. Look cells up by point
// (operator[], the point must be inside) or by number (At). Use an integer type rather than bool
// for flags: std::vector<bool> hands out no references.
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/hex/hex_point.h"

namespace fern {

using CellNumber = int;
inline constexpr CellNumber kNoCell = -1;

class HexGridShape {
 public:
  // Side 1 is the single cell (0, 0); a side below 1 is read as 1.
  explicit HexGridShape(int side);
  static std::shared_ptr<const HexGridShape> Make(int side) {
    return std::make_shared<const HexGridShape>(side);
  }

  int Side() const { return side_; }
  // 3S(S-1) + 1.
  int Count() const { return static_cast<int>(points_.size()); }
  static constexpr int CountForSide(int side) { return 3 * side * (side - 1) + 1; }
  CellNumber Centre() const { return Count() / 2; }

  bool Contains(HexPoint p) const { return NumberOf(p) != kNoCell; }
  // kNoCell for a point outside the hexagon.
  CellNumber NumberOf(HexPoint p) const {
    const int col = p.x + side_ - 1;
    const int row = p.y + side_ - 1;
    if (col < 0 || row < 0 || col >= span_ || row >= span_) return kNoCell;
    return table_[static_cast<std::size_t>(row * span_ + col)];
  }
  // n must be in 0 .. Count() - 1.
  HexPoint PointOf(CellNumber n) const {
    assert(n >= 0 && n < Count());
    return points_[static_cast<std::size_t>(n)];
  }
  // The neighbour of cell n in direction d, or kNoCell beyond the edge.
  CellNumber NeighbourOf(CellNumber n, HexDirection d) const {
    return neighbours_[static_cast<std::size_t>(n) * kHexDirectionCount + static_cast<std::size_t>(d)];
  }
  // The six neighbours of cell n in HexDirection order, kNoCell beyond the edge.
  const CellNumber* NeighboursOf(CellNumber n) const {
    return &neighbours_[static_cast<std::size_t>(n) * kHexDirectionCount];
  }
  // Every point, in CellNumber order.
  const std::vector<HexPoint>& Points() const { return points_; }

 private:
  int side_;
  int span_;  // 2S - 1, the width and height of the bounding square
  std::vector<CellNumber> table_;       // span_ * span_, row-major from (1-S, 1-S)
  std::vector<HexPoint> points_;        // by CellNumber
  std::vector<CellNumber> neighbours_;  // 6 per cell, HexDirection order
};

template <class T>
class HexGrid {
  static_assert(!std::is_same_v<T, bool>, "use std::uint8_t: std::vector<bool> has no references");

 public:
  explicit HexGrid(int side, const T& fill = T{}) : HexGrid(HexGridShape::Make(side), fill) {}
  explicit HexGrid(std::shared_ptr<const HexGridShape> shape, const T& fill = T{})
      : shape_(std::move(shape)), cells_(static_cast<std::size_t>(shape_->Count()), fill) {}

  const HexGridShape& Shape() const { return *shape_; }
  const std::shared_ptr<const HexGridShape>& SharedShape() const { return shape_; }

  int Side() const { return shape_->Side(); }
  int Count() const { return shape_->Count(); }
  CellNumber Centre() const { return shape_->Centre(); }
  bool Contains(HexPoint p) const { return shape_->Contains(p); }
  CellNumber NumberOf(HexPoint p) const { return shape_->NumberOf(p); }
  HexPoint PointOf(CellNumber n) const { return shape_->PointOf(n); }
  const std::vector<HexPoint>& Points() const { return shape_->Points(); }

  // p must be inside the grid.
  T& operator[](HexPoint p) { return At(NumberOf(p)); }
  const T& operator[](HexPoint p) const { return At(NumberOf(p)); }
  // n must be in 0 .. Count() - 1.
  T& At(CellNumber n) {
    assert(n >= 0 && n < Count());
    return cells_[static_cast<std::size_t>(n)];
  }
  const T& At(CellNumber n) const {
    assert(n >= 0 && n < Count());
    return cells_[static_cast<std::size_t>(n)];
  }

  // The cells in CellNumber order.
  std::vector<T>& Cells() { return cells_; }
  const std::vector<T>& Cells() const { return cells_; }

 private:
  std::shared_ptr<const HexGridShape> shape_;
  std::vector<T> cells_;
};

}  // namespace fern
