// Location: the set-up of a new building of each kind, the jobs that run on a building
// (construction, upgrade, repair) and their progress each turn, and the building's pictures.
//
// A job gathers the camp's whole production every turn; production is not shared out, so every
// building with a running job gains it in the same turn. A job completes when its points reach
// its total (equality completes). At completion the condition is made whole before the building
// is redrawn, so its picture, its sight and its health bar are those of a sound building.
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr int kRepairPoints = 15;
constexpr float kFullCondition = 100.0f;
constexpr Color kAIClanTint{0.55f, 0.0f, 0.0f, 1.0f};

SceneObject* ChildOf(SceneObject* o, std::size_t index) {
  return o != nullptr && index < o->childCount() ? &o->child(index) : nullptr;
}

SpriteRenderer* RendererOf(SceneObject* o) { return o != nullptr ? o->GetComponent<SpriteRenderer>() : nullptr; }

// The sprite table of a kind's map picture.
const SpriteTable* MapSpritesOf(const MapGenerator& g, LocationKind kind) {
  switch (kind) {
    case LocationKind::Housing: return &g.houseSprites;
    case LocationKind::SpikedWall: return &g.groundSpikesSprites;
    case LocationKind::Workshop: return &g.toolworkshopSprites;
    case LocationKind::HuntingStone: return &g.huntingStoneSprites;
    case LocationKind::RitualStone: return &g.sacrificeStoneSprites;
    case LocationKind::WatchTower: return &g.watchTowerSprites;
    case LocationKind::Farm: return &g.farmSprites;
    case LocationKind::BeastPit: return &g.beastPitSprites;
    case LocationKind::MachinaryWorkshop: return &g.machinaryWorkshopSprites;
    case LocationKind::Temple: return &g.templeSprites;
  }
  return nullptr;
}

}  // namespace

// ---- set-up of a new building

namespace {

// What every new building shares: shown as a site under construction, nobody inside, whole.
void BeginConstruction(Location& l, LocationKind kind, int level, int sortingNumber, int constructionTime) {
  l.ResetLocation();
  l.typeOfTile = Code(kind);
  l.buildingLevel = level;
  if (kind == LocationKind::Farm) {
    // A farm draws on its own object; the camp sprite holder stays hidden.
    SetActiveIfAny(l.farm, true);
    if (SpriteRenderer* r = RendererOf(l.farm); r != nullptr && l.generator != nullptr)
      r->sprite = TableSprite(l.generator->farmSprites, 0);
  } else {
    SetActiveIfAny(l.campObject, true);
    SceneObject* building = ChildOf(l.campObject, 1);
    SetActiveIfAny(building, true);
    if (SpriteRenderer* r = RendererOf(building)) {
      const int entry = kind == LocationKind::Housing ? level : 0;
      if (l.generator != nullptr) r->sprite = TableSprite(*MapSpritesOf(*l.generator, kind), entry);
      r->sortingOrder = sortingNumber;
    }
  }
  l.turnsUntilFullyBuilt = constructionTime;
  l.currentTurnUntilBuilt = 0;
  l.IsBuildingThisLocation = true;
  l.currentPop = 0;
  SetActiveIfAny(l.ConstructionEffect, true);
  l.buildingCondition = kFullCondition;
}

}  // namespace

void Location::SetBuildHouse(int s, int t) { BeginConstruction(*this, LocationKind::Housing, 1, s, t); }
void Location::SetBuildSpikedWall(int s, int t) { BeginConstruction(*this, LocationKind::SpikedWall, 0, s, t); }
void Location::SetBuildWorkshop(int s, int t) { BeginConstruction(*this, LocationKind::Workshop, 0, s, t); }
void Location::SetBuildHuntingStone(int s, int t) { BeginConstruction(*this, LocationKind::HuntingStone, 0, s, t); }
void Location::SetBuildRitualStone(int s, int t) { BeginConstruction(*this, LocationKind::RitualStone, 0, s, t); }
void Location::SetBuildWatchTower(int s, int t) { BeginConstruction(*this, LocationKind::WatchTower, 0, s, t); }
void Location::SetBuildFarm(int s, int t) { BeginConstruction(*this, LocationKind::Farm, 0, s, t); }
void Location::SetBuildBeastPit(int s, int t) { BeginConstruction(*this, LocationKind::BeastPit, 0, s, t); }
void Location::SetBuildMachinaryWorkshop(int s, int t) {
  BeginConstruction(*this, LocationKind::MachinaryWorkshop, 0, s, t);
}
void Location::SetBuildTemple(int s, int t) { BeginConstruction(*this, LocationKind::Temple, 0, s, t); }

// ---- upgrades and repair

