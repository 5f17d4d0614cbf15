// The character panel's action buttons (and the keys that press them): each acts on the selected
// group and the cell it stands on. Instant actions spend action points and change the stocks or
// the group at once; jobs cost nothing now and yield at each end of turn; the rest open a panel or
// the split-or-join marking. After an action the panel, the tile panel and the top bar are
// redrawn as each action needs.
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kFood = 0;  // ResourceKind of the floating icon

bool IsRipeBush(const WalkableCell* cell) {
  return cell != nullptr && cell->typeOfTile == Code(CellTileType::FruitBushes) && cell->usefullValue == 0;
}

// What every handler starts from: the selected group and its cell, or none.
struct Selected {
  CharacterObject* group = nullptr;
  WalkableCell* cell = nullptr;
};

Selected SelectedOf(MapGenerator* generator) {
  Selected s;
  if (generator == nullptr || generator->selectedCharacterGroup == nullptr) return s;
  s.group = generator->selectedCharacterGroup;
  s.cell = generator->CellAt(s.group->myPoint);
  return s;
}

// The refusal of an action for lack of points: a red note over the group, nothing else.
void NotEnoughActionPoints(GameManager& manager, CharacterObject& group) {
  GameManager::PlaySound(manager.soundInventoryFull);
  group.SetText(Localized("notEnoughAP"), kRed, 0);
}

// The tile panel of the selected cell, when one is shown.
void RefreshSelectedTile(MapGenerator* generator, bool canBeOverUI = true) {
  if (generator != nullptr && generator->selectedTile != nullptr) generator->selectedTile->RefreshTile(canBeOverUI);
}

void RefreshAfterAction(GameManager& manager, CharacterObject& group) {
  manager.ShowAndRefreshCharacterGroupInfo(&group.object());
  RefreshSelectedTile(manager.generator);
  manager.RefreshTopBarInfo();
}

}  // namespace

// ----- Instant actions -----

void GameManager::PressGather() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  if (!IsRipeBush(s.cell)) return;
  GameManager::PlaySound(soundClick);
  s.group->actionPoints -= 1;
  const int taken = s.cell->GatherFruit(s.group->GetMaxGather4TUrn());
  AddFood(taken);
  s.group->SetResourceAnimation(kFood, taken);
  GameManager::PlaySound(pickBushFruitSound);
  RefreshAfterAction(*this, *s.group);
}

void GameManager::PressCollectFromFarm() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  Location* farm = generator->GetLocationWithThePoint(s.group->myPoint);
  if (farm == nullptr) return;
  GameManager::PlaySound(soundClick);
  s.group->actionPoints -= 1;
  const int taken = farm->GatherFoodFromFarm(s.group->GetMaxGather4TUrn());
  AddFood(taken);
  s.group->SetResourceAnimation(kFood, taken);
  PlayRandomSound(farmHarvestSound);
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
  if (FarmBuildingPanel != nullptr && FarmBuildingPanel->activeSelf()) RefreshFarmPanel();
  RefreshTopBarInfo();
  RefreshSelectedTile(generator);
}

void GameManager::PressCollecMeatFromDinoDead() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  DeadDinosaurScript* carcass = generator->GetDeadDinoHere(s.group->myPoint);
  if (carcass == nullptr) return;
  GameManager::PlaySound(soundClick);
  s.group->actionPoints -= 1;
  const int taken = carcass->TakeFoodFromDino(s.group->GetMaxGather4TUrn());
  AddFood(taken);
  s.group->SetResourceAnimation(kFood, taken);
  GameManager::PlaySound(pickBushFruitSound);
  RefreshAfterAction(*this, *s.group);
}

void GameManager::PressEatMeat() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  if (!generator->HasMeatToCollect(s.group->myPoint)) return;
  s.group->actionPoints -= 1;
  s.group->DinoPlayerConsumeMeat();
  s.group->HealThisChar(50);
  s.group->RefreshActionPointsUI();
  RefreshAfterAction(*this, *s.group);
}

void GameManager::PressEatFruits() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  const bool ripeBush = IsRipeBush(s.cell);
  const bool readyFarm = generator->HasFarmReadyToCollect(s.group->myPoint);
  if (!ripeBush && !readyFarm) return;
  s.group->actionPoints -= 1;
  // The food is eaten on the spot: nothing reaches the stock.
  if (ripeBush) {
    s.cell->GatherFruit(100);
  } else if (Location* farm = generator->GetLocationWithThePoint(s.group->myPoint)) {
    farm->GatherFoodFromFarm(100);
  }
  s.group->HealThisChar(40);
  GameManager::PlaySound(pickBushFruitSound);
  s.group->RefreshActionPointsUI();
  RefreshAfterAction(*this, *s.group);
}

void GameManager::PressIntimidate() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) return NotEnoughActionPoints(*this, *s.group);
  GameManager::PlaySound(soundClick);
  // Each neighbouring band adds ten in a hundred to the chance.
  const int helpers = generator->NumberOfNearbyPlayerCharacter(s.group->myPoint);
  if (engine().random().RangeInclusive(0, 99) < 10 * helpers + 10) {
    generator->IntimidateAllDinosaursNearby(s.group->myPoint);
    s.group->SetText(Localized("success"), kGreen, 0);
  } else {
    GameManager::PlaySound(soundInventoryFull);
    s.group->SetText(Localized("failed"), kRed, 0);
  }
  s.group->actionPoints -= 1;
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

