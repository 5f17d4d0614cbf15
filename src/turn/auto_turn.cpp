// What the automatic end of turn asks of the turn: whether every player group has spent its
// action points, and the request to end the turn as the next-turn button makes it.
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

void MapGenerator::ClickOn_NextTurn() {
  ++nextTurnRequests;
  if (onNextTurnClick) onNextTurnClick();
}

}  // namespace fern
