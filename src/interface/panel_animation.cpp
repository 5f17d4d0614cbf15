// Panels that open by growing from nothing and close by shrinking away, each over 0.2 s; a
// closing panel stays shown (and counts as open) until it has shrunk. And the character panel's
// name field, whose typed name is kept on the group.
#include <algorithm>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {
constexpr float kPanelAnimationSeconds = 0.2f;
}  // namespace

void GameManager::OpenPanelWithAnimationScale(SceneObject* panelToOpen) {
  if (panelToOpen == nullptr) return;
  panelToOpen->SetLocalScale({0, 0, 0});
  panelToOpen->SetActive(true);
  engine().tweens().Scale(*panelToOpen, {1, 1, 1}, kPanelAnimationSeconds);
}

void GameManager::ClosePanelWithAnimationScale(SceneObject* panelToClose) {
  if (panelToClose == nullptr) return;
  StartCoroutine(animationsToClose(panelToClose));
}

Routine GameManager::animationsToClose(SceneObject* panelToClose) {
  engine().tweens().Scale(*panelToClose, {0, 0, 0}, kPanelAnimationSeconds);
  co_await WaitWhileTweening(*panelToClose);
  panelToClose->SetActive(false);
}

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
