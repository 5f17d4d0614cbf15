/*
 * Compares the walked distance with the one computed from coordinates for all pairs of a side-5
 * grid, then checks one path and points outside.
 */
#include "common/hex/plain_hex_path_search.h"

#include <gtest/gtest.h>

namespace fern {
namespace {

TEST(PlainHexPathSearch, WalkingDistanceIsTheHexDistanceInsideTheGrid) {
  const auto shape = HexGridShape::Make(5);
  PlainHexPathSearch search(shape);
  for (HexPoint a : shape->Points()) {
    for (HexPoint b : shape->Points()) {
      ASSERT_EQ(search.Distance(a, b), Distance(a, b));
    }
  }
  EXPECT_EQ(search.Distance({0, 0}, {0, 0}), 0);
  EXPECT_EQ(search.Distance({0, 0}, {1, -1}), 1);
  EXPECT_EQ(search.Find({0, 0}, {2, 0}), (HexPointList{{0, 0}, {1, 0}, {2, 0}}));
  // Coordinates of side 5 end at 4, so this goal is just outside.
  EXPECT_EQ(search.Distance({0, 0}, {5, 0}), std::nullopt);
  EXPECT_EQ(search.Find({-7, 0}, {0, 0}), std::nullopt);
}

}  // namespace
}  // namespace fern
