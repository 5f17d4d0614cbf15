// The character panel: the selected player group drawn whole from its state every time it is
// shown (portrait, name, health, experience, action points, perks, weapon and skills or the
// population's numbers) and the action buttons its cell allows: a view computed from the state,
// then applied to the panel. What each button does lives in interface/map_actions.cpp; the panel's
// objects are declared in interface/character_panel_view.cpp.
#include <string>

#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/character_panel_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "interface/tooltips.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The reach a catapult's panel shows.
constexpr int kCatapultRange = 5;

bool IsRipeBush(const WalkableCell& cell) {
  // A bush is ripe at exactly 0; any other value withholds both gathering and fruit eating in
  // GetOfferedActions.
  return cell.typeOfTile == Code(CellTileType::FruitBushes) && cell.usefullValue == 0;
}

// The portrait entry: survivors and population 0, catapult 1, a tamed dinosaur 2..7 by species.
int PortraitIndex(const CharacterObject& group) {
  // The result indexes charactersUISprites. A tamed dinosaur that matches none of the five species
  // tests falls through to 7.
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
  // The quarter test must come first, since a health below a quarter is also below a half. The
  // divisions are whole-number ones: with a maximum of 10 the limits are 2 and 5, so 1 is red, 2
  // to 4 amber, and 5 or more green.
  if (health < maxHealth / 4) return {0.5189f, 0.0699f, 0.0f, 1.0f};
  if (health < maxHealth / 2) return {1.0f, 0.7107f, 0.0f, 1.0f};
  return {0.1086f, 0.3868f, 0.0f, 1.0f};
}

