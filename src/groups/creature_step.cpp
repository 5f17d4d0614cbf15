// A dinosaur's single step onto a neighbouring cell, and the push-back of a player group that a
// herbivore1 tramples on the way.
//
// Both routines change the data first and draw later: by the time the figure starts to hop, the
// creatures deciding meanwhile already see the group on its new cell. Each waits on the group's
// own object, so a group that ends during the wait (killed, or its object handed to a new life by
// the pool) is checked before the cell acts on it.
#include <optional>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "common/hex/hex_point.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr float kStepSeconds = 0.22f;
constexpr float kStepArcDivisor = 80.0f;  // a low hop: one cell, on all fours
constexpr float kPushSecondsPerCell = 0.18f;
constexpr int kPushedSortingRaise = 10;   // the pushed group stays drawn over the dinosaur
constexpr int kSpikeAggressionLoss = 4;   // turns of aggression a spiked wall takes away
constexpr float kFootprintRaise = 20.0f;

// The walk direction codes, clockwise from NorthEast, as HexDirections.
constexpr HexDirection kWalkCodes[kHexDirectionCount] = {
    HexDirection::NorthEast, HexDirection::East, HexDirection::SouthEast,
    HexDirection::SouthWest, HexDirection::West, HexDirection::NorthWest,
};

// The player's building on a point, in the order the player's buildings were placed.
Location* PlayerLocationAt(const MapGenerator& generator, HexPoint point) {
  for (Location* location : generator.listOfPlayerLocations)
    if (location != nullptr && location->myPoint == point) return location;
  return nullptr;
}

// Still the life a routine began with, on the map and standing where the routine put it.
bool StillThere(const CharacterObject& group, int life, HexPoint where) {
  return group.isCharacterGroupActive && group.GetLifeNumber() == life && group.myPoint == where;
}

}  // namespace

void CharacterObject::MoveZombieGroup(HexPoint thisPoint) {
  if (thisPoint == myPoint) return;
  StartCoroutine("SetMoveZombieGroup", SetMoveZombieGroup(thisPoint));
}

