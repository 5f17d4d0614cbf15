// Stand-ins for hub operations other parts of the interface build, so the click handler and the
// walk run before those land. Each goes when its owner's work is merged.
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

// pending: built by panel
void GameManager::SetMessageNotEnoughActionPoints() {}

}  // namespace fern
