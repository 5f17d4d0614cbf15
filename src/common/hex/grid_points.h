#pragma once
// The point kinds of the other grid shapes, beside the map's own pointy-top HexPoint.
//
// Vector points are two integers (x, y):
//   HexPoint      pointy-top hexes (the map's kind, hex_point.h)
//   FlatHexPoint  flat-top hexes, axial: columns of constant x, y rising up a column
//   RectPoint     squares, x to the right and y up
//   DiamondPoint  squares turned by 45 degrees, x up-right and y up-left
//
// Spliced points cut every point of a base hex lattice into SpliceCount cells, told apart by an
// index 0 .. SpliceCount - 1:
//   PointyTriPoint   base FlatHexPoint, 2 cells   (triangles with a vertical edge)
//   FlatTriPoint     base HexPoint,     2 cells   (triangles with a horizontal edge)
//   PointyRhombPoint base HexPoint,     3 cells   (a pointy-top hexagon cut into three rhombs)
//   FlatRhombPoint   base FlatHexPoint, 3 cells   (a flat-top hexagon cut into three rhombs)
//   CairoPoint       base HexPoint,     4 cells   (pentagons)
//
// The point records VectorPoint (x, y) and SplicedVectorPoint (x, y, index) are the plain editable
// forms every kind converts to and from (grid_utils.h).
//
// The kind traits below are what the utilities dispatch on: VectorPointKind<P> and
// SplicedPointKind<P> say which shape of coordinates a kind has, kSpliceCount<P> how many cells a
// spliced kind cuts a base point into. A kind used where its row does not allow it is refused when
// the program is compiled, never at run time.
#include <compare>
#include <concepts>
#include <type_traits>

#include "common/hex/hex_point.h"

namespace fern {

// A two-integer point of one kind; the Tag only keeps the kinds apart so one is never passed for
// another.
template <class Tag>
struct GridVectorPoint {
  int x = 0;
  int y = 0;

  constexpr GridVectorPoint() = default;
  constexpr GridVectorPoint(int x_, int y_) : x(x_), y(y_) {}

  constexpr auto operator<=>(const GridVectorPoint&) const = default;
  constexpr GridVectorPoint operator+(GridVectorPoint o) const { return {x + o.x, y + o.y}; }
  constexpr GridVectorPoint operator-(GridVectorPoint o) const { return {x - o.x, y - o.y}; }
};

struct FlatHexTag {};
struct RectTag {};
struct DiamondTag {};
using FlatHexPoint = GridVectorPoint<FlatHexTag>;
using RectPoint = GridVectorPoint<RectTag>;
using DiamondPoint = GridVectorPoint<DiamondTag>;

// A base point plus the index of one of its Count cells.
template <class Tag, class Base, int Count>
struct GridSplicedPoint {
  using BasePoint = Base;
  static constexpr int kCount = Count;

  Base base{};
  int index = 0;

  constexpr GridSplicedPoint() = default;
  constexpr GridSplicedPoint(Base base_, int index_) : base(base_), index(index_) {}
  constexpr GridSplicedPoint(int x, int y, int index_) : base(x, y), index(index_) {}

  constexpr int X() const { return base.x; }
  constexpr int Y() const { return base.y; }
  constexpr auto operator<=>(const GridSplicedPoint&) const = default;
};

struct PointyTriTag {};
struct FlatTriTag {};
struct PointyRhombTag {};
struct FlatRhombTag {};
struct CairoTag {};
using PointyTriPoint = GridSplicedPoint<PointyTriTag, FlatHexPoint, 2>;
using FlatTriPoint = GridSplicedPoint<FlatTriTag, HexPoint, 2>;
using PointyRhombPoint = GridSplicedPoint<PointyRhombTag, HexPoint, 3>;
using FlatRhombPoint = GridSplicedPoint<FlatRhombTag, FlatHexPoint, 3>;
using CairoPoint = GridSplicedPoint<CairoTag, HexPoint, 4>;

// The editable records.
struct VectorPoint {
  int x = 0;
  int y = 0;
  constexpr auto operator<=>(const VectorPoint&) const = default;
};

struct SplicedVectorPoint {
  int x = 0;
  int y = 0;
  int index = 0;
  constexpr auto operator<=>(const SplicedVectorPoint&) const = default;
};

// ---- kind traits ----

template <class P>
concept VectorPointKind = std::same_as<P, HexPoint> || std::same_as<P, FlatHexPoint> ||
                          std::same_as<P, RectPoint> || std::same_as<P, DiamondPoint>;

template <class P>
concept SplicedPointKind = std::same_as<P, PointyTriPoint> || std::same_as<P, FlatTriPoint> ||
                           std::same_as<P, PointyRhombPoint> || std::same_as<P, FlatRhombPoint> ||
                           std::same_as<P, CairoPoint>;

template <class P>
concept GridPointKind = VectorPointKind<P> || SplicedPointKind<P>;

// Triangles and rhombs: the spliced kinds that are built from (x, y, index), have a zero point and
// a map. Cairo points have none of these.
template <class P>
concept TriOrRhombPointKind = SplicedPointKind<P> && !std::same_as<P, CairoPoint>;

template <SplicedPointKind P>
inline constexpr int kSpliceCount = P::kCount;

}  // namespace fern
