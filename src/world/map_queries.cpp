// The world queries: the player's walkability rule and the questions the other subsystems ask
// about points, groups, locations, sites and carcasses. Each scans one list in its order and
// stops at the first match; none changes anything.
#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "settlement/abandoned_location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

// Health is not part of this test, so a group at 0 health still counts while its active flag is
// set; callers that want only living groups check currentHealth themselves. The pointer is read
// untested, so listOfCharacterGroups must hold no null entries.
bool IsActivePlayerGroup(const CharacterObject* group) {
  return group->isCharacterGroupActive && group->typeOfCharacterControl == Control::playerSurvivor;
}

// The active carcass component of a pooled object, or nullptr.
DeadDinosaurScript* ActiveCarcass(SceneObject* object) {
  // An object put away by its pool stays in the list but is inactive, so it counts as no carcass.
  // Callers test the result for nullptr, which covers both cases.
  if (object == nullptr || !object->activeSelf()) return nullptr;
  return object->GetComponent<DeadDinosaurScript>();
}

}  // namespace

// The searches below take this rule as a member pointer, so a change here also shifts path
// distances, the tree search and the move highlights. A ford that is occupied is still blocked.
bool MapGenerator::IsCellAccessible(const WalkableCell& cell) const {
  // Not occupied, and not a river cell unless it is a ford. Forests, stones, high vegetation,
  // bushes and buildings do not block.
  return !cell.IsOcupied && (!cell.IsRiver || cell.IsRiverPassage);
}

std::vector<CharacterObject*> MapGenerator::ReturnListOfPlayerCharacterGroups() const {
  std::vector<CharacterObject*> groups;
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsActivePlayerGroup(group) && group->currentHealth > 0) groups.push_back(group);
  return groups;
}

// Unlike ReturnListOfPlayerCharacterGroups, this accepts a group whose health is 0, as long as it
// is active.
CharacterObject* MapGenerator::GetPlayerCharacterIn(HexPoint thisPoint) const {
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsActivePlayerGroup(group) && group->myPoint == thisPoint) return group;
  return nullptr;
}

CharacterObject* MapGenerator::ReturnMutantGroupIn(HexPoint thisPoint) const {
  for (CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == Control::dinosaur &&
        group->myPoint == thisPoint)
      return group;
  return nullptr;
}

bool MapGenerator::IsPlayerCharacterSelected() const {
  return selectedCharacterGroup != nullptr && selectedCharacterGroup->typeOfCharacterControl == Control::playerSurvivor;
}

bool MapGenerator::IsInLocation(const CharacterObject& thisCharacterGroup) const {
  // A null cell answers false, so a group standing off the grid is in no location.
  const WalkableCell* cell = CellAt(thisCharacterGroup.myPoint);
  return cell != nullptr && cell->HasLocation;
}

bool MapGenerator::IsAbandonedHouseLocation(HexPoint thisPoint) const {
  // Point and kind must match on the same entry; a location of another kind on this point does not
  // end the scan.
  return std::any_of(listofAbandonedLocations.begin(), listofAbandonedLocations.end(), [&](const AbandonedLocation* s) {
    return s->myPoint == thisPoint && s->typeOfAbandonLocation == Code(AbandonedLocationKind::AbandonedHouse);
  });
}

bool MapGenerator::IsAbandonedWeaponsLocation(HexPoint thisPoint) const {
  return std::any_of(listofAbandonedLocations.begin(), listofAbandonedLocations.end(), [&](const AbandonedLocation* s) {
    return s->myPoint == thisPoint && s->typeOfAbandonLocation == Code(AbandonedLocationKind::WeaponsCache);
  });
}

bool MapGenerator::IsAbandonedScienceLocation(HexPoint thisPoint) const {
  return std::any_of(listofAbandonedLocations.begin(), listofAbandonedLocations.end(), [&](const AbandonedLocation* s) {
    return s->myPoint == thisPoint && s->typeOfAbandonLocation == Code(AbandonedLocationKind::SciencePlace);
  });
}

