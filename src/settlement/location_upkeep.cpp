// Location: what groups do to a building standing on their cell. A carnivore eats one person of a
// house; after a repair raised the condition, the building is redrawn for its kind, level and
// condition, then its sight and its kind-and-health display follow.
//
// A rebuilt building sorts at its cell's own order (a building that was just placed keeps the
// order it was set up with until its first rebuild).
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr Vec3 kCaveFireplacePosition{0.0f, 0.0f, 0.0f};
constexpr Vec3 kHouseFireplacePosition{0.0f, 19.4f, 0.0f};


void Draw(SceneObject* o, Sprite sprite, int order) {
  if (o == nullptr) return;
  if (auto* r = o->GetComponent<SpriteRenderer>()) {
    r->sprite = sprite;
    r->sortingOrder = order;
  }
}

}  // namespace

void Location::GetEatByDino() {
  if (IsHousing() && currentPop >= 1) {
    if (generator != nullptr) generator->RemovePopulationFromHouse(myPoint, 1);
    if (manager != nullptr) {
      manager->SetNotificationLostPop(&object(), 1);
      manager->RefreshTopBarInfo();
    }
  }
  RefreshLocationHealth();
}

void Location::SetTypeOfLocation() {
  ResetLocation();
  const WalkableCell* cell = generator != nullptr ? generator->CellAt(myPoint) : nullptr;
  const int order = cell != nullptr ? cell->myLayerOrder : 0;
  SceneObject* cave = ChildAt(campObject, 0);
  SceneObject* building = ChildAt(campObject, 1);
  SceneObject* fireplace = ChildAt(campObject, 2);

  const auto showBuilding = [&](const SpriteTable& sprites, int entry) {
    SetActiveIfAny(campObject, true);
    SetActiveIfAny(building, true);
    Draw(building, TableSprite(sprites, entry), order);
  };

  if (generator != nullptr) {
    const MapGenerator& g = *generator;
    const int damagedEntry = IsBuildingDamaged() ? 1 : 0;
    switch (static_cast<LocationKind>(typeOfTile)) {
      case LocationKind::Housing:
        if (buildingLevel == 0) {
          SetActiveIfAny(campObject, true);
          SetActiveIfAny(cave, true);
          if (cave != nullptr)
            if (auto* r = cave->GetComponent<SpriteRenderer>()) r->sortingOrder = order;
        } else {
          showBuilding(g.houseSprites, buildingLevel);
        }
        if (hasFireplace && fireplace != nullptr) {
          fireplace->SetLocalPosition(buildingLevel == 0 ? kCaveFireplacePosition : kHouseFireplacePosition);
          fireplace->SetActive(true);
          // The fire burns in front of its house, so it draws just after it.
          if (auto* r = fireplace->GetComponent<SpriteRenderer>()) r->sortingOrder = order + 1;
        }
        break;
      case LocationKind::SpikedWall: showBuilding(g.groundSpikesSprites, damagedEntry); break;
      case LocationKind::Workshop: showBuilding(g.toolworkshopSprites, 0); break;
      case LocationKind::HuntingStone: showBuilding(g.huntingStoneSprites, damagedEntry); break;
      case LocationKind::RitualStone: showBuilding(g.sacrificeStoneSprites, 0); break;
      case LocationKind::WatchTower: showBuilding(g.watchTowerSprites, 0); break;
      case LocationKind::Farm:
        SetActiveIfAny(farm, true);
        if (farm != nullptr)
          if (auto* r = farm->GetComponent<SpriteRenderer>())
            r->sprite = TableSprite(g.farmSprites, locationActionPercentage >= 100.0f ? 1 : 0);
        break;
      case LocationKind::BeastPit: showBuilding(g.beastPitSprites, 0); break;
      case LocationKind::MachinaryWorkshop: showBuilding(g.machinaryWorkshopSprites, 0); break;
      case LocationKind::Temple: showBuilding(g.templeSprites, 0); break;
      default: break;  // no such kind: nothing shown
    }
  }

  if (isRepairingThisBuilding || IsBuildingThisLocation || isUpgradingThisBuilding)
    SetActiveIfAny(ConstructionEffect, true);
  if (generator != nullptr) generator->SetLineOfSightForThisLocation(this);
  RefreshLocationHealth();
}

}  // namespace fern
