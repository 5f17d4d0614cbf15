#pragma once
// HexPoint: a pointy-top hex coordinate of the map, in axial form (x, y). The third cube
// coordinate is z = -x - y. Every position in the game is one of these.
//
// HexDirection: the six neighbour directions, in the fixed order every loop over neighbours
// follows (searches, target highlights, push-back):
//   0 East (+1,0)  1 NorthEast (0,+1)  2 NorthWest (-1,+1)
//   3 West (-1,0)  4 SouthWest (0,-1)  5 SouthEast (+1,-1)
// The numeric values are part of the contract: code that stores or iterates directions by number
// relies on them.
//
// Distance(a, b) is the hex distance (the fewest neighbour steps on an unbounded plane):
// (|dx| + |dy| + |dx + dy|) / 2.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace fern {

struct HexPoint {
  int x = 0;
  int y = 0;

  constexpr HexPoint() = default;
  constexpr HexPoint(int x_, int y_) : x(x_), y(y_) {}

  // The cube coordinate that makes x + y + z == 0.
  constexpr int z() const { return -x - y; }

  constexpr auto operator<=>(const HexPoint&) const = default;
  constexpr HexPoint operator+(HexPoint o) const { return {x + o.x, y + o.y}; }
  constexpr HexPoint operator-(HexPoint o) const { return {x - o.x, y - o.y}; }
  constexpr HexPoint& operator+=(HexPoint o) { x += o.x; y += o.y; return *this; }
  constexpr HexPoint& operator-=(HexPoint o) { x -= o.x; y -= o.y; return *this; }
};

enum class HexDirection : int {
  East = 0,
  NorthEast = 1,
  NorthWest = 2,
  West = 3,
  SouthWest = 4,
  SouthEast = 5,
};

inline constexpr int kHexDirectionCount = 6;

// Indexed by the direction's number.
inline constexpr std::array<HexPoint, kHexDirectionCount> kHexDirectionOffsets = {{
    {+1, 0}, {0, +1}, {-1, +1}, {-1, 0}, {0, -1}, {+1, -1},
}};

// Every direction, in order, for range-for loops.
inline constexpr std::array<HexDirection, kHexDirectionCount> kAllHexDirections = {
    HexDirection::East, HexDirection::NorthEast, HexDirection::NorthWest,
    HexDirection::West, HexDirection::SouthWest, HexDirection::SouthEast,
};

constexpr HexPoint Offset(HexDirection d) { return kHexDirectionOffsets[static_cast<int>(d)]; }

constexpr HexDirection Opposite(HexDirection d) {
  return static_cast<HexDirection>((static_cast<int>(d) + 3) % kHexDirectionCount);
}

constexpr HexPoint Neighbour(HexPoint p, HexDirection d) { return p + Offset(d); }

namespace hex_detail {
constexpr int Abs(int v) { return v < 0 ? -v : v; }
}  // namespace hex_detail

constexpr int Distance(HexPoint a, HexPoint b) {
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  return (hex_detail::Abs(dx) + hex_detail::Abs(dy) + hex_detail::Abs(dx + dy)) / 2;
}

// The hex distance from the origin: the ring a point lies on.
constexpr int Length(HexPoint p) { return Distance(p, {0, 0}); }

}  // namespace fern

template <>
struct std::hash<fern::HexPoint> {
  std::size_t operator()(fern::HexPoint p) const noexcept {
    // Pack both halves into one 64-bit value, then mix so neighbouring points spread out.
    std::uint64_t v = (std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32) ^
                      static_cast<std::uint32_t>(p.y);
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    return static_cast<std::size_t>(v);
  }
};
