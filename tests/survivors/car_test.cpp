// The car: its models and upgrades, repair costs, fuel and action points while driving and
// refuelling (a refuel never takes points away), pushing, its display and its save text, on a
// small world of bare cells.
#include <gtest/gtest.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "support/group_world.h"
#include "survivors/car.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupWorld;

// Each test gets its own fixture and so its own world. A test may call MakeCar several times; the
// cars then share that world's map and hub.
class Car : public ::testing::Test {
 protected:
  // Puts together by hand the object tree the car works on: the root carries the CarObject, its
  // child "Body" is what turns with the facing, "Tile" below that holds the sprite, and "Info" is
  // the panel, which starts hidden.
  CarObject& MakeCar(int model, int fuel, int condition = 100, HexPoint at = {0, 0}) {
    SceneObject& body = world.engine().CreateObject("Car");
    SceneObject& main = world.engine().CreateObject("Body", &body);
    SceneObject& tile = world.engine().CreateObject("Tile", &main);
    tile.AddComponent<SpriteRenderer>();
    SceneObject& info = world.engine().CreateObject("Info", &body);
    info.SetActive(false);
    CarObject& car = body.AddComponent<CarObject>();
    car.manager = &world.manager();
    car.generator = &world.generator();
    car.carMainPoint = &main;
    car.tileObject = &tile;
    car.informationUI = &info;
    car.carID = model;
    // The order matters here. The model is already set, since the maximum fuel depends on it, and
    // the fuel must be in before ResetActionPoints, which gives no points to an empty tank. The
    // 200 goes to readyToBeLooted.
    car.SetCarInformation(fuel, condition, 200, false, false, false);
    car.myPoint = at;
    car.ResetActionPoints();
    return car;
  }
  static SpriteRenderer& Sprite(CarObject& car) { return *car.tileObject->GetComponent<SpriteRenderer>(); }
  GroupWorld world;
};

// The getters work from carID and the three upgrade flags at the moment of the call, so a single
// car can be switched through all the rows. Ids 9 and -1 stand for no model: their base values are
// 0, but the upgrades still add to them.
TEST_F(Car, ModelsAndUpgrades) {
  struct Row {
    int id, move, seats, fuel, minDmg, maxDmg, condition;
  };
  const Row rows[] = {{0, 7, 5, 160, 30, 45, 100},   {1, 6, 12, 170, 45, 50, 120}, {2, 7, 7, 150, 36, 44, 90},
                      {3, 9, 5, 160, 46, 55, 110},   {4, 8, 6, 180, 50, 60, 140},  {5, 7, 8, 120, 54, 65, 125},
                      {6, 6, 6, 160, 60, 80, 180},   {7, 5, 14, 150, 90, 120, 250}, {8, 4, 4, 140, 120, 150, 300},
                      {9, 0, 0, 0, 0, 0, 0},         {-1, 0, 0, 0, 0, 0, 0}};
  CarObject& car = MakeCar(0, 100);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    car.carID = r.id;
    car.hasExtraFuelDepot = car.hasBumperSpikes = car.hasArmoredPlates = false;
    EXPECT_EQ(car.GetCarMovePoints(), r.move);
    EXPECT_EQ(car.GetCarMaxSeatCapacity(), r.seats);
    EXPECT_EQ(car.GetCarMaxFuel(), r.fuel);
    EXPECT_EQ(car.GetCarMinDMG(), r.minDmg);
    EXPECT_EQ(car.GetCarMaxDMG(), r.maxDmg);
    EXPECT_EQ(car.GetCarMaxCondition(), r.condition);
    // Upgrades are flat additions, the same for each model. Model 0 goes from 160 to 210 fuel,
    // from 30-45 to 60-75 damage and from 100 to 200 condition.
    car.hasExtraFuelDepot = car.hasBumperSpikes = car.hasArmoredPlates = true;
    EXPECT_EQ(car.GetCarMaxFuel(), r.fuel + 50);
    EXPECT_EQ(car.GetCarMinDMG(), r.minDmg + 30);
    EXPECT_EQ(car.GetCarMaxDMG(), r.maxDmg + 30);
    EXPECT_EQ(car.GetCarMaxCondition(), r.condition + 100);
  }
  car.carID = 0;
  car.SetCarInformation(90, 70, 12, false, false, true);
  // maxFuel is a stored field, here 160 for model 0 plus 50 for the extra depot.
  EXPECT_EQ(car.maxFuel, 210);
  EXPECT_EQ(car.fuelRemaining, 90);
  EXPECT_EQ(car.readyToBeLooted, 12);
}