GameManager::OfferedActions GameManager::GetOfferedActions(const CharacterObject& group) const {
  OfferedActions offer;
  // Without a generator or a cell under the group, the offer goes back as it was constructed,
  // before any rule has been applied.
  if (generator == nullptr) return offer;
  const WalkableCell* cell = generator->CellAt(group.myPoint);
  if (cell == nullptr) return offer;
  const HexPoint at = group.myPoint;
  const auto tech = [&](int index) {
    // An index past the end of the technologies list counts as not unlocked, so a short or empty
    // list withholds the action instead of reading out of range.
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

  // Each flag is decided on its own, so several can be true at once: survivors who know clearing
  // and stand on a ripe bush are offered both gathering and removing the vegetation.
  offer.gather = people && ripeBush;
  offer.wood = survivor && generator->IsCurrentPositionForestThatCanBeChopped(group);
  offer.fishing = survivor && generator->HasRiverFishNearby(at);
  offer.build = generator->CanBuildHere(group);  // the one rule the build panel's accept asks too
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
  // The lookup can still return null after the first test, hence the second check. A building at
  // condition 99 offers repair, one at 100 does not.
  if (people && generator->HasPlayerBuildingHere(at)) {
    const Location* building = generator->GetLocationWithThePoint(at);
    offer.repair = building != nullptr && building->buildingCondition < 100;
  }
  const bool tamed = kind == GroupKind::TamedDinosaur;
  // Diet and food must match: carnivores need the same meat that survivors collect, herbivores a
  // ripe bush or a farm ready to collect.
  offer.eatMeat = tamed && group.IsCarnivore() && meat;
  offer.eatFruit = tamed && group.IsHerbivore() && (ripeBush || readyFarm);
  return offer;
}

// Reads the hub and the group through const references and changes no panel object;
// ApplyCharacterPanelView does the writing. Fields that don't concern the group's kind keep their
// defaults, and the apply step reads the population fields and the weapon fields only in their own
// branches.
CharacterPanelView ComputeCharacterPanelView(const GameManager& hub, const CharacterObject& group) {
  CharacterPanelView view;
  const GroupKind kind = group.GetGroupKind();
  const auto known = [&](int tech) {
    return tech < static_cast<int>(hub.technologies.size()) && hub.technologies[tech].wasUnlocked;
  };
  view.portrait = TableSprite(hub.charactersUISprites, PortraitIndex(group));
  view.name = group.unitName;

  // Health, and the experience towards the next level.
  const int maxHealth = group.GetMaxHealth();
  const int health = group.currentHealth;
  // The casts matter, because whole-number division would give 0 for any health below the maximum:
  // 45 of 60 must fill 0.75. A maximum of 0 gives an empty bar instead of a division by zero.
  view.healthFill = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
  view.healthColour = GameManager::HealthBarColor(health, maxHealth);
  // A population's text repeats its current health on both sides, as in "37 / 37", while its bar
  // and colour still use GetMaxHealth.
  const int shownMax = kind == GroupKind::PopulationGroup ? health : maxHealth;
  view.healthText = std::to_string(health) + " / " + std::to_string(shownMax);
  // Each level adds 10 to the experience needed. With a factor of 20 at level 3 the need is 50, so
  // 25 xp fills half the strip. The fill is not clamped here.
  const int needed = group.GetXPFactor() + 10 * group.currentLevel;
  view.experienceFill = needed != 0 ? static_cast<float>(group.xp) / static_cast<float>(needed) : 0.0f;
  view.levelUpShown = group.unspendedLevelPoint > 0;
  view.actionPoints = std::to_string(group.actionPoints);
  view.perks = group.GetPerkList();

  if (kind == GroupKind::PopulationGroup) {
    view.population = true;
    view.populationSize = std::to_string(group.currentPop);
    const int starveIn = group.movingPopStarveIn;
    // Only counts above 1 take the plural; both 1 and 0 use "turn".
    view.starvesIn = std::to_string(starveIn) + " " + Localized(starveIn > 1 ? "turns" : "turn");
  } else {
    // Catapults and tamed dinosaurs have fixed weapon pictures; other groups reaching this branch
    // take theirs from the weapon in use, and their range only when that weapon is a ranged one.
    if (kind == GroupKind::Catapult) {
      view.weaponIcon = TableSprite(hub.WeaponsUISprites, 11);
      view.rangeShown = true;
      view.range = std::to_string(kCatapultRange);
    } else if (kind == GroupKind::TamedDinosaur) {
      view.weaponIcon = TableSprite(hub.WeaponsUISprites, 12);
    } else {
      view.weaponIcon = hub.GetImageOfTheWeaponUsing(group.Id_WeaponUsing);
      view.rangeShown = group.HasRangedWeapon();
      if (view.rangeShown) view.range = std::to_string(group.GetRangeFromWeapon());
    }
    // The order is tied to the panel: totals[i] is written to item 1 + i of the weapon block,
    // whose icons run fighting, hunting, fishing, wood, mining, gathering. Swapping two entries
    // would put a number over the wrong icon.
    const int totals[6] = {group.GetTotalFightingSkill(), group.GetTotalHuntingSkill(),
                           group.GetTotalFishingSkill(),  group.GetTotalLumbererSkill(),
                           group.GetTotalMinerSkill(),    group.GetMaxGather4TUrn()};
    for (int i = 0; i < 6; ++i) view.totals[i] = std::to_string(totals[i]);
    // The mining total appears with the same technology that lets people mine stone in
    // GetOfferedActions.
    view.miningShown = known(kTechClearing);
    view.weaponArrowsShown = kind == GroupKind::SurvivorGroup;
  }
  view.offered = hub.GetOfferedActions(group);
  return view;
}

void ApplyCharacterPanelView(GameManager& hub, const CharacterPanelView& view) {
  using namespace panel;
  // The child numbers from here on follow the order of the parts in kCharacterPanel. Inserting or
  // moving a part there shifts them, so both places must change together.
  SetImage(hub.CharacterIcon, view.portrait);
  SetInputText(hub.CharacterName, view.name);
  SetFill(ChildAt(hub.CharacterHealth, 0), view.healthFill);
  SetImageColour(ChildAt(hub.CharacterHealth, 0), view.healthColour);
  SetText(ChildAt(hub.CharacterHealth, 1), view.healthText);
  SetFill(hub.CharacterXpShow, view.experienceFill);
  SetShown(ChildAt(hub.CharacterPanel, 5), view.levelUpShown);
  SetText(ChildAt(hub.CharacterActionPoints, 0), view.actionPoints);

  // Perks: one icon per perk, in the group's order; the rest hidden.
  for (std::size_t i = 0; SceneObject* icon = ChildAt(hub.CharacterPerkContent, i); ++i) {
    // The loop runs over the icons, not the perks, and stops at the first missing child.
    // BuildCharacterPanel makes twelve, so a thirteenth perk would not be drawn.
    const bool shown = i < view.perks.size();
    SetShown(icon, shown);
    // Past this point `i` is a valid index into view.perks; a hidden icon has no perk to read.
    if (!shown) continue;
    SetImage(ChildAt(icon, 1), TableSprite(hub.perkSprites, view.perks[i]));
    // The icons are reused from group to group, so the index stored on each must change together
    // with its picture.
    if (auto* perk = icon->GetComponent<PerkScript>()) perk->perkIndexHere = view.perks[i];
  }

  // The two blocks occupy the same rectangle, so exactly one of them may be visible.
  SetShown(hub.CharacterWeaponAndStats, !view.population);
  SetShown(hub.CharacterPopStats, view.population);
  if (view.population) {
    // The path {1, 0} means child 1, then its child 0: the number inside the first population
    // item.
    SetText(ChildAt(hub.CharacterPopStats, {1, 0}), view.populationSize);
    SetText(ChildAt(hub.CharacterPopStats, {2, 0}), view.starvesIn);
  } else {
    SceneObject* weapon = ChildAt(hub.CharacterWeaponAndStats, 0);
    SetImage(ChildAt(weapon, 2), view.weaponIcon);
    SetShown(ChildAt(weapon, 3), view.rangeShown);
    if (view.rangeShown) SetText(ChildAt(weapon, {3, 0}), view.range);
    for (std::size_t i = 0; i < view.totals.size(); ++i)
      SetText(ChildAt(hub.CharacterWeaponAndStats, {1 + i, 0}), view.totals[i]);
    // Item 5 holds the mining number and its icon, so hiding it removes both. Its text was already
    // written by the loop above, which does not depend on visibility.
    SetShown(ChildAt(hub.CharacterWeaponAndStats, 5), view.miningShown);
    SetShown(ChildAt(hub.CharacterWeaponAndStats, 7), view.weaponArrowsShown);
    SetShown(ChildAt(hub.CharacterWeaponAndStats, 8), view.weaponArrowsShown);
  }

  for (const CharacterActionButton& action : CharacterActionButtons())
    SetShown(hub.*action.field, view.offered.*action.offered);
}

void GameManager::ShowAndRefreshCharacterGroupInfo(SceneObject* thisCharacterGroup) {
  if (thisCharacterGroup == nullptr) return;
  auto* group = thisCharacterGroup->GetComponent<CharacterObject>();
  if (group == nullptr) return;
  // Closes a disband question that may still be open from an earlier selection, so that it does
  // not stay up over the newly shown group.
  SetActiveIfAny(CharacterDisbandPanelQuestion, false);
  group->RefreshActionPointsUI();
  if (generator != nullptr) generator->SetPossibleMovePoints(group);
  SetActiveIfAny(CharacterPanel, true);
  // The view is computed in full before the first panel object changes. Nothing watches the group
  // from here, so a later change in its state shows only after another call.
  ApplyCharacterPanelView(*this, ComputeCharacterPanelView(*this, *group));
  // The name field has just been refilled from the group, so typing counts as over. CameraRTS
  // skips its keys and bounds while this flag is set, and they resume from here.
  isNameEditing = false;
}

}  // namespace fern
