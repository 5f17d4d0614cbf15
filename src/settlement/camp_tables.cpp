// The camp's tables on the hub: a technology record made for its pace or read back from a saved
// game, and the hub's copies of the price and work rows of the game's pace.
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/engine/number_format.h"
#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "settlement/research.h"

namespace fern {

namespace {

void CopyRow(const PriceRow& from, int (&to)[4]) { std::copy(from.begin(), from.end(), to); }

// The fields of a saved record, split at every ";" (an empty text is one empty field).
std::vector<std::string_view> Fields(std::string_view info) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = info.find(';', start);
    fields.push_back(info.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace

Research::Research(int value, int gamePace) {
  if (value < 0 || value >= kTechnologyCount) return;
  const TechnologyRow& row = kTechnologyTable[static_cast<std::size_t>(value)];
  techCostFood = row.price[0];
  techCostWood = row.price[1];
  techCostStone = row.price[2];
  techCostIron = row.price[3];
  technologyTotalTurns = TechnologyPoints(value, gamePace);
}

void Research::SetResearchInfo(std::string_view info) {
  // A record cut short keeps what it does not carry: only the fields present are read.
  const std::vector<std::string_view> fields = Fields(info);
  int* const numbers[] = {&techCostFood, &techCostWood, &techCostStone, &techCostIron,
                          &technologyTotalTurns, &technologyTurnsRemaining};
  for (std::size_t i = 0; i < std::size(numbers) && i < fields.size(); ++i)
    if (std::optional<int> parsed = ParseInt(fields[i])) *numbers[i] = *parsed;
  if (fields.size() > 6) wasPurchased = fields[6] == "True";
  if (fields.size() > 7) wasUnlocked = fields[7] == "True";
}

void GameManager::SetConstructionCosts() {
  const int pace = ClampedPace(gamePace);
  technologies.clear();
  technologies.reserve(kTechnologyCount);
  for (int i = 0; i < kTechnologyCount; ++i) technologies.emplace_back(i, pace);

  for (int slot = 0; slot < kBuildSlotCount; ++slot) {
    const BuildSlotRow& row = kBuildSlotTable[static_cast<std::size_t>(slot)];
    CopyRow(row.price, buildingsConstructionCost[slot]);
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
    currentToolWeaponsDiscovered[weapon] = 0;
  }
  CopyRow(kCatapultPrice, recruitCatapultUnitsCost);
}

}  // namespace fern
