#include "common/hex/hex_range_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "common/engine/random.h"

namespace fern {
namespace {

TEST(HexRangeSearch, OrderIsStartThenBreadthFirstInDirectionOrder) {
  HexRangeSearch search(HexGridShape::Make(5));
  EXPECT_EQ(search.Find({0, 0}, 1, EveryCellPasses{}),
            (HexPointList{{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));
  const HexPointList two = search.Find({0, 0}, 2, EveryCellPasses{});
  ASSERT_EQ(two.size(), 19u);
  // Ring 2 starts from the East neighbour's new neighbours, in direction order.
  EXPECT_EQ(HexPointList(two.begin() + 7, two.begin() + 12),
            (HexPointList{{2, 0}, {1, 1}, {2, -1}, {0, 2}, {-1, 2}}));
  for (std::size_t k = 1; k < two.size(); ++k) {
    EXPECT_LE(Length(two[k - 1]), Length(two[k]));
  }
  EXPECT_EQ(search.Find({3, 1}, 0, EveryCellPasses{}), HexPointList{HexPoint(3, 1)});
  EXPECT_EQ(search.Find({3, 1}, -4, EveryCellPasses{}), HexPointList{HexPoint(3, 1)});
  EXPECT_TRUE(search.Find({5, 0}, 3, EveryCellPasses{}).empty());  // start outside the grid
}

TEST(HexRangeSearch, StartUntestedRefusedCellsBlockAndAreNotListed) {
  HexRangeSearch search(HexGridShape::Make(5));
  std::map<HexPoint, int> asked;
  // A ring of refused cells round (0,0), open at East only.
  const auto rule = [&](HexPoint p) {
    ++asked[p];
    return p == HexPoint(0, 0) ? false : !(Length(p) == 1 && p != HexPoint(1, 0));
  };
  const HexPointList found = search.Find({0, 0}, 2, rule);
  EXPECT_EQ(asked.count({0, 0}), 0u);
  for (const auto& [point, times] : asked) EXPECT_EQ(times, 1);
  // Through the East gap: (1,0), then its neighbours at distance 2 from the start.
  EXPECT_EQ(found, (HexPointList{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, -1}}));
  // Cells beyond the range are never asked about.
  for (const auto& [point, times] : asked) EXPECT_LE(Length(point), 2);
}

TEST(HexRangeSearch, MatchesDistancesOnRandomBlockedMaps) {
  HexGrid<std::uint8_t> blocked(8);
  HexRangeSearch search(blocked);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    for (std::uint8_t& cell : blocked.Cells()) cell = random.RangeExclusive(0, 100) < 35;
    const HexPoint start = blocked.PointOf(random.RangeExclusive(0, blocked.Count()));
    const int range = random.RangeInclusive(0, 12);
    // Brute force: relax step counts until nothing changes.
    std::map<HexPoint, int> steps{{start, 0}};
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& [p, s] : std::map<HexPoint, int>(steps)) {
        for (HexPoint offset : kHexDirectionOffsets) {
          const HexPoint q = p + offset;
          if (!blocked.Contains(q) || blocked[q]) continue;
          auto it = steps.find(q);
          if (it == steps.end() || it->second > s + 1) {
            steps[q] = s + 1;
            changed = true;
          }
        }
      }
    }
    std::set<HexPoint> expected;
    for (const auto& [p, s] : steps)
      if (s <= range) expected.insert(p);
    const HexPointList found = search.Find(start, range, [&](HexPoint p) { return !blocked[p]; });
    ASSERT_EQ(found.front(), start);
    EXPECT_EQ(std::set<HexPoint>(found.begin(), found.end()), expected) << "seed " << seed;
    EXPECT_EQ(found.size(), expected.size());  // no duplicates
    for (std::size_t k = 1; k < found.size(); ++k) {
      ASSERT_LE(steps[found[k - 1]], steps[found[k]]);
    }
  }
}

TEST(HexRangeSearch, WholeMapAndWeightedSteps) {
  HexRangeSearch search(HexGridShape::Make(28));
  EXPECT_EQ(search.Find({0, 0}, 27, EveryCellPasses{}).size(), 2269u);
  EXPECT_EQ(search.Find({0, -27}, 1000, EveryCellPasses{}).size(), 2269u);
  // Steps into the upper half cost 2: a budget of 2 reaches (0,1) but not (0,2).
  const auto cost = [](HexPoint, HexPoint to) { return to.y > 0 ? 2 : 1; };
  const HexPointList found = search.Find({0, 0}, 2, EveryCellPasses{}, cost);
  const std::set<HexPoint> got(found.begin(), found.end());
  EXPECT_TRUE(got.count({0, 1}));
  EXPECT_TRUE(got.count({-1, 1}));
  EXPECT_FALSE(got.count({0, 2}));
  EXPECT_FALSE(got.count({1, 1}));  // (1,0) then NE costs 1 + 2
  EXPECT_TRUE(got.count({2, -2}));
  EXPECT_EQ(found.front(), HexPoint(0, 0));
  // Unit costs given as a lambda list the same points in the same order as the default.
  const auto one = [](HexPoint, HexPoint) { return 1; };
  EXPECT_EQ(search.Find({4, -9}, 6, EveryCellPasses{}, one), search.Find({4, -9}, 6, EveryCellPasses{}));
}

}  // namespace
}  // namespace fern
