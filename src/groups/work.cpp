// CharacterObject: jobs on the group's cell (chopping, fishing, mining, repairing), what they yield
// at each end of turn, and the slow processes of a group: healing in a house or workshop, by
// eating or asleep, a carnivore's meal from a carcass, and the taming of a wild dinosaur.
//
// Starting a job only sets its flag and shows its icon; the turn's work step calls the yields for
// every active player group. A yield adds the group's whole skill amount to the stock, even when
// the cell held less: the cell just runs out, and the job stops with it.
#include <algorithm>
#include <string>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The job icons of MapGenerator::CharacterActionSprites.
enum class JobIcon : int { ChoppingWood = 0, Fishing = 1, Mining = 2, Intimidated = 3, Repairing = 4 };

constexpr int kIntimidatedTurns = 10;
constexpr int kRepairWoodCost = 5;
constexpr float kRepairConditionStep = 10.0f;
constexpr float kFullCondition = 100.0f;
constexpr int kTurnsToTame = 10;
constexpr Vec3 kTamedEffectLift{0.0f, 30.0f, 0.0f};
constexpr int kHealthIcon = 0;

}  // namespace

// ===== Starting jobs =====

void CharacterObject::ShowJobIcon(int jobIndex) {
  SceneObject* icon = characterActionCollectVisible;
  if (icon == nullptr) return;
  if (generator != nullptr)
    if (auto* renderer = icon->GetComponent<SpriteRenderer>())
      renderer->sprite = TableSprite(generator->CharacterActionSprites, jobIndex);
  icon->SetActive(true);
}

void CharacterObject::HideJobIcon() {
  if (characterActionCollectVisible != nullptr) characterActionCollectVisible->SetActive(false);
}

void CharacterObject::StopAllJobs() {
  isChoppingWood = false;
  isFishing = false;
  isMining = false;
  isRepairing = false;
  HideJobIcon();
}

void CharacterObject::SetCollectingWood() {
  isChoppingWood = true;
  isAutoCollectingWood = true;
  ShowJobIcon(Code(JobIcon::ChoppingWood));
  RefreshActionPointsUI();
}

void CharacterObject::SetFishing() {
  isFishing = true;
  ShowJobIcon(Code(JobIcon::Fishing));
  RefreshActionPointsUI();
}

void CharacterObject::SetMining() {
  isMining = true;
  ShowJobIcon(Code(JobIcon::Mining));
  RefreshActionPointsUI();
}

void CharacterObject::SetRepairing() {
  isRepairing = true;
  ShowJobIcon(Code(JobIcon::Repairing));
  RefreshActionPointsUI();
}

void CharacterObject::GetIntimidated() {
  intimidatedCountdown = kIntimidatedTurns;
  ShowJobIcon(Code(JobIcon::Intimidated));
}

// ===== End-of-turn yields =====

void CharacterObject::RefreshPanelIfSelected() {
  if (generator != nullptr && manager != nullptr && generator->selectedCharacterGroup == this)
    manager->ShowAndRefreshCharacterGroupInfo(&object());
}

void CharacterObject::RefreshTileAndTopBar() {
  if (generator != nullptr && generator->selectedTile != nullptr) generator->selectedTile->RefreshTile(false);
  if (manager != nullptr) manager->RefreshTopBarInfo();
}

void CharacterObject::CollectWoodAccordingToNumberOfCharacters() {
  const int amount = GetTotalLumbererSkill();
  SetResourceAnimation(Code(ResourceKind::Wood), amount);
  RefreshPanelIfSelected();
  WalkableCell* cell = generator != nullptr ? generator->CellAt(myPoint) : nullptr;
  if (cell != nullptr) cell->IncreaseWoodCuttingHere(amount);
  if (manager != nullptr) manager->currentWood += amount;
  // The forest is felled: this job ends, but an automatic collector looks for another tree.
  if (cell != nullptr && cell->usefullValue <= 0) {
    isChoppingWood = false;
    HideJobIcon();
  }
  RefreshTileAndTopBar();
}

void CharacterObject::CollectFoodFromFishing() {
  const int amount = GetTotalFishingSkill();
  WalkableCell* fishCell = generator != nullptr ? generator->GetRiverFishNearby(myPoint) : nullptr;
  if (fishCell != nullptr) {
    fishCell->CollectFish(amount);
    if (manager != nullptr) manager->currentFood += amount;
    SetResourceAnimation(Code(ResourceKind::Food), amount);
    RefreshPanelIfSelected();
  } else {
    // No fish left around: the group stops every job it had.
    StopAllJobs();
  }
  RefreshTileAndTopBar();
}

