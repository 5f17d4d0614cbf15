// MapGenerator: creation, cell lookups, the per-turn cell refreshes and the search glue.
#include "world/map_generator.h"

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/walkable_cell.h"

namespace fern {

void MapGenerator::Created() {
  if (auto* found = engine().FindComponentWithTag<GameManager>("manager")) manager = found;
  if (root == nullptr) root = &object();
}

WalkableCell* MapGenerator::CellAt(HexPoint point) const {
  const CellNumber n = grid.NumberOf(point);
  return n == kNoCell ? nullptr : grid.At(n);
}

WalkableCell* MapGenerator::CellNumbered(int cellNumber) const {
  if (cellNumber < 0 || cellNumber >= grid.Count()) return nullptr;
  return grid.At(cellNumber);
}

Vec3 MapGenerator::CellWorldPosition(HexPoint point) const {
  WalkableCell* cell = CellAt(point);
  return cell != nullptr ? cell->object().position() : Vec3{};
}

void MapGenerator::RefreshFruitBushes() {
  // A listed cell that is no longer a bush (a river laid over it, a bush cleared by the player)
  // is passed over, so its usefullValue (a fish amount, say) is left alone.
  for (WalkableCell* bush : listofFruitBushes)
    if (bush->IsFruitBushes()) bush->RefreshFruitBush();
}

void MapGenerator::RefreshFish() {}

void MapGenerator::RefreshCells() {}

HexPointList MapGenerator::RangeSearch(HexPoint start, int range, CellRule rule) {
  if (!rangeSearch_) rangeSearch_.emplace(grid.SharedShape());
  return rangeSearch_->Find(start, range, [this, rule](HexPoint p) { return (this->*rule)(*grid[p]); });
}

std::optional<HexPointList> MapGenerator::PathSearch(HexPoint start, HexPoint goal, CellRule rule) {
  if (!pathSearch_) pathSearch_.emplace(grid.SharedShape());
  return pathSearch_->Find(start, goal, [this, rule](HexPoint p) { return (this->*rule)(*grid[p]); });
}

}  // namespace fern
