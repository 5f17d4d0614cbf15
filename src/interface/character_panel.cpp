// The character panel: the selected player group drawn whole from its state every time it is
// shown (portrait, name, health, experience, action points, perks, weapon and skills or the
// population's numbers) and the action buttons its cell allows. What each button does lives in
// interface/map_actions.cpp; the panel's objects are built by interface/character_panel_view.cpp.
#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "interface/tooltips.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {


SceneObject* ChildOf(SceneObject* o, std::size_t index) {
  return o != nullptr && index < o->childCount() ? &o->child(index) : nullptr;
}

void SetText(SceneObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

UiImage* ImageOf(SceneObject* o) { return o != nullptr ? o->GetComponent<UiImage>() : nullptr; }

bool IsRipeBush(const WalkableCell& cell) {
  return cell.typeOfTile == Code(CellTileType::FruitBushes) && cell.usefullValue == 0;
}

// The portrait entry: survivors and population 0, catapult 1, a tamed dinosaur 2..7 by species.
int PortraitIndex(const CharacterObject& group) {
  switch (group.GetGroupKind()) {
    case GroupKind::Catapult: return 1;
    case GroupKind::TamedDinosaur:
      if (group.IsHerbivore1()) return 2;
      if (group.IsHerbivore2()) return 3;
      if (group.IsHerbivore3()) return 4;
      if (group.IsCarnivore1()) return 5;
      if (group.IsCarnivore2()) return 6;
      return 7;
    default: return 0;
  }
}

}  // namespace

Color GameManager::HealthBarColor(int health, int maxHealth) {
  if (health < maxHealth / 4) return {0.5189f, 0.0699f, 0.0f, 1.0f};
  if (health < maxHealth / 2) return {1.0f, 0.7107f, 0.0f, 1.0f};
  return {0.1086f, 0.3868f, 0.0f, 1.0f};
}

GameManager::OfferedActions GameManager::GetOfferedActions(const CharacterObject& group) const {
  OfferedActions offer;
  if (generator == nullptr) return offer;
  const WalkableCell* cell = generator->CellAt(group.myPoint);
  if (cell == nullptr) return offer;
  const HexPoint at = group.myPoint;
  const auto tech = [&](int index) {
    return index < static_cast<int>(technologies.size()) && technologies[index].wasUnlocked;
  };
  const GroupKind kind = group.GetGroupKind();
  const bool survivor = kind == GroupKind::SurvivorGroup;
  const bool population = kind == GroupKind::PopulationGroup;
  const bool people = survivor || population;
  const int tile = cell->typeOfTile;
  const bool ripeBush = IsRipeBush(*cell);
  const bool readyFarm = generator->HasFarmReadyToCollect(at);
  const bool meat = generator->HasMeatToCollect(at);

  offer.gather = people && ripeBush;
  offer.wood = survivor && generator->IsCurrentPositionForestThatCanBeChopped(group);
  offer.fishing = survivor && generator->HasRiverFishNearby(at);
  offer.build = people &&
                (tile == Code(CellTileType::NormalGround) || tile == Code(CellTileType::AncientForest)) &&
                !generator->HasAnyLocation(at) && !cell->IsRoad && !generator->IsAnEndPoint(at);
  // Catapults and tamed dinosaurs dig nothing (their mining total is 0), so they are not offered
  // mining on stone either.
  offer.mining = (people && tech(kTechClearing) && cell->IsStone) ||
                 (survivor && tech(kTechIronMining) && tile == Code(CellTileType::IronVein));
  offer.collectMeat = survivor && meat;
  offer.farming = people && readyFarm;
  offer.intimidate = survivor && generator->HasNearbyDinosaurs(at);
  offer.removeVegetation = survivor && tech(kTechClearing) &&
                           (tile == Code(CellTileType::HighVegetation) || tile == Code(CellTileType::FruitBushes));
  offer.enterHouse = population && generator->IsLocationPlayerHouse(at);
  if (people && generator->HasPlayerBuildingHere(at)) {
    const Location* building = generator->GetLocationWithThePoint(at);
    offer.repair = building != nullptr && building->buildingCondition < 100;
  }
  const bool tamed = kind == GroupKind::TamedDinosaur;
  offer.eatMeat = tamed && group.IsCarnivore() && meat;
  offer.eatFruit = tamed && group.IsHerbivore() && (ripeBush || readyFarm);
  return offer;
}

