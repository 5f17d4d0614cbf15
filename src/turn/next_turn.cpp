// The next-turn sequence: the game's main loop. Ending the player's turn runs one timed routine on
// the world object in four phases:
//
//   pending moves    the button hides (in the frame the sequence starts); when some group has a
//                    pending destination or collects wood by itself, those moves are ordered (a
//                    0.1 s pause after each group sent beside its taken destination), then 0.25 s;
//                    otherwise the next phase runs in the same frame. The walks are not awaited.
//   turn end         one frame: notifications cleared, wild dinosaurs' action points back, the
//                    creature pass started (its first creature decides in this frame), the
//                    player's jobs, healing and hunger, the sleepers' rest, every building's turn.
//   creature wait    N + 1 frames, N the active groups of every kind counted as the wait starts;
//                    the creature pass takes one frame per creature, so it is always over by then.
//   new turn         one frame: research, food and growth, the panels, the button shown again,
//                    the bushes, the turn counter (night, autosave), spawns, the player's action
//                    points, the selection redrawn.
//
// One sequence at a time: a request while one runs (the button hidden, the sequence or its
// creature pass still going) is ignored.
#include <utility>

#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

using Control = CharacterObject::TypeOfCharacterObject;

constexpr float kPauseAfterRedirectedGroup = 0.1f;
constexpr float kPauseAfterPendingMoves = 0.25f;
constexpr int kRepairWood = 5;
constexpr int kFullFarm = 100;

using panel::IsShown;
using panel::SetShown;

bool IsActiveOf(const CharacterObject& group, Control control) {
  return group.isCharacterGroupActive && group.typeOfCharacterControl == control;
}

// A building whose upkeep counts: finished and not damaged.
bool IsSoundAndFinished(const Location* location) {
  return location != nullptr && !location->IsBuildingThisLocation &&
         !location->IsBuildingDamaged();
}

}  // namespace

// ===== Requests =====

void MapGenerator::ClickOn_NextTurn() {
  if (IsTurnSequenceRunning()) return;
  if (manager != nullptr && manager->ButtonNextTurn != nullptr && !IsShown(manager->ButtonNextTurn)) return;
  ++nextTurnRequests;
  StartCoroutine("OnNextTurnClick", OnNextTurnClick());
}

bool MapGenerator::HasPlayerSurvivorGroupWithPointToGo(const std::vector<CharacterObject*>& groups) const {
  for (const CharacterObject* group : groups)
    if ((group->HasPointToGo() || group->isAutoCollectingWood) && group->actionPoints >= 1 &&
        group->isCharacterGroupActive)
      return true;
  return false;
}

// ===== The sequence =====

Routine MapGenerator::OnNextTurnClick() {
  isTurnSequenceRunning = true;

  // Pending moves.
  if (manager != nullptr) SetShown(manager->ButtonNextTurn, false);
  if (HasPlayerSurvivorGroupWithPointToGo(listOfCharacterGroups)) {
    co_await MovePlayerGroupsWithPointToGo(listOfCharacterGroups);
    co_await WaitSeconds(kPauseAfterPendingMoves);
  }

  // The end of the player's turn, in one frame.
  if (manager != nullptr) {
    manager->RemoveAllNotifications();
    SetShown(manager->TooltipNotification, false);
  }
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsActiveOf(*group, Control::dinosaur)) group->ResetActionPoints();
  DoNPCTurn();
  RunPlayerGroupsEndOfTurn();
  RunLocationsEndOfTurn();

  co_await WaitNumberOfFramesAccordingToGroupsAndTimeMove();

  StartNewTurn();
  isTurnSequenceRunning = false;
}

