// Stand-ins for operations other branches build, so the damage, death and work rules link and
// run before those branches are merged. Each goes when its owner's branch comes in.
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by log
void GameManager::SetNotificationSurvivorIsLowHealth(SceneObject* /*characterGroup*/) {}
// pending: built by log
void GameManager::SetNotificationUnitHasDied(SceneObject* /*thisCharacter*/) {}
// pending: built by log
void GameManager::SetNotificationDinoWasDomesticated(SceneObject* /*thisCharacter*/) {}
// pending: built by log
void GameManager::SetNotificationLostPop(Location* /*thisLocation*/, int /*value*/) {}

}  // namespace fern