// The cost has three steps: above half of the maximum condition, from half down to 1, and 0.
// Exactly half already pays the middle price, as 200 of 400 and 50 of 100 show. Special materials
// are asked for models 7 and 8 but not for model 0.
TEST_F(Car, RepairCostsFollowTheStateAndRepairStaysWithinTheMaximum) {
  struct Row {
    int model, condition, materials, tools, special;
  };
  // Model 8 with armour plating: a maximum of 400, half 200.
  const Row rows[] = {{8, 400, 25, 15, 4}, {8, 201, 25, 15, 4}, {8, 200, 35, 19, 8}, {8, 1, 35, 19, 8},
                      {8, 0, 60, 24, 12},  {7, 0, 60, 24, 12},  {0, 51, 25, 15, 0}, {0, 50, 35, 19, 0},
                      {0, 0, 60, 24, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.model << " at " << r.condition);
    CarObject& car = MakeCar(r.model, 10, r.condition);
    // The plating counts in the half: without it model 8 has a maximum of 300 and a half of 150,
    // so a condition of 200 would fall in the cheapest step instead of the middle one.
    car.hasArmoredPlates = r.model == 8;
    EXPECT_EQ(car.GetRepairCostMaterials(), r.materials);
    EXPECT_EQ(car.GetRepairCostToosl(), r.tools);
    EXPECT_EQ(car.GetRepairCostSpecialMaterials(), r.special);
  }
  EXPECT_EQ(CarObject::GetArmorPlatingMaterialsCost() + CarObject::GetSpikedBumperToolsCost() +
                CarObject::GetExtraFuelDepotToolsCost(), 50 + 35 + 12);

  CarObject& wreck = MakeCar(0, 10, 0);
  EXPECT_TRUE(wreck.IsCarWreck());
  // Repair(3) adds 15, so 0 becomes 15, and 95 would become 110 but stops at the maximum of 100.
  // Damage is held at the other end: 100 less 130 gives 0, not -30.
  wreck.Repair(3);
  EXPECT_EQ(wreck.condition, 15);
  wreck.condition = 95;
  wreck.Repair(3);
  EXPECT_EQ(wreck.condition, 100);
  wreck.GetHit(130);
  EXPECT_EQ(wreck.condition, 0);
  // A negative condition written straight into the field is brought back to 0 by RefreshCar.
  wreck.condition = -4;
  wreck.RefreshCar();
  EXPECT_EQ(wreck.condition, 0);
}

TEST_F(Car, DrivingSpendsPointsByTheGroundAndARefuelGivesBackWhatWasNotBurnt) {
  CarObject& car = MakeCar(3, 160, 110, {0, 0});
  // Model 3 starts with 9 points. Each plain cell costs 2 points and 1 fuel, so four cells leave 9
  // - 8 = 1 point and 160 - 4 = 156 fuel. fuelSpentThisTurn holds the cost in points as a negative
  // number, hence -8 and not -4.
  for (HexPoint p : {HexPoint{1, 0}, HexPoint{2, 0}, HexPoint{3, 0}, HexPoint{4, 0}}) car.MoveCarTo(p, 0);
  EXPECT_EQ(car.actionPoints, 1);
  EXPECT_EQ(car.fuelRemaining, 156);
  EXPECT_EQ(car.fuelSpentThisTurn, -8);
  EXPECT_EQ(car.myPoint, (HexPoint{4, 0}));
  EXPECT_EQ(car.numberInGrid, world.Cell({4, 0}).numberInGrid);
  EXPECT_EQ(Sprite(car).sortingOrder, world.Cell({4, 0}).myLayerOrder + 2 + 10);
  EXPECT_EQ(car.carMainPoint->localEulerAngles().y, 0.0f) << "eastwards the body is not turned";
  // The refuel fills the tank, but the points stay at the 9 of the model less the 8 already spent.
  car.ConsumeJerryCan();
  EXPECT_EQ(car.fuelRemaining, 160);
  EXPECT_EQ(car.actionPoints, 1);

  // Back west on a road: one point a cell, the body turned round.
  world.Cell({3, 0}).IsRoad = true;
  // A new turn gives the 9 points back and starts fuelSpentThisTurn from 0 again. The cost follows
  // the cell that is entered: {3, 0} is a road although {4, 0}, where the car stands, is not.
  car.ResetActionPoints();
  car.MoveCarTo({3, 0}, 0);
  EXPECT_EQ(car.actionPoints, 8);
  EXPECT_EQ(car.fuelSpentThisTurn, -1);
  EXPECT_EQ(car.carMainPoint->localEulerAngles().y, 180.0f);

  // Off the map the car stays.
  car.MoveCarTo({40, 0}, 0);
  EXPECT_EQ(car.myPoint, (HexPoint{3, 0}));
  // Still 160 - 1: the refused move burns nothing.
  EXPECT_EQ(car.fuelRemaining, 159);
}

