/*
 * Pins how a hexagonal grid turns points into cell numbers and back. A written-out table fixes the
 * numbering for side 3, known totals and landmarks check other sides, and a sweep over side 6
 * compares membership, order and neighbours with the point functions. The last test moves on to
 * the grid that stores values, where a point and its number must reach the same cell.
 */
#include "common/hex/hex_grid.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fern {
namespace {

TEST(HexGrid, SideThreeNumbering) {
  // Bottom row first, x rising within a row.
  const HexPoint expected[] = {
      {0, -2}, {1, -2}, {2, -2},                    // 0 1 2
      {-1, -1}, {0, -1}, {1, -1}, {2, -1},          // 3 4 5 6
      {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},     // 7 .. 11
      {-2, 1}, {-1, 1}, {0, 1}, {1, 1},             // 12 .. 15
      {-2, 2}, {-1, 2}, {0, 2},                     // 16 17 18
  };
  const HexGridShape shape(3);
  ASSERT_EQ(shape.Count(), 19);
  for (CellNumber n = 0; n < 19; ++n) {
    EXPECT_EQ(shape.PointOf(n), expected[n]) << n;
    EXPECT_EQ(shape.NumberOf(expected[n]), n);
  }
  EXPECT_EQ(shape.Centre(), 9);
  EXPECT_EQ(shape.NumberOf({-1, 0}), 8);
  // Just outside every edge and corner.
  for (HexPoint outside : {HexPoint{3, 0}, HexPoint{-3, 0}, HexPoint{0, 3}, HexPoint{0, -3},
                           HexPoint{-1, -2}, HexPoint{2, 1}, HexPoint{-3, 3}, HexPoint{3, -3},
                           HexPoint{100, 100}}) {
    EXPECT_FALSE(shape.Contains(outside)) << outside.x << "," << outside.y;
    EXPECT_EQ(shape.NumberOf(outside), kNoCell);
  }
}

TEST(HexGrid, GameSidesCountsAndLandmarks) {
  struct Case {
    int side, count, centre;
  };
  // The counts follow 3 * side * (side - 1) + 1, and the centre is (count - 1) / 2: side 28 gives
  // 3 * 28 * 27 + 1 = 2269 and 1134.
  for (const Case& c : {Case{28, 2269, 1134}, Case{33, 3169, 1584}, Case{37, 3997, 1998},
                        Case{45, 5941, 2970}, Case{1, 1, 0}}) {
    const HexGridShape shape(c.side);
    EXPECT_EQ(shape.Count(), c.count);
    EXPECT_EQ(HexGridShape::CountForSide(c.side), c.count);
    EXPECT_EQ(shape.Centre(), c.centre);
    EXPECT_EQ(shape.PointOf(c.centre), HexPoint(0, 0));
    EXPECT_EQ(shape.PointOf(0), HexPoint(0, 1 - c.side));
    EXPECT_EQ(shape.PointOf(c.count - 1), HexPoint(0, c.side - 1));
  }
  const HexGridShape s28(28);
  EXPECT_EQ(s28.NumberOf({-1, 0}), 1133);
  EXPECT_EQ(s28.NumberOf({27, -27}), 27);   // bottom row is 0 .. 27
  // The top row holds 28 cells, so it starts at 2269 - 28 = 2241.
  EXPECT_EQ(s28.NumberOf({-27, 27}), 2241);  // top row is 2241 .. 2268
}

TEST(HexGrid, EveryPointInsideOnceAndNeighboursAgree) {
  const int side = 6;
  const HexGridShape shape(side);
  int inside = 0;
  // Coordinates inside side 6 end at 5, so running to 7 also tries points beyond the edge.
  for (int x = -side - 1; x <= side + 1; ++x) {
    for (int y = -side - 1; y <= side + 1; ++y) {
      const HexPoint p{x, y};
      EXPECT_EQ(shape.Contains(p), Length(p) < side);
      if (shape.Contains(p)) {
        ++inside;
        EXPECT_EQ(shape.PointOf(shape.NumberOf(p)), p);
      }
    }
  }
  EXPECT_EQ(inside, shape.Count());
  for (CellNumber n = 0; n < shape.Count(); ++n) {
    if (n > 0) {
      // The pairs put y first because numbers rise row by row, while HexPoint's own order compares
      // x first.
      EXPECT_LT(std::pair(shape.PointOf(n - 1).y, shape.PointOf(n - 1).x),
                std::pair(shape.PointOf(n).y, shape.PointOf(n).x));
    }
    for (HexDirection d : kAllHexDirections) {
      // For a rim cell the neighbour may lie outside, and then both sides must give kNoCell.
      EXPECT_EQ(shape.NeighbourOf(n, d), shape.NumberOf(Neighbour(shape.PointOf(n), d)));
    }
  }
}

TEST(HexGrid, CellsByPointAndByNumberAreTheSameStorage) {
  HexGrid<int> grid(3, 7);
  EXPECT_EQ(grid.Cells().size(), 19u);
  EXPECT_EQ(grid[HexPoint(0, 0)], 7);
  grid[{-1, 0}] = 42;
  EXPECT_EQ(grid.At(8), 42);
  grid.At(18) = 5;
  EXPECT_EQ(grid[HexPoint(0, 2)], 5);
  // Copies share the immutable shape but not the cells.
  HexGrid<int> copy = grid;
  copy.At(8) = 1;
  EXPECT_EQ(grid.At(8), 42);
  EXPECT_EQ(copy.SharedShape(), grid.SharedShape());
  HexGrid<std::uint8_t> flags(grid.SharedShape());
  EXPECT_EQ(flags.Count(), 19);
}

}  // namespace
}  // namespace fern
