// Closing the building panel, as the keys do it. The build panel's own opening and closing are
// the build panel's (interface/build_panel.cpp).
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

void GameManager::CloseInfoBuildingPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(InfoBuildingPanel);
  ClosePanelWithAnimationScale(RazeBuildingPanel);
  HideSelectionMark(auxCurrentLocation);
}

}  // namespace fern
