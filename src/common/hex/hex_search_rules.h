#pragma once
// The small callables the grid searches take by default.
//   A passability rule is called as rule(HexPoint) -> bool: may the search enter this cell?
//   A step cost is called as cost(HexPoint from, HexPoint to) -> number, from a cell to its
//   neighbour; the path search reads it as a float, the range search as an int.
#include "common/hex/hex_point.h"

namespace fern {

// Every neighbour-to-neighbour step costs 1, which is what every search of the game passes.
struct UnitStepCost {
  constexpr int operator()(HexPoint, HexPoint) const { return 1; }
};

// Every cell may be entered.
struct EveryCellPasses {
  constexpr bool operator()(HexPoint) const { return true; }
};

// The path search's default estimate of the cost still to go: the hex distance, as a float.
struct HexDistanceHeuristic {
  constexpr float operator()(HexPoint from, HexPoint goal) const {
    return static_cast<float>(Distance(from, goal));
  }
};

}  // namespace fern
