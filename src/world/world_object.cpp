// MapGenerator: creation, cell lookups, the per-turn cell refreshes and the search glue.
#include "world/map_generator.h"

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/walkable_cell.h"

namespace fern {

void MapGenerator::Created() {
  if (SceneObject* found = engine().FindWithTag("manager")) manager = found->GetComponent<GameManager>();
  if (root == nullptr) root = &object();
}

}  // namespace fern
