#pragma once
// GridMap<P>: where the centre of a cell of kind P lies, for a cell size (width, height). Every map
// puts the point (0, 0) (index 0 for spliced kinds at its base point's vertex) at the origin, x to
// the right and y up, as HexLayout does for the map's own hexes.
//
//   RectPoint     (x w, y h)
//   DiamondPoint  ((x - y) w / 2, (x + y) h / 2)           w and h are the diamond's diagonals
//   HexPoint      HexLayout: ((x + y / 2) w, 0.75 y h)
//   FlatHexPoint  (0.75 x w, (y + x / 2) h)                 w corner to corner, h flat to flat
//
// The spliced kinds take the size of their base hexagon and place a cell at its centroid, from the
// base point's position v:
//   FlatTriPoint     the base positions are the triangles' corners: index 0 the triangle above
//                    the edge from v to the East, v + (w / 2, h / 4); index 1 the one below it,
//                    v + (w / 2, -h / 4)
//   PointyTriPoint   the same turned: the edge from v up; index 0 the triangle right of it,
//                    v + (w / 4, h / 2); index 1 the one left of it, v + (-w / 4, h / 2)
//   PointyRhombPoint the hexagon at v cut from its centre to three corners; the rhomb around
//                    corner 90 deg (index 0), 210 deg (1), 330 deg (2): v + half that corner
//   FlatRhombPoint   likewise with the corners at 60 deg (0), 180 deg (1), 300 deg (2)
// An index outside 0 .. SpliceCount - 1 is read modulo the count, so every point has a place.
// Cairo points have no map.
#include <type_traits>

#include "common/engine/math.h"
#include "common/hex/grid_points.h"
#include "common/hex/hex_layout.h"

namespace fern {

template <class P>
concept MapPointKind = VectorPointKind<P> || TriOrRhombPointKind<P>;

namespace grid_map_detail {
constexpr int Wrap(int index, int count) {
  const int r = index % count;
  return r < 0 ? r + count : r;
}

inline Vec2 FlatHexPosition(FlatHexPoint p, float w, float h) {
  const double x = p.x;
  return {static_cast<float>(0.75 * x * w), static_cast<float>((p.y + x / 2.0) * h)};
}
}  // namespace grid_map_detail

template <MapPointKind P>
struct GridMap {
  float width = 1.f;
  float height = 1.f;

  Vec2 PointToPosition(P p) const {
    using namespace grid_map_detail;
    const float w = width;
    const float h = height;
    if constexpr (std::is_same_v<P, RectPoint>) {
      return {static_cast<float>(p.x) * w, static_cast<float>(p.y) * h};
    } else if constexpr (std::is_same_v<P, DiamondPoint>) {
      return {static_cast<float>(p.x - p.y) * w / 2.f, static_cast<float>(p.x + p.y) * h / 2.f};
    } else if constexpr (std::is_same_v<P, HexPoint>) {
      return HexLayout{w, h}.PointToPosition(p);
    } else if constexpr (std::is_same_v<P, FlatHexPoint>) {
      return FlatHexPosition(p, w, h);
    } else if constexpr (std::is_same_v<P, FlatTriPoint>) {
      const Vec2 v = HexLayout{w, h}.PointToPosition(p.base);
      return v + Vec2{w / 2.f, Wrap(p.index, 2) == 0 ? h / 4.f : -h / 4.f};
    } else if constexpr (std::is_same_v<P, PointyTriPoint>) {
      const Vec2 v = FlatHexPosition(p.base, w, h);
      return v + Vec2{Wrap(p.index, 2) == 0 ? w / 4.f : -w / 4.f, h / 2.f};
    } else if constexpr (std::is_same_v<P, PointyRhombPoint>) {
      // Pointy-top corners: top (0, h/2), lower left (-w/2, -h/4), lower right (w/2, -h/4).
      const Vec2 halves[3] = {{0.f, h / 4.f}, {-w / 4.f, -h / 8.f}, {w / 4.f, -h / 8.f}};
      return HexLayout{w, h}.PointToPosition(p.base) + halves[Wrap(p.index, 3)];
    } else {
      static_assert(std::is_same_v<P, FlatRhombPoint>);
      // Flat-top corners: upper right (w/4, h/2), left (-w/2, 0), lower right (w/4, -h/2).
      const Vec2 halves[3] = {{w / 8.f, h / 4.f}, {-w / 4.f, 0.f}, {w / 8.f, -h / 4.f}};
      return FlatHexPosition(p.base, w, h) + halves[Wrap(p.index, 3)];
    }
  }
};

}  // namespace fern
