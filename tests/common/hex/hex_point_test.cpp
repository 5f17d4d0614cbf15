/*
 * Fixes the basic rules of hex points: the number and offset of each direction, the step distance,
 * the sort order and the hash. The direction cases tie these together, since one step must have
 * distance 1 and a step plus its opposite must cancel.
 */
#include "common/hex/hex_point.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace fern {
namespace {

TEST(HexPoint, DirectionsAreInTheMapsOrder) {
  struct Case {
    HexDirection direction;
    int number;
    HexPoint offset;
  };
  const Case cases[] = {
      {HexDirection::East, 0, {1, 0}},       {HexDirection::NorthEast, 1, {0, 1}},
      {HexDirection::NorthWest, 2, {-1, 1}}, {HexDirection::West, 3, {-1, 0}},
      {HexDirection::SouthWest, 4, {0, -1}}, {HexDirection::SouthEast, 5, {1, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.direction), c.number);
    EXPECT_EQ(Offset(c.direction), c.offset);
    EXPECT_EQ(kAllHexDirections[static_cast<std::size_t>(c.number)], c.direction);
    EXPECT_EQ(Neighbour({5, -7}, c.direction), HexPoint(5, -7) + c.offset);
    EXPECT_EQ(Offset(c.direction) + Offset(Opposite(c.direction)), HexPoint(0, 0));
    EXPECT_EQ(Distance({0, 0}, c.offset), 1);
  }
}

TEST(HexPoint, DistanceIsTheFewestSteps) {
  struct Case {
    HexPoint a, b;
    int distance;
  };
  // The distance is the largest of |dx|, |dy| and |dx + dy|: from (1, -27) to (-1, 0) these are 2,
  // 27 and 25, so 27.
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0},   {{0, 0}, {3, 0}, 3},    {{0, 0}, {2, 2}, 4},
      {{0, 0}, {3, -3}, 3},  {{0, 0}, {-2, 5}, 5},   {{1, -27}, {-1, 0}, 27},
      {{0, -27}, {0, 27}, 54}, {{-27, 0}, {27, 0}, 54}, {{4, -1}, {-3, 2}, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Distance(c.a, c.b), c.distance) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    EXPECT_EQ(Distance(c.b, c.a), c.distance);
  }
  static_assert(Distance({0, 0}, {2, 2}) == 4, "usable at compile time");
}

TEST(HexPoint, OrdersByXThenYAndHashesApart) {
  EXPECT_LT(HexPoint(0, 5), HexPoint(1, -5));
  EXPECT_LT(HexPoint(1, -5), HexPoint(1, -4));
  EXPECT_EQ(HexPoint(2, 3) - HexPoint(1, 1), HexPoint(1, 2));
  // The set settles hash collisions by equality, so its size proves the points distinct, not their
  // hashes; the swapped pair below tests the hash itself.
  std::unordered_set<HexPoint> seen;
  for (int x = -45; x <= 45; ++x)
    for (int y = -45; y <= 45; ++y) seen.insert({x, y});
  EXPECT_EQ(seen.size(), 91u * 91u);
  EXPECT_NE(std::hash<HexPoint>{}({1, 2}), std::hash<HexPoint>{}({2, 1}));
}

}  // namespace
}  // namespace fern