void GameManager::ShowAndRefreshCharacterGroupInfo(SceneObject* thisCharacterGroup) {
  if (thisCharacterGroup == nullptr) return;
  auto* group = thisCharacterGroup->GetComponent<CharacterObject>();
  if (group == nullptr) return;
  const GroupKind kind = group->GetGroupKind();

  SetActiveIfAny(CharacterDisbandPanelQuestion, false);
  group->RefreshActionPointsUI();
  if (generator != nullptr) generator->SetPossibleMovePoints(group);
  SetActiveIfAny(CharacterPanel, true);

  if (UiImage* icon = ImageOf(CharacterIcon)) icon->sprite = TableSprite(charactersUISprites, PortraitIndex(*group));
  if (CharacterName != nullptr)
    if (auto* field = CharacterName->GetComponent<InputField>()) field->SetText(group->unitName);
  isNameEditing = false;

  // Health, and the experience towards the next level.
  const int maxHealth = group->GetMaxHealth();
  const int health = group->currentHealth;
  if (UiImage* bar = ImageOf(ChildOf(CharacterHealth, 0))) {
    bar->fillAmount = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
    bar->color = HealthBarColor(health, maxHealth);
  }
  const int shownMax = kind == GroupKind::PopulationGroup ? health : maxHealth;
  SetText(ChildOf(CharacterHealth, 1), std::to_string(health) + " / " + std::to_string(shownMax));
  if (UiImage* xpBar = ImageOf(CharacterXpShow)) {
    const int needed = group->GetXPFactor() + 10 * group->currentLevel;
    xpBar->fillAmount = needed != 0 ? static_cast<float>(group->xp) / static_cast<float>(needed) : 0.0f;
  }
  SetActiveIfAny(ChildOf(CharacterPanel, 5), group->unspendedLevelPoint > 0);
  SetText(ChildOf(CharacterActionPoints, 0), std::to_string(group->actionPoints));

  // Perks: one icon per perk, in the group's order.
  if (CharacterPerkContent != nullptr) {
    for (std::size_t i = 0; i < CharacterPerkContent->childCount(); ++i) CharacterPerkContent->child(i).SetActive(false);
    const std::vector<int>& perks = group->GetPerkList();
    for (std::size_t i = 0; i < perks.size() && i < CharacterPerkContent->childCount(); ++i) {
      SceneObject& icon = CharacterPerkContent->child(i);
      icon.SetActive(true);
      if (UiImage* picture = ImageOf(ChildOf(&icon, 1))) picture->sprite = TableSprite(perkSprites, perks[i]);
      if (auto* perk = icon.GetComponent<PerkScript>()) perk->perkIndexHere = perks[i];
    }
  }

  if (kind == GroupKind::PopulationGroup) {
    SetActiveIfAny(CharacterWeaponAndStats, false);
    SetActiveIfAny(CharacterPopStats, true);
    SetText(ChildOf(ChildOf(CharacterPopStats, 1), 0), std::to_string(group->currentPop));
    const int starveIn = group->movingPopStarveIn;
    SetText(ChildOf(ChildOf(CharacterPopStats, 2), 0),
            std::to_string(starveIn) + " " + Localized(starveIn > 1 ? "turns" : "turn"));
  } else {
    SetActiveIfAny(CharacterWeaponAndStats, true);
    SetActiveIfAny(CharacterPopStats, false);
    SceneObject* weaponItem = ChildOf(CharacterWeaponAndStats, 0);
    SceneObject* rangeBox = ChildOf(weaponItem, 3);
    Sprite weaponIcon;
    if (kind == GroupKind::Catapult) {
      weaponIcon = TableSprite(WeaponsUISprites, 11);
      SetActiveIfAny(rangeBox, true);
      SetText(ChildOf(rangeBox, 0), "5");
    } else if (kind == GroupKind::TamedDinosaur) {
      weaponIcon = TableSprite(WeaponsUISprites, 12);
      SetActiveIfAny(rangeBox, false);
    } else {
      weaponIcon = GetImageOfTheWeaponUsing(group->Id_WeaponUsing);
      const bool ranged = group->HasRangedWeapon();
      SetActiveIfAny(rangeBox, ranged);
      if (ranged) SetText(ChildOf(rangeBox, 0), std::to_string(group->GetRangeFromWeapon()));
    }
    if (UiImage* icon = ImageOf(ChildOf(weaponItem, 2))) icon->sprite = weaponIcon;

    const int totals[6] = {group->GetTotalFightingSkill(), group->GetTotalHuntingSkill(),
                           group->GetTotalFishingSkill(),  group->GetTotalLumbererSkill(),
                           group->GetTotalMinerSkill(),    group->GetMaxGather4TUrn()};
    for (int i = 0; i < 6; ++i) SetText(ChildOf(ChildOf(CharacterWeaponAndStats, 1 + i), 0), std::to_string(totals[i]));
    SetActiveIfAny(ChildOf(CharacterWeaponAndStats, 5),
                   technologies.size() > kTechClearing && technologies[kTechClearing].wasUnlocked);
    const bool survivor = kind == GroupKind::SurvivorGroup;
    SetActiveIfAny(ChildOf(CharacterWeaponAndStats, 7), survivor);
    SetActiveIfAny(ChildOf(CharacterWeaponAndStats, 8), survivor);
  }

  const OfferedActions offer = GetOfferedActions(*group);
  SetActiveIfAny(Button_Gather, offer.gather);
  SetActiveIfAny(Button_Wood, offer.wood);
  SetActiveIfAny(Button_Fishing, offer.fishing);
  SetActiveIfAny(Button_Build, offer.build);
  SetActiveIfAny(Button_Mining, offer.mining);
  SetActiveIfAny(Button_CollectMeat, offer.collectMeat);
  SetActiveIfAny(Button_Farming, offer.farming);
  SetActiveIfAny(Button_Intimidate, offer.intimidate);
  SetActiveIfAny(Button_RemoveHighVegetation, offer.removeVegetation);
  SetActiveIfAny(Button_EnterHouse, offer.enterHouse);
  SetActiveIfAny(Button_Repair, offer.repair);
  SetActiveIfAny(Button_EatMeat, offer.eatMeat);
  SetActiveIfAny(Button_EatFruit, offer.eatFruit);
}

}  // namespace fern
