/*
 * Pins down how GridUtils treats the different point kinds, first at compile time and then at run
 * time. Concepts probe which templates accept a kind, so an overload that becomes available by
 * accident fails the build. The tests then work mostly from tables of inputs and expected results,
 * covering labels, cell counts, conversions, grids, maps and colours. GridObject is the shared
 * currency: it can be empty, a plain or spliced record, or a concrete point, and the result
 * depends on which of these it holds.
 */
#include "common/hex/grid_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/hex/grid_colors.h"

namespace fern {
namespace {

// Rows a kind does not list must not compile.
template <class P>
concept HasIndexedMakePoint = requires { GridUtils::MakePoint<P>(0, 0, 0); };
// The call depends on the template parameter, so a constraint that rejects the type makes the
// concept false instead of stopping compilation.
template <class P>
concept HasZero = requires { GridUtils::Zero<P>(); };
template <class P>
concept HasSpliceCount = requires { GridUtils::SpliceCount<P>(); };
template <class P>
concept HasMap = requires { GridUtils::MakeMap<P>(1.f, 1.f); };
template <class G>
concept HasGrid = requires { GridUtils::MakeGrid<G>(1, 1); };

// Each assertion pairs a refused type with an accepted one. A probe that had broken and was false
// for everything would satisfy the negated half but fail the other.
static_assert(!HasIndexedMakePoint<CairoPoint> && HasIndexedMakePoint<FlatRhombPoint>);
static_assert(!HasZero<CairoPoint> && HasZero<PointyTriPoint> && HasZero<DiamondPoint>);
// This probes the form without an argument. HexPoint lacks it, yet SpliceCount called with a
// HexPoint value compiles and gives 1 in the tests below.
static_assert(!HasSpliceCount<HexPoint> && HasSpliceCount<CairoPoint>);
static_assert(!HasMap<CairoPoint> && HasMap<FlatRhombPoint> && HasMap<RectPoint>);
static_assert(HasGrid<ShapeGrid<FlatHexPoint, int>> && !HasGrid<std::vector<HexPoint>>);

TEST(GridShapes, LabelTexts) {
  struct Case {
    GridObject object;
    const char* text;
  };
  // Punctuation tells records from points with equal coordinates: VectorPoint{3, -2} has a space,
  // HexPoint{3, -2} a comma. A third number follows a bar in a record and a semicolon in a point.
  const Case cases[] = {
      {std::monostate{}, "null"},
      {VectorPoint{0, 0}, "(0 0)"},
      {VectorPoint{3, -2}, "(3 -2)"},
      {VectorPoint{INT_MIN, INT_MAX}, "(-2147483648 2147483647)"},
      {SplicedVectorPoint{3, -2, 1}, "(3 -2 | 1)"},
      {SplicedVectorPoint{-10, 0, -4}, "(-10 0 | -4)"},
      {HexPoint{3, -2}, "(3, -2)"},
      {DiamondPoint{0, 7}, "(0, 7)"},
      {CairoPoint{1, 2, 3}, "(1, 2; 3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(GridUtils::ToGizmoString(c.object), c.text) << c.text;
}

TEST(GridShapes, SpliceCountsAndRenderIndices) {
  struct Case {
    const char* kind;
    int with_point;    // SpliceCount(point)
    int render_index;  // RenderIndex of the point below, index 2
  };
  const Case cases[] = {
      {"pointy hex", GridUtils::SpliceCount(HexPoint{1, 1}), GridUtils::RenderIndex(HexPoint{1, 1})},
      {"flat hex", GridUtils::SpliceCount(FlatHexPoint{}), GridUtils::RenderIndex(FlatHexPoint{})},
      {"rect", GridUtils::SpliceCount(RectPoint{}), GridUtils::RenderIndex(RectPoint{})},
      {"diamond", GridUtils::SpliceCount(DiamondPoint{}), GridUtils::RenderIndex(DiamondPoint{})},
      {"pointy tri", GridUtils::SpliceCount(PointyTriPoint{0, 0, 2}),
       GridUtils::RenderIndex(PointyTriPoint{0, 0, 2})},
      {"flat tri", GridUtils::SpliceCount(FlatTriPoint{0, 0, 2}),
       GridUtils::RenderIndex(FlatTriPoint{0, 0, 2})},
      {"pointy rhomb", GridUtils::SpliceCount(PointyRhombPoint{0, 0, 2}),
       GridUtils::RenderIndex(PointyRhombPoint{0, 0, 2})},
      {"flat rhomb", GridUtils::SpliceCount(FlatRhombPoint{0, 0, 2}),
       GridUtils::RenderIndex(FlatRhombPoint{0, 0, 2})},
      {"cairo", GridUtils::SpliceCount(CairoPoint{0, 0, 2}),
       GridUtils::RenderIndex(CairoPoint{0, 0, 2})},
      // Not a point kind at all: one cell, no render index, no error.
      {"other", GridUtils::SpliceCount(std::string("x")), GridUtils::RenderIndex(3)},
  };
  // Both arrays are matched to cases by position, so a new row needs an entry at the same place in
  // each; a shorter array would be read past its end.
  const int expected_count[] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 1};
  // Triangles and rhombs return their index as given, even 2 for a triangle kind that has only two
  // cells, so nothing is wrapped here. Cairo turns 2 into -2.
  const int expected_index[] = {0, 0, 0, 0, 2, 2, 2, 2, -2, 0};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].with_point, expected_count[i]) << cases[i].kind;
    EXPECT_EQ(cases[i].render_index, expected_index[i]) << cases[i].kind;
  }
  // The negation of INT_MIN does not fit in an int, so the expected result is the largest int.
  EXPECT_EQ(GridUtils::RenderIndex(CairoPoint{0, 0, INT_MIN}), INT_MAX);
  EXPECT_EQ(GridUtils::SpliceCount<PointyTriPoint>(), 2);
  EXPECT_EQ(GridUtils::SpliceCount<FlatTriPoint>(), 2);
  EXPECT_EQ(GridUtils::SpliceCount<PointyRhombPoint>(), 3);
  EXPECT_EQ(GridUtils::SpliceCount<FlatRhombPoint>(), 3);
  EXPECT_EQ(GridUtils::SpliceCount<CairoPoint>(), 4);
}

