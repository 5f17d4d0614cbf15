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

// pending: built by walk
void MapGenerator::SetPossibleMovePoints(CharacterObject*) {}
void MapGenerator::SetPossibleSplitJoinHexLocations() {}
void MapGenerator::HideAllAvailableMovePoints() { possiblePointsToUse.clear(); }
void MapGenerator::DisablePossibleSplitJoinHexLocations() { possiblePointsToUse.clear(); }
bool MapGenerator::HasRiverFishNearby(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections)
    if (const WalkableCell* cell = CellAt(Neighbour(thisPoint, d)); cell && cell->HasFish) return true;
  return false;
}
int MapGenerator::NumberOfNearbyPlayerCharacter(HexPoint thisPoint) const {
  int n = 0;
  for (HexDirection d : kAllHexDirections)
    if (CellAt(Neighbour(thisPoint, d)) && HasPlayerCharacterIn(Neighbour(thisPoint, d))) ++n;
  return n;
}
bool MapGenerator::HasNearbyDinosaurs(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections)
    if (CellAt(Neighbour(thisPoint, d)) && HasDinoCharacter(Neighbour(thisPoint, d))) return true;
  return false;
}
void MapGenerator::IntimidateAllDinosaursNearby(HexPoint thisPoint) {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint p = Neighbour(thisPoint, d);
    if (!CellAt(p) || !HasDinoCharacter(p)) continue;
    if (CharacterObject* dino = ReturnCharacterGroupIn(p); dino && !dino->IsCarnivore3()) dino->GetIntimidated();
  }
}
bool MapGenerator::IsCurrentPositionForestThatCanBeChopped(const CharacterObject* thisCharacter) const {
  const WalkableCell* cell = thisCharacter ? CellAt(thisCharacter->myPoint) : nullptr;
  return cell != nullptr && cell->HasChoppableTree();
}

// pending: built by hub
void GameManager::DisableAnyExtraMode() {
  isSplitJoinEnable = isPushingCarMode = isThrowableItem = isPlaceItems = isDriveByShooting = false;
  if (generator != nullptr) generator->DisablePossibleSplitJoinHexLocations();
}

// pending: built by log
Routine GameManager::SetUITextConsoleScrollCorrect(std::string) { co_return; }
void GameManager::SetNotificationPopGrow(SceneObject*, int) {}

}  // namespace fern
