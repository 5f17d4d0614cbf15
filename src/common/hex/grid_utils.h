#pragma once
// GridUtils: one set of helpers over every point kind of grid_points.h, not only the map's
// HexPoint: conversions to and from the editable records, points, point lists, grids and maps of a
// kind named by the type parameter, each kind's zero point, splice count and render index, and the
// text and colour of a point label.
//
// A kind used in a row that does not list it does not compile (MakePoint(x, y, index), Zero and
// MakeMap have no Cairo form; the argument-less SpliceCount only spliced forms; MakeGrid only the
// four vector kinds, each with its own ShapeGrid). What is only known at run time is a GridObject,
// a record or a point of any kind, or none:
//   - VectorPointToGridPoint<P>(object) raises GridCastError when the object is neither a record
//     that fits P nor a point of kind P, and GridNotSupportedError for a spliced record and Cairo
//     points (they are not built from an index);
//   - ToGizmoString and GetColor never fail.
//
// Label texts: none "null"; a vector record (3 -2); a spliced record (3 -2 | 1); a point its own
// text: a vector point (3, -2), a spliced point (3, -2; 1).
// Label colours: none and points 0; a vector record the colour of RectPoint (x, y), a spliced record
// the colour of PointyTriPoint (x, y, index), both for the colouring (x0, x1, y1) of grid_colors.h.
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "common/hex/grid_maps.h"
#include "common/hex/grid_points.h"
#include "common/hex/shape_grid.h"

namespace fern {

// A record, a point of any kind, or none (monostate).
using GridObject =
    std::variant<std::monostate, VectorPoint, SplicedVectorPoint, HexPoint, FlatHexPoint, RectPoint,
                 DiamondPoint, PointyTriPoint, FlatTriPoint, PointyRhombPoint, FlatRhombPoint,
                 CairoPoint>;

class GridCastError : public std::bad_cast {
 public:
  const char* what() const noexcept override { return "the object is not a point of that kind"; }
};

class GridNotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class G>
inline constexpr bool kIsShapeGrid = false;
template <VectorPointKind P, class T>
inline constexpr bool kIsShapeGrid<ShapeGrid<P, T>> = true;

// The grid types MakeGrid builds: a ShapeGrid of a vector kind, of any cell type.
template <class G>
concept ShapeGridType = kIsShapeGrid<G>;

class GridUtils {
 public:
  // ---- records ----
  template <VectorPointKind P>
  static VectorPoint GridPointToVectorPoint(P p) {
    return {p.x, p.y};
  }
  template <SplicedPointKind P>
  static SplicedVectorPoint GridPointToVectorPoint(P p) {
    return {p.X(), p.Y(), p.index};
  }
  // A point becomes its record; a record or none comes back unchanged.
  static GridObject GridPointToVectorPoint(const GridObject& object);

  template <VectorPointKind P>
  static P VectorPointToGridPoint(VectorPoint record) {
    return MakePoint<P>(record.x, record.y);
  }
  template <TriOrRhombPointKind P>
  static P VectorPointToGridPoint(SplicedVectorPoint record) {
    return MakePoint<P>(record.x, record.y, record.index);
  }
  // No object gives no point.
  template <GridPointKind P>
  static std::optional<P> VectorPointToGridPoint(const GridObject& object) {
    if (std::holds_alternative<std::monostate>(object)) return std::nullopt;
    if constexpr (VectorPointKind<P>) {
      if (const auto* r = std::get_if<VectorPoint>(&object)) return MakePoint<P>(r->x, r->y);
    } else if (const auto* r = std::get_if<SplicedVectorPoint>(&object)) {
      if constexpr (TriOrRhombPointKind<P>) {
        return MakePoint<P>(r->x, r->y, r->index);
      } else {
        throw GridNotSupportedError("Cairo points are not made from an index");
      }
    }
    if (const auto* p = std::get_if<P>(&object)) return *p;
    throw GridCastError();
  }

  // ---- points ----
  template <VectorPointKind P>
  static P MakePoint(int x, int y) {
    return P(x, y);
  }
  template <TriOrRhombPointKind P>
  static P MakePoint(int x, int y, int index) {
    return P(x, y, index);
  }
  // Vector kinds read (x, y) pairs, triangles and rhombs (x, y, index) triples, in array order. An
  // incomplete group at the end is left out.
  template <class P>
    requires VectorPointKind<P> || TriOrRhombPointKind<P>
  static std::vector<P> MakePointList(std::span<const int> values) {
    constexpr std::size_t kGroup = VectorPointKind<P> ? 2 : 3;
    std::vector<P> points;
    points.reserve(values.size() / kGroup);
    for (std::size_t i = 0; i + kGroup <= values.size(); i += kGroup) {
      if constexpr (VectorPointKind<P>) {
        points.push_back(MakePoint<P>(values[i], values[i + 1]));
      } else {
        points.push_back(MakePoint<P>(values[i], values[i + 1], values[i + 2]));
      }
    }
    return points;
  }

  template <class P>
    requires VectorPointKind<P> || TriOrRhombPointKind<P>
  static P Zero() {
    return P{};
  }

  // ---- grids and maps ----
  // Without a predicate the kind's default shape; without an offset the kind's zero point.
  template <ShapeGridType G>
  static G MakeGrid(int width, int height) {
    using P = typename G::Point;
    return MakeGrid<G>(width, height, DefaultShape<P>(width, height), Zero<P>());
  }
  template <ShapeGridType G>
  static G MakeGrid(int width, int height, typename G::Predicate is_inside) {
    return MakeGrid<G>(width, height, std::move(is_inside), Zero<typename G::Point>());
  }
  template <ShapeGridType G>
  static G MakeGrid(int width, int height, typename G::Point offset) {
    using P = typename G::Point;
    return MakeGrid<G>(width, height, DefaultShape<P>(width, height), offset);
  }
  // An empty predicate is passed on as none: every point of the block belongs.
  template <ShapeGridType G>
  static G MakeGrid(int width, int height, typename G::Predicate is_inside,
                    typename G::Point offset) {
    return G(width, height, is_inside, offset);
  }

  template <MapPointKind P>
  static GridMap<P> MakeMap(float cell_width, float cell_height) {
    return GridMap<P>{cell_width, cell_height};
  }

  // ---- splicing ----
  template <SplicedPointKind P>
  static int SpliceCount() {
    return kSpliceCount<P>;
  }
  template <class P>
  static int SpliceCount(const P&) {
    if constexpr (SplicedPointKind<P>) {
      return kSpliceCount<P>;
    } else {
      return 1;
    }
  }
  template <class P>
  static int RenderIndex(const P& p) {
    if constexpr (std::is_same_v<P, CairoPoint>) {
      // The lowest int has no negation; it gives the highest instead of overflowing.
      return p.index == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -p.index;
    } else if constexpr (SplicedPointKind<P>) {
      return p.index;
    } else {
      return 0;
    }
  }

  // ---- labels ----
  static std::string ToGizmoString(const GridObject& object);
  static int GetColor(const GridObject& object, int x0, int x1, int y1);

 private:
  template <VectorPointKind P>
  static std::function<bool(P)> DefaultShape(int width, int height) {
    return [width, height](P p) { return ShapeKind<P>::DefaultShape(p, width, height); };
  }
};

}  // namespace fern
