// MapGenerator: burning cells. The fire effect comes from its pool with its particles set to loop,
// marked with the cell it burns on; the cell keeps the turns of fire left. Each refresh is a turn
// of fire: a light forest burns down and a wild dinosaur standing in it is hurt; when the turns are
// spent the fire stops looping, plays out and goes back to its pool.
#include <cstddef>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "turn/fire_burning_script.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

void FireBurningScript::Created() { FindSceneLinks(engine(), manager, generator); }

namespace {

// The active fire effect marked with `point` (one still playing out included), if any.
SceneObject* ActiveFireAt(const std::vector<SceneObject*>& fires, HexPoint point) {
  for (SceneObject* fire : fires) {
    if (!fire->activeSelf()) continue;
    const FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
    if (marker != nullptr && marker->myPoint == point) return fire;
  }
  return nullptr;
}

// The fire and its child systems loop while the cell burns; once out they play out and the last
// one done hands the effect back to its pool.
void SetBurning(SceneObject& fire, bool burning) {
  for (ParticleSystem* particles : fire.GetComponentsInChildren<ParticleSystem>(true)) {
    particles->loop = burning;
    particles->deactivateWhenDone = !burning;
  }
}

}  // namespace

void MapGenerator::SetFireBurning(HexPoint firePoint, int burnTime) {
  if (manager != nullptr && manager->firestartSound != nullptr) manager->firestartSound->Play();
  WalkableCell* cell = CellAt(firePoint);
  // A cell already on fire (or whose fire is still playing out) keeps that one effect: a second
  // would burn the cell twice a turn.
  if (SceneObject* lit = ActiveFireAt(fireBurningEffectList, firePoint)) {
    SetBurning(*lit, true);
    for (ParticleSystem* particles : lit->GetComponentsInChildren<ParticleSystem>(true))
      if (!particles->isEmitting()) particles->Play();
    if (cell != nullptr) cell->fireBurningTurns = burnTime;
    return;
  }
  SceneObject* fire = ReturnOrCreateEffect(firePoint, Code(EffectKind::fireBurning));
  if (fire != nullptr) {
    SetBurning(*fire, true);
    FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
    if (marker == nullptr) marker = &fire->AddComponent<FireBurningScript>();
    marker->myPoint = firePoint;
    marker->numberInGrid = grid.NumberOf(firePoint);
  }
  if (cell != nullptr) cell->fireBurningTurns = burnTime;
  if (fire != nullptr) fire->SetActive(true);
}

void MapGenerator::SetOutFireBurning(HexPoint firePointToExtinguish) {
  for (SceneObject* fire : fireBurningEffectList) {
    if (!fire->activeSelf()) continue;
    const FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
    if (marker == nullptr || marker->myPoint != firePointToExtinguish) continue;
    if (WalkableCell* cell = CellAt(firePointToExtinguish)) cell->fireBurningTurns = 0;
    SetBurning(*fire, false);
    // With nothing to play out it is free at once.
    if (fire->GetComponentsInChildren<ParticleSystem>(true).empty()) fire->SetActive(false);
  }
}

void MapGenerator::RefreshBurningAreas() {
  // By index: a group's death may hand out other effects, and the list only ever grows.
  for (std::size_t i = 0; i < fireBurningEffectList.size(); ++i) {
    SceneObject* fire = fireBurningEffectList[i];
    if (!fire->activeSelf()) continue;
    const FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
    if (marker == nullptr) continue;
    const HexPoint point = marker->myPoint;
    WalkableCell* cell = CellAt(point);
    if (cell == nullptr || cell->fireBurningTurns <= 0) continue;
    --cell->fireBurningTurns;
    // Only the light forest burns; denser forests and high vegetation do not catch.
    if (cell->typeOfTile == Code(CellTileType::ForestTypeA)) cell->SetForestOut();
    // Only a wild dinosaur is hurt, even should someone else share its cell.
    if (HasDinoCharacter(point))
      if (CharacterObject* group = ReturnCharacterGroupIn(point);
          group != nullptr && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur)
        group->SetHitByFire();
    if (cell->fireBurningTurns < 1) SetOutFireBurning(point);
  }
}

}  // namespace fern
