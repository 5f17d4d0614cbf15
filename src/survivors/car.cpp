// The car: its model table, wear and repair, fuel and action points, driving and pushing, its
// display on the map and its save text. CharacterObject::SetDrivingThisCar is here too: it is the
// group's half of getting into a car.
#include "survivors/car.h"

#include <algorithm>
#include <array>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// Columns in the order the table below fills them. The braces there carry no names, so moving a
// field here silently changes what each number means.
struct Model {
  int movePoints, seats, fuel, minDamage, maxDamage, condition;
};

// The row index is the carID, which also stands in the save text, so reordering rows would turn
// saved cars into other models.
constexpr std::array<Model, 9> kModels = {{
    {7, 5, 160, 30, 45, 100},
    {6, 12, 170, 45, 50, 120},
    {7, 7, 150, 36, 44, 90},
    {9, 5, 160, 46, 55, 110},
    {8, 6, 180, 50, 60, 140},
    {7, 8, 120, 54, 65, 125},
    {6, 6, 160, 60, 80, 180},
    {5, 14, 150, 90, 120, 250},
    {4, 4, 140, 120, 150, 300},
}};

bool IsModel(int carID) { return carID >= 0 && carID < static_cast<int>(kModels.size()); }

// An unknown model gives a row of zeros instead of reading past the table. The getters below
// therefore need no check of their own.
Model ModelOf(int carID) { return IsModel(carID) ? kModels[static_cast<std::size_t>(carID)] : Model{}; }

constexpr float kSecondsPerCell = 0.18f;

SpriteRenderer* SpriteOf(SceneObject* object) {
  return object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void CarObject::Created() {
  manager = engine().FindComponentWithTag<GameManager>("manager");
  generator = engine().FindComponentWithTag<MapGenerator>("generator");
}

int CarObject::GetCarMovePoints() const { return ModelOf(carID).movePoints; }
int CarObject::GetCarMaxSeatCapacity() const { return ModelOf(carID).seats; }
// The depot counts here at once, but refuelling fills up to the stored maxFuel, which
// SetCarInformation computes.
int CarObject::GetCarMaxFuel() const { return ModelOf(carID).fuel + (hasExtraFuelDepot ? 50 : 0); }
int CarObject::GetCarMinDMG() const { return ModelOf(carID).minDamage + (hasBumperSpikes ? 30 : 0); }
int CarObject::GetCarMaxDMG() const { return ModelOf(carID).maxDamage + (hasBumperSpikes ? 30 : 0); }
int CarObject::GetCarMaxCondition() const { return ModelOf(carID).condition + (hasArmoredPlates ? 100 : 0); }

namespace {
// 0 above half the maximum, 1 from 1 up to half, 2 a wreck.
int RepairState(const CarObject& car) {
  // Since the maximum includes the armour, fitting plates can change the state without any damage.
  // Model 0 at condition 60 is in state 0 (60 > 50), but with plates the maximum is 200 and the
  // same 60 falls in state 1. The result indexes the three-entry cost arrays below, so it must
  // stay within 0..2.
  if (car.condition <= 0) return 2;
  return car.condition > car.GetCarMaxCondition() / 2 ? 0 : 1;
}
}  // namespace

int CarObject::GetRepairCostMaterials() const { return std::array{25, 35, 60}[RepairState(*this)]; }
int CarObject::GetRepairCostToosl() const { return std::array{15, 19, 24}[RepairState(*this)]; }
int CarObject::GetRepairCostSpecialMaterials() const {
  if (carID != 7 && carID != 8) return 0;
  return std::array{4, 8, 12}[RepairState(*this)];
}

// Asking changes the state: a true answer resets the counter, so a second call straight after
// gives false. Call it only when the loot is really going to be handed out.
bool CarObject::IsReadyToBeLoot() {
  if (readyToBeLooted < 200) return false;
  readyToBeLooted = 0;
  return true;
}

void CarObject::GetHit(int damage) { condition = std::max(0, condition - damage); }

void CarObject::RefreshCar() {
  if (condition < 0) condition = 0;
}

void CarObject::Repair(int numberOfMechanics) {
  // A repair past the top is cut off: model 0 at 95 with 2 mechanics reaches 105 and is stored as
  // 100. The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // requires.
  condition = std::clamp(condition + 5 * numberOfMechanics, 0, std::max(0, GetCarMaxCondition()));
}

// Starts the turn's bookkeeping afresh. The driving count must go back to 0 here, because
// RefuelRule subtracts it from the model's points.
void CarObject::ResetActionPoints() {
  gotToNoFuelThisTurn = false;
  fuelSpentThisTurn = 0;
  actionPoints = fuelRemaining > 0 ? GetCarMovePoints() : 0;
}

void CarObject::ConsumeJerryCan() {
  fuelRemaining = maxFuel;
  RefuelRule();
}

void CarObject::ChargeBattery() {
  // Model 0 without a depot at 155 fuel would reach 163 and is held at 160.
  fuelRemaining = std::min(fuelRemaining + 8, maxFuel);
  RefuelRule();
}

// The points not burnt this turn come back; a car that already has more keeps them, so a refuel
// never costs a move.
void CarObject::RefuelRule() {
  // The count is 0 or below, so a car that ran dry this turn leaves here. A car that began the
  // turn with an empty tank has the flag cleared and goes on to receive its points.
  if (gotToNoFuelThisTurn && fuelSpentThisTurn <= 0) return;
  // An unknown model has 0 move points, so with nothing driven there is nothing to give and the
  // points are left as they are.
  if (!IsModel(carID) && fuelSpentThisTurn == 0) return;
  // The count is negative, so adding it subtracts the driving. Model 0 after two road cells and
  // one other has 7 - 4 = 3; if pilots saved two points and it still holds 5, it keeps 5.
  actionPoints = std::max(actionPoints, GetCarMovePoints() + fuelSpentThisTurn);
}

void CarObject::SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted,
                                  bool isArmoured, bool isSpikedBumper, bool extraFuelDepot) {
  fuelRemaining = carCurrentFuel;
  condition = carCurrentCondition;
  readyToBeLooted = currentReadyToBeLooted;
  hasArmoredPlates = isArmoured;
  hasBumperSpikes = isSpikedBumper;
  hasExtraFuelDepot = extraFuelDepot;
  // Has to come after the depot flag, which adds 50: model 0 gets 210 with it and 160 without. It
  // also reads carID, so the model must be set before this call.
  maxFuel = GetCarMaxFuel();
}