TEST(GridShapes, RecordsRoundTripAndObjectsConvertByKind) {
  // With a concrete argument the record type follows from the point type: two coordinates give a
  // VectorPoint, an added index gives a SplicedVectorPoint.
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(FlatHexPoint{4, -1}), (VectorPoint{4, -1}));
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(CairoPoint{4, -1, 3}), (SplicedVectorPoint{4, -1, 3}));
  EXPECT_EQ(GridUtils::VectorPointToGridPoint<DiamondPoint>(VectorPoint{2, 5}), (DiamondPoint{2, 5}));
  EXPECT_EQ(GridUtils::VectorPointToGridPoint<FlatTriPoint>(SplicedVectorPoint{2, 5, 1}),
            (FlatTriPoint{2, 5, 1}));

  // A point becomes its record; a record or none comes back as it was.
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(GridObject{HexPoint{1, 2}}), (GridObject{VectorPoint{1, 2}}));
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(GridObject{PointyRhombPoint{1, 2, 2}}),
            (GridObject{SplicedVectorPoint{1, 2, 2}}));
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(GridObject{VectorPoint{7, 8}}), (GridObject{VectorPoint{7, 8}}));
  EXPECT_EQ(GridUtils::GridPointToVectorPoint(GridObject{}), GridObject{});

  // From an object: a fitting record is built, a point of the kind passes, none gives none.
  EXPECT_EQ(GridUtils::VectorPointToGridPoint<RectPoint>(GridObject{VectorPoint{1, 2}}), (RectPoint{1, 2}));
  // The splice index 0 still needs a spliced record; it is not treated as a missing index.
  EXPECT_EQ(GridUtils::VectorPointToGridPoint<FlatRhombPoint>(GridObject{SplicedVectorPoint{1, 2, 0}}),
            (FlatRhombPoint{1, 2, 0}));
  EXPECT_EQ(GridUtils::VectorPointToGridPoint<CairoPoint>(GridObject{CairoPoint{1, 2, 3}}),
            (CairoPoint{1, 2, 3}));
  EXPECT_FALSE(GridUtils::VectorPointToGridPoint<HexPoint>(GridObject{}).has_value());
  // Anything else is refused, never reinterpreted.
  EXPECT_THROW(GridUtils::VectorPointToGridPoint<HexPoint>(GridObject{FlatHexPoint{1, 2}}), GridCastError);
  // An index of 0 does not make a spliced record fit a hex, and below, a plain record is not given
  // a default index to fit a triangle.
  EXPECT_THROW(GridUtils::VectorPointToGridPoint<HexPoint>(GridObject{SplicedVectorPoint{1, 2, 0}}),
               GridCastError);
  EXPECT_THROW(GridUtils::VectorPointToGridPoint<FlatTriPoint>(GridObject{VectorPoint{1, 2}}), GridCastError);
  // A finished CairoPoint passes above, but building one from a record is unsupported even when
  // the record has an index, and this is reported as a different error from a mismatch.
  EXPECT_THROW(GridUtils::VectorPointToGridPoint<CairoPoint>(GridObject{SplicedVectorPoint{1, 2, 0}}),
               GridNotSupportedError);
}