Routine CharacterObject::SetMoveZombieGroup(HexPoint thisPoint) {
  const int life = GetLifeNumber();
  // 1. A dinosaur that moves leaves the beast pit's taming and wakes.
  turnsUntilDomesticated = 0;
  actionPoints -= 1;
  isSleeping = false;
  SetToSleep(false);

  // 2. Only the dinosaur body turns to face the step.
  SetFigureTurned(GetDinosaurFigure(), IsMoveLeftOrRight(myPoint, thisPoint));

  // 3. The data move now.
  WalkableCell* oldCell = generator->CellAt(myPoint);
  WalkableCell* newCell = generator->CellAt(thisPoint);
  const HexPoint cameFrom = myPoint;
  if (oldCell != nullptr) oldCell->IsOcupied = false;
  myPoint = thisPoint;
  if (newCell != nullptr) newCell->IsOcupied = true;
  if (myPoint == currentPositionToGo) hasHeardSound = false;  // arrived at the noise
  if (newCell != nullptr) SetSortingLayer(newCell->myLayerOrder);

  // 4. Footsteps of a dinosaur the player can see; the raptor is silent.
  if (IsDinoVisible()) {
    if (IsHerbivore1() || IsHerbivore2() || IsCarnivore2() || IsCarnivore3()) {
      manager->PlayFootstepDino();
    } else if (IsHerbivore3()) {
      AudioSource* small = manager->dinoFootstepSmallSounds;
      if (small != nullptr && !small->isPlaying()) small->Play();
    }
  }

  // 5.-6. The hop, for dinosaurs; others keep their drawn place.
  if (typeOfCharacterControl == TypeOfCharacterObject::dinosaur && newCell != nullptr) {
    const Vec3 from = object().position();
    const Vec3 to = newCell->object().position() + generator->characterVecCompensator;
    engine().tweens().MoveAlong(object(), HopArc(from, to, kStepArcDivisor), kStepSeconds, false).SetEase(Ease::Linear);
  }
  co_await WaitWhileTweening(object());
  if (!StillThere(*this, life, thisPoint)) co_return;

  // 7. Shown when a player group or building sees the new cell.
  generator->SetLineOfSightForThisCharacterNPC(this);

  // 8. Herbivores: trample (herbivore1 only), strip a ripe bush, graze a ripe farm.
  if (IsHerbivore()) {
    if (IsHerbivore1()) {
      if (CharacterObject* trampled = generator->GetPlayerCharacterIn(myPoint)) {
        const HexPointList free = GetRandomPointPushedByDino(cameFrom, trampled->myPoint);
        const std::optional<HexPoint> target = engine().random().RandomItem(free);
        trampled->GetPushBack(this, target.value_or(cameFrom));
      }
    }
    if (newCell != nullptr && newCell->typeOfTile == Code(CellTileType::FruitBushes) && newCell->usefullValue == 0)
      newCell->GatherFruit(100);
    if (generator->HasFarmReadyToCollect(myPoint))
      if (Location* farm = generator->GetLocationWithThePoint(myPoint)) farm->GatherFoodFromFarm(100);
  }

  // 9. Carnivores eat from a carcass.
  if (IsCarnivore() && generator->HasMeatToCollect(myPoint)) DinoConsumeMeat();

  // 10. A spiked wall in good repair hurts every kind; the big ones less.
  if (generator->HasSpikedSpears(myPoint)) {
    HurtBySpikedSpears(IsDinoVisible());
    agressivenessCountdown -= kSpikeAggressionLoss;
  }

  // 11. The player's building underfoot takes damage, whatever the kind.
  if (generator->HasPlayerLocation(myPoint)) {
    Location* building = PlayerLocationAt(*generator, myPoint);
    if (building != nullptr && building->CanBeDamaged()) {
      if (!building->IsSpikedWall()) SetText(Localized("buildingDmgDino"), Color{1, 0, 0, 1}, 0.0f);
      building->DamageByHerbivoreDinosaur();
    }
  }

  // 12. The heavy ones leave footprints where the player watches them.
  if (IsDinoVisible() && (IsHerbivore1() || IsCarnivore3()) && !generator->seeAllUnits)
    generator->PlayEffect(myPoint, Code(EffectKind::dinoGroundFoot), Vec3{0.0f, kFootprintRaise, 0.0f});

  // 13. The raptor with points left decides again at once (a dead one does not).
  if (IsCarnivore1() && actionPoints > 0 && isCharacterGroupActive)
    StartCoroutine("Dino_SetBehaviour", generator->DecideAsCreature(this));
}

// ---- push-back

HexPointList CharacterObject::GetRandomPointPushedByDino(HexPoint notThisPoint, HexPoint fromPoint) {
  HexPointList points;
  for (HexDirection direction : kAllHexDirections) {
    const HexPoint next = Neighbour(fromPoint, direction);
    const WalkableCell* cell = generator->CellAt(next);
    if (cell == nullptr || next == notThisPoint) continue;
    if (generator->IsCellAccessible(*cell)) points.push_back(next);
  }
  return points;
}

HexPoint CharacterObject::GetRandomPointPushedByDino(HexPoint fromPoint, int direction) {
  if (direction < 0 || direction >= kHexDirectionCount) return Neighbour(fromPoint, HexDirection::SouthWest);
  HexPointList candidates;
  for (int code : {direction, (direction + kHexDirectionCount - 1) % kHexDirectionCount,
                   (direction + 1) % kHexDirectionCount}) {
    const HexPoint next = Neighbour(fromPoint, kWalkCodes[code]);
    const WalkableCell* cell = generator->CellAt(next);
    if (cell != nullptr && cell->IsWalkable && !generator->HasMutantCharacter(next)) candidates.push_back(next);
  }
  if (std::optional<HexPoint> pick = engine().random().RandomItem(candidates)) return *pick;
  return Neighbour(fromPoint, kWalkCodes[(direction + 3) % kHexDirectionCount]);
}