bool CarObject::IsMoveLeftOrRight(HexPoint from, HexPoint to) const {
  WalkableCell* a = generator != nullptr ? generator->CellAt(from) : nullptr;
  WalkableCell* b = generator != nullptr ? generator->CellAt(to) : nullptr;
  if (a == nullptr || b == nullptr) return false;
  return a->object().position().x >= b->object().position().x;
}

void CarObject::MoveCarTo(HexPoint movePoint, int numberOfProfessionalPilots) {
  WalkableCell* cell = generator != nullptr ? generator->CellAt(movePoint) : nullptr;
  if (cell == nullptr) return;  // off the map: the car stays where it is
  // The facing compares the old cell with the new one, so the turn has to happen before myPoint is
  // overwritten.
  if (carMainPoint != nullptr)
    carMainPoint->SetLocalEulerAngles({0.0f, IsMoveLeftOrRight(myPoint, movePoint) ? 180.0f : 0.0f, 0.0f});
  myPoint = movePoint;
  numberInGrid = cell->numberInGrid;
  // SetSortingOrder adds 10 more, so the sprite ends 12 above the cell's own order.
  SetSortingOrder(cell->myLayerOrder + 2);

  const int cellCost = cell->IsRoad ? 1 : 2;
  // The draw is 0..99, so 2 pilots save the move on 0..39 and 5 or more save it every time. One
  // draw covers the whole cell: either its full cost is paid or none of it.
  const bool pilotsSaveTheMove = engine().random().RangeExclusive(0, 100) < 20 * numberOfProfessionalPilots;
  if (!pilotsSaveTheMove) actionPoints -= cellCost;
  fuelRemaining -= 1;
  // Counted even when the pilots saved the points, since it records the driving done and not the
  // points paid.
  fuelSpentThisTurn -= cellCost;

  if (fuelRemaining <= 0) {
    fuelRemaining = 0;
    gotToNoFuelThisTurn = true;
    if (manager != nullptr) {
      if (!IsElectricCar()) manager->SetMessageNoFuel(false);
      GameManager::PlaySound(manager->soundInventoryFull);
    }
  }
  engine().tweens().Move(object(), cell->object().position(), kSecondsPerCell);
}

void CarObject::MoveCarToByPush(HexPoint movePoint) {
  WalkableCell* cell = generator != nullptr ? generator->CellAt(movePoint) : nullptr;
  if (cell == nullptr) return;
  // Measured before myPoint changes; afterwards the distance would be from the target to itself.
  const int distance = generator->RealDistanceFromPoints(myPoint, movePoint);
  myPoint = movePoint;
  numberInGrid = cell->numberInGrid;
  SetSortingOrder(cell->myLayerOrder + 10);
  // A push may cover several cells in one call, so the time grows with the distance: 3 cells take
  // 0.54 seconds.
  engine().tweens().Move(object(), cell->object().position(), static_cast<float>(std::max(0, distance)) * kSecondsPerCell);
}

void CarObject::SetSortingOrder(int sortingOrder) {
  if (SpriteRenderer* sprite = SpriteOf(tileObject)) sprite->sortingOrder = sortingOrder + 10;
}

void CarObject::SetInSight() {
  if (SpriteRenderer* sprite = SpriteOf(tileObject)) sprite->color = Color::White();
}

void CarObject::SetOutOfSight() {
  if (SpriteRenderer* sprite = SpriteOf(tileObject); sprite != nullptr && generator != nullptr)
    sprite->color = generator->outOfSightValue;
}

void CarObject::ShowGroupInsideIn(SceneObject* /*thisCharacterGroup*/) {
  if (informationUI != nullptr) informationUI->SetActive(true);
}

void CarObject::ShowGroupOut() {
  if (informationUI != nullptr) informationUI->SetActive(false);
}

std::string CarObject::GetCarInSaveFormat() const {
  // The field order is the save format, so a new value belongs at the end. An undamaged, fully
  // fuelled model 0 in cell 42 gives 0;100;7;160;42;200;False;False;False.
  return std::to_string(carID) + ";" + std::to_string(condition) + ";" + std::to_string(actionPoints) + ";" +
         std::to_string(fuelRemaining) + ";" + std::to_string(numberInGrid) + ";" + std::to_string(readyToBeLooted) +
         ";" + Flag(hasArmoredPlates) + ";" + Flag(hasBumperSpikes) + ";" + Flag(hasExtraFuelDepot);
}

void CharacterObject::SetDrivingThisCar(int carIndex, bool willBeInsideCar) {
  currentIndexOfCarDriving = carIndex;
  isInsideCar = willBeInsideCar;
  // Only the selected group has its panel refreshed; for any other group the call would put the
  // wrong group's details on show.
  if (generator != nullptr && manager != nullptr && generator->selectedCharacterGroup == this)
    manager->ShowAndRefreshCharacterGroupInfo(&object());
  RefreshActionPointsUI();
}

}  // namespace fern
