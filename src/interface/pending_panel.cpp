// Stand-ins for operations other branches build, so this branch links and its tests run; each goes
// as soon as its owner's branch is merged.
#include <algorithm>
#include <string>

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by log
Routine GameManager::SetUITextConsoleScrollCorrect(std::string) { co_return; }
void GameManager::SetNotificationPopGrow(SceneObject*, int) {}

}  // namespace fern
