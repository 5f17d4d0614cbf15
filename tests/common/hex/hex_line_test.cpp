#include "common/hex/hex_line.h"

#include <gtest/gtest.h>

#include "common/engine/random.h"

namespace fern {
namespace {

TEST(HexLine, SamplesOnePointPerStepPlusOne) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    const HexPoint a{random.RangeInclusive(-30, 30), random.RangeInclusive(-30, 30)};
    const HexPoint b{random.RangeInclusive(-30, 30), random.RangeInclusive(-30, 30)};
    const HexPointList line = HexLine(a, b);
    const int n = Distance(a, b);
    ASSERT_EQ(line.size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    for (int k = 1; k <= n; ++k) {
      // Each sample is one step further from a and one nearer b: a shortest, unbroken line.
      ASSERT_EQ(Distance(line[static_cast<std::size_t>(k - 1)], line[static_cast<std::size_t>(k)]), 1);
      ASSERT_EQ(Distance(a, line[static_cast<std::size_t>(k)]), k);
    }
  }
}

TEST(HexLine, StraightLinesAndBorderTiesAreFixed) {
  EXPECT_EQ(HexLine({2, 3}, {2, 3}), HexPointList{HexPoint(2, 3)});
  EXPECT_EQ(HexLine({0, 0}, {3, 0}), (HexPointList{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(HexLine({0, 0}, {-2, 2}), (HexPointList{{0, 0}, {-1, 1}, {-2, 2}}));
  // (0,0) to (1,1): the middle sample sits exactly between (1,0) and (0,1); the nudge picks one
  // and always the same.
  EXPECT_EQ(HexLine({0, 0}, {1, 1}), (HexPointList{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(HexLine({0, 0}, {2, 2}), (HexPointList{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace fern
