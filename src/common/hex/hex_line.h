#pragma once
// HexLine: the cells under the straight line between two cell centres, for the tree-line test.
// For a line of n steps (n = Distance(a, b)) it samples n + 1 points at fractions i / n of the
// segment, i = 0 .. n, and takes the cell holding each sample: index 0 is a, index n is b, and
// consecutive cells are neighbours. n = 0 gives the single point a.
//
// Sampling is done in axial coordinates, which is the same as sampling the layout's positions
// (the layout is affine) whatever the cell width and height. Both ends are nudged by a tiny fixed
// amount first, so a sample lying exactly on a border between two cells always falls to the same
// side. Because the nudge does not turn round with the line, HexLine(b, a) can differ from the
// reverse of HexLine(a, b) at such ties; the tree-line test always draws from the viewer.
#include "common/hex/hex_layout.h"
#include "common/hex/hex_point.h"
#include "common/hex/hex_point_list.h"

namespace fern {

inline HexPointList HexLine(HexPoint a, HexPoint b) {
  const int n = Distance(a, b);
  HexPointList line;
  line.reserve(static_cast<std::size_t>(n) + 1);
  if (n == 0) {
    line.push_back(a);
    return line;
  }
  // x and y nudged the same way, so z = -x - y moves by twice as much the other way: no sample
  // lands where two of the three rounding distances tie.
  constexpr double kNudge = 1e-6;
  const double ax = a.x + kNudge, ay = a.y + kNudge;
  const double bx = b.x + kNudge, by = b.y + kNudge;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    line.push_back(HexRound(ax + (bx - ax) * t, ay + (by - ay) * t));
  }
  return line;
}

}  // namespace fern
