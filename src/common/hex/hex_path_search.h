#pragma once
// HexPathSearch: A* between two points of one grid shape.
//
// Find(start, goal, canEnter, stepCost, heuristic) returns the path from start to goal, both
// included (its second point is the first step), or none when the goal cannot be reached.
//   - canEnter(HexPoint) -> bool is asked about every cell the search would enter, the goal
//     included, and never about the start. Each cell is asked at most once per search; the goal
//     is asked first, before anything else, so a refused goal costs nothing.
//   - stepCost(HexPoint from, HexPoint to) -> float, from a cell to its neighbour (default 1).
//   - heuristic(HexPoint cell, HexPoint goal) -> float (default the hex distance).
//   The path is the cheapest when the heuristic never overestimates and is consistent, as the hex
//   distance is with step costs of at least 1 (the game's settings). Costs must not be negative.
//   - start == goal gives [start] without asking the rule. A start or goal outside the grid, or a
//     goal the rule refuses, gives none.
//
// Order, fixed so equal paths always come out the same: neighbours are pushed in HexDirection
// order, and among open cells of equal f = g + h the one with the lower h goes first (it is
// nearer the goal), then the one pushed earlier. On an open map this walks East-ish steps before
// NorthEast-ish ones: (0,0) to (2,2) is (0,0) (1,0) (2,0) (2,1) (2,2).
//
// Build one search per grid and call it many times: the node buffer (one node per CellNumber) is
// kept and marked stale by a generation counter instead of being cleared, and the open list's
// storage is reused. With the default unit steps and hex-distance estimate (what the game passes)
// every f is a small integer and a step raises f by 0, 1 or 2, so the open list is a ring of
// three f buckets, each holding one first-in-first-out list per h: the same order as the heap,
// without its log-n shuffles. The lists are threaded through the cells themselves, so a cell whose
// g improves leaves its old list at once instead of waiting there to be popped and thrown away.
// Other costs go through the heap. Not thread-safe: one search object per thread.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/hex/hex_grid.h"
#include "common/hex/hex_point_list.h"
#include "common/hex/hex_search_rules.h"

namespace fern {

class HexPathSearch {
 public:
  explicit HexPathSearch(std::shared_ptr<const HexGridShape> shape)
      : shape_(std::move(shape)), nodes_(static_cast<std::size_t>(shape_->Count())) {}
  template <class T>
  explicit HexPathSearch(const HexGrid<T>& grid) : HexPathSearch(grid.SharedShape()) {}

  const HexGridShape& Shape() const { return *shape_; }

  template <class CanEnter, class StepCost = UnitStepCost, class Heuristic = HexDistanceHeuristic>
  std::optional<HexPointList> Find(HexPoint start, HexPoint goal, CanEnter&& canEnter,
                                   StepCost&& stepCost = StepCost{},
                                   Heuristic&& heuristic = Heuristic{});

  // How many cells the last Find took off the heap: for benchmarks and tuning.
  int LastExpandedCount() const { return lastExpanded_; }

 private:
  enum class State : std::uint8_t { Open, Closed, Refused };
  struct Node {
    float g;
    float h;
    CellNumber parent;
    std::uint32_t stamp;  // == generation_ when this node belongs to the current search
    State state;
  };
  // One heap entry is a single 128-bit key, f : h : push order : cell from the top bits down,
  // so comparing two entries is one branch-free compare instead of a chain that mispredicts on
  // the many ties of a hex map. The floats are mapped to integers that sort the same way.
  __extension__ using Key = unsigned __int128;
  static std::uint32_t SortableBits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
  }
  static Key MakeKey(float f, float h, std::uint32_t order, CellNumber cell) {
    const std::uint64_t high = (std::uint64_t{SortableBits(f)} << 32) | SortableBits(h);
    const std::uint64_t low = (std::uint64_t{order} << 32) | static_cast<std::uint32_t>(cell);
    return (Key{high} << 64) | low;
  }
  static CellNumber CellOf(Key key) { return static_cast<CellNumber>(static_cast<std::uint32_t>(key)); }
  // The std heap functions keep the largest on top; the smallest key must come out first.
  struct ComesLater {
    bool operator()(Key a, Key b) const { return a > b; }
  };

  void NextGeneration() {
    if (++generation_ == 0) {  // wrapped: old stamps could match again, so wipe them once
      for (Node& n : nodes_) n.stamp = 0;
      generation_ = 1;
    }
  }
  HexPointList PathTo(CellNumber to) const {
    HexPointList path;
    for (CellNumber c = to; c != kNoCell; c = nodes_[static_cast<std::size_t>(c)].parent)
      path.push_back(shape_->PointOf(c));
    std::reverse(path.begin(), path.end());
    return path;
  }

  // The unit-step search with the bucketed open list; start and goal are distinct cells of the
  // shape and the goal passes.
  template <class CanEnter>
  std::optional<HexPointList> FindUnitSteps(CellNumber from, CellNumber to, HexPoint goal,
                                            CanEnter& canEnter);

