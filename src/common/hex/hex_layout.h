#pragma once
// HexLayout: where a pointy-top cell's centre lies in the map's local space, and which cell holds
// a position. For a cell width w and height h (the cell sprite's size times the scene's spacing):
//   centre of (x, y) = ((x + y / 2) * w, 0.75 * y * h)      (y / 2 is a real division)
// so (0, 0) is at the origin, East is +w along x and each row up is 0.75 h higher and half a cell
// further right. The map is an affine image of the axial coordinates, so PositionToPoint undoes it
// and rounds the fractional point to the hex that contains it (cube rounding), which is exact for
// every cell centre and picks the containing hexagon elsewhere.
//
// HexRound: the cell holding a fractional axial point. A point exactly on a border goes to a fixed
// side (std::round halves away from zero, then the cube fix-up), so the answer never flickers.
#include <cmath>

#include "common/engine/math.h"
#include "common/hex/hex_point.h"

namespace fern {

inline HexPoint HexRound(double fx, double fy) {
  const double fz = -fx - fy;
  double rx = std::round(fx);
  double ry = std::round(fy);
  const double rz = std::round(fz);
  const double dx = std::abs(rx - fx);
  const double dy = std::abs(ry - fy);
  const double dz = std::abs(rz - fz);
  // The coordinate that rounded furthest is rebuilt from the other two so x + y + z stays 0.
  if (dx > dy && dx > dz) {
    rx = -ry - rz;
  } else if (dy > dz) {
    ry = -rx - rz;
  }
  return {static_cast<int>(rx), static_cast<int>(ry)};
}

struct HexLayout {
  float width = 1.f;   // w: the distance between East-West neighbours' centres
  float height = 1.f;  // h: rows are 0.75 h apart

  Vec2 PointToPosition(HexPoint p) const {
    const double y = p.y;
    return {static_cast<float>((p.x + y / 2.0) * width), static_cast<float>(0.75 * y * height)};
  }
  // The cell whose hexagon contains the position (the cell may lie outside any grid).
  HexPoint PositionToPoint(Vec2 position) const {
    const double fy = position.y / (0.75 * static_cast<double>(height));
    const double fx = position.x / static_cast<double>(width) - fy / 2.0;
    return HexRound(fx, fy);
  }
};

}  // namespace fern
