// What the automatic end of turn asks of the turn: whether every player group has spent its
// action points (the request itself is the next-turn sequence's, turn/next_turn.cpp).
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

bool MapGenerator::AllPlayerGroupsOutOfActionPoints() const {
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive &&
        group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor &&
        group->actionPoints > 0)
      return false;
  return manager == nullptr || !manager->isLose;
}

}  // namespace fern
