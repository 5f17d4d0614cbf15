/*
 * Checks the mapping between hex points and plane positions in both directions. Hand-worked
 * centres fix the way out, and the way back is then tested against it with round trips, off-centre
 * samples and a shared border. The rounding of fractional coordinates is tested apart, on plain
 * numbers.
 */
#include "common/hex/hex_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/hex/hex_grid.h"

namespace fern {
namespace {

TEST(HexLayout, CentresFollowTheRowOffset) {
  const HexLayout layout{2.f, 3.f};
  struct Case {
    HexPoint p;
    float x, y;
  };
  // The expected x is width * (x + y / 2) and y is 0.75 * height * y: (0, -27) gives 2 * -13.5 =
  // -27 and 2.25 * -27 = -60.75.
  const Case cases[] = {
      {{0, 0}, 0.f, 0.f},     {{1, 0}, 2.f, 0.f},       {{0, 1}, 1.f, 2.25f},
      {{-1, 1}, -1.f, 2.25f}, {{0, -1}, -1.f, -2.25f},  {{1, -1}, 1.f, -2.25f},
      {{0, -27}, -27.f, -60.75f}, {{-27, 27}, -27.f, 60.75f},
  };
  for (const Case& c : cases) {
    const Vec2 pos = layout.PointToPosition(c.p);
    EXPECT_FLOAT_EQ(pos.x, c.x) << c.p.x << "," << c.p.y;
    EXPECT_FLOAT_EQ(pos.y, c.y) << c.p.x << "," << c.p.y;
  }
}

TEST(HexLayout, EveryCellRoundTripsAndOwnsItsInnerCircle) {
  // A regular pointy-top hexagon of radius 1 (corner to centre) is sqrt(3) wide and 2 high; its
  // inscribed circle has radius sqrt(3)/2. Also a stretched cell, as scene spacing can give.
  const float root3 = std::sqrt(3.f);
  for (const HexLayout layout : {HexLayout{root3, 2.f}, HexLayout{1.1f, 0.9f}}) {
    // A factor just under one half keeps the samples inside the cell: the regular hexagon gives
    // 0.45 * 1.5 = 0.675, below its inscribed 0.866.
    const float inner = 0.45f * std::min(layout.width, layout.height * 0.75f);
    const HexGridShape shape(45);
    for (HexPoint p : shape.Points()) {
      const Vec2 centre = layout.PointToPosition(p);
      ASSERT_EQ(layout.PositionToPoint(centre), p);
      for (int k = 0; k < 6; ++k) {
        const float angle = 0.5f + static_cast<float>(k) * 1.0471976f;
        const Vec2 near = centre + Vec2(std::cos(angle), std::sin(angle)) * inner;
        ASSERT_EQ(layout.PositionToPoint(near), p) << p.x << "," << p.y << " k=" << k;
      }
    }
  }
}

TEST(HexLayout, PositionOnABorderPicksOneOfTheTwoCells) {
  const HexLayout layout{1.f, 1.f};
  const Vec2 between = (layout.PointToPosition({3, 2}) + layout.PointToPosition({4, 2})) * 0.5f;
  const HexPoint p = layout.PositionToPoint(between);
  EXPECT_TRUE(p == HexPoint(3, 2) || p == HexPoint(4, 2));
  EXPECT_EQ(layout.PositionToPoint(between), p);
}

TEST(HexRound, RebuildsTheCoordinateThatRoundedFurthest) {
  EXPECT_EQ(HexRound(0.3, 0.2), HexPoint(0, 0));
  // With the implied third coordinate -0.9, these round to 0, 0, -1, which do not sum to zero;
  // rebuilding y gives 1.
  EXPECT_EQ(HexRound(0.45, 0.45), HexPoint(0, 1));  // a tie between (1,0) and (0,1), fixed
  EXPECT_EQ(HexRound(0.6, 0.3), HexPoint(1, 0));
  EXPECT_EQ(HexRound(-0.3, 0.65), HexPoint(0, 1));
  EXPECT_EQ(HexRound(-0.55, 0.6), HexPoint(-1, 1));
  EXPECT_EQ(HexRound(10.1, -20.2), HexPoint(10, -20));
}

}  // namespace
}  // namespace fern
