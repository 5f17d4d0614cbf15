#pragma once
// ShapeGrid<P, T>: one T per cell of a width-by-height block of a vector kind (HexPoint,
// FlatHexPoint, RectPoint or DiamondPoint), cut to a shape and moved by an offset.
//
// The block is the kind's own rectangle of width columns and height rows, numbered row by row from
// the bottom left (StorageOf / FromStorage):
//   RectPoint, DiamondPoint  column x, row y
//   HexPoint                 row y, column x + floor(y / 2)   (rows shift half a cell per row up,
//                                                              so the block stays rectangular)
//   FlatHexPoint             column x, row y + floor(x / 2)
// DefaultShape(p, width, height) asks whether p lies in that block. The shape predicate picks which
// points of the block belong to the grid (no predicate: all of them); it is asked once, in the
// constructor, for the block's points before the offset. A grid point is a block point plus the
// offset.
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/hex/grid_points.h"

namespace fern {

template <VectorPointKind P>
struct ShapeKind {
  static constexpr int FloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

  struct Cell {
    int column = 0;
    int row = 0;
  };
  static constexpr Cell StorageOf(P p) {
    if constexpr (std::is_same_v<P, HexPoint>) {
      return {p.x + FloorHalf(p.y), p.y};
    } else if constexpr (std::is_same_v<P, FlatHexPoint>) {
      return {p.x, p.y + FloorHalf(p.x)};
    } else {
      return {p.x, p.y};
    }
  }
  static constexpr P FromStorage(int column, int row) {
    if constexpr (std::is_same_v<P, HexPoint>) {
      return {column - FloorHalf(row), row};
    } else if constexpr (std::is_same_v<P, FlatHexPoint>) {
      return {column, row - FloorHalf(column)};
    } else {
      return {column, row};
    }
  }
  static constexpr bool DefaultShape(P p, int width, int height) {
    const Cell c = StorageOf(p);
    return c.column >= 0 && c.row >= 0 && c.column < width && c.row < height;
  }
};

template <VectorPointKind P, class T = int>
class ShapeGrid {
  static_assert(!std::is_same_v<T, bool>, "use std::uint8_t: std::vector<bool> has no references");

 public:
  using Point = P;
  using Predicate = std::function<bool(P)>;

  // A width or height below 0 is read as 0 (an empty grid).
  ShapeGrid(int width, int height, const Predicate& is_inside, P offset, const T& fill = T{})
      : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), offset_(offset) {
    member_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    cells_.assign(member_.size(), fill);
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < width_; ++column) {
        const P p = ShapeKind<P>::FromStorage(column, row);
        if (!is_inside || is_inside(p)) {
          member_[Slot(column, row)] = 1;
          points_.push_back(p + offset_);
        }
      }
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  P Offset() const { return offset_; }
  int Count() const { return static_cast<int>(points_.size()); }

  bool Contains(P p) const { return SlotOf(p).has_value(); }
  // p must be inside the grid.
  T& operator[](P p) { return cells_[*SlotOf(p)]; }
  const T& operator[](P p) const { return cells_[*SlotOf(p)]; }
  // The grid's points, rows from the bottom, columns rising in a row.
  const std::vector<P>& Points() const { return points_; }

 private:
  std::size_t Slot(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(column);
  }
  std::optional<std::size_t> SlotOf(P p) const {
    const P local = p - offset_;
    if (!ShapeKind<P>::DefaultShape(local, width_, height_)) return std::nullopt;
    const auto c = ShapeKind<P>::StorageOf(local);
    const std::size_t slot = Slot(c.column, c.row);
    if (!member_[slot]) return std::nullopt;
    return slot;
  }

  int width_;
  int height_;
  P offset_;
  std::vector<unsigned char> member_;  // by slot: 1 when the shape holds the block's cell
  std::vector<T> cells_;               // by slot
  std::vector<P> points_;
};

}  // namespace fern