void CharacterObject::CollectFromMining() {
  const int amount = GetTotalMinerSkill();
  WalkableCell* cell = generator != nullptr ? generator->CellAt(myPoint) : nullptr;
  if (cell != nullptr && manager != nullptr) {
    if (cell->IsStoneMine()) {
      manager->currentStone += amount;
      SetResourceAnimation(Code(ResourceKind::Stone), amount);
    } else if (cell->IsIronVein()) {
      manager->currentIron += amount;
      SetResourceAnimation(Code(ResourceKind::Iron), amount);
    }
  }
  RefreshPanelIfSelected();
  // Taken from the cell's amount whatever the cell is.
  if (cell != nullptr) {
    cell->IncreaseMiningHere(amount);
    if (cell->usefullValue <= 0) StopAllJobs();
  }
  RefreshTileAndTopBar();
}

void CharacterObject::SetRepairingSuccess() {
  SetResourceAnimation(Code(ResourceKind::Wood), -kRepairWoodCost);
  RefreshPanelIfSelected();
  if (manager != nullptr) manager->currentWood -= kRepairWoodCost;
  Location* building = generator != nullptr ? generator->GetLocationWithThePoint(myPoint) : nullptr;
  if (building != nullptr) {
    building->buildingCondition += kRepairConditionStep;
    if (building->buildingCondition >= kFullCondition) {
      building->buildingCondition = kFullCondition;
      isRepairing = false;
      HideJobIcon();
    }
    building->SetTypeOfLocation();
    // A watch tower sound again sees again.
    if (building->IsWatchTower() && !building->IsBuildingDamaged()) generator->SetLineOfSightForThisLocation(building);
  }
  if (manager != nullptr) manager->RefreshTopBarInfo();
  if (generator != nullptr && generator->selectedTile != nullptr) generator->selectedTile->RefreshTile(false);
}

// ===== Healing =====

void CharacterObject::HealFromHouse(int value) {
  // Tamed dinosaurs heal by eating, not by resting under a roof.
  if (isDino) return;
  SetAnimationIconAndValueOnChar(kHealthIcon, value);
  currentHealth = std::min(currentHealth + value, GetMaxHealth());
  RefreshPanelIfSelected();
}

void CharacterObject::HealThisChar(int value) {
  currentHealth = std::min(currentHealth + value, GetMaxHealth());
  SetAnimationIconAndValueOnChar(kHealthIcon, value);
  RefreshPanelIfSelected();
}

void CharacterObject::HealFromSleepDino() {
  currentHealth = std::min(currentHealth + engine().random().RangeInclusive(2, 4), maxHealth);
  RefreshActionPointsUI();
}

void CharacterObject::RestoreMutantHP(int /*HPToRestore*/) { RefreshActionPointsUI(); }

// ===== Meals from a carcass =====

int CharacterObject::MealSize() const {
  if (IsCarnivore2()) return 100;
  if (IsCarnivore3()) return 150;
  return 60;
}

void CharacterObject::DinoPlayerConsumeMeat() {
  DeadDinosaurScript* carcass = generator != nullptr ? generator->GetDeadDinoHere(myPoint) : nullptr;
  if (carcass == nullptr) return;  // nothing to eat here
  PlayEatAnimation();
  // What the carcass gives is eaten on the spot: none of it reaches the food stock.
  (void)carcass->TakeFoodFromDino(MealSize());
}

void CharacterObject::DinoConsumeMeat() {
  DeadDinosaurScript* carcass = generator != nullptr ? generator->GetDeadDinoHere(myPoint) : nullptr;
  if (carcass == nullptr) return;
  PlayEatAnimation();
  (void)carcass->TakeFoodFromDino(MealSize());
  currentHealth = std::min(currentHealth + engine().random().RangeInclusive(10, 19), maxHealth);
  RefreshActionPointsUI();
}

// ===== Taming =====

void CharacterObject::IncreaseDomestication() {
  turnsUntilDomesticated += 1;
  if (turnsUntilDomesticated < kTurnsToTame) return;
  // It joins the player; its action points come with the player's next turn.
  isDino = true;
  typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
  if (manager != nullptr) manager->SetNotificationDinoWasDomesticated(&object());
  if (generator != nullptr) generator->PlayEffect(myPoint, Code(EffectKind::grabEffect), kTamedEffectLift);
  ShowCharacter();
  RefreshActionPointsUI();
  if (manager != nullptr && manager->dinoDomesticatedSound != nullptr) manager->dinoDomesticatedSound->Play();
  unitName = GetDinoName();
}

std::string CharacterObject::GetDinoName() const {
  const char* key = nullptr;
  if (IsHerbivore1()) key = "herbivore1";
  else if (IsHerbivore2()) key = "herbivore2";
  else if (IsHerbivore3()) key = "herbivore3";
  else if (IsCarnivore1()) key = "carnivore1";
  else if (IsCarnivore2()) key = "carnivore2";
  else if (IsCarnivore3()) key = "carnivore3";
  return key != nullptr ? Localized(key) : std::string();
}

// ===== Fire =====

void CharacterObject::SetJerryCanFireHere(HexPoint thisPoint) {
  constexpr int kJerryCanBurnTurns = 5;
  if (generator != nullptr) generator->SetFireBurning(thisPoint, kJerryCanBurnTurns);
  if (manager != nullptr) manager->ShowAndRefreshCharacterGroupInfo(&object());
}

}  // namespace fern
