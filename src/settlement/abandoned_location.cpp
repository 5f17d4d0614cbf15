// AbandonedLocation: how a site shows itself and how it leaves the map; RadiationObject's links.
#include "settlement/abandoned_location.h"

#include <algorithm>

#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

void AbandonedLocation::Created() { FindSceneLinks(engine(), manager, generator); }

void AbandonedLocation::Cloned(const CloneMap& map) {
  abandonedLocation = map(abandonedLocation);
  FindSceneLinks(engine(), manager, generator);
}

void AbandonedLocation::SetAbandonedLocation(int typeOfAbandonedLocation) {
  typeOfAbandonLocation = typeOfAbandonedLocation;
  SetAbandonedLocationFromLoad();
}

void AbandonedLocation::SetAbandonedLocationFromLoad() {
  SpriteRenderer* renderer = abandonedLocation ? abandonedLocation->GetComponent<SpriteRenderer>() : nullptr;
  if (!renderer) return;
  renderer->color = Color::White();
  // Another kind (only a damaged record gives one) keeps the template's own sprite and order.
  if (typeOfAbandonLocation < 0 || typeOfAbandonLocation > 2 || !generator) return;
  const WalkableCell* cell = generator->CellAt(myPoint);
  renderer->sortingOrder = (cell ? cell->myLayerOrder : 0) + 4;
  renderer->sprite = TableSprite(generator->abandonedLocationSprites, typeOfAbandonLocation);
}

void AbandonedLocation::RemoveAbandonedLocation() {
  // Off the list at once: a second group stepping here during the fade finds no site.
  if (generator) std::erase(generator->listofAbandonedLocations, this);
  StartCoroutine("FadeOutLocation", FadeOutLocation());
}

Routine AbandonedLocation::FadeOutLocation() {
  if (abandonedLocation) engine().tweens().Alpha(*abandonedLocation, 0.0f, 1.0f);
  co_await WaitSeconds(1.0f);
  object().SetActive(false);
}

Sprite AbandonedLocation::GetAbandonedLocationSprite() const {
  const SpriteRenderer* renderer = abandonedLocation ? abandonedLocation->GetComponent<SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite : Sprite{};
}

void RadiationObject::Created() { FindSceneLinks(engine(), manager, generator); }

}  // namespace fern
