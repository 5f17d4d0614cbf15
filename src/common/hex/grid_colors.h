#pragma once
// Lattice colourings for drawing point labels: a colouring (x0, x1, y1) repeats along the periods
// (x0, 0) and (x1, y1), so two points share a colour exactly when they differ by a whole number of
// each period. The x0 * y1 colours are numbered within one period cell: row r = y mod y1 counted
// from the cell's bottom, column c = (x - floor(y / y1) * x1) mod x0, colour c + x0 * r.
// (x0, x1, y1) = (2, 1, 2) is the four-colouring of a square grid in which no two cells of one
// colour touch on an edge.
//
// A spliced point takes its base point's colour times the splice count, plus its index, so the cells
// cut from one base point never share a colour. A colouring without colours (x0 or y1 below 1) gives
// every point colour 0.
#include "common/hex/grid_points.h"

namespace fern {

namespace grid_color_detail {
// In 64 bits, so no coordinate or period overflows on the way.
constexpr long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}
constexpr long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }
}  // namespace grid_color_detail

constexpr int LatticeColor(int x, int y, int x0, int x1, int y1) {
  using namespace grid_color_detail;
  if (x0 < 1 || y1 < 1) return 0;
  const long long row = FloorMod(y, y1);
  const long long column = FloorMod(x - FloorDiv(y, y1) * x1, x0);
  // Below x0 * y1; a colouring too large for an int has no colours.
  const long long color = column + static_cast<long long>(x0) * row;
  return color > 0x7fffffffLL ? 0 : static_cast<int>(color);
}

constexpr int ColorOf(RectPoint p, int x0, int x1, int y1) { return LatticeColor(p.x, p.y, x0, x1, y1); }

constexpr int ColorOf(PointyTriPoint p, int x0, int x1, int y1) {
  using namespace grid_color_detail;
  if (x0 < 1 || y1 < 1) return 0;
  const long long color = static_cast<long long>(LatticeColor(p.X(), p.Y(), x0, x1, y1)) *
                              PointyTriPoint::kCount +
                          FloorMod(p.index, PointyTriPoint::kCount);
  return color > 0x7fffffffLL ? 0 : static_cast<int>(color);
}

}  // namespace fern
