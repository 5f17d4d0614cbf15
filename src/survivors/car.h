#pragma once
// CarObject: a drivable car standing on a map cell. One of nine models (carID 0..8) gives its move
// points, seats, fuel tank, damage and condition; three upgrades add to them (the extra fuel depot
// 50 to the tank, the spiked bumper 30 to both ends of the damage, armour plating 100 to the
// condition). A model number outside 0..8 gives 0 in every column before the upgrades.
//
// Driving: a road cell costs 1 action point, any other cell 2, and every cell 1 fuel; the driving
// done this turn is counted downwards in fuelSpentThisTurn (-1 a road cell, -2 another). Each
// professional pilot aboard gives a 20 % chance that a cell costs no action point. When the tank
// runs dry the car stops for the turn: refuelling fills the tank but gives no action points back
// until the next turn. Otherwise refuelling gives back the points not burnt this turn, and never
// takes points away.
//
// Nothing in play creates a car yet; a scene that places one sets its scene objects (body, sprite,
// shadow, information marker), and the car finds the hub and the world object by their tags.
#include <string>

#include "common/engine/component.h"
#include "common/hex/hex_point.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

class CarObject : public ComponentOf<CarObject> {
 public:
  // ===== Data (declaration order) =====
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;
  bool hasArmoredPlates = false, hasBumperSpikes = false, hasGunMounted = false, hasExtraFuelDepot = false;
  int carID = 0;
  int condition = 0;  // damage it can still take; 0 is a wreck
  int fuelRemaining = 0, maxFuel = 0;
  int currentCarryCapacity = 0, maxCarryCapacity = 0;
  int actionPoints = 0;
  bool gotToNoFuelThisTurn = false;
  int fuelSpentThisTurn = 0;  // 0 or below
  int readyToBeLooted = 200;
  SceneObject* carMainPoint = nullptr;  // the body that turns to the driving direction
  SceneObject* tileObject = nullptr;    // the sprite on the map
  SceneObject* carShadow = nullptr;
  SceneObject* informationUI = nullptr;  // shown while a group is inside

  // ===== Operations =====
  void Awake() override { Created(); }
  void Created();  // finds the hub and the world object by their tags

  // The model table with the upgrades.
  int GetCarMovePoints() const;
  int GetCarMaxSeatCapacity() const;
  int GetCarMaxFuel() const;
  int GetCarMinDMG() const;
  int GetCarMaxDMG() const;
  int GetCarMaxCondition() const;
  // Repair costs by state: above half the maximum, from 1 up to half, a wreck. Special materials
  // only for models 7 and 8.
  int GetRepairCostMaterials() const;
  int GetRepairCostToosl() const;
  int GetRepairCostSpecialMaterials() const;
  static int GetArmorPlatingMaterialsCost() { return 50; }
  static int GetArmorPlatingToolsCost() { return 24; }
  static int GetSpikedBumperMaterialsCost() { return 45; }
  static int GetSpikedBumperToolsCost() { return 35; }
  static int GetExtraFuelDepotMaterialsCost() { return 40; }
  static int GetExtraFuelDepotToolsCost() { return 12; }

  bool GetNoFuelThisTurn() const { return gotToNoFuelThisTurn; }
  bool IsCarWreck() const { return condition <= 0; }
  bool IsElectricCar() const { return false; }
  // True once when the counter has reached 200, which starts it again from 0.
  bool IsReadyToBeLoot();

  void GetHit(int damage);          // never below 0
  void RefreshCar();                // a negative condition becomes 0
  void Repair(int numberOfMechanics);  // 5 a mechanic, within 0 and the maximum
  void ResetActionPoints();         // the start of a turn; no points with an empty tank
  void ConsumeJerryCan();           // a full tank, then the refuel rule
  void ChargeBattery();             // 8 more, up to the tank, then the refuel rule
  void SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted, bool isArmoured,
                         bool isSpikedBumper, bool extraFuelDepot);

  // Drives one cell. The destination must be a cell of the map.
  void MoveCarTo(HexPoint movePoint, int numberOfProfessionalPilots);
  // Pushed by its group: no fuel, no points, the body keeps its facing.
  void MoveCarToByPush(HexPoint movePoint);
  // Whether the cell `from` lies as far right as `to` or farther (the body then turns round).
  bool IsMoveLeftOrRight(HexPoint from, HexPoint to) const;

  void SetSortingOrder(int sortingOrder);  // the sprite's order is sortingOrder + 10
  void SetInSight();
  void SetOutOfSight();
  void ShowGroupInsideIn(SceneObject* thisCharacterGroup);
  void ShowGroupOut();
  void SetBumperPosition() {}
  void SetVolumeSounds(float) {}

  // carID;condition;actionPoints;fuelRemaining;numberInGrid;readyToBeLooted;armour;bumper;depot
  // with the flags as "True" or "False".
  std::string GetCarInSaveFormat() const;

 private:
  void RefuelRule();
};

}  // namespace fern
