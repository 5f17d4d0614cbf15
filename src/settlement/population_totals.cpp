// MapGenerator: the camp's people, summed from the player's buildings on every call (nothing is
// kept). People walking in population groups on the map are not counted.
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

int MapGenerator::GetTotalPlayerPop() const {
  int people = 0;
  for (const Location* location : listOfPlayerLocations) people += location->currentPop;
  return people;
}

void MapGenerator::RemovePopulationFromHouse(HexPoint thisPoint, int valueToRemove) {
  if (Location* location = GetLocationWithThePoint(thisPoint)) location->RemovePop(valueToRemove);
}

}  // namespace fern
