// Stand-ins for operations other branches build, so this branch builds and its tests run on its
// own. Each goes as soon as its owner's branch is merged.
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "world/map_generator.h"

namespace fern {

// pending: built by walk
void MapGenerator::DeselectAnyCharacterGroup() {
  for (CharacterObject* group : listOfCharacterGroups)
    if (group != nullptr) group->DeselectCharacterGroup();
  selectedCharacterGroup = nullptr;
  if (manager != nullptr) {
    if (manager->hexPointToGo != nullptr) manager->hexPointToGo->SetActive(false);
    manager->SetHideCharacterGroupInfo();
  }
}
// pending: built by walk
void MapGenerator::DeselectAnyCharacterGroup(HexPoint) { DeselectAnyCharacterGroup(); }
// pending: built by walk
void MapGenerator::DoPlayerActions(HexPoint thisPoint) {
  if (CharacterObject* group = GetPlayerCharacterIn(thisPoint)) {
    DeselectAnyCharacterGroup();
    selectedCharacterGroup = group;
    group->SelectCharacterGroup();
  }
}
// pending: built by walk
void MapGenerator::SelectPossibleLocation(HexPoint) {}
// pending: built by walk
void MapGenerator::DisablePossibleSplitJoinHexLocations() {}
// pending: built by walk (the turn itself: the button is hidden while it runs)
namespace {
Routine NextTurnStandIn(SceneObject* button) {
  co_await WaitSeconds(0.5f);
  button->SetActive(true);
}
}  // namespace
void MapGenerator::ClickOn_NextTurn() {
  if (manager == nullptr || manager->ButtonNextTurn == nullptr) return;
  manager->ButtonNextTurn->SetActive(false);
  StartCoroutine("OnNextTurnClick", NextTurnStandIn(manager->ButtonNextTurn));
}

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

// pending: built by log
void GameManager::SetMessageNotEnoughActionPoints() {}

}  // namespace fern
