// Stand-ins for hub operations other parts of the interface build, so the click handler and the
// walk run before those land. Each goes when its owner's work is merged.
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

// pending: built by hub
bool GameManager::IsNotSetToExtraAction() const {
  return isSplitJoinEnable || isPushingCarMode || isThrowableItem || isPlaceItems || isDriveByShooting;
}

// pending: built by hub
void GameManager::DisableAnyExtraMode() {
  isSplitJoinEnable = isPushingCarMode = isThrowableItem = isPlaceItems = isDriveByShooting = false;
  if (generator != nullptr) generator->DisablePossibleSplitJoinHexLocations();
}

// pending: built by hub
void GameManager::SetHideCharacterGroupInfo() {
  if (CharacterPanel != nullptr) CharacterPanel->SetActive(false);
  isNameEditing = false;
}

}  // namespace fern
