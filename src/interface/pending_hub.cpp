// Stand-ins for operations other branches build, so this branch builds and its tests run on its
// own. Each goes as soon as its owner's branch is merged.
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "world/map_generator.h"

namespace fern {

// pending: built by panel
void GameManager::PressGather() {}
void GameManager::PressCollectStone() {}
void GameManager::PressCollectFromFarm() {}
void GameManager::PressRemoveVegetation() {}
void GameManager::PressCollectWood() {}
void GameManager::PressEnterPop() {}
void GameManager::PressEatMeat() {}
void GameManager::PressEatFruits() {}
void GameManager::PressCollectFish() {}
void GameManager::PressCollecMeatFromDinoDead() {}
void GameManager::PressIntimidate() {}
void GameManager::PressRepair() {}

}  // namespace fern