bool MapGenerator::HasMeatToCollect(HexPoint thisPoint) const {
  for (SceneObject* object : listofDeadDinos) {
    const DeadDinosaurScript* carcass = ActiveCarcass(object);
    // A carcass with no food left does not end the scan, so one with food further down the list on
    // the same point is still found.
    if (carcass != nullptr && carcass->myPoint == thisPoint && carcass->foodLeft > 0) return true;
  }
  return false;
}

DeadDinosaurScript* MapGenerator::GetDeadDinoHere(HexPoint thisPoint) const {
  for (SceneObject* object : listofDeadDinos) {
    DeadDinosaurScript* carcass = ActiveCarcass(object);
    // Food is not checked here, so the carcass returned may have foodLeft at 0.
    if (carcass != nullptr && carcass->myPoint == thisPoint) return carcass;
  }
  return nullptr;
}

bool MapGenerator::HasAnyPlayerCharacterLeft() const {
  return std::any_of(listOfCharacterGroups.begin(), listOfCharacterGroups.end(),
                     [](const CharacterObject* g) { return IsActivePlayerGroup(g) && g->currentHealth > 0; });
}

int MapGenerator::GetTotalNumberOfPlayerSurvivors() const {
  // Each matching group adds one, whatever its health: three active player groups give 3.
  return static_cast<int>(std::count_if(listOfCharacterGroups.begin(), listOfCharacterGroups.end(), IsActivePlayerGroup));
}

CharacterObject* MapGenerator::GetRandomPlayerCharacter() {
  std::vector<CharacterObject*> groups;
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsActivePlayerGroup(group)) groups.push_back(group);
  // When the draw yields no item, value_or turns that into nullptr, so callers must be ready for
  // it.
  return engine().random().RandomItem(groups).value_or(nullptr);
}

int MapGenerator::GetDistanceFromPoints(HexPoint pointA, HexPoint pointB) {
  const auto path = PathSearch(pointA, pointB, &MapGenerator::IsCellAccessible);
  // 1000 stands for "no path" and is an ordinary int, so callers have to allow for it when they
  // compare distances. Because the search obeys IsCellAccessible, the result can exceed the
  // straight hex distance.
  return path ? static_cast<int>(path->size()) : 1000;
}

HexPoint MapGenerator::ReturnPointWithLessDistance(HexPoint fromPoint, const HexPointList& listOfPoints) const {
  // With no candidates the start itself comes back, so a result equal to fromPoint can mean that
  // nothing was found.
  if (listOfPoints.empty()) return fromPoint;
  // Only a strictly nearer point replaces the best, so ties go to the earlier one.
  HexPoint best = listOfPoints.front();
  // The first point is the starting best, and the loop meets it again without effect. With
  // distances 3, 2, 2 the second point wins, because the third is not strictly nearer.
  int bestDistance = Distance(fromPoint, best);
  for (const HexPoint& p : listOfPoints) {
    const int d = Distance(fromPoint, p);
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

HexPoint MapGenerator::ReturnNearestTreePoint(HexPoint fromPoint, int distance) {
  HexPointList trees;
  for (const HexPoint& p : RangeSearch(fromPoint, distance, &MapGenerator::IsCellAccessible)) {
    const WalkableCell* cell = CellAt(p);
    if (cell != nullptr && cell->HasChoppableTree()) trees.push_back(p);
  }
  // Candidates come from a search under the walkability rule, but the choice among them uses plain
  // hex distance. With no tree in range the result is fromPoint.
  return ReturnPointWithLessDistance(fromPoint, trees);
}

bool MapGenerator::HasAbandonedLocation(HexPoint thisPoint) const {
  return std::any_of(listofAbandonedLocations.begin(), listofAbandonedLocations.end(),
                     [&](const AbandonedLocation* s) { return s->myPoint == thisPoint; });
}

}  // namespace fern