void CharacterObject::GetPushBack(CharacterObject* characterAttacking, HexPoint pushToPoint) {
  StartCoroutine("GetPushBackByForce", GetPushBackByForce(characterAttacking, pushToPoint));
}

Routine CharacterObject::GetPushBackByForce(CharacterObject* characterAttacking, HexPoint pushToPoint) {
  // 1.-4. The data move now; the cell left keeps its mark, for the dinosaur stands on it.
  const int life = GetLifeNumber();
  const int distance = generator->RealDistanceFromPoints(myPoint, pushToPoint);
  WalkableCell* landing = generator->CellAt(pushToPoint);
  myPoint = pushToPoint;
  if (landing != nullptr) {
    numberInGrid = landing->numberInGrid;
    landing->IsOcupied = true;
    SetSortingLayer(landing->myLayerOrder + kPushedSortingRaise);
  }
  generator->SetLineOfSightForThisCharacter(this);

  // 5.-7. Thrown aside in a straight line, with the blow's sound and its one point of damage.
  if (landing != nullptr)
    engine()
        .tweens()
        .Move(object(), landing->object().position() + generator->characterVecCompensator,
              static_cast<float>(distance) * kPushSecondsPerCell)
        .SetEase(Ease::Linear);
  manager->PlayRandomSound(manager->herbivoreAttackSound);
  if (characterAttacking != nullptr) {
    const int damage = characterAttacking->SetDinoStampedCaveman(this);
    if (damage > 0) SetHitNumber(damage);
  }

  co_await WaitSeconds(0.1f);
  if (!StillThere(*this, life, pushToPoint)) co_return;  // ended meanwhile, perhaps in a new life

  // 9. The death check. A group it ends still lands (its blood and skull mark the landing cell,
  // where its data already are) but goes no further: it loots nothing.
  RefreshActionPointsUI();
  CheckAfterAction();
  UpdateCharacterAfterMove();
  const bool survived = isCharacterGroupActive;

  // 10. Knocked off its work.
  isChoppingWood = false;
  isFishing = false;
  isMining = false;
  isRepairing = false;
  if (characterActionCollectVisible != nullptr) characterActionCollectVisible->SetActive(false);

  // 11.-12. The landing, and the open panels that show what the group was doing.
  if (landing != nullptr && landing->IsHighVegetation())
    manager->PlayRandomSound(manager->moveHighVegetationSounds);
  else
    manager->PlayRandomSound(manager->moveSounds);
  if (manager->RitualBuildingPanel != nullptr && manager->RitualBuildingPanel->activeSelf())
    manager->RefreshRitualStonePanel();
  if (manager->ToolWeaponWorkshopPanel != nullptr && manager->ToolWeaponWorkshopPanel->activeSelf())
    manager->RefreshWorkshopPanel();

  // 13. Thrown into an abandoned house, the group loots it as a walk would; a weapons cache or a
  // science place stays.
  if (survived)
    if (AbandonedLocation* site = generator->GetAbandonedLocation(myPoint))
      if (site->GetTypeOfAbandonedLocation() == Code(AbandonedLocationKind::AbandonedHouse)) {
        site->RemoveAbandonedLocation();
        StartCoroutine("GatherResourcesFromAbandonedVillage", GatherResourcesFromAbandonedVillage());
        GameManager::PlaySound(manager->notificationSound);
      }

  // 14. The panel follows the selected group while it lives.
  const CharacterObject* selected = generator->selectedCharacterGroup;
  if (selected == this && typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor && currentHealth > 0)
    manager->ShowAndRefreshCharacterGroupInfo(&object());

  co_await NextFrame();
}

}  // namespace fern