// The pilots save the points of a move but the fuel is burnt all the same; a refuel then must not
// take the saved points away.
TEST_F(Car, ARefuelNeverLowersThePoints) {
  CarObject& car = MakeCar(0, 160);
  // The second argument is the number of pilots. The 7 points stay whole, yet fuelSpentThisTurn
  // still falls by 2 for each cell. Working the points out as 7 - 4 on a refuel would give 3,
  // which is why the higher number must be kept.
  for (HexPoint p : {HexPoint{1, 0}, HexPoint{2, 0}}) car.MoveCarTo(p, 5);  // five pilots: every move saved
  EXPECT_EQ(car.actionPoints, 7);
  EXPECT_EQ(car.fuelSpentThisTurn, -4);
  car.ConsumeJerryCan();
  EXPECT_EQ(car.actionPoints, 7);
  car.fuelRemaining = 155;
  car.maxFuel = 160;
  // Charging follows the same rule as the jerry can and stops at maxFuel.
  car.ChargeBattery();
  EXPECT_EQ(car.fuelRemaining, 160);
  EXPECT_EQ(car.actionPoints, 7);
}

TEST_F(Car, ADryTankStopsTheCarForTheRestOfTheTurn) {
  CarObject& car = MakeCar(0, 1);
  // The last unit of fuel is burnt by this move, which is still paid in full: 7 - 2 = 5 points.
  // What marks the car as stranded is the no-fuel flag, not the points, and only ResetActionPoints
  // clears it; a full tank does not.
  car.MoveCarTo({1, 0}, 0);
  EXPECT_EQ(car.fuelRemaining, 0);
  EXPECT_TRUE(car.GetNoFuelThisTurn());
  EXPECT_EQ(car.actionPoints, 5);
  EXPECT_NE(world.manager().ConsoleTextValue().find("<color=#FF0000FF>"), std::string::npos) << "the no-fuel line is in the log";
  car.ConsumeJerryCan();
  EXPECT_EQ(car.fuelRemaining, 160);
  EXPECT_EQ(car.actionPoints, 5) << "no points back this turn";
  car.ResetActionPoints();
  EXPECT_FALSE(car.GetNoFuelThisTurn());
  EXPECT_EQ(car.actionPoints, 7);

  car.fuelRemaining = 0;
  car.ResetActionPoints();
  EXPECT_EQ(car.actionPoints, 0) << "an empty tank starts a turn without points";
}

TEST_F(Car, PushingSpendsNothingAndKeepsTheFacing) {
  CarObject& car = MakeCar(0, 50, 100, {0, 0});
  // A push goes west as well, but unlike a drive to the west it leaves the body at 0 degrees, and
  // fuel and points are untouched.
  car.MoveCarToByPush({-2, 0});
  EXPECT_EQ(car.myPoint, (HexPoint{-2, 0}));
  EXPECT_EQ(car.fuelRemaining, 50);
  EXPECT_EQ(car.actionPoints, 7);
  EXPECT_EQ(car.carMainPoint->localEulerAngles().y, 0.0f);
  EXPECT_EQ(Sprite(car).sortingOrder, world.Cell({-2, 0}).myLayerOrder + 20);
}

TEST_F(Car, DisplayLootAndSaveText) {
  CarObject& car = MakeCar(4, 77, 93);
  car.SetOutOfSight();
  EXPECT_EQ(Sprite(car).color, world.generator().outOfSightValue);
  car.SetInSight();
  EXPECT_EQ(Sprite(car).color, Color::White());
  // The panel opens even when no group is given.
  car.ShowGroupInsideIn(nullptr);
  EXPECT_TRUE(car.informationUI->activeSelf());
  car.ShowGroupOut();
  EXPECT_FALSE(car.informationUI->activeSelf());

  // Asking uses up the readiness: the 200 set by MakeCar answers true once and the next call
  // false, so the question must be asked once per loot. Raising readyToBeLooted again makes the
  // car ready again.
  EXPECT_TRUE(car.IsReadyToBeLoot());
  EXPECT_FALSE(car.IsReadyToBeLoot());
  car.readyToBeLooted = 250;
  EXPECT_TRUE(car.IsReadyToBeLoot());

  car.numberInGrid = 12;
  car.hasBumperSpikes = true;
  // The line starts with model, condition, action points (8 for a fresh model 4), fuel and cell
  // number. It ends with the upgrade flags, written as True or False, with the spikes in the
  // middle.
  EXPECT_EQ(car.GetCarInSaveFormat(), "4;93;8;77;12;0;False;True;False");
}

TEST_F(Car, AGroupRecordsTheCarItDrives) {
  CharacterObject& group = world.NewPoolObject();
  // The group only notes an index, so no car has to exist for it. The index and the inside flag
  // are set in one call, and -1 stands for no car.
  group.SetDrivingThisCar(2, true);
  EXPECT_EQ(group.GetIndexOfCarDriving(), 2);
  EXPECT_TRUE(group.GetIsInsideCar());
  group.SetDrivingThisCar(-1, false);
  EXPECT_EQ(group.GetIndexOfCarDriving(), -1);
  EXPECT_FALSE(group.GetIsInsideCar());
}

}  // namespace
}  // namespace fern