Routine MapGenerator::MovePlayerGroupsWithPointToGo(std::vector<CharacterObject*> groups) {
  for (CharacterObject* group : groups) {
    // Only the player's own groups on the map walk on.
    if (!IsActiveOf(*group, Control::playerSurvivor)) continue;
    if (group->isAutoCollectingWood) {
      if (group->isChoppingWood) continue;
      const HexPoint tree = ReturnNearestTreePoint(group->myPoint, 2);
      if (tree != group->myPoint) {
        group->MoveTo(tree, true);
      } else if (IsCurrentPositionForestThatCanBeChopped(*group)) {
        if (manager != nullptr) GameManager::PlaySound(manager->chopWoodSound);
        group->SetCollectingWood();
        if (manager != nullptr && selectedCharacterGroup == group)
          manager->ShowAndRefreshCharacterGroupInfo(&group->object());
      }
    } else if (group->HasPointToGo()) {
      const HexPoint destination = group->currentPositionToGo;
      const WalkableCell* cell = CellAt(destination);
      if (cell != nullptr && IsCellAccessible(*cell)) {
        WalkOnOrDropDestination(*group, destination);
        continue;
      }
      HexPointList beside;
      for (HexDirection d : kAllHexDirections)
        if (CellAt(Neighbour(destination, d)) != nullptr) beside.push_back(Neighbour(destination, d));
      WalkOnOrDropDestination(*group, ReturnPointWithLessDistance(group->myPoint, beside));
      co_await WaitSeconds(kPauseAfterRedirectedGroup);
    }
  }
}

// A group that could walk (points left, not busy) but finds no path at all drops its destination,
// so it is not left pending for ever.
void MapGenerator::WalkOnOrDropDestination(CharacterObject& group, HexPoint target) {
  const bool couldWalk = group.actionPoints >= 1 && group.canAction;
  if (group.MoveTo(target, false) != 0 || !couldWalk) return;
  if (selectedCharacterGroup == &group) group.RemovePositionToGo();  // its marker goes too
  else group.SetHasPointToGo(false);
}

void MapGenerator::DoNPCTurn() { StartCoroutine("CheckForNPCActions", CheckForNPCActions()); }

Routine MapGenerator::CheckForNPCActions() {
  isCreaturePassRunning = true;
  std::vector<CharacterObject*> dinosaurs;
  std::vector<CharacterObject*> survivors;
  for (CharacterObject* group : listOfCharacterGroups) {
    if (IsActiveOf(*group, Control::dinosaur)) dinosaurs.push_back(group);
    else if (IsActiveOf(*group, Control::npcSurvivor)) survivors.push_back(group);
  }
  for (CharacterObject* survivor : survivors) {
    survivor->canAction = false;
    co_await StartCoroutine(DecideAsCreature(survivor));
  }
  for (CharacterObject* dinosaur : dinosaurs) {
    dinosaur->canAction = false;
    co_await StartCoroutine(DecideAsCreature(dinosaur));
  }
  isCreaturePassRunning = false;
}

namespace {
// Counts a decision while its routine lives: the count drops when the routine ends or is stopped.
struct CountedWhileAlive {
  int& count;
  explicit CountedWhileAlive(int& c) : count(c) { ++count; }
  ~CountedWhileAlive() { --count; }
  CountedWhileAlive(const CountedWhileAlive&) = delete;
  CountedWhileAlive& operator=(const CountedWhileAlive&) = delete;
};
}  // namespace

Routine MapGenerator::DecideAsCreature(CharacterObject* creature) {
  const CountedWhileAlive counted(creatureDecisionsRunning);
  if (creature->typeOfCharacterControl == Control::npcSurvivor) co_await NPCSurvivor_SetBehaviour(creature);
  else co_await Dino_SetBehaviour(creature);
}

Routine MapGenerator::WaitNumberOfFramesAccordingToGroupsAndTimeMove() {
  int active = 0;
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive) ++active;
  for (int frame = 0; frame < active + 1; ++frame) co_await NextFrame();
}

// ===== The turn's end, group by group and building by building =====

