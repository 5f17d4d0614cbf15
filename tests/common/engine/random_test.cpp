/*
 * Tests the seeded random source: which ends the integer and float ranges may reach, and how items
 * of a point list are picked and shuffled. Equal seeds must also give equal sequences. Every test
 * seeds its own generator with a constant, so its draws repeat from run to run.
 */
#include "common/engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/hex/hex_point_list.h"

namespace fern {
namespace {

TEST(Random, IntegerBoundsTable) {
  struct Case {
    const char* name;
    bool inclusive;
    int a, b;
    int low, high;  // every draw lies in low .. high, and both ends appear
  };
  // The excluded end is b whichever way round, so 4, 0 gives 1 to 4; with a == b the result is
  // that value itself.
  const Case cases[] = {
      {"inclusive", true, 0, 3, 0, 3},
      {"inclusive reversed", true, 3, 0, 0, 3},
      {"inclusive negative", true, -2, 1, -2, 1},
      {"inclusive a == b", true, 5, 5, 5, 5},
      {"exclusive", false, 0, 4, 0, 3},
      {"exclusive reversed", false, 4, 0, 1, 4},
      {"exclusive one wide", false, 7, 8, 7, 7},
      {"exclusive a == b", false, 5, 5, 5, 5},
  };
  Random random(12345);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      const int v = c.inclusive ? random.RangeInclusive(c.a, c.b) : random.RangeExclusive(c.a, c.b);
      ASSERT_GE(v, c.low) << c.name;
      ASSERT_LE(v, c.high) << c.name;
      seen.insert(v);
    }
    // Draws are already held to low .. high, so the count proves that each value came up: 0 to 3
    // needs four distinct ones.
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.name;
  }
}

TEST(Random, RealRangeStaysInsideEitherWayRound) {
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const float v = random.Range(2.f, -1.f);
    ASSERT_GE(v, -1.f);
    ASSERT_LE(v, 2.f);
  }
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, PointListItemsAndShuffle) {
  Random random(99);
  EXPECT_EQ(RandomItem(random, HexPointList{}), std::nullopt);
  HexPointList points;
  // Eleven distinct points, from (-5, -10) to (5, 10); a duplicate would keep the set of drawn
  // points smaller than the list.
  for (int x = -5; x <= 5; ++x) points.push_back({x, 2 * x});
  std::set<HexPoint> drawn;
  for (int i = 0; i < 500; ++i) {
    const auto item = RandomItem(random, points);
    ASSERT_TRUE(item.has_value());
    ASSERT_NE(std::find(points.begin(), points.end(), *item), points.end());
    drawn.insert(*item);
  }
  EXPECT_EQ(drawn.size(), points.size());

  HexPointList shuffled = points;
  Shuffle(random, shuffled);
  EXPECT_NE(shuffled, points);  // 11! orders: this seed moves something
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), points.begin(), points.end()));
  HexPointList empty;
  Shuffle(random, empty);
  EXPECT_TRUE(empty.empty());
}

TEST(Random, SameSeedSameDraws) {
  Random a(2026), b(2026);
  HexPointList pa{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  HexPointList pb = pa;
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(a.RangeInclusive(-100, 100), b.RangeInclusive(-100, 100));
    ASSERT_EQ(a.Range(0.f, 1.f), b.Range(0.f, 1.f));
  }
  Shuffle(a, pa);
  Shuffle(b, pb);
  EXPECT_EQ(pa, pb);
  // b has moved on by 100 range draws and a shuffle; seeding again must drop that state and match
  // the fresh c.
  b.Seed(2026);
  Random c(2026);
  EXPECT_EQ(b.RangeExclusive(0, 1000000), c.RangeExclusive(0, 1000000));
}

}  // namespace
}  // namespace fern