  // The unit-step search's own per-cell table, apart from the heap's nodes so a cell's whole
  // state is one small record. mark is base + one of the states below; base moves up by 4 per
  // search, so older marks read as "not met yet". An open cell that has been reached sits in the
  // list of its (f, h), linked through next and prev; slot is that list's f bucket.
  static constexpr std::uint32_t kUnitOpen = 0, kUnitClosed = 1, kUnitRefused = 2;
  struct UnitCell {
    std::uint32_t mark = 0;
    std::int32_t g = 0;
    CellNumber parent = kNoCell;
    CellNumber next = kNoCell;
    CellNumber prev = kNoCell;
    std::int16_t h = 0;
    std::int8_t slot = 0;
  };
  // One (f, h) list of the bucketed open list, first in first out, from head to tail.
  struct List {
    CellNumber head = kNoCell;
    CellNumber tail = kNoCell;
  };

  std::shared_ptr<const HexGridShape> shape_;
  std::vector<Node> nodes_;
  std::vector<Key> heap_;
  std::vector<UnitCell> unitCells_;
  std::uint32_t unitBase_ = 0;
  // (largest h + 1) x 3 f buckets: the list of h in bucket b at 3 * h + b, so the three buckets of
  // one h lie together and finding a list takes no multiply. Storage kept between searches.
  std::vector<List> lists_;
  std::uint32_t generation_ = 0;
  int lastExpanded_ = 0;
};

template <class CanEnter, class StepCost, class Heuristic>
std::optional<HexPointList> HexPathSearch::Find(HexPoint start, HexPoint goal, CanEnter&& canEnter,
                                                StepCost&& stepCost, Heuristic&& heuristic) {
  lastExpanded_ = 0;
  const HexGridShape& shape = *shape_;
  const CellNumber from = shape.NumberOf(start);
  const CellNumber to = shape.NumberOf(goal);
  if (from == kNoCell || to == kNoCell) return std::nullopt;
  if (from == to) return HexPointList{start};

  // The goal must be entered too; asking it first spares a flood of the whole map for a goal the
  // rule refuses (an occupied cell, say). Its answer is kept like any other cell's.
  if (!canEnter(goal)) return std::nullopt;
  if constexpr (std::is_same_v<std::decay_t<StepCost>, UnitStepCost> &&
                std::is_same_v<std::decay_t<Heuristic>, HexDistanceHeuristic>) {
    return FindUnitSteps(from, to, goal, canEnter);
  }
  NextGeneration();
  heap_.clear();
  std::uint32_t order = 0;
  nodes_[static_cast<std::size_t>(to)] = {std::numeric_limits<float>::infinity(),
                                          static_cast<float>(heuristic(goal, goal)), kNoCell,
                                          generation_, State::Open};

  const float startH = static_cast<float>(heuristic(start, goal));
  nodes_[static_cast<std::size_t>(from)] = {0.f, startH, kNoCell, generation_, State::Open};
  heap_.push_back(MakeKey(startH, startH, order++, from));

  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), ComesLater{});
    const CellNumber cell = CellOf(heap_.back());
    heap_.pop_back();
    Node& current = nodes_[static_cast<std::size_t>(cell)];
    // A cell can sit in the heap several times (once per improvement); only its first, cheapest
    // entry counts.
    if (current.state == State::Closed) continue;
    current.state = State::Closed;
    ++lastExpanded_;

    if (cell == to) return PathTo(to);

    const HexPoint here = shape.PointOf(cell);
    const CellNumber* around = shape.NeighboursOf(cell);
    for (int d = 0; d < kHexDirectionCount; ++d) {
      const CellNumber next = around[d];
      if (next == kNoCell) continue;
      Node& node = nodes_[static_cast<std::size_t>(next)];
      const HexPoint there = shape.PointOf(next);
      if (node.stamp != generation_) {
        // First time this search meets the cell: ask the rule once and remember the answer.
        node.stamp = generation_;
        node.parent = kNoCell;
        node.g = std::numeric_limits<float>::infinity();
        if (!canEnter(there)) {
          node.state = State::Refused;
          continue;
        }
        node.state = State::Open;
        node.h = static_cast<float>(heuristic(there, goal));
      }
      if (node.state != State::Open) continue;
      const float g = current.g + static_cast<float>(stepCost(here, there));
      if (!(g < node.g)) continue;
      node.g = g;
      node.parent = cell;
      heap_.push_back(MakeKey(g + node.h, node.h, order++, next));
      std::push_heap(heap_.begin(), heap_.end(), ComesLater{});
    }
  }
  return std::nullopt;
}

