// The character panel's name field: the name the player types is kept on the selected group.
#include <algorithm>
#include <string>

#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void GameManager::RenameCharacter(const std::string& newName) {
  if (generator != nullptr && generator->HasSelectedPlayerCharacterGroup()) {
    // A name travels inside the group's save record, whose fields and lists are split at ';' and
    // ','; those two never reach it.
    std::string name = newName;
    std::replace(name.begin(), name.end(), ';', ' ');
    std::replace(name.begin(), name.end(), ',', ' ');
    generator->selectedCharacterGroup->unitName = name;
  }
  isNameEditing = false;
}

}  // namespace fern
