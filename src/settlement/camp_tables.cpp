// The camp's tables on the hub: a technology record made for its pace, and the hub's copies of the price and work rows of the game's pace.
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/engine/number_format.h"
#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "settlement/research.h"

namespace fern {

namespace {

// The array reference fixes the target at exactly four ints, so a destination of another size
// fails to compile instead of being overrun.
void CopyRow(const PriceRow& from, int (&to)[4]) { std::copy(from.begin(), from.end(), to); }

}  // namespace

Research::Research(int value, int gamePace) {
  // Tested before the cast below, which would turn a negative index into a huge one; an
  // out-of-range value takes nothing from the table.
  if (value < 0 || value >= kTechnologyCount) return;
  const TechnologyRow& row = kTechnologyTable[static_cast<std::size_t>(value)];
  techCostFood = row.price[0];
  techCostWood = row.price[1];
  techCostStone = row.price[2];
  techCostIron = row.price[3];
  // Holds points of work, not turns: technology 1 at pace 2 gives 40 + 2 x 20 = 80.
  technologyTotalTurns = TechnologyPoints(value, gamePace);
}

// Research::SetResearchInfo reads the technology's save record (saves/save_records.cpp).

void GameManager::SetConstructionCosts() {
  // Clamped because it indexes the three-entry points rows below; a pace of 5 reads as 2.
  const int pace = ClampedPace(gamePace);
  // Emptied first so a repeat call rebuilds the list instead of appending to it; pointers to
  // earlier records become invalid.
  technologies.clear();
  technologies.reserve(kTechnologyCount);
  // Added in ascending order, so a record's position is its TechIndex.
  for (int i = 0; i < kTechnologyCount; ++i) technologies.emplace_back(i, pace);

  for (int slot = 0; slot < kBuildSlotCount; ++slot) {
    const BuildSlotRow& row = kBuildSlotTable[static_cast<std::size_t>(slot)];
    CopyRow(row.price, buildingsConstructionCost[slot]);
    // Only the points depend on pace, not the price: slot 2 at pace 1 takes 70.
    buildingsConstructionTurns[slot] = row.points[static_cast<std::size_t>(pace)];
  }
  for (int kind = 0; kind < kHouseUpgradeCount; ++kind) {
    const HouseUpgradeRow& row = kHouseUpgradeTable[static_cast<std::size_t>(kind)];
    CopyRow(row.price, buildingsUpgradeCost[kind]);
    buildingsUpgradeNumberOfTurns[kind] = row.points[static_cast<std::size_t>(pace)];
  }
  for (int weapon = 0; weapon < kWeaponKindCount; ++weapon) {
    const WeaponRow& row = kWeaponTable[static_cast<std::size_t>(weapon)];
    CopyRow(row.recruitPrice, recruitUnitsCost[weapon]);
    CopyRow(row.swapPrice, swapUnitsWeaponsCost[weapon]);
    // Every call zeroes these entries, so values set earlier are lost.
    currentToolWeaponsDiscovered[weapon] = 0;
  }
  CopyRow(kCatapultPrice, recruitCatapultUnitsCost);
}

}  // namespace fern