template <class CanEnter>
std::optional<HexPointList> HexPathSearch::FindUnitSteps(CellNumber from, CellNumber to, HexPoint goal,
                                                         CanEnter& canEnter) {
  const HexGridShape& shape = *shape_;
  const auto count = static_cast<std::size_t>(shape.Count());
  if (unitCells_.size() != count) {
    unitCells_.assign(count, UnitCell{});
    unitBase_ = 0;
  }
  if (unitBase_ > std::numeric_limits<std::uint32_t>::max() - 8) {
    for (UnitCell& c : unitCells_) c.mark = 0;
    unitBase_ = 0;
  }
  unitBase_ += 4;
  // Locals, not members, in the loop: the stores into the table could otherwise alias them.
  const std::uint32_t base = unitBase_;
  const std::uint32_t open = base + kUnitOpen, closed = base + kUnitClosed, refused = base + kUnitRefused;
  UnitCell* cells = unitCells_.data();
  int expanded = 0;

  // h never exceeds the grid's diameter, and the live f values are the current one and the two
  // above it: a step adds 1 to g and -1, 0 or +1 to h.
  const int hCount = 2 * shape.Side() - 1;
  lists_.assign(static_cast<std::size_t>(3 * hCount), List{});
  List* lists = lists_.data();
  int bucketSize[3] = {0, 0, 0};
  int bucketMinH[3] = {0, 0, 0};  // no list of the bucket below this h holds a cell
  int waiting = 0;
  const auto push = [&](CellNumber cell, UnitCell& c, int slot) {
    List& list = lists[3 * c.h + slot];
    c.slot = static_cast<std::int8_t>(slot);
    c.next = kNoCell;
    c.prev = list.tail;
    if (list.tail == kNoCell) {
      list.head = cell;
    } else {
      cells[list.tail].next = cell;
    }
    list.tail = cell;
    if (bucketSize[slot]++ == 0 || c.h < bucketMinH[slot]) bucketMinH[slot] = c.h;
    ++waiting;
  };
  const auto unlink = [&](const UnitCell& c) {
    List& list = lists[3 * c.h + c.slot];
    if (c.prev == kNoCell) {
      list.head = c.next;
    } else {
      cells[c.prev].next = c.next;
    }
    if (c.next == kNoCell) {
      list.tail = c.prev;
    } else {
      cells[c.next].prev = c.prev;
    }
    --bucketSize[c.slot];
    --waiting;
  };

  // An open cell with g kUnreached has been let in by the rule but sits in no list yet.
  constexpr std::int32_t kUnreached = std::numeric_limits<std::int32_t>::max();
  cells[to].mark = open;
  cells[to].g = kUnreached;
  cells[to].h = 0;
  cells[to].parent = kNoCell;
  UnitCell& first = cells[from];
  first.mark = open;
  first.g = 0;
  first.h = static_cast<std::int16_t>(Distance(shape.PointOf(from), goal));
  first.parent = kNoCell;
  push(from, first, 0);

  int slot = 0;  // the bucket of the lowest open f (the start's f is bucket 0), kept by steps
  while (waiting > 0) {
    while (bucketSize[slot] == 0) slot = slot == 2 ? 0 : slot + 1;
    int h = bucketMinH[slot];
    List* list = &lists[3 * h + slot];
    while (list->head == kNoCell) {
      list += 3;
      ++h;
    }
    bucketMinH[slot] = h;
    const CellNumber cell = list->head;
    UnitCell& here = cells[cell];
    list->head = here.next;
    if (here.next == kNoCell) {
      list->tail = kNoCell;
    } else {
      cells[here.next].prev = kNoCell;
    }
    --bucketSize[slot];
    --waiting;

    here.mark = closed;
    ++expanded;
    if (cell == to) {
      lastExpanded_ = expanded;
      HexPointList path;
      for (CellNumber c = to; c != kNoCell; c = cells[c].parent) path.push_back(shape.PointOf(c));
      std::reverse(path.begin(), path.end());
      return path;
    }

    const std::int32_t g = here.g + 1;
    const CellNumber* around = shape.NeighboursOf(cell);
    for (int d = 0; d < kHexDirectionCount; ++d) {
      const CellNumber next = around[d];
      if (next == kNoCell) continue;
      UnitCell& met = cells[next];
      if (met.mark < base) {
        // First time this search meets the cell: ask the rule once and remember the answer.
        const HexPoint there = shape.PointOf(next);
        if (!canEnter(there)) {
          met.mark = refused;
          continue;
        }
        met.mark = open;
        met.h = static_cast<std::int16_t>(Distance(there, goal));
      } else {
        if (met.mark != open || g >= met.g) continue;
        if (met.g != kUnreached) unlink(met);  // a dearer way in: leave its old list
      }
      met.g = g;
      met.parent = cell;
      // The step raises f by 0, 1 or 2: h falls by one, stays or rises by one.
      const int rise = met.h - h + 1;
      push(next, met, slot + rise >= 3 ? slot + rise - 3 : slot + rise);
    }
  }
  lastExpanded_ = expanded;
  return std::nullopt;
}

}  // namespace fern
