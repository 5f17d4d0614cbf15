// MapGenerator: building placement. A placed building turns its cell into a building site: the
// cell is cleared to plain ground, a location object is made from the template on it, set up as a
// building of its kind under construction and listed last among the player's locations.
//
// Placement checks nothing itself; CanBuildHere is the one rule of where a group may build, asked
// both by the character panel's Build offer and by the build panel's accept, so the two can never
// disagree.
#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

using BuildSetUp = void (Location::*)(int sortingNumber, int constructionTime);

// By BuildSlot, which is also the LocationKind placed.
constexpr BuildSetUp kSetUpBySlot[] = {
    &Location::SetBuildHouse,       &Location::SetBuildSpikedWall,   &Location::SetBuildWorkshop,
    &Location::SetBuildHuntingStone, &Location::SetBuildRitualStone, &Location::SetBuildWatchTower,
    &Location::SetBuildFarm,        &Location::SetBuildBeastPit,     &Location::SetBuildMachinaryWorkshop,
    &Location::SetBuildTemple,
};
static_assert(std::size(kSetUpBySlot) == kBuildSlotCount);

constexpr int kBuildingSortingAboveCell = 5;
constexpr int kAIHousePeopleLow = 4;
constexpr int kAIHousePeopleHigh = 7;

// A location object from the template, standing on the cell and knowing it.
Location* MakeLocationOn(Engine& engine, SceneObject& prefab, const WalkableCell& cell) {
  SceneObject& object = engine.Instantiate(prefab);
  object.SetPosition(cell.object().position());
  object.SetLocalEulerAngles({});
  Location* location = object.GetComponent<Location>();
  if (location == nullptr) return nullptr;
  location->myPoint = cell.myPoint;
  location->numberInGrid = cell.numberInGrid;
  return location;
}

}  // namespace

// ---- where a group may build

bool MapGenerator::CanBuildHere(const CharacterObject& group) const {
  if (!group.isCharacterGroupActive) return false;
  if (group.typeOfCharacterControl != CharacterObject::TypeOfCharacterObject::playerSurvivor) return false;
  const GroupKind kind = group.GetGroupKind();
  if (kind != GroupKind::SurvivorGroup && kind != GroupKind::PopulationGroup) return false;
  const WalkableCell* cell = CellAt(group.myPoint);
  if (cell == nullptr) return false;
  const bool openGround =
      cell->typeOfTile == Code(CellTileType::NormalGround) || cell->typeOfTile == Code(CellTileType::AncientForest);
  if (!openGround || cell->IsRoad || HasAnyLocation(group.myPoint) || IsAnEndPoint(group.myPoint)) return false;
  // A second group on the cell (one passing through, one split off) would stand inside the site.
  for (const CharacterObject* other : listOfCharacterGroups)
    if (other != &group && other->isCharacterGroupActive && other->myPoint == group.myPoint) return false;
  return true;
}

// ---- the ten placements

namespace {

// One placement, the model of all ten: clear the cell, make the building, list it.
Location* Place(MapGenerator& g, HexPoint point, int constructionTime, BuildSetUp setUp) {
  WalkableCell* cell = g.CellAt(point);
  if (cell == nullptr || g.locationPrefab == nullptr) return nullptr;
  cell->ResetValues();
  cell->HasLocation = true;
  Location* location = MakeLocationOn(g.engine(), *g.locationPrefab, *cell);
  if (location == nullptr) return nullptr;
  (location->*setUp)(cell->myLayerOrder + kBuildingSortingAboveCell, constructionTime);
  return location;
}

void PlaceForPlayer(MapGenerator& g, HexPoint point, int constructionTime, BuildSetUp setUp) {
  if (Location* location = Place(g, point, constructionTime, setUp)) {
    g.listOfLocations.push_back(location);
    g.listOfPlayerLocations.push_back(location);
  }
}

}  // namespace

void MapGenerator::SetHouse(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildHouse); }
void MapGenerator::SetSpikedWall(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildSpikedWall); }
void MapGenerator::SetToolWeaponWorkshop(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildWorkshop); }
void MapGenerator::SetHuntingStone(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildHuntingStone); }
void MapGenerator::SetRitualStone(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildRitualStone); }
void MapGenerator::SetWatchTower(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildWatchTower); }
void MapGenerator::SetFarm(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildFarm); }
void MapGenerator::SetBeastPit(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildBeastPit); }
void MapGenerator::SetMachinaryWorkshop(HexPoint p, int t) {
  PlaceForPlayer(*this, p, t, &Location::SetBuildMachinaryWorkshop);
}
void MapGenerator::SetTemple(HexPoint p, int t) { PlaceForPlayer(*this, p, t, &Location::SetBuildTemple); }

bool MapGenerator::PlaceBuildSlot(int buildSlot, HexPoint point, int constructionTimeInTurns) {
  if (buildSlot < 0 || buildSlot >= kBuildSlotCount) return false;
  PlaceForPlayer(*this, point, constructionTimeInTurns, kSetUpBySlot[buildSlot]);
  return true;
}

// ---- placements nothing in play calls

void MapGenerator::SetHouseForAI(HexPoint point, int constructionTimeInTurns, int AI_NUmber) {
  Location* house = Place(*this, point, constructionTimeInTurns, &Location::SetBuildHouse);
  if (house == nullptr) return;
  house->AINumber = AI_NUmber;
  house->belongsToAI = true;
  house->currentPop = engine().random().RangeInclusive(kAIHousePeopleLow, kAIHousePeopleHigh);
  house->RefreshLocation();  // one turn of the player's production at once
  listOfLocations.push_back(house);
}

void MapGenerator::GenerateFarm() {
  if (manager != nullptr) GameManager::PlaySound(manager->buildingCompleteSound);
  if (selectedCharacterGroup == nullptr || locationPrefab == nullptr) return;
  WalkableCell* cell = CellAt(selectedCharacterGroup->myPoint);
  if (cell == nullptr) return;
  cell->HasLocation = true;  // the cell is not cleared
  Location* farm = MakeLocationOn(engine(), *locationPrefab, *cell);
  if (farm == nullptr) return;
  farm->SetPlayerFarm();
  listOfLocations.push_back(farm);
  selectedCharacterGroup->UpdateCharacterAfterMove();
}

void MapGenerator::SetShowBuildingsInfo() {
  for (Location* location : listOfLocations) location->RefreshLocationHealth();
}

}  // namespace fern
