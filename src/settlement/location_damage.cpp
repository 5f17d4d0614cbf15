// What dinosaurs do to buildings, and the farm's growth and harvest.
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

constexpr float kRipeFarm = 100.0f;  // percent of growth
constexpr int kRipeFarmFood = 100;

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
  }
  // A broken home or tower sees nothing: its sight is recomputed (and so cleared) as soon as it
  // is damaged, whether or not anybody was lost.
  if ((IsHousing() || IsWatchTower()) && IsBuildingDamaged() && generator != nullptr)
    generator->SetLineOfSightForThisLocation(this);
  RefreshLocationHealth();
}

int Location::GatherFoodFromFarm(int valueFoodGathered) {
  // A farm that is not ripe has nothing to give; taking from it must not reset its growth.
  if (locationActionPercentage < kRipeFarm) return 0;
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

void Location::IncrementFarm() {
  // A damaged farm keeps its growth and goes on from there once repaired. Only the turn that
  // ripens the farm fills it: a ripe farm already partly harvested is not filled again.
  if (!IsBuildingDamaged() && locationActionPercentage < kRipeFarm) {
    locationActionPercentage += GetCurrentFarmIncrementValue();
    if (locationActionPercentage >= kRipeFarm) {
      locationActionPercentage = kRipeFarm;
      foodToGather = kRipeFarmFood;
    }
  }
  RefreshFarm();
}

void Location::RefreshFarm() {
  if (generator == nullptr) return;
  SetSprite(farm, TableSprite(generator->farmSprites, locationActionPercentage < kRipeFarm ? 0 : 1));
}

}  // namespace fern
