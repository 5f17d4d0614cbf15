#pragma once
// HexRangeSearch: every point reachable from a start within a step budget.
//
// Find(start, range, canEnter, stepCost) lists the points whose cheapest route from start, through
// cells that canEnter(HexPoint) accepts, costs at most range. stepCost(HexPoint from, HexPoint to)
// is an int of at least 0, from a cell to its neighbour (default 1, which every search of the
// game passes).
//   - The start comes first and is never tested against the rule. A start outside the grid gives
//     an empty list; a range below 0 is read as 0 (just the start).
//   - Each other cell is asked about at most once per search, and only when a route within the
//     range reaches it; a refused cell is not listed and not walked through.
//
// Order: points come out by rising cost; among equal costs, in the order they were first reached,
// neighbours being taken in HexDirection order. With unit steps this is the breadth-first order:
// from (0,0) with range 1 on an open map, (0,0) then E (1,0), NE (0,1), NW (-1,1), W (-1,0),
// SW (0,-1), SE (1,-1); ring 2 follows, starting with the neighbours of (1,0). Queries that take
// "the first point that qualifies" rely on this order being fixed.
//
// Build one search per grid and call it many times: the per-cell buffer is kept and marked stale
// by a generation counter. Not thread-safe.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/hex/hex_grid.h"
#include "common/hex/hex_point_list.h"
#include "common/hex/hex_search_rules.h"

namespace fern {

class HexRangeSearch {
 public:
  explicit HexRangeSearch(std::shared_ptr<const HexGridShape> shape)
      : shape_(std::move(shape)), nodes_(static_cast<std::size_t>(shape_->Count())) {}
  template <class T>
  explicit HexRangeSearch(const HexGrid<T>& grid) : HexRangeSearch(grid.SharedShape()) {}

  const HexGridShape& Shape() const { return *shape_; }

  template <class CanEnter, class StepCost = UnitStepCost>
  HexPointList Find(HexPoint start, int range, CanEnter&& canEnter,
                    StepCost&& stepCost = StepCost{}) {
    HexPointList out;
    FindInto(out, start, range, canEnter, stepCost);
    return out;
  }

  // As Find, but fills `out` (cleared first), so a caller in a loop can keep its storage.
  template <class CanEnter, class StepCost = UnitStepCost>
  void FindInto(HexPointList& out, HexPoint start, int range, CanEnter&& canEnter,
                StepCost&& stepCost = StepCost{});

 private:
  enum class State : std::uint8_t { Open, Done, Refused };
  struct Node {
    int cost;
    std::uint32_t stamp;
    State state;
  };
  // Heap entries are one 128-bit key, cost : push order : cell from the top bits down, so a
  // comparison is a single branch-free compare (costs are never negative).
  __extension__ using Key = unsigned __int128;
  static Key MakeKey(int cost, std::uint32_t order, CellNumber cell) {
    return (Key{static_cast<std::uint32_t>(cost)} << 64) | (Key{order} << 32) |
           static_cast<std::uint32_t>(cell);
  }
  static CellNumber CellOf(Key key) { return static_cast<CellNumber>(static_cast<std::uint32_t>(key)); }
  static int CostOf(Key key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 64)); }
  struct ComesLater {
    bool operator()(Key a, Key b) const { return a > b; }
  };
  void NextGeneration() {
    if (++generation_ == 0) {
      for (Node& n : nodes_) n.stamp = 0;
      generation_ = 1;
    }
  }

  std::shared_ptr<const HexGridShape> shape_;
  std::vector<Node> nodes_;
  std::vector<CellNumber> queue_;
  std::vector<Key> heap_;
  std::uint32_t generation_ = 0;
};

template <class CanEnter, class StepCost>
void HexRangeSearch::FindInto(HexPointList& out, HexPoint start, int range, CanEnter&& canEnter,
                              StepCost&& stepCost) {
  out.clear();
  const HexGridShape& shape = *shape_;
  const CellNumber from = shape.NumberOf(start);
  if (from == kNoCell) return;
  range = std::max(range, 0);
  NextGeneration();
  nodes_[static_cast<std::size_t>(from)] = {0, generation_, State::Done};

  if constexpr (std::is_same_v<std::decay_t<StepCost>, UnitStepCost>) {
    // Unit steps: plain breadth-first search. A cell's first discovery is at its final cost, so
    // discovery order is the listing order and the queue is the answer.
    queue_.clear();
    queue_.push_back(from);
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      const CellNumber cell = queue_[head];
      out.push_back(shape.PointOf(cell));
      const int cost = nodes_[static_cast<std::size_t>(cell)].cost + 1;
      if (cost > range) continue;
      const CellNumber* around = shape.NeighboursOf(cell);
      for (int d = 0; d < kHexDirectionCount; ++d) {
        const CellNumber next = around[d];
        if (next == kNoCell) continue;
        Node& node = nodes_[static_cast<std::size_t>(next)];
        if (node.stamp == generation_) continue;
        node.stamp = generation_;
        if (!canEnter(shape.PointOf(next))) {
          node.state = State::Refused;
          continue;
        }
        node.cost = cost;
        node.state = State::Done;
        queue_.push_back(next);
      }
    }
    return;
  } else {
    // General costs: Dijkstra, listing each cell when it is settled; ties by first push.
    heap_.clear();
    std::uint32_t order = 0;
    heap_.push_back(MakeKey(0, order++, from));
    nodes_[static_cast<std::size_t>(from)].state = State::Open;
    while (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), ComesLater{});
      const CellNumber cell = CellOf(heap_.back());
      const int topCost = CostOf(heap_.back());
      heap_.pop_back();
      Node& current = nodes_[static_cast<std::size_t>(cell)];
      if (current.state != State::Open || topCost != current.cost) continue;
      current.state = State::Done;
      const HexPoint here = shape.PointOf(cell);
      out.push_back(here);
      const CellNumber* around = shape.NeighboursOf(cell);
      for (int d = 0; d < kHexDirectionCount; ++d) {
        const CellNumber next = around[d];
        if (next == kNoCell) continue;
        const HexPoint there = shape.PointOf(next);
        const int cost = topCost + std::max(0, static_cast<int>(stepCost(here, there)));
        if (cost > range) continue;
        Node& node = nodes_[static_cast<std::size_t>(next)];
        if (node.stamp != generation_) {
          node.stamp = generation_;
          if (!canEnter(there)) {
            node.state = State::Refused;
            continue;
          }
          node.state = State::Open;
          node.cost = cost;
        } else if (node.state != State::Open || cost >= node.cost) {
          continue;
        }
        node.cost = cost;
        heap_.push_back(MakeKey(cost, order++, next));
        std::push_heap(heap_.begin(), heap_.end(), ComesLater{});
      }
    }
  }
}

}  // namespace fern
