// Stand-ins for operations other branches build, so this branch builds and its tests run on its
// own. Each goes as soon as its owner's branch is merged.
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "world/map_generator.h"

namespace fern {

}  // namespace fern