TEST(GridShapes, PointListsReadWholeGroupsInOrder) {
  const int pairs[] = {1, 2, 3, 4, 5};
  // The group size comes from the kind: two ints for a hex, three for a triangle. The leftover 5
  // here and 9 below are dropped without an error.
  EXPECT_EQ(GridUtils::MakePointList<HexPoint>(pairs), (std::vector<HexPoint>{{1, 2}, {3, 4}}));
  const int triples[] = {1, 2, 0, -3, 4, 1, 9};
  EXPECT_EQ(GridUtils::MakePointList<PointyTriPoint>(triples),
            (std::vector<PointyTriPoint>{{1, 2, 0}, {-3, 4, 1}}));
  EXPECT_TRUE(GridUtils::MakePointList<RectPoint>(std::span<const int>{}).empty());
  EXPECT_EQ(GridUtils::Zero<FlatRhombPoint>(), (FlatRhombPoint{0, 0, 0}));
}

TEST(GridShapes, GridsHoldTheirShapeMovedByTheOffset) {
  // Default shape: the kind's width-by-height block, rows of pointy hexes shifting as they rise.
  const auto hexes = GridUtils::MakeGrid<ShapeGrid<HexPoint>>(2, 3);
  // Order matters in this comparison: rows go up from y = 0, with x ascending in each. Row 2
  // starts at x = -1, which keeps the block upright.
  EXPECT_EQ(hexes.Points(), (std::vector<HexPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 2}, {0, 2}}));
  const auto flat = GridUtils::MakeGrid<ShapeGrid<FlatHexPoint>>(2, 3);
  EXPECT_EQ(flat.Count(), 6);
  EXPECT_TRUE(flat.Contains({1, 2}));
  EXPECT_FALSE(flat.Contains({1, -1}));

  // A predicate cuts the block; the offset moves every point.
  auto rect = GridUtils::MakeGrid<ShapeGrid<RectPoint, int>>(
      3, 3, [](RectPoint p) { return p.x == p.y; }, RectPoint{10, -5});
  // The predicate sees points before the offset: (0, 0), (1, 1) and (2, 2) pass and then move.
  // Tested after the move, x of 10 to 12 could never equal y of -5 to -3, and the grid would be
  // empty.
  EXPECT_EQ(rect.Points(), (std::vector<RectPoint>{{10, -5}, {11, -4}, {12, -3}}));
  EXPECT_FALSE(rect.Contains({0, 0}));
  // (11, -5) lies inside the moved block but comes from (1, 0), which the predicate cut.
  EXPECT_FALSE(rect.Contains({11, -5}));
  rect[{11, -4}] = 7;
  // The inner parentheses are needed because the preprocessor would otherwise split the macro
  // argument at the comma inside the braces.
  EXPECT_EQ((rect[{11, -4}]), 7);

  // An empty predicate is none: the whole block.
  EXPECT_EQ(GridUtils::MakeGrid<ShapeGrid<DiamondPoint>>(2, 2, ShapeGrid<DiamondPoint>::Predicate{}).Count(), 4);
  // A negative width gives an empty grid, not an error.
  EXPECT_EQ(GridUtils::MakeGrid<ShapeGrid<DiamondPoint>>(-1, 4).Count(), 0);
}

