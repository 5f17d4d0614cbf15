// The character panel, as far as selecting a group on the map needs it: the group's marker is
// redrawn and the panel shown. Filling the panel (portrait, name, health, weapon, skills, the
// action buttons) and the move highlights come with the interface.
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"

namespace fern {

void GameManager::ShowAndRefreshCharacterGroupInfo(SceneObject* thisCharacterGroup) {
  if (thisCharacterGroup == nullptr) return;
  if (auto* group = thisCharacterGroup->GetComponent<CharacterObject>()) group->RefreshActionPointsUI();
  if (CharacterPanel != nullptr) CharacterPanel->SetActive(true);
}

}  // namespace fern
