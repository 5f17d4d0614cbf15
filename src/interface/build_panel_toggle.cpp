// Opening and closing the build panel and the building panel, as the keys and the character
// panel's Build button do it. What the build panel lists and sells is its own.
#include "common/engine/audio_source.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"

namespace fern {

namespace {
void HideSelectionMark(SceneObject* location) {
  if (location == nullptr) return;
  if (auto* building = location->GetComponent<Location>(); building != nullptr && building->SelectedEffect)
    building->SelectedEffect->SetActive(false);
}
}  // namespace

void GameManager::PressBuildButton() {
  currentBuildPanelSelected = -1;
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(BuildPrimitivePanel);
  if (InfoBuildingPanel != nullptr && InfoBuildingPanel->activeSelf()) {
    ClosePanelWithAnimationScale(InfoBuildingPanel);
    HideSelectionMark(auxCurrentLocation);
  }
}

void GameManager::ClosePrimitiveBuildPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(BuildPrimitivePanel);
}

void GameManager::CloseInfoBuildingPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(InfoBuildingPanel);
  ClosePanelWithAnimationScale(RazeBuildingPanel);
  HideSelectionMark(auxCurrentLocation);
}

}  // namespace fern