void MapGenerator::RunPlayerGroupsEndOfTurn() {
  for (CharacterObject* group : listOfCharacterGroups) {
    if (IsActiveOf(*group, Control::playerSurvivor)) RunPlayerGroupEndOfTurn(*group);
    if (IsActiveOf(*group, Control::dinosaur) && group->isSleeping) group->HealFromSleepDino();
  }
}

void MapGenerator::RunPlayerGroupEndOfTurn(CharacterObject& group) {
  if (group.isChoppingWood) group.CollectWoodAccordingToNumberOfCharacters();
  if (group.isFishing) group.CollectFoodFromFishing();
  if (group.isMining) group.CollectFromMining();
  if (group.isRepairing && HasPlayerBuildingHere(group.myPoint)) {
    if (manager != nullptr && manager->currentWood >= kRepairWood) group.SetRepairingSuccess();
    else group.SetText(Localized("noWoodRepair"), Color{1, 0, 0, 1}, 0.0f);
  }
  if (IsLocationPlayerHouse(group.myPoint) && !group.isPopChar && !group.isCatapult) {
    const Location* house = GetLocationWithThePoint(group.myPoint);
    if (house != nullptr && house->buildingLevel >= 1 && IsSoundAndFinished(house))
      group.HealFromHouse(house->buildingLevel);
  }
  if (IsLocationPlayerMachinaryWorkshop(group.myPoint) && group.isCatapult && !group.isPopChar) {
    if (IsSoundAndFinished(GetLocationWithThePoint(group.myPoint))) group.HealFromHouse(1);
  }
  if (group.isPopChar) group.RefreshMovingPopStarve();
}

void MapGenerator::RunLocationsEndOfTurn() {
  // A building's turn may raze nothing and add nothing, but walk a copy all the same: the list is
  // the camp's, and a handler it reaches could grow it.
  const std::vector<Location*> locations = listOfLocations;
  for (Location* location : locations) {
    location->RefreshLocation();
    if (location->typeOfTile == Code(LocationKind::Farm)) {
      if (location->locationActionPercentage > kFullFarm) location->locationActionPercentage = kFullFarm;
      else if (location->locationActionPercentage < kFullFarm) location->IncrementFarm();
    } else if (location->typeOfTile == Code(LocationKind::BeastPit)) {
      if (HasDinoCharacter(location->myPoint) && !location->IsBuildingDamaged())
        if (CharacterObject* beast = ReturnCharacterGroupIn(location->myPoint)) beast->IncreaseDomestication();
    }
  }
}

// ===== The new turn, in one frame =====

void MapGenerator::StartNewTurn() {
  if (manager != nullptr) {
    manager->RefreshTechnologyBeingResearch();
    manager->RefreshAllResources();
    if (IsShown(manager->InfoBuildingPanel) && manager->auxCurrentLocation != nullptr)
      if (const Location* shown = manager->auxCurrentLocation->GetComponent<Location>())
        manager->RefreshInfoBuildingPanel(shown->myPoint);
    SetShown(manager->ButtonNextTurn, true);
  }
  RefreshFruitBushes();
  RefreshFish();
  ++turnCounter;
  if (manager != nullptr) {
    manager->RefreshTurnCounter(turnCounter);
    manager->RefreshTopBarInfo();
    if (IsShown(manager->TechTreePanel)) manager->RefreshTechTreePanel();
    if (IsShown(manager->BuildPrimitivePanel)) manager->RefreshPrimitiveBuildPanel();
  }
  CheckForDinoSpawn();
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsActiveOf(*group, Control::playerSurvivor)) group->ResetActionPoints();
  if (manager != nullptr && HasSelectedPlayerCharacterGroup() && selectedCharacterGroup->currentHealth >= 1)
    manager->ShowAndRefreshCharacterGroupInfo(&selectedCharacterGroup->object());
  if (selectedTile != nullptr) selectedTile->RefreshTile(false);
  if (manager != nullptr) manager->AutoSaveIfDue(turnCounter);
}

}  // namespace fern
