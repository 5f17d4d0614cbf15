// Location: links, population, the starting cave and the kind-and-health display.
#include "settlement/location.h"

#include <algorithm>

#include "common/engine/clone_map.h"
#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

SpriteRenderer* RendererOf(SceneObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }

// Gives null for a missing parent or an index past the last child, so callers can pass the result
// straight to RendererOf or SetActiveIfAny.
SceneObject* ChildOf(SceneObject* o, std::size_t index) {
  return o && index < o->childCount() ? &o->child(index) : nullptr;
}

}  // namespace

void Location::Created() { FindSceneLinks(engine(), manager, generator); }

void Location::Cloned(const CloneMap& map) {
  campObject = map(campObject);
  farm = map(farm);
  ConstructionEffect = map(ConstructionEffect);
  SelectedEffect = map(SelectedEffect);
  locationTypeAndHealthDisplay = map(locationTypeAndHealthDisplay);
  locationTypeDisplay = map(locationTypeDisplay);
  locationHealthDisplay = map(locationHealthDisplay);
  InfoBar = map(InfoBar);
  InfoIcon = map(InfoIcon);
  InfoText = map(InfoText);
  InfoBarPop = map(InfoBarPop);
  InfoIconPop = map(InfoIconPop);
  InfoTextPop = map(InfoTextPop);
  for (SceneObject*& effect : RaidedEffects) effect = map(effect);
  FindSceneLinks(engine(), manager, generator);
}

// ---- population

int Location::GetMaxPopHere() const {
  // The cave, at level 0, falls to the default below and holds 8 as well.
  if (!IsHousing()) return 8;
  switch (buildingLevel) {
    case 1: return 10;
    case 2: return 13;
    case 3: return 16;
    default: return 8;
  }
}

// Whoever exceeds the limit is dropped without notice: 8 people plus 5 in a level 1 house leave
// 10.
void Location::AddPop(int number) { currentPop = std::min(currentPop + number, GetMaxPopHere()); }

void Location::RemovePop(int number) { currentPop = std::max(currentPop - number, 0); }

// ---- set-up

void Location::ResetLocation() {
  // Only the children are hidden here; campObject keeps its own active state, so a set-up switches
  // on both it and the child it wants.
  if (campObject)
    for (std::size_t i = 0; i < campObject->childCount(); ++i) campObject->child(i).SetActive(false);
  SetActiveIfAny(farm, false);
  if (SpriteRenderer* r = RendererOf(ConstructionEffect)) {
    const WalkableCell* cell = generator ? generator->CellAt(myPoint) : nullptr;
    // One above the building, which is drawn at the cell's order plus 5, so the marker stays in
    // front of it.
    r->sortingOrder = (cell ? cell->myLayerOrder : 0) + 6;
  }
}

void Location::SetCave(int sortingNumber) {
  // Must come first, since it would hide the cave again if called after the cave is shown.
  ResetLocation();
  typeOfTile = Code(LocationKind::Housing);
  buildingLevel = 0;
  SetActiveIfAny(campObject, true);
  SceneObject* cave = ChildOf(campObject, 0);
  SetActiveIfAny(cave, true);
  if (SpriteRenderer* r = RendererOf(cave)) r->sortingOrder = sortingNumber;
  currentPop = 5;
  buildingCondition = 100.0f;
  StartCoroutine("SetLateLocationHealthAndType", SetLateLocationHealthAndType());
  // Kind, level and condition are set by now; GetLineOfSight depends on the kind and would answer
  // for the old one if asked earlier.
  if (generator) generator->SetLineOfSightForThisLocation(this);
}

// ---- display and sight

int Location::GetLineOfSight() const {
  int sight = 0;
  if (IsWatchTower())
    sight = 5;
  else if (IsHousing())
    sight = 1;
  // The fireplace bonus applies to every kind, and damage plays no part in this value.
  return hasFireplace ? sight + 1 : sight;
}

float Location::GetLocationActionPercentage() {
  // Only the upper end is limited; a negative value is returned as it is.
  if (locationActionPercentage > 100.0f) locationActionPercentage = 100.0f;
  return locationActionPercentage;
}

Routine Location::SetLateLocationHealthAndType() {
  co_await WaitSeconds(0.01f);
  RefreshLocationHealth();
}

void Location::SetLateLocationHealthAndTypeForLoad() {
  SetActiveIfAny(locationTypeAndHealthDisplay, false);
  StartCoroutine("SetLateLocationHealthAndType", SetLateLocationHealthAndType());
}

void Location::RefreshLocationHealth() {
  // Without a manager the display counts as switched off.
  const bool shown = manager && manager->showBuildingsInfo;
  if (!locationTypeAndHealthDisplay) return;
  if (Collider2D* collider = locationTypeAndHealthDisplay->GetComponent<Collider2D>()) collider->SetEnabled(shown);
  locationTypeAndHealthDisplay->SetActive(shown);
  // Icon and bar are left stale while hidden, and the next call with the display on brings them up
  // to date.
  if (!shown) return;
  if (SpriteRenderer* icon = RendererOf(locationTypeDisplay))
    icon->sprite = generator ? TableSprite(generator->locationSprites, typeOfTile) : Sprite{};
  // The condition is used directly as the horizontal scale, so 70 gives a bar scaled to 70 and 0
  // leaves no width.
  if (locationHealthDisplay) locationHealthDisplay->SetLocalScale({buildingCondition, 10.0f, 0.0f});
}

}  // namespace fern
