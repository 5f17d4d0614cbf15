// How many people of the selected population group are to move into the house it stands on: at
// least none and at most all of them. The chooser's own controls come with the house panels.
#include <algorithm>

#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void GameManager::RefreshEnterPopPanel() {
  const CharacterObject* group = generator != nullptr ? generator->selectedCharacterGroup : nullptr;
  const int most = group != nullptr ? group->currentPop : 0;
  currentPopToEnter = std::min(std::max(currentPopToEnter, 0), std::max(most, 0));
}

}  // namespace fern
