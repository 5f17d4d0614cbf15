#include "common/hex/hex_path_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <queue>
#include <tuple>
#include <vector>

#include "common/engine/random.h"

namespace fern {
namespace {

// Shortest step counts from start over a blocked map, by plain breadth-first search over
// points: independent of the search's tables and heap. The start is never tested.
std::map<HexPoint, int> BruteForceSteps(const HexGrid<std::uint8_t>& blocked, HexPoint start) {
  std::map<HexPoint, int> steps{{start, 0}};
  std::deque<HexPoint> open{start};
  while (!open.empty()) {
    const HexPoint p = open.front();
    open.pop_front();
    for (HexPoint offset : kHexDirectionOffsets) {
      const HexPoint q = p + offset;
      if (!blocked.Contains(q) || blocked[q] || steps.count(q)) continue;
      steps[q] = steps[p] + 1;
      open.push_back(q);
    }
  }
  return steps;
}

// The search as its header states it, written plainly over points: open cells leave by f, then
// h, then push order; neighbours are pushed in HexDirection order; a cell is pushed again only
// when its cost strictly drops, and only its first pop counts. Paths must match it exactly, so
// the tie-break among equal paths holds on mazes too, not only on open ground.
template <class Cost>
std::optional<HexPointList> ReferencePath(const HexGrid<std::uint8_t>& blocked, HexPoint start,
                                          HexPoint goal, Cost cost) {
  if (!blocked.Contains(start) || !blocked.Contains(goal)) return std::nullopt;
  if (start == goal) return HexPointList{start};
  if (blocked[goal]) return std::nullopt;
  using Open = std::tuple<float, float, int, HexPoint>;
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::map<HexPoint, float> g{{start, 0.f}};
  std::map<HexPoint, HexPoint> parent;
  std::map<HexPoint, bool> closed;
  int order = 0;
  const auto h = [&](HexPoint p) { return static_cast<float>(Distance(p, goal)); };
  open.emplace(h(start), h(start), order++, start);
  while (!open.empty()) {
    const HexPoint p = std::get<3>(open.top());
    open.pop();
    if (closed[p]) continue;
    closed[p] = true;
    if (p == goal) {
      HexPointList path{goal};
      for (HexPoint c = goal; c != start;) path.push_back(c = parent.at(c));
      return HexPointList(path.rbegin(), path.rend());
    }
    for (HexPoint offset : kHexDirectionOffsets) {
      const HexPoint q = p + offset;
      if (!blocked.Contains(q) || (blocked[q] && q != start) || closed[q] || q == start) continue;
      const float gq = g.at(p) + static_cast<float>(cost(p, q));
      if (auto it = g.find(q); it != g.end() && !(gq < it->second)) continue;
      g[q] = gq;
      parent[q] = p;
      open.emplace(gq + h(q), h(q), order++, q);
    }
  }
  return std::nullopt;
}

TEST(HexPathSearch, EqualPathsComeOutAsTheStatedOrderGivesThemOnMazes) {
  HexGrid<std::uint8_t> blocked(12);
  HexPathSearch search(blocked);
  const auto weighted = [](HexPoint, HexPoint to) { return 1.f + static_cast<float>(to.x & 1); };
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    const int percent = static_cast<int>(seed % 4) * 10 + 10;  // 10 % .. 40 % blocked
    for (std::uint8_t& cell : blocked.Cells()) cell = random.RangeExclusive(0, 100) < percent;
    const auto passes = [&](HexPoint p) { return blocked[p] == 0; };
    for (int query = 0; query < 25; ++query) {
      const HexPoint start = blocked.PointOf(random.RangeExclusive(0, blocked.Count()));
      const HexPoint goal = blocked.PointOf(random.RangeExclusive(0, blocked.Count()));
      ASSERT_EQ(search.Find(start, goal, passes), ReferencePath(blocked, start, goal, UnitStepCost{}))
          << "seed " << seed << " query " << query;
      ASSERT_EQ(search.Find(start, goal, passes, weighted), ReferencePath(blocked, start, goal, weighted))
          << "weighted, seed " << seed << " query " << query;
    }
  }
}

TEST(HexPathSearch, MatchesBreadthFirstOnRandomBlockedMaps) {
  HexGrid<std::uint8_t> blocked(9);
  HexPathSearch search(blocked);  // one search reused across every map and query
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Random random(seed);
    const int percent = static_cast<int>(seed % 5) * 10 + 10;  // 10 % .. 50 % blocked
    for (std::uint8_t& cell : blocked.Cells()) cell = random.RangeExclusive(0, 100) < percent;
    const auto passes = [&](HexPoint p) { return blocked[p] == 0; };
    for (int query = 0; query < 20; ++query) {
      const HexPoint start = blocked.PointOf(random.RangeExclusive(0, blocked.Count()));
      const HexPoint goal = blocked.PointOf(random.RangeExclusive(0, blocked.Count()));
      const auto steps = BruteForceSteps(blocked, start);
      const auto path = search.Find(start, goal, passes);
      const auto reachable = steps.find(goal);
      if (start == goal) {
        ASSERT_EQ(path, HexPointList{start});
        continue;
      }
      if (reachable == steps.end()) {
        ASSERT_FALSE(path.has_value()) << "seed " << seed;
        continue;
      }
      ASSERT_TRUE(path.has_value()) << "seed " << seed;
      ASSERT_EQ(static_cast<int>(path->size()) - 1, reachable->second) << "seed " << seed;
      EXPECT_EQ(path->front(), start);
      EXPECT_EQ(path->back(), goal);
      for (std::size_t k = 1; k < path->size(); ++k) {
        ASSERT_EQ(Distance((*path)[k - 1], (*path)[k]), 1);
        ASSERT_TRUE(passes((*path)[k]));
      }
    }
  }
}

