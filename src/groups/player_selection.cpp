// The selection queries of the player's commands on the map.
#include "groups/character_object.h"
#include "world/map_generator.h"

namespace fern {

bool MapGenerator::HasSelectedPlayerCharacterGroup() const {
  return selectedCharacterGroup != nullptr &&
         selectedCharacterGroup->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor;
}

}  // namespace fern
