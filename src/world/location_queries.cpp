// The location queries of the world object: which building stands at a point, and what kind it
// is. listOfLocations holds every building (the player's and the AI clans'), listOfPlayerLocations
// only the player's, so the two families answer differently for a building of a clan.
#include <algorithm>

#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

bool MapGenerator::HasPlayerBuildingHere(HexPoint thisPoint) const {
  return std::any_of(listOfPlayerLocations.begin(), listOfPlayerLocations.end(),
                     [&](const Location* l) { return l->myPoint == thisPoint; });
}

bool MapGenerator::IsLocationPlayerHouse(HexPoint thisPoint) const {
  return std::any_of(listOfPlayerLocations.begin(), listOfPlayerLocations.end(),
                     [&](const Location* l) { return l->myPoint == thisPoint && l->IsHousing(); });
}

bool MapGenerator::IsLocationPlayerMachinaryWorkshop(HexPoint thisPoint) const {
  return std::any_of(listOfPlayerLocations.begin(), listOfPlayerLocations.end(),
                     [&](const Location* l) { return l->myPoint == thisPoint && l->IsMachinaryWorkshop(); });
}

bool MapGenerator::HasFarm(HexPoint thisPoint) const {
  if (!HasAnyLocation(thisPoint)) return false;
  const Location* location = GetLocationWithThePoint(thisPoint);
  return location != nullptr && location->IsFarm();
}

bool MapGenerator::HasFarmReadyToCollect(HexPoint thisPoint) const {
  if (!HasFarm(thisPoint)) return false;
  return GetLocationWithThePoint(thisPoint)->GetLocationActionPercentage() >= 100.0f;
}

bool MapGenerator::IsPointInDistanceFromOtherLocation(HexPoint thisPoint, int distance) const {
  return std::any_of(listOfLocations.begin(), listOfLocations.end(),
                     [&](const Location* l) { return Distance(l->myPoint, thisPoint) <= distance; });
}

bool MapGenerator::IsPointNearLocationLocations(HexPoint point, int distanceFromElements) const {
  return IsPointInDistanceFromOtherLocation(point, distanceFromElements);
}

bool MapGenerator::HasAnyLocation(HexPoint thisPoint) const {
  return GetLocationWithThePoint(thisPoint) != nullptr;
}

Location* MapGenerator::GetLocationWithThePoint(HexPoint thisPoint) const {
  for (Location* location : listOfLocations)
    if (location->myPoint == thisPoint) return location;
  return nullptr;
}

}  // namespace fern