TEST(GridShapes, MapsPlaceCellCentres) {
  struct Case {
    const char* kind;
    Vec2 got;
    Vec2 want;
  };
  // Unequal sides expose swapped axes, and powers of two keep the fractions exact. For the diamond
  // at (2, 1), x is (2 - 1) * 4 / 2 = 2 and y is (2 + 1) * 8 / 2 = 12.
  const float w = 4.f, h = 8.f;
  const Case cases[] = {
      {"rect", GridUtils::MakeMap<RectPoint>(w, h).PointToPosition({2, -1}), {8.f, -8.f}},
      {"diamond", GridUtils::MakeMap<DiamondPoint>(w, h).PointToPosition({2, 1}), {2.f, 12.f}},
      {"pointy hex", GridUtils::MakeMap<HexPoint>(w, h).PointToPosition({0, 1}), {2.f, 6.f}},
      {"flat hex", GridUtils::MakeMap<FlatHexPoint>(w, h).PointToPosition({1, 0}), {3.f, 4.f}},
      {"flat tri up", GridUtils::MakeMap<FlatTriPoint>(w, h).PointToPosition({0, 0, 0}), {2.f, 2.f}},
      {"flat tri down", GridUtils::MakeMap<FlatTriPoint>(w, h).PointToPosition({1, 0, 1}), {6.f, -2.f}},
      {"pointy tri", GridUtils::MakeMap<PointyTriPoint>(w, h).PointToPosition({0, 0, 1}), {-1.f, 4.f}},
      {"pointy rhomb", GridUtils::MakeMap<PointyRhombPoint>(w, h).PointToPosition({0, 0, 2}), {1.f, -1.f}},
      {"flat rhomb", GridUtils::MakeMap<FlatRhombPoint>(w, h).PointToPosition({0, 0, 1}), {-1.f, 0.f}},
      // An index beyond the count wraps: index 4 of a rhomb is index 1.
      {"rhomb wrap", GridUtils::MakeMap<FlatRhombPoint>(w, h).PointToPosition({0, 0, 4}), {-1.f, 0.f}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.got.x, c.want.x) << c.kind;
    EXPECT_FLOAT_EQ(c.got.y, c.want.y) << c.kind;
  }
}

TEST(GridShapes, LabelColours) {
  struct Case {
    GridObject object;
    // The colouring repeats along (x0, 0) and (x1, y1), which leaves x0 * y1 base colours.
    int x0, x1, y1;
    int colour;
  };
  // Only records are coloured; a HexPoint gives 0 although the record with the same coordinates
  // gives 3. For (-1, -1), adding the period (1, 2) leads to (0, 1), hence colour 2. For the
  // spliced (1, 1) with index 0, the base colour 3 doubles to 6.
  const Case cases[] = {
      {std::monostate{}, 2, 1, 2, 0},
      {HexPoint{1, 1}, 2, 1, 2, 0},
      // Square four-colouring: (0,0) 0, (1,0) 1, (0,1) 2, (1,1) 3; one period (1, 2) up is (0,0)'s.
      {VectorPoint{0, 0}, 2, 1, 2, 0},
      {VectorPoint{1, 0}, 2, 1, 2, 1},
      {VectorPoint{0, 1}, 2, 1, 2, 2},
      {VectorPoint{1, 1}, 2, 1, 2, 3},
      {VectorPoint{1, 2}, 2, 1, 2, 0},
      {VectorPoint{-1, -1}, 2, 1, 2, 2},
      // Triangles: the base colour times two plus the index.
      {SplicedVectorPoint{1, 0, 1}, 2, 1, 2, 3},
      {SplicedVectorPoint{1, 1, 0}, 2, 1, 2, 6},
      // No colours at all gives 0.
      {VectorPoint{5, 5}, 0, 1, 2, 0},
      {SplicedVectorPoint{5, 5, 1}, 2, 1, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridUtils::GetColor(c.object, c.x0, c.x1, c.y1), c.colour) << GridUtils::ToGizmoString(c.object);
  }
  // Extreme coordinates and periods still give a colour of the colouring.
  const int extreme = GridUtils::GetColor(VectorPoint{INT_MIN, INT_MIN}, 3, INT_MAX, 5);
  EXPECT_GE(extreme, 0);
  EXPECT_LT(extreme, 15);
  // Every point of a period cell has its own colour, and the periods repeat them.
  for (int x = -6; x < 6; ++x) {
    // Negative coordinates matter because the C++ remainder takes the sign of the dividend, so a
    // plain % would give negative colours here.
    for (int y = -6; y < 6; ++y) {
      const int c = LatticeColor(x, y, 3, 1, 2);
      ASSERT_GE(c, 0);
      ASSERT_LT(c, 6);
      // Shifting by each of the two periods is enough, since other repeats are sums of them.
      EXPECT_EQ(LatticeColor(x + 3, y, 3, 1, 2), c);
      EXPECT_EQ(LatticeColor(x + 1, y + 2, 3, 1, 2), c);
    }
  }
}

}  // namespace
}  // namespace fern
