// Stand-ins for operations of the groups' other topics that the creature step calls, each kept
// as small as the step needs until its own topic lands.
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by log
void GameManager::SetNotificationLostPop(SceneObject* /*thisLocation*/, int /*popLost*/) {}

}  // namespace fern
