// MapGenerator: what a wild dinosaur or a guard band perceives when it decides: survivors on a
// cell, next to it or in sight, food within reach, meat within smell, and the hunting stones that
// lure herbivores.
//
// A survivor is an active group of control type 0 or 1 (every player unit and every guard band);
// on a shared cell the first of listOfCharacterGroups counts. The sight, food and smell searches
// start on the asker's cell and take the first point in the order the range search yields them;
// sight also needs a tree-free line, food and smell do not. The survivor searches pass over the
// asker's own cell: a creature is never its own target.
#include <algorithm>
#include <utility>
#include <vector>

#include "common/engine/engine.h"
#include "groups/character_object.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr int kSightRange = 4;
constexpr int kFoodRange = 5;
constexpr int kHuntingStoneLureDistance = 10;

bool IsSurvivor(const CharacterObject& group) {
  using Control = CharacterObject::TypeOfCharacterObject;
  return group.isCharacterGroupActive && (group.typeOfCharacterControl == Control::playerSurvivor ||
                                          group.typeOfCharacterControl == Control::npcSurvivor);
}

// The survivors with their cells, in list order, gathered once per search so that each point of
// the range is matched against a handful of groups instead of the whole list.
std::vector<CharacterObject*> Survivors(const std::vector<CharacterObject*>& groups) {
  std::vector<CharacterObject*> survivors;
  for (CharacterObject* group : groups)
    if (IsSurvivor(*group)) survivors.push_back(group);
  return survivors;
}

CharacterObject* FirstSurvivorAt(const std::vector<CharacterObject*>& survivors, HexPoint point) {
  const auto it = std::ranges::find_if(survivors, [&](const CharacterObject* s) { return s->myPoint == point; });
  return it != survivors.end() ? *it : nullptr;
}

// The first survivor within `range` of the asker with a tree-free line to it.
CharacterObject* FirstSurvivorInSight(MapGenerator& g, const CharacterObject& asker, int range) {
  const WalkableCell* from = g.CellAt(asker.myPoint);
  if (from == nullptr) return nullptr;
  const std::vector<CharacterObject*> survivors = Survivors(g.listOfCharacterGroups);
  if (survivors.empty()) return nullptr;
  for (const HexPoint p : g.RangeSearch(asker.myPoint, range, &MapGenerator::GiveAlwaysTrue)) {
    if (p == asker.myPoint) continue;
    CharacterObject* survivor = FirstSurvivorAt(survivors, p);
    if (survivor == nullptr) continue;
    if (g.CheckIfCellCanBeTargetUsingRaycast(*from, *g.CellAt(p))) return survivor;
  }
  return nullptr;
}

}  // namespace

// ---- survivors

bool MapGenerator::HasSurvivorInThisPoint(HexPoint thisPoint, CharacterObject*& survivorInThePoint) const {
  for (CharacterObject* group : listOfCharacterGroups)
    if (group->myPoint == thisPoint && IsSurvivor(*group)) {
      survivorInThePoint = group;
      return true;
    }
  survivorInThePoint = nullptr;
  return false;
}

bool MapGenerator::IsSurvivorGroupNextToThisDinoGroup(const CharacterObject& thisCharacterNPC,
                                                      CharacterObject*& survivorInThePoint) const {
  return IsSurvivorGroupNextToThisPointGroup(thisCharacterNPC.myPoint, survivorInThePoint);
}

bool MapGenerator::IsSurvivorGroupNextToThisNPCSurvivor(const CharacterObject& thisCharacterNPC,
                                                        CharacterObject*& survivorInThePoint) const {
  return IsSurvivorGroupNextToThisPointGroup(thisCharacterNPC.myPoint, survivorInThePoint);
}

bool MapGenerator::IsPlayerInLineOfSightOfDino(const CharacterObject& thisCharacter,
                                               CharacterObject*& survivorInZombieSight) {
  survivorInZombieSight = FirstSurvivorInSight(*this, thisCharacter, kSightRange);
  return survivorInZombieSight != nullptr;
}

bool MapGenerator::HasSurvivorInRangeForAttack(const CharacterObject& thisCharacterNPC,
                                               CharacterObject*& survivorInThePoint) {
  survivorInThePoint = FirstSurvivorInSight(*this, thisCharacterNPC, thisCharacterNPC.GetRangeFromWeapon());
  return survivorInThePoint != nullptr;
}

// ---- food and meat

bool MapGenerator::IsFruitReadyToGather(HexPoint thisPoint, HexPoint& pointToReturn) const {
  pointToReturn = thisPoint;
  const WalkableCell* cell = CellAt(thisPoint);
  return cell != nullptr && cell->typeOfTile == Code(CellTileType::FruitBushes) && cell->usefullValue == 0;
}

bool MapGenerator::HasFarmReadyToCollect(HexPoint thisPoint, HexPoint& pointToReturn) const {
  pointToReturn = thisPoint;
  return HasFarmReadyToCollect(thisPoint);
}

bool MapGenerator::HasMeatToCollect(HexPoint thisPoint, HexPoint& pointToReturn) const {
  pointToReturn = thisPoint;
  return HasMeatToCollect(thisPoint);
}

bool MapGenerator::IsFruitToEatInLineOfSightOfDino(const CharacterObject& thisCharacter, HexPoint& fruitPoint) {
  HexPoint found;
  for (const HexPoint p : RangeSearch(thisCharacter.myPoint, kFoodRange, &MapGenerator::GiveAlwaysTrue))
    if (IsFruitReadyToGather(p, found) || HasFarmReadyToCollect(p, found)) {
      fruitPoint = p;
      return true;
    }
  fruitPoint = thisCharacter.myPoint;
  return false;
}

bool MapGenerator::HasDeadDinoToEatInLineOfSightOfCarnivore(int lineOfSightOfSmell,
                                                            const CharacterObject& thisCharacter,
                                                            HexPoint& deadMeatPoint) {
  if (!listofDeadDinos.empty()) {
    HexPoint found;
    for (const HexPoint p : RangeSearch(thisCharacter.myPoint, lineOfSightOfSmell, &MapGenerator::GiveAlwaysTrue))
      if (HasMeatToCollect(p, found)) {
        deadMeatPoint = p;
        return true;
      }
  }
  deadMeatPoint = thisCharacter.myPoint;
  return false;
}

// ---- other dinosaurs and hunting stones

bool MapGenerator::HasZombieAt2Range(const CharacterObject& thisCharacter, HexPoint thisPoint) {
  return HasDinoCharacter(thisPoint) && RealDistanceFromPoints(thisCharacter.myPoint, thisPoint) == 2;
}

bool MapGenerator::HasHuntingStones() const {
  return std::ranges::any_of(listOfLocations,
                             [](const Location* l) { return l->IsHuntingStone() && !l->IsBuildingDamaged(); });
}

Location* MapGenerator::ReturnRandomHuntingStone(HexPoint fromPoint) {
  std::vector<Location*> nearby;
  for (Location* l : listOfLocations)
    if (l->IsHuntingStone() && !l->IsBuildingDamaged() &&
        RealDistanceFromPoints(fromPoint, l->myPoint) <= kHuntingStoneLureDistance)
      nearby.push_back(l);
  return engine().random().RandomItem(nearby).value_or(nullptr);
}

}  // namespace fern
