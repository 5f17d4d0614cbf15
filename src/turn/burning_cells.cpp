// MapGenerator: lighting a cell. The fire effect comes from its pool with its particles set to
// loop, marked with the cell it burns on; the cell keeps the turns of fire left.
#include "common/engine/audio_source.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "turn/fire_burning_script.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

void FireBurningScript::Created() { FindSceneLinks(engine(), manager, generator); }

void MapGenerator::SetFireBurning(HexPoint firePoint, int burnTime) {
  if (manager != nullptr && manager->firestartSound != nullptr) manager->firestartSound->Play();
  SceneObject* fire = ReturnOrCreateEffect(firePoint, Code(EffectKind::fireBurning));
  if (fire != nullptr) {
    // The fire and its two child systems burn for as long as the cell does.
    for (ParticleSystem* particles : fire->GetComponentsInChildren<ParticleSystem>(true)) particles->loop = true;
    FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
    if (marker == nullptr) marker = &fire->AddComponent<FireBurningScript>();
    marker->myPoint = firePoint;
    marker->numberInGrid = grid.NumberOf(firePoint);
  }
  if (WalkableCell* cell = CellAt(firePoint)) cell->fireBurningTurns = burnTime;
  if (fire != nullptr) fire->SetActive(true);
}

}  // namespace fern
