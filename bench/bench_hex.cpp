// Grid searches on the largest map (side 45, 5941 cells), the sizes the game's turn pass sees.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/engine/random.h"
#include "common/hex/hex_path_search.h"
#include "common/hex/hex_range_search.h"

namespace fern {
namespace {

// Times path searches between opposite corners of a hexagonal grid and reach searches from its
// centre. A nonzero cell is blocked, and each search asks a small rule that reads the grid. Grid
// and search object are built once, before the timed loop, and the same query is then repeated on
// unchanged cells, so the counter read after the loop describes the last pass and stands for the
// others.
constexpr int kSide = 45;

// 30 % of the cells blocked with a fixed seed, the two far corners kept open; reseeded until the
// corners are joined so the benchmark always measures a found path.
HexGrid<std::uint8_t> BlockedMap(HexPoint a, HexPoint b) {
  HexGrid<std::uint8_t> blocked(kSide);
  HexPathSearch probe(blocked);
  // Seeds are tried from 1 upwards with no limit: the only way out is a map on which the probe
  // finds a path.
  for (std::uint64_t seed = 1;; ++seed) {
    Random random(seed);
    // The draw is one of 0 to 99, so 30 of the 100 values block the cell.
    for (std::uint8_t& cell : blocked.Cells()) cell = random.RangeExclusive(0, 100) < 30;
    // Has to come after the fill, which may have blocked either corner.
    blocked[a] = 0;
    blocked[b] = 0;
    if (probe.Find(a, b, [&](HexPoint p) { return !blocked[p]; })) return blocked;
  }
}

// With side 45 the corners lie at x = -44 and x = 44 on row 0, so the shortest possible walk is 88
// steps.
const HexPoint kWestCorner{1 - kSide, 0};
const HexPoint kEastCorner{kSide - 1, 0};

void BM_PathCornerToCornerOpen(benchmark::State& state) {
  HexGrid<std::uint8_t> blocked(kSide);
  HexPathSearch search(blocked);
  const auto rule = [&](HexPoint p) { return !blocked[p]; };
  for (auto _ : state) {
    auto path = search.Find(kWestCorner, kEastCorner, rule);
    benchmark::DoNotOptimize(path);
  }
  state.counters["expanded"] = search.LastExpandedCount();
}
BENCHMARK(BM_PathCornerToCornerOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_PathCornerToCornerBlocked30(benchmark::State& state) {
  const HexGrid<std::uint8_t> blocked = BlockedMap(kWestCorner, kEastCorner);
  HexPathSearch search(blocked);
  const auto rule = [&](HexPoint p) { return !blocked[p]; };
  for (auto _ : state) {
    auto path = search.Find(kWestCorner, kEastCorner, rule);
    benchmark::DoNotOptimize(path);
  }
  state.counters["expanded"] = search.LastExpandedCount();
}
BENCHMARK(BM_PathCornerToCornerBlocked30)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// The worst case for A*: the goal is walled off, so every reachable cell is expanded.
void BM_PathUnreachableGoal(benchmark::State& state) {
  HexGrid<std::uint8_t> blocked(kSide);
  // The goal cell itself stays open and only its neighbours are blocked. A corner has neighbours
  // outside the grid, which must be skipped because they have no cell to write.
  for (HexDirection d : kAllHexDirections) {
    const HexPoint wall = Neighbour(kEastCorner, d);
    if (blocked.Contains(wall)) blocked[wall] = 1;
  }
  HexPathSearch search(blocked);
  const auto rule = [&](HexPoint p) { return !blocked[p]; };
  for (auto _ : state) {
    auto path = search.Find(kWestCorner, kEastCorner, rule);
    benchmark::DoNotOptimize(path);
  }
  state.counters["expanded"] = search.LastExpandedCount();
}
BENCHMARK(BM_PathUnreachableGoal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_RangeWholeMap(benchmark::State& state) {
  HexGrid<std::uint8_t> blocked(kSide);
  HexRangeSearch search(blocked);
  HexPointList out;
  const auto rule = [&](HexPoint p) { return !blocked[p]; };
  for (auto _ : state) {
    // The farthest cell is 44 steps from the centre, so a reach of 90 covers the open map with
    // room to spare.
    out = search.Find({0, 0}, 2 * kSide, rule);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["points"] = static_cast<double>(out.size());
}
BENCHMARK(BM_RangeWholeMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_RangeWholeMapWeighted(benchmark::State& state) {
  HexGrid<std::uint8_t> blocked(kSide);
  HexRangeSearch search(blocked);
  HexPointList out;
  const auto rule = [&](HexPoint p) { return !blocked[p]; };
  // Entering a cell costs 1 when its x is even and 2 when it is odd, negatives included (x = -3
  // costs 2). A straight walk of 44 steps costs at most 88, within the limit of 180.
  const auto cost = [](HexPoint, HexPoint to) { return 1 + (to.x & 1); };
  for (auto _ : state) {
    search.FindInto(out, {0, 0}, 4 * kSide, rule, cost);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["points"] = static_cast<double>(out.size());
}
BENCHMARK(BM_RangeWholeMapWeighted)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace fern
