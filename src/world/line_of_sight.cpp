// Line of sight and fog. The sight rules arrive with the fog; until then the map is drawn
// uncovered and these entries, which the camp, the groups and the buildings already call, change
// nothing.
#include "world/map_generator.h"

namespace fern {

void MapGenerator::SetInitialLineOfSightForPlayerGroups() {}
void MapGenerator::SetLineOfSightForThisCharacter(CharacterObject*) {}
void MapGenerator::SetLineOfSightForThisCharacterNPC(CharacterObject*) {}
void MapGenerator::SetLineOfSightForThisLocation(Location*) {}
void MapGenerator::SetLineOfSightForAllLocations() {}

}  // namespace fern