void GameManager::PressRemoveVegetation() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints < 2) {
    NotEnoughActionPoints(*this, *s.group);
  } else {
    GameManager::PlaySound(soundClick);
    if (s.cell != nullptr) s.cell->RemoveHighVegetation();
    GameManager::PlaySound(removeVegetationSound);
    s.group->actionPoints -= 2;
    ShowAndRefreshCharacterGroupInfo(&s.group->object());
    // Cleared ground no longer blocks the camp's sight lines.
    generator->SetLineOfSightForAllLocations();
  }
  RefreshSelectedTile(generator, false);
}

// ----- Jobs: nothing now, a yield at every end of turn -----

void GameManager::PressCollectWood() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr || s.group->isChoppingWood) return;
  GameManager::PlaySound(chopWoodSound);
  s.group->SetCollectingWood();
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

void GameManager::PressCollectFish() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr || s.group->isFishing) return;
  GameManager::PlaySound(pickFishSound);
  s.group->SetFishing();
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

void GameManager::PressCollectStone() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr || s.group->isMining) return;
  GameManager::PlaySound(miningSound);
  s.group->SetMining();
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

void GameManager::PressRepair() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr || s.group->isRepairing) return;
  s.group->SetRepairing();
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

// ----- Panels -----

void GameManager::PressEnterPop() {
  const Selected s = SelectedOf(generator);
  GameManager::PlaySound(soundClick);
  if (s.group == nullptr) return;
  // The chooser stays with this group, in this life, on this cell (interface/house_actions.cpp).
  enteringGroup = &s.group->object();
  enteringGroupLife = s.group->GetLifeNumber();
  enteringHousePoint = s.group->myPoint;
  currentPopToEnter = s.group->currentPop;
  OpenPanelWithAnimationScale(EnterHousePanel);
  RefreshEnterPopPanel();
}

void GameManager::PressDisbandUnit() {
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(CharacterDisbandPanelQuestion);
}

void GameManager::AcceptDisband() {
  const Selected s = SelectedOf(generator);
  if (s.group != nullptr) {
    // Survivors and population who give up the road settle in the house they stand on: all the
    // people of a population group, as many as there is room for; one for any other group.
    if (!s.group->isDino && generator->IsLocationPlayerHouse(s.group->myPoint)) {
      Location* house = nullptr;
      for (Location* location : generator->listOfPlayerLocations)
        if (location->myPoint == s.group->myPoint && location->IsHousing()) {
          house = location;
          break;
        }
      if (house != nullptr) {
        const int people = s.group->isPopChar ? s.group->currentPop : 1;
        const int before = house->currentPop;
        house->AddPop(people);
        if (house->currentPop > before) SetNotificationPopGrow(&house->object(), house->currentPop - before);
      }
    }
    s.group->SetRemoveThisCharacter();
  }
  ClosePanelWithAnimationScale(CharacterDisbandPanelQuestion);
  RefreshTopBarInfo();
}

void GameManager::DenyDisband() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(CharacterDisbandPanelQuestion);
}

// ----- Weapon cycling -----

void GameManager::PressButtonPreviousWeapon() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  const std::vector<int>& weapons = s.group->GetWeaponsAndTools();
  if (weapons.empty()) return;
  int k = s.group->GetIndexOfCurrentWeaponSelected() - 1;
  if (k < 0) k = static_cast<int>(weapons.size()) - 1;
  s.group->SetNewWeapon(weapons[k]);
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

void GameManager::PressButtonNextWeapon() {
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  const std::vector<int>& weapons = s.group->GetWeaponsAndTools();
  if (weapons.empty()) return;
  int k = s.group->GetIndexOfCurrentWeaponSelected() + 1;
  if (k >= static_cast<int>(weapons.size())) k = 0;
  s.group->SetNewWeapon(weapons[k]);
  ShowAndRefreshCharacterGroupInfo(&s.group->object());
}

// ----- Split or join: only marks the cells around the group -----

void GameManager::OnPressSplitJoinGroup() {
  GameManager::PlaySound(soundClick);
  if (isSplitJoinEnable) {
    DisableAnyExtraMode();
    CloseSplitJoinGroupPanel();
    return;
  }
  const Selected s = SelectedOf(generator);
  if (s.group == nullptr) return;
  if (s.group->actionPoints <= 0) {
    SetMessageNotEnoughActionPoints();
    return;
  }
  generator->HideAllAvailableMovePoints();
  isSplitJoinEnable = true;
  generator->SetPossibleSplitJoinHexLocations();
}

void GameManager::CloseSplitJoinGroupPanel() {
  GameManager::PlaySound(soundClick);
  if (SplitJoinGroupPanel != nullptr) SplitJoinGroupPanel->SetActive(false);
}

void GameManager::OpenSplitJoinGroupPanel() {
  if (SplitJoinGroupPanel != nullptr) {
    SplitJoinGroupPanel->SetActive(true);
    if (SplitJoinGroupPanel->childCount() > 11) SplitJoinGroupPanel->child(11).SetActive(false);
  }
  if (SplitJoinQuestionConfirmation != nullptr) SplitJoinQuestionConfirmation->SetActive(false);
  DisableAnyExtraMode();
}

void GameManager::CloseActionPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(ActionsPanel);
}

}  // namespace fern
