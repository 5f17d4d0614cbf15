// Harvesting a farm: the player's collect and eat actions and a herbivore stepping onto a ripe
// farm take food from it. A farm ripens to 100 % and then holds its food until it is taken.
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

int Location::GatherFoodFromFarm(int valueFoodGathered) {
  int taken = valueFoodGathered;
  if (foodToGather > valueFoodGathered) {
    foodToGather -= valueFoodGathered;
  } else {
    // The last of it: the field is bare again and grows from nothing.
    taken = foodToGather;
    locationActionPercentage = 0;
    foodToGather = 0;
  }
  RefreshFarm();
  return taken;
}

void Location::RefreshFarm() {
  if (farm == nullptr || generator == nullptr) return;
  if (auto* picture = farm->GetComponent<SpriteRenderer>())
    picture->sprite = TableSprite(generator->farmSprites, locationActionPercentage < 100 ? 0 : 1);
}

}  // namespace fern
