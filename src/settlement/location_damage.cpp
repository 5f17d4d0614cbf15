// What dinosaurs do to buildings, and the farm's harvest.
#include <algorithm>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/scene_values.h"

namespace fern {

namespace {

// Condition points one dinosaur step takes: the better the house, the sturdier.
float DinosaurDamage(const Location& building) {
  if (building.IsSpikedWall()) return 20.0f;
  if (building.IsHousing()) {
    switch (building.buildingLevel) {
      case 1: return 27.0f;
      case 2: return 24.0f;
      case 3: return 18.0f;
      default: return 30.0f;
    }
  }
  return 30.0f;
}

void SetSprite(SceneObject* object, Sprite sprite) {
  if (object == nullptr) return;
  if (SpriteRenderer* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

bool Location::CanBeDamaged() const {
  return !isRepairingThisBuilding && !IsBuildingThisLocation && !isUpgradingThisBuilding;
}

void Location::DamageByHerbivoreDinosaur() {
  buildingCondition = std::max(buildingCondition - DinosaurDamage(*this), 0.0f);

  // The wall's and the stone's broken look (campObject's child 1 is the building).
  if ((IsSpikedWall() || IsHuntingStone()) && generator != nullptr && campObject != nullptr &&
      campObject->childCount() > 1) {
    const SpriteTable& table = IsSpikedWall() ? generator->groundSpikesSprites : generator->huntingStoneSprites;
    SetSprite(&campObject->child(1), TableSprite(table, IsBuildingDamaged() ? 1 : 0));
  }

  if (IsHousing() && currentPop > 0) {
    if (generator != nullptr) generator->RemovePopulationFromHouse(myPoint, 1);
    else RemovePop(1);
    if (manager != nullptr) {
      manager->SetNotificationLostPop(this, 1);
      manager->RefreshTopBarInfo();
    }
  } else if (IsWatchTower() && IsBuildingDamaged() && generator != nullptr) {
    generator->SetLineOfSightForThisLocation(this);  // a broken tower sees nothing
  }
  RefreshLocationHealth();
}

int Location::GatherFoodFromFarm(int valueFoodGathered) {
  int taken = valueFoodGathered;
  if (foodToGather > valueFoodGathered) {
    foodToGather -= valueFoodGathered;
  } else {
    taken = foodToGather;
    locationActionPercentage = 0;
    foodToGather = 0;
  }
  RefreshFarm();
  return taken;
}

void Location::RefreshFarm() {
  if (generator == nullptr) return;
  SetSprite(farm, TableSprite(generator->farmSprites, locationActionPercentage < 100.0f ? 0 : 1));
}

}  // namespace fern