namespace {

void BeginUpgrade(Location& l, HouseUpgradeKind kind) {
  const int entry = Code(kind);
  l.upgradeType = entry;
  l.isUpgradingThisBuilding = true;
  l.turnsUntilFullyBuilt = l.manager != nullptr ? l.manager->buildingsUpgradeNumberOfTurns[entry] : 0;
  l.currentTurnUntilBuilt = 0;
  SetActiveIfAny(l.ConstructionEffect, true);
}

}  // namespace

void Location::SetUpgradeFireplace() { BeginUpgrade(*this, HouseUpgradeKind::Fireplace); }
void Location::SetUpgradeHouseLevel1() { BeginUpgrade(*this, HouseUpgradeKind::HouseLevel1); }
void Location::SetUpgradeHouseLevel2() { BeginUpgrade(*this, HouseUpgradeKind::HouseLevel2); }
void Location::SetUpgradeHouseLevel3() { BeginUpgrade(*this, HouseUpgradeKind::HouseLevel3); }

void Location::SetOnRepair() {
  isRepairingThisBuilding = true;
  turnsUntilFullyBuilt = kRepairPoints;
  currentTurnUntilBuilt = 0;
  SetActiveIfAny(ConstructionEffect, true);
}

// ---- one turn of progress

void Location::RefreshLocation() {
  // The player's production, also for a building of an AI clan.
  const int production = generator != nullptr ? generator->GetTotalPlayerProduction() : 0;
  const bool instant = manager != nullptr && manager->hasIntantBuilding;
  // Adds this turn's points to a running job; true when the job is now complete.
  const auto advance = [&](bool running) {
    if (!running) return false;
    currentTurnUntilBuilt += production;
    if (instant) currentTurnUntilBuilt = turnsUntilFullyBuilt;
    return currentTurnUntilBuilt >= turnsUntilFullyBuilt;
  };
  const auto finish = [&] {
    buildingCondition = kFullCondition;
    SetTypeOfLocation();
  };

  if (advance(isRepairingThisBuilding)) {
    isRepairingThisBuilding = false;
    SetActiveIfAny(ConstructionEffect, false);
    if (manager != nullptr) manager->SetNotificationHouseBuildingRepairingComplete(&object(), typeOfTile);
    finish();
  }
  if (advance(IsBuildingThisLocation)) {
    IsBuildingThisLocation = false;
    SetActiveIfAny(ConstructionEffect, false);
    if (manager != nullptr && !belongsToAI)
      manager->SetNotificationHouseBuildingConstructionComplete(&object(), typeOfTile);
    finish();
  }
  if (advance(isUpgradingThisBuilding)) {
    isUpgradingThisBuilding = false;
    switch (static_cast<HouseUpgradeKind>(upgradeType)) {
      case HouseUpgradeKind::Fireplace: hasFireplace = true; break;
      case HouseUpgradeKind::HouseLevel1: buildingLevel = 1; break;
      case HouseUpgradeKind::HouseLevel2: buildingLevel = 2; break;
      case HouseUpgradeKind::HouseLevel3: buildingLevel = 3; break;
      default: break;  // no such upgrade: nothing changes
    }
    upgradeType = Code(HouseUpgradeKind::None);
    SetActiveIfAny(ConstructionEffect, false);
    if (manager != nullptr) manager->SetNotificationHouseUpgradeComplete(&object(), typeOfTile);
    finish();
  }

  // An AI clan's building wears the clan's red on its kind icon.
  if (SpriteRenderer* icon = RendererOf(ChildOf(locationTypeAndHealthDisplay, 0)))
    icon->color = belongsToAI ? kAIClanTint : Color::White();
}

// ---- pictures

Sprite Location::GetSpriteUIOfTheCurrentBuilding() const {
  // buildingSpritesUI: 0 cave, 1..3 house levels, then 4..12 by kind (the farm before the tower).
  static constexpr int kByKind[] = {0, 4, 5, 6, 7, 9, 8, 10, 11, 12};
  if (typeOfTile < 0 || typeOfTile > 9) return generator != nullptr ? TableSprite(generator->houseSprites, 0) : Sprite{};
  if (manager == nullptr) return {};
  if (IsHousing()) return TableSprite(manager->buildingSpritesUI, buildingLevel >= 0 && buildingLevel <= 2 ? buildingLevel : 3);
  return TableSprite(manager->buildingSpritesUI, kByKind[typeOfTile]);
}

Sprite Location::GetSpriteOfTheCurrentBuilding() const {
  if (generator == nullptr) return {};
  if (!IsHousing() || buildingLevel <= 0) return TableSprite(generator->houseSprites, 0);
  return TableSprite(generator->houseSprites, buildingLevel > 2 ? 3 : buildingLevel);
}

}  // namespace fern
