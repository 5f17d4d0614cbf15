#pragma once
// The camp's fixed tables: what every technology, building, upgrade, recruit and weapon swap
// costs, how many points of work each takes at each pace, which technology opens what, and the
// weapon preview the recruit and workshop panels show. GameManager::SetConstructionCosts copies
// the rows of the game's pace into the hub (settlement/camp_tables.cpp); everything else reads
// these tables directly. Every price row is in ResourceKind order: food, wood, stone, iron.
//
// Turns at a rate: a job of P points at R points a turn needs 1 turn when R >= P, else P / R
// rounded up. The rate is never below 1 here (a rate of 0 or less is read as 1), so no divisor is
// ever zero.
#include <array>

namespace fern {

using PriceRow = std::array<int, 4>;  // food, wood, stone, iron

inline constexpr int kBuildSlotCount = 10;
inline constexpr int kHouseUpgradeCount = 4;
inline constexpr int kWeaponKindCount = 11;
inline constexpr int kRitualCount = 13;  // RitualNumber 0..12; 11 is never offered
inline constexpr int kNoTechnology = -1;

// GamePace and GameDifficulty are 0..2; anything else is read as the nearest of them.
constexpr int ClampedPace(int gamePace) { return gamePace < 0 ? 0 : (gamePace > 2 ? 2 : gamePace); }
constexpr int ClampedDifficulty(int difficulty) { return difficulty < 0 ? 0 : (difficulty > 2 ? 2 : difficulty); }

constexpr int TurnsAtRate(int points, int rate) {
  if (rate < 1) rate = 1;
  if (rate >= points) return 1;
  return points / rate + (points % rate != 0 ? 1 : 0);
}

// ---- Technologies (TechIndex 0..12)
struct TechnologyRow {
  PriceRow price;
  int basePoints;         // at pace 0; B + pace x (B / 2) at paces 1 and 2
  int needs;              // a TechIndex that must be unlocked first, kNoTechnology for none
  int needsAlternative;   // or this one (kNoTechnology when only one is listed)
};
inline constexpr std::array<TechnologyRow, 13> kTechnologyTable = {{
    {{0, 10, 0, 0}, 12, kNoTechnology, kNoTechnology},
    {{80, 20, 0, 0}, 40, 0, kNoTechnology},
    {{75, 25, 0, 0}, 40, 0, kNoTechnology},
    {{175, 250, 0, 0}, 60, 1, kNoTechnology},
    {{185, 75, 0, 0}, 52, 2, kNoTechnology},
    {{300, 350, 0, 0}, 80, 3, 4},
    {{285, 300, 100, 0}, 90, 5, kNoTechnology},
    {{350, 300, 250, 0}, 90, 5, kNoTechnology},
    {{300, 400, 200, 0}, 95, 7, kNoTechnology},
    {{350, 450, 300, 0}, 100, 8, kNoTechnology},
    {{400, 500, 200, 0}, 120, 9, kNoTechnology},
    {{0, 600, 350, 250}, 120, 9, kNoTechnology},
    {{500, 500, 500, 500}, 150, 10, 11},
}};

constexpr int TechnologyPoints(int techIndex, int gamePace) {
  if (techIndex < 0 || techIndex >= 13) return 0;
  const int base = kTechnologyTable[techIndex].basePoints;
  return base + ClampedPace(gamePace) * (base / 2);
}

// Technologies a tech-tree node needs, and what they open elsewhere.
inline constexpr int kTechFireplace = 0;        // the fireplace upgrade
inline constexpr int kTechHouseLevel2 = 1;      // the upgrade to house level 2
inline constexpr int kTechProduction = 3;       // production 1 + pop / 3
inline constexpr int kTechClearing = 5;         // mining stone, clearing vegetation and bushes
inline constexpr int kTechHouseLevel3 = 7;      // the upgrade to house level 3
inline constexpr int kTechIronMining = 9;       // mining iron veins

// ---- Buildings of the build panel (BuildSlot 0..9; the slot is the LocationKind placed)
struct BuildSlotRow {
  const char* descriptionKey;
  int needs;  // TechIndex, kNoTechnology for the house
  PriceRow price;
  std::array<int, 3> points;  // construction points at pace 0, 1, 2
};
inline constexpr std::array<BuildSlotRow, kBuildSlotCount> kBuildSlotTable = {{
    {"housingDesc", kNoTechnology, {0, 75, 0, 0}, {25, 35, 45}},
    {"spikewallDesc", 1, {0, 60, 0, 0}, {40, 50, 70}},
    {"workshopDesc", 3, {100, 200, 0, 0}, {55, 70, 85}},
    {"huntingstoneDesc", 4, {50, 150, 0, 0}, {25, 40, 55}},
    {"ritualstoneDesc", 5, {100, 50, 150, 0}, {50, 65, 70}},
    {"watchTowerDesc", 6, {0, 80, 20, 0}, {20, 25, 35}},
    {"farmDesc", 8, {0, 100, 20, 0}, {48, 65, 72}},
    {"beastpitDesc", 10, {0, 150, 200, 150}, {50, 70, 80}},
    {"machworkshopDesc", 11, {0, 300, 50, 125}, {40, 50, 65}},
    {"templeDesc", 12, {0, 250, 250, 100}, {60, 80, 100}},
}};

// ---- House upgrades (HouseUpgradeKind 0 fireplace, 1..3 house levels)
struct HouseUpgradeRow {
  int needs;  // TechIndex, kNoTechnology for none
  PriceRow price;
  std::array<int, 3> points;  // at pace 0, 1, 2
};
inline constexpr std::array<HouseUpgradeRow, kHouseUpgradeCount> kHouseUpgradeTable = {{
    {kTechFireplace, {0, 20, 0, 0}, {7, 15, 20}},
    {kNoTechnology, {0, 70, 0, 0}, {13, 20, 25}},
    {kTechHouseLevel2, {50, 95, 0, 0}, {18, 25, 30}},
    {kTechHouseLevel3, {75, 125, 100, 0}, {22, 30, 35}},
}};

// ---- Recruits and weapon swaps (ToolWeaponKind 0..10)
struct WeaponRow {
  int discoveredBy;  // TechIndex that lets the recruit and swap panels offer it; kNoTechnology always
  PriceRow recruitPrice;
  PriceRow swapPrice;
  // The preview of the recruit and workshop panels (its own values, not the skills of play).
  int previewRange;  // 0: no range box shown
  int fighting, hunting, fishing, wood, mining;
};
inline constexpr std::array<WeaponRow, kWeaponKindCount> kWeaponTable = {{
    {kNoTechnology, {100, 0, 0, 0}, {0, 0, 0, 0}, 0, 1, 1, 1, 2, 1},
    {1, {100, 75, 0, 0}, {0, 75, 0, 0}, 0, 2, 1, 1, 4, 2},
    {2, {100, 95, 0, 0}, {0, 95, 0, 0}, 2, 2, 2, 1, 1, 1},
    {1, {100, 125, 0, 0}, {0, 120, 0, 0}, 0, 4, 6, 4, 1, 1},
    {2, {100, 145, 0, 0}, {0, 140, 0, 0}, 0, 5, 3, 2, 1, 1},
    {7, {100, 95, 105, 0}, {0, 90, 95, 0}, 0, 5, 4, 2, 8, 3},
    {7, {100, 150, 90, 0}, {0, 140, 80, 0}, 0, 8, 8, 6, 1, 2},
    {7, {100, 160, 120, 0}, {0, 160, 120, 0}, 0, 9, 5, 3, 1, 2},
    {6, {100, 200, 50, 0}, {0, 180, 50, 0}, 3, 5, 6, 5, 1, 1},
    {5, {100, 110, 0, 0}, {0, 100, 0, 0}, 0, 1, 1, 1, 2, 5},
    {7, {100, 135, 120, 0}, {0, 120, 120, 0}, 0, 3, 2, 2, 3, 8},
}};

inline constexpr PriceRow kCatapultPrice = {200, 300, 250, 300};
inline constexpr int kRecruitPopulationCost = 1;   // recruitNewUnitCostPop
inline constexpr int kCatapultPopulationCost = 4;  // recruitNewCatapultUnitCostPop
inline constexpr int kRitualPopulationCost = 2;

}  // namespace fern
