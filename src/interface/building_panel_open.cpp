// Opening and closing a building's information panel from the map. The panel shows the building
// at the point, which becomes auxCurrentLocation and alone wears its selection effect; what the
// panel lists for each kind of building comes with the buildings.
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

void GameManager::RefreshInfoBuildingPanel(HexPoint thisPoint) {
  if (generator == nullptr) return;
  Location* location = generator->GetLocationWithThePoint(thisPoint);
  auxCurrentLocation = location != nullptr ? &location->object() : nullptr;
  for (Location* playerLocation : generator->listOfPlayerLocations)
    if (playerLocation != nullptr && playerLocation->SelectedEffect != nullptr)
      playerLocation->SelectedEffect->SetActive(false);
  if (location != nullptr && location->SelectedEffect != nullptr) location->SelectedEffect->SetActive(true);
  if (InfoBuildingPanel != nullptr && !InfoBuildingPanel->activeSelf()) OpenPanelWithAnimationScale(InfoBuildingPanel);
}

}  // namespace fern