TEST(HexPathSearch, AsksTheRuleForTheGoalNeverTheStartAndEachCellOnce) {
  HexPathSearch search(HexGridShape::Make(5));
  std::map<HexPoint, int> asked;
  const auto path = search.Find({-2, 0}, {2, 0}, [&](HexPoint p) {
    ++asked[p];
    return true;
  });
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(asked.count({-2, 0}), 0u);
  EXPECT_EQ(asked.count({2, 0}), 1u);
  for (const auto& [point, times] : asked) EXPECT_EQ(times, 1) << point.x << "," << point.y;

  // A refused goal means no path, even next to the start, and no other cell is asked about.
  int goalCalls = 0;
  EXPECT_FALSE(search.Find({0, 0}, {3, 0}, [&](HexPoint p) { return ++goalCalls, p != HexPoint(3, 0); }));
  EXPECT_EQ(goalCalls, 1);
  EXPECT_FALSE(search.Find({0, 0}, {1, 0}, [](HexPoint p) { return p != HexPoint(1, 0); }));
  // Start equals goal: the rule is not asked at all, even a rule that refuses everything.
  int calls = 0;
  EXPECT_EQ(search.Find({1, 1}, {1, 1}, [&](HexPoint) { return ++calls, false; }),
            HexPointList{HexPoint(1, 1)});
  EXPECT_EQ(calls, 0);
  // A start refused by the rule still leaves (it is never tested).
  EXPECT_TRUE(search.Find({0, 0}, {2, 0}, [](HexPoint p) { return p != HexPoint(0, 0); }));
  // Points outside the grid.
  EXPECT_FALSE(search.Find({0, 0}, {5, 0}, EveryCellPasses{}));
  EXPECT_FALSE(search.Find({9, 9}, {0, 0}, EveryCellPasses{}));
}

TEST(HexPathSearch, TieBreakAmongEqualPathsIsPinned) {
  // Lower h first, then the earlier push; neighbours pushed in HexDirection order. So on an open
  // map the search keeps the earliest direction that still closes in on the goal.
  HexPathSearch search(HexGridShape::Make(6));
  struct Case {
    HexPoint start, goal;
    HexPointList path;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
      {{0, 0}, {2, 2}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
      {{0, 0}, {-2, -1}, {{0, 0}, {-1, 0}, {-2, 0}, {-2, -1}}},
      {{0, 0}, {1, -3}, {{0, 0}, {0, -1}, {0, -2}, {1, -3}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(search.Find(c.start, c.goal, EveryCellPasses{}), c.path)
        << c.goal.x << "," << c.goal.y;
  }
  // A wall with gaps at both ends: both detours cost the same; the pinned one goes round the top.
  //   wall on x = 0 for y = -2 .. 2, start (-1, 0), goal (1, 0)
  const auto wall = [](HexPoint p) { return !(p.x == 0 && p.y >= -2 && p.y <= 2); };
  const auto around = search.Find({-1, 0}, {1, 0}, wall);
  ASSERT_TRUE(around.has_value());
  EXPECT_EQ(*around, (HexPointList{{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {0, 3}, {1, 2}, {1, 1}, {1, 0}}));
}

TEST(HexPathSearch, StepCostSteersThePath) {
  HexPathSearch search(HexGridShape::Make(6));
  // Stepping onto the straight row y = 0 (apart from the goal) is dear: the cheapest way from
  // (-3,0) to (3,0) leaves the row.
  const auto cost = [](HexPoint, HexPoint to) {
    return (to.y == 0 && to.x != 3) ? 10.f : 1.f;
  };
  const auto path = search.Find({-3, 0}, {3, 0}, EveryCellPasses{}, cost);
  ASSERT_TRUE(path.has_value());
  for (std::size_t k = 1; k + 1 < path->size(); ++k) EXPECT_NE((*path)[k].y, 0);
  EXPECT_EQ(path->size(), 8u);  // one step up, six along, one down
}

}  // namespace
}  // namespace fern
