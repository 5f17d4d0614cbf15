#pragma once
// MapGenerator: the world object of the play scene, the one component on the object tagged
// "generator". It owns the hexagonal grid of cells and the point <-> position mapping, the lists
// of every group, location, abandoned site, carcass, fruit bush and river cell, the selection, the
// turn counter, the templates and pools of map objects, and (through MapGeneratorSceneValues) the
// sprite tables that cells, buildings and groups draw from.
//
// Its members belong to several subsystems; each group below says where its definitions live:
//   world/        the data, creation, accessors, grid construction, terrain, river, sites and camp,
//                 line of sight, map queries
//   turn/         group pool and placement, spawns, path-finding rules, the end of the player's
//                 turn (and later the turn itself)
//   settlement/   building placement and the camp's totals
//   interface/    the effect pools, hit numbers and resource icons
//   groups/       the neighbourhood and selection queries the groups ask
//   saves/        the saved-game records' readers, the save batches and the rebuild of a saved world
//
// Invariants: the world object's children are exactly the cells, in CellNumber order; a cell's
// object name is its CellNumber in decimal and its numberInGrid its child index; `grid` holds the
// same cells by point. A group, location, site or carcass stands at a point when its myPoint is
// that point. World queries scan one list in its order and return the first match; a group counts
// only while isCharacterGroupActive, a carcass only while its object is active.
//
// The object lists hold the components (CharacterObject*, Location*, ...), whose object() is the
// scene object; the effect pools (listofDeadDinos among them, the pool of EffectKind 20) hold the
// scene objects themselves, as every effect kind shares one pool rule.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/routine.h"
#include "common/engine/sprite.h"
#include "common/hex/hex_grid.h"
#include "common/hex/hex_layout.h"
#include "common/hex/hex_path_search.h"
#include "common/hex/hex_point.h"
#include "common/hex/hex_point_list.h"
#include "common/hex/hex_range_search.h"
#include "world/scene_values.h"

namespace fern {

class AbandonedLocation;
class AI_Player;
class CharacterObject;
class DeadDinosaurScript;
class GameManager;
class Location;
class SceneObject;
class WalkableCell;

// The map's side and the two spawn-distance fields by MapSize. A size outside 0..2 is not in the
// table: the build keeps the current mapWidth and leaves the two fields as they are.
struct MapSizeRow {
  int side;
  int mimDistanceFromLocationsOnSpawn;
  int minDistanceFromTempLocationsOnSpawn;
};
inline constexpr MapSizeRow kMapSizeTable[3] = {{28, 3, 2}, {33, 5, 3}, {37, 6, 4}};
// The side the saved-game loader uses for MapSize 3.
inline constexpr int kHugeMapSide = 45;

class MapGenerator : public ComponentOf<MapGenerator>, public MapGeneratorSceneValues {
 public:
  // ===== Data =====

  // Link.
  GameManager* manager = nullptr;

  // Grid and placement. `grid` is a one-cell placeholder holding no cell until a build makes it.
  HexGrid<WalkableCell*> grid{1, nullptr};
  HexLayout map;                      // cell centre <-> local position, for the built grid
  SceneObject* root = nullptr;        // parent of the cells: the world object's own object
  SceneObject* cellPrefab = nullptr;  // the cell template (cell_template.h)
  int mapWidth = 25;                  // the side, set from kMapSizeTable by the build
  std::vector<int> allEndPointsLocationNumbers;  // every border CellNumber, ascending
  std::vector<int> allEndPointsLocationNumbersPart1;  // bottom edge (row 0)
  std::vector<int> allEndPointsLocationNumbersPart2;  // top edge without its first cell
  std::vector<int> allEndPointsLocationNumbersPart3;  // last cells of rows 1 .. S-1
  std::vector<int> allEndPointsLocationNumbersPart4;  // first cells of rows 1 .. S
  std::vector<int> allEndPointsLocationNumbersPart5;  // last cells of rows S .. 2S-3
  std::vector<int> allEndPointsLocationNumbersPart6;  // first cells of rows S+1 .. 2S-2
  HexPointList startingPoints;                // the centre and its six neighbours
  std::vector<int> allDirtyTerrainPoints;     // CellNumbers made dirty, once per time
  int mimDistanceFromLocationsOnSpawn = 6;    // set per MapSize; nothing reads them
  int minDistanceFromTempLocationsOnSpawn = 4;

  // Object lists: they only grow, except that razing leaves both location lists and looting
  // leaves the site list.
  std::vector<CharacterObject*> listOfCharacterGroups;  // the group pool, creation order
  std::vector<Location*> listOfLocations;               // placement order; the cave first
  std::vector<Location*> listOfPlayerLocations;
  std::vector<AbandonedLocation*> listofAbandonedLocations;
  std::vector<SceneObject*> listofDeadDinos;            // carcass objects, active or not
  std::vector<WalkableCell*> listofFruitBushes;         // each bush cell once
  std::vector<WalkableCell*> listOfRivers;              // path order (load: CellNumber order)
  std::vector<WalkableCell*> listOfRiverEnds;           // start, then goal
  std::vector<WalkableCell*> listOfRoads;               // nothing fills it

  // Selection and sight.
  CharacterObject* selectedCharacterGroup = nullptr;
  WalkableCell* selectedTile = nullptr;
  HexPointList visiblePoints;
  bool seeAllUnits = false;
  std::vector<HexPoint> possiblePointsToUse;

  // Turn.
  int turnCounter = 1;

  // Tunables and flags behind accessors.
  int maxWoodInForests = 150;
  float maxturnsEvacuationFinal1 = 50.0f;
  float maxturnsEvacuationFinal2 = 50.0f;
  bool hasInstantBuilding = false;
  bool isTestForPlaneEvent = false;
  bool seeAllActive = false;

  // Templates of map objects (made in code from the scene values).
  SceneObject* characterPrefab = nullptr;
  SceneObject* locationPrefab = nullptr;
  SceneObject* abandonedLocationPrefab = nullptr;
  SceneObject* deadDinoPrefab = nullptr;  // the template of EffectKind 20

  // Pools of hit numbers, resource icons and effects (one template and one list per EffectKind;
  // 13 has neither, 20 is deadDinoPrefab / listofDeadDinos).
  SceneObject* hitValuePrefab = nullptr;
  std::vector<SceneObject*> hitValuesList;
  SceneObject* ResourceIconValuePrefab = nullptr;
  std::vector<SceneObject*> ResourceIconValuesList;
  SceneObject* possibleCellsForActionPrefab = nullptr;             // 0
  std::vector<SceneObject*> possibleCellsForActionList;
  SceneObject* dinoGroundFootPrefab = nullptr;                     // 1
  std::vector<SceneObject*> dinoGroundFootList;
  SceneObject* grabEffectPrefab = nullptr;                         // 2
  std::vector<SceneObject*> grabEffectList;
  SceneObject* GunShotHitEffectPrefab = nullptr;                   // 3
  std::vector<SceneObject*> gunShotHitEffectList;
  SceneObject* MultipleGunShotHitEffectPrefab = nullptr;           // 4
  std::vector<SceneObject*> MultipleGunShotHitEffectList;
  SceneObject* SniperGunShotHitEffectPrefab = nullptr;             // 5
  std::vector<SceneObject*> SniperGunShotHitEffectList;
  SceneObject* ShotgunShotHitEffectPrefab = nullptr;               // 6
  std::vector<SceneObject*> ShotgunShotHitEffectList;
  SceneObject* AutoShotgunShotHitEffectPrefab = nullptr;           // 7
  std::vector<SceneObject*> AutoShotgunShotHitEffectList;
  SceneObject* GrenadeExplosionEffectPrefab = nullptr;             // 8
  std::vector<SceneObject*> GrenadeExplosionEffectList;
  SceneObject* MultipleGunShotHitFromMinigunEffectPrefab = nullptr;  // 9
  std::vector<SceneObject*> MultipleGunShotHitFromMinigunEffectList;
  SceneObject* BloodPuddleAfterDeathPrefab = nullptr;              // 10
  std::vector<SceneObject*> BloodPuddleAfterDeathList;
  SceneObject* ConstructionSmokePrefab = nullptr;                  // 11
  std::vector<SceneObject*> ConstructionSmokeList;
  SceneObject* EmergencyEffectPrefab = nullptr;                    // 12
  std::vector<SceneObject*> EmergencyEffectList;
  SceneObject* thunderboltPrefab = nullptr;                        // 14
  std::vector<SceneObject*> thunderboltEffectsList;
  SceneObject* fatBileOnCharacterEffectPrefab = nullptr;           // 15
  std::vector<SceneObject*> fatBileOnCharacterEffectList;
  SceneObject* jumpLandingEffectPrefab = nullptr;                  // 16
  std::vector<SceneObject*> jumpLandingEffectList;
  SceneObject* screamEffectPrefab = nullptr;                       // 17
  std::vector<SceneObject*> screamEffectList;
  SceneObject* molotovExplosionPrefab = nullptr;                   // 18
  std::vector<SceneObject*> molotovExplosionList;
  SceneObject* fireBurningEffectPrefab = nullptr;                  // 19
  std::vector<SceneObject*> fireBurningEffectList;
  SceneObject* ritualEffectPrefab = nullptr;                       // 21
  std::vector<SceneObject*> ritualEffectList;

  // Turn and creature logic (subsystem 3).
  int patrolMaxRange = 4;
  std::vector<AI_Player*> AI_PlayersList;
  int turnsUntilRain = 0;
  int rainTurnsLeft = 0;
  bool willRain = false;
  bool rainHaveThunderstorm = false;
  bool canContinueAfterNPCTurns = false;
  SceneObject* rainRadioactiveEffect = nullptr;  // scene value
  SceneObject* NightSpriteGame = nullptr;        // scene value: the night overlay

  // Buffers of the saved-game loader.
  std::vector<std::string> allMapCellsSaveFormat;  // one entry per cell, allocated by the build
  std::vector<std::string> allLocationsSaveFormat;
  std::vector<std::string> allDeadDinosSaveFormat;
  std::vector<std::string> allAbandonedLocationSaveFormat;
  std::vector<std::string> allListOfCharacters;

  // ===== Operations =====

  // Creation (world/world_object.cpp): finds "manager"; `root` defaults to this object.
  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void Created();

  // Accessors, without side effects (world/world_object.cpp).
  int GetTurnNumber() const { return turnCounter; }
  HexGrid<WalkableCell*>& GetGrid() { return grid; }
  const HexLayout& GetMap() const { return map; }
  int GetMapWidth() const { return mapWidth; }
  int GetMaxWoodInForests() const { return maxWoodInForests; }
  float GetMaxTurnsEvacuationFInal1() const { return maxturnsEvacuationFinal1; }
  float GetMaxTurnsEvacuationFInal2() const { return maxturnsEvacuationFinal2; }
  std::vector<CharacterObject*>& GetListOfCharactersGroup() { return listOfCharacterGroups; }
  std::vector<Location*>& GetListOfLocations() { return listOfLocations; }
  std::vector<Location*>& GetListOfPlayerLocations() { return listOfPlayerLocations; }
  std::vector<AbandonedLocation*>& GetListOfAbandonedLocations() { return listofAbandonedLocations; }
  bool HasInstantBuilding() const { return hasInstantBuilding; }
  void SetInstantBuilding(bool value) { hasInstantBuilding = value; }
  void SetSeeAll(bool value) { seeAllActive = value; }
  void SetTestForPlaneEvent(bool value) { isTestForPlaneEvent = value; }

  // Cell lookups, without a search: by point (nullptr outside the grid) and by CellNumber
  // (nullptr outside 0 .. count-1). The number is also the cell's child index under `root`.
  WalkableCell* CellAt(HexPoint point) const;
  WalkableCell* CellNumbered(int cellNumber) const;
  int CellCount() const { return grid.Count(); }
  // The world position of the cell at a point (inside the grid).
  Vec3 CellWorldPosition(HexPoint point) const;

  // Per-turn cell refreshes (world/world_object.cpp), run as each new turn begins.
  void RefreshFruitBushes();
  void RefreshFish();   // does nothing: rivers are never restocked
  void RefreshCells();  // walks the cells, changes nothing; nothing calls it

  // Grid construction (world/grid_construction.cpp; BuildGrid in world/build_grid.cpp).
  void BuildGrid();                  // a new game's whole world, in its fixed order
  void SetMapSizeFromManager();      // step 1: side and spawn distances from manager->mapSize
  void SetMapSide(int mapSize);      // the same for a given MapSize; outside 0..2 keeps mapWidth
  void CreateGridCells();            // steps 2-4: grid, layout, one cell per point, save buffer
  void SetLayerOrder();              // orders, IsWalkable and the six border lists
  void SetStartingPoints();
  void GenerateTerrainVisualStuff(); // the random ground look of every cell
  void SetGridOnTerrain(bool value);
  bool IsAnEndPoint(HexPoint thisPoint) const;  // on the border

  // Terrain (world/terrain.cpp), called only by BuildGrid, in this order.
  void GenerateDirtyTerrain();
  void GenerateForestTypeA();
  void GenerateForestTypeB();
  void GenerateForestTypeC();
  void GenerateHighVegetation();
  void GenerateBushesWithFruits();
  void GenerateStones();
  void ExpandDirtyTerrain(HexPoint expandFromThisPoint, int numberOfRamifications, bool isFirstIteration);
  void ExpandTerrainForest(HexPoint expandFromThisPoint, int numberOfRamifications, bool isFirstIteration,
                           int typeOfForest);  // 0 A, 1 B, 2 C
  void ExpandHighVegetation(HexPoint expandFromThisPoint, int numberOfRamifications, bool isFirstIteration);

  // River (world/river.cpp).
  void GenerateRiver();
  void BuildRiverFromTo(int fromPointValue, int toEndPointValue);  // CellNumbers
  void SetRiverTiles();
  Sprite GetRiversSpriteAccording(HexPoint riverPoint) const;
  void SetEndRiverTiles();
  void SetRiverPassages();
  void SetRiverFish();

  // ----- Road tiles (world/roads.cpp) -----
  // Nothing in play fills listOfRoads yet; these dress and query whatever it holds, in its order.
  // Dressing picks each cell's sprite from the neighbours that are road at that moment (cells
  // dressed earlier and older roads), then marks the cell; a cell keeps its sprite when later
  // neighbours join. The roadside clearing resets plain neighbours by chance 1/2 but never one
  // that holds a building, a river or ford, stone, iron or a ruin, or a group, nor a road or road
  // end. A building on a road point shows road sprite 0 and is not marked: SetRoadTiles asks the
  // location list and clears nothing around it, the routine reads HasLocation and does clear.
  void SetRoadTiles();
  Routine SetRoadTilesCoroutine();  // one dressed road cell per frame; a building's costs none
  Sprite GetRoadSpriteAccording(HexPoint roadPoint) const;
  void SetEndRoadTiles();                    // its list of road ends starts empty: changes nothing
  void SetEndRoadTile(HexPoint roadEndPoint);  // one road end running off the map
  // Queries. With no road (or no other location) they answer with the asking point, an empty list
  // or no point, never by reading past a list or drawing forever.
  bool thisPointHaveNeighboursRoadsOtherThanThePreviousPath(HexPoint thisPoint, HexPoint previousPoint) const;
  HexPoint GetNearestRoadPointOf(HexPoint fromThisPoint);  // by walking distance; ties: the earlier
  HexPointList GetRandomRoadPoint() const;                 // every road point, in list order
  HexPointList GetListOfEndRoadPoints() const;             // empty
  bool IsRoadPoint(HexPoint thisPoint) const;
  std::optional<HexPoint> GetRandomRoadEndAndNeighbourPoint() const;  // no candidate: none
  HexPoint GetRandomRoadEndPointExcluding(HexPoint pointToExclude);   // a location's point
  bool NextPointOnTheRoadIsClear(HexPoint checkThisPoint) const;
  // A neighbour of both points inside the grid that IsCellAccessible passes, in HexDirection order
  // around fromThisPoint; none: false, and pointToReturn is fromThisPoint.
  bool GetPointNextToRoad(HexPoint fromThisPoint, HexPoint thisRoadPoint, HexPoint& pointToReturn) const;

  // Abandoned sites, ruin and starting camp (world/sites_and_camp.cpp). `position` is a CellNumber.
  void InsertStartingCave(int position);
  void InsertFirstPlayerCharacterGroup(int position);
  void GenerateAbandonedLocations();
  void GenerateAbandonedRuin();

  // Line of sight and fog (world/line_of_sight.cpp). Viewers are the active player groups and
  // the player's homes and watch towers; each recompute redoes one viewer's pointsWithVisibility,
  // keeps visiblePoints their union, tints cells in and out of sight, lifts fog and shows or
  // hides the non-player groups. A cell is in sight when its base ground layer's red is above 0.6.
  void SetInitialLineOfSightForPlayerGroups();
  void SetLineOfSightForThisCharacter(CharacterObject* thisChar);
  void SetLineOfSightForThisCharacterNPC(CharacterObject* thisChar);
  void SetLineOfSightForThisLocation(Location* thisLocation);
  void SetLineOfSightForAllLocations();
  void SetAllExplored();  // every cloud off at once; the cells count as discovered
  // The tree-line test: no tree on the cells of the line after the viewer's own.
  bool CheckIfCellCanBeTargetUsingRaycast(const WalkableCell& fromCell, const WalkableCell& toCell) const;
  bool OtherPlayerCharsHaveThisPoint(const CharacterObject* excludeThisChar, HexPoint thisPoint) const;
  bool OtherPlayerCharsHaveThisPoint(HexPoint thisPoint) const;
  bool OtherPlayerLocationsHaveThisPoint(HexPoint thisPoint) const;
  bool OtherPlayerLocationsHaveThisPoint(const Location* excludeThisLocation, HexPoint thisPoint) const;
  AbandonedLocation* GetAbandonedLocation(HexPoint thisPoint) const;
  bool HasAnyCharacterGroup(HexPoint thisPoint) const;
  HexPointList ListWithAllPlayerPointsWithVisibility() const;
  // What a player group's first sight of an abandoned site posts. The hub's notice of a found
  // site (and its sound) belongs to the message log; until that exists the scene may set this,
  // and nothing is posted without it.
  std::function<void(AbandonedLocation& site)> onFoundAbandonedSite;

  // Map queries (world/map_queries.cpp; the location queries in world/location_queries.cpp, the
  // three that lean on the creature rules in world/creature_queries.cpp). None changes anything.
  bool IsCellAccessible(const WalkableCell& cell) const;  // the player's walkability rule
  std::vector<CharacterObject*> ReturnListOfPlayerCharacterGroups() const;
  CharacterObject* GetPlayerCharacterIn(HexPoint thisPoint) const;
  CharacterObject* ReturnMutantGroupIn(HexPoint thisPoint) const;
  bool IsPlayerCharacterSelected() const;
  bool IsInLocation(const CharacterObject& thisCharacterGroup) const;
  bool HasPlayerBuildingHere(HexPoint thisPoint) const;
  bool IsLocationPlayerHouse(HexPoint thisPoint) const;
  bool IsLocationPlayerMachinaryWorkshop(HexPoint thisPoint) const;
  bool HasFarm(HexPoint thisPoint) const;
  bool HasFarmReadyToCollect(HexPoint thisPoint) const;
  bool IsAbandonedHouseLocation(HexPoint thisPoint) const;
  bool IsAbandonedWeaponsLocation(HexPoint thisPoint) const;
  bool IsAbandonedScienceLocation(HexPoint thisPoint) const;
  bool HasMeatToCollect(HexPoint thisPoint) const;
  DeadDinosaurScript* GetDeadDinoHere(HexPoint thisPoint) const;
  bool HasAnyPlayerCharacterLeft() const;
  int GetTotalNumberOfPlayerSurvivors() const;
  CharacterObject* GetRandomPlayerCharacter();
  bool IsPointInDistanceFromOtherLocation(HexPoint thisPoint, int distance) const;
  bool IsPointNearLocationLocations(HexPoint point, int distanceFromElements) const;
  int GetDistanceFromPoints(HexPoint pointA, HexPoint pointB);  // path points, 1000 when none
  HexPoint ReturnPointWithLessDistance(HexPoint fromPoint, const HexPointList& listOfPoints) const;
  HexPoint ReturnNearestTreePoint(HexPoint fromPoint, int distance);
  HexPoint GetZombieHordeAttackerSpawnPoint();
  HexPoint GetPatrolLocationRandomPoint(HexPoint fromPoint, int patrolRange);
  bool HasAnyMutantCharOnSight(int range, const CharacterObject& thisCharacter);
  // Location queries the world asks (world/location_queries.cpp).
  bool HasAnyLocation(HexPoint thisPoint) const;
  Location* GetLocationWithThePoint(HexPoint thisPoint) const;
  bool HasAbandonedLocation(HexPoint thisPoint) const;

  // Group pool and group placement (turn/group_pool.cpp).
  CharacterObject* CreateCharacterGroupOrReUseAndReturn();
  void InsertCharacterRecruited(HexPoint thisPoint, int typeOfWeapon);
  void InsertCharacterCatapultRecruited(HexPoint thisPoint);
  void InsertPopCharacterHere(HexPoint thisPoint, int currentPopToSet);
  void InsertNPCCharacterRecruited(HexPoint thisPoint, int typeOfWeapon, int AI_NUmber);
  bool HasDinoCharacter(HexPoint thisPoint) const;
  bool HasMutantCharacter(HexPoint thisPoint) const { return HasDinoCharacter(thisPoint); }
  CharacterObject* ReturnCharacterGroupIn(HexPoint thisPoint) const;
  HexPoint GetRandomEndPoint();
  SceneObject* ReturnOrCreateEffect(HexPoint thisPoint, int effectNumber);  // inactive; nullptr for 13
  void SetDeadDino(HexPoint thisPoint, int typeOfDino);

  // Dinosaur spawns (turn/spawns.cpp).
  void SpawnHerbivoreExplorer(int typeOfHerbivore);
  void SpawnHerbivorePatrol(int typeOfHerbivore);
  void SpawnCarnivore1Raptor();
  void SpawnCarnivore2Seeksaur();
  void SpawnCarnivore3Seeksaur();
  int GetNumberOfHerbivores1() const;
  int GetNumberOfHerbivores2() const;
  int GetNumberOfHerbivores3() const;
  int GetNumberOfCarnivores1() const;
  int GetNumberOfCarnivores2() const;
  int GetNumberOfCarnivores3() const;
  void CheckForDinoSpawn();  // the per-turn schedule
  // Destinations the spawns draw (creature moves use them too).
  HexPoint GetRandomPatrolPointForDinosaur(const CharacterObject& thisChar);
  HexPoint GetRandomTreeOrVegetationPoint();

  // ----- AI clans (turn/ai_clans.cpp) -----
  // Nothing in the game founds a clan. Insert_AI_Clan founds the first free clan of
  // AI_PlayersList on the first fitting cell of the shuffled ring around the centre: a house of
  // 4..7 people and one guard band of the clan on it, the clan's stocks at 200. A cell fits when
  // it holds no building, river, stone or abandoned site and lies at least 7 from every location.
  // With no free clan or no fitting cell nothing changes; every ring cell is looked at once.
  void Insert_AI_Clan();
  // The ring, as CellNumbers in the order of the outer search: the cells reachable through cells
  // IsCellAccessible lets through within the outer range of steps but not within the inner one
  // (by MapSize: small mapWidth - 5 and 12, standard - 6 and 13, large - 7 and 14, else as small).
  std::vector<int> GetAIClanRing();
  // No location lies at a hex distance below distanceValue from the point (none at all: true).
  bool IsPointAtLeastInDistanceFromLocations(HexPoint thisPoint, int distanceValue) const;

  // Path-finding rules and step costs (turn/path_rules.cpp). Each rule tests one cell.
  bool IsCellAcessibleForDino(const WalkableCell& cell) const;
  bool IsCellAcessibleForDinoChasing(const WalkableCell& cell) const;
  bool IsCellAcessibleForDinoButWithSpiked(const WalkableCell& cell) const;
  bool IsCellAcessibleForDinoBig(const WalkableCell& cell) const;
  bool IsCellAcessibleForDinoBigButWithSpiked(const WalkableCell& cell) const;
  bool IsCellAccessibleForCarnivore1NormalMove(const WalkableCell& cell) const;
  bool IsCellAccessibleForRiver(const WalkableCell& cell) const;
  bool IsCellAcessibleForZombie(const WalkableCell& cell) const;
  bool IsCellAcessibleForNPCGroup(const WalkableCell& cell) const;
  bool IsCellAccessibleButNoEndPoints(const WalkableCell& cell) const;
  bool IsCellRoad(const WalkableCell& cell) const;
  bool GiveAlwaysTrue(const WalkableCell& cell) const;
  int GetCostFromCellToCell(HexPoint fromPoint, HexPoint toPoint) const;  // always 1
  float GetMovementCostCar(HexPoint p1, HexPoint p2) const;
  bool HasSpikedSpears(HexPoint thisPoint) const;
  bool HasPlayerCharacterIn(HexPoint thisPoint) const;  // an active control-0 group stands there

  // Effect pools, hit numbers and resource icons (interface/effect_pools.cpp).
  void PlayEffect(HexPoint thisPoint, int effectNumber);
  void PlayEffect(HexPoint thisPoint, int effectNumber, Vec3 newPos);
  bool HasAnEffectInactive(int effectNumber) const;
  SceneObject* ReturnEffectInactive(HexPoint thisPoint, int effectNumber);
  SceneObject* InstantiateNewEffect(HexPoint thisPoint, int effectNumber);
  SceneObject* ReturnHitValueEffect(HexPoint thisPoint);
  bool HasAnInactiveHitValue() const;
  SceneObject* ReturnResourceIconValueEffect(HexPoint thisPoint);
  bool HasAnInactiveResourceIconValue() const;
  bool NoActivatedCharacterGroups() const;
  CharacterObject* ReturnNoActivatedCharacterGroups();
  CharacterObject* CreateCharacterGroupOrReUseAndReturnButInvisible();
  CharacterObject* ReturnNoActivatedCharacterGroupsButInvisible();
  // The template and pool of an effect kind; {nullptr, nullptr} for 13 and outside 0..21.
  std::pair<SceneObject*, std::vector<SceneObject*>*> EffectPool(int effectNumber);

  // ----- The player's commands on the map (world/player_commands.cpp) -----
  // The left click on a cell: select a player group there, else walk the selected group there,
  // else open a building's panel or attack a lit dinosaur in reach.
  void DoPlayerActions(HexPoint thisPoint);
  // Highlights, pooled effects of kind 0 listed in possiblePointsToUse in the order marked.
  void SetPossibleMovePoints(CharacterObject* thisCharacter);  // every cell reachable this turn
  void SetPossibleSplitJoinHexLocations();      // free neighbours of the selected group; hides none
  void HideAllAvailableMovePoints();            // every highlight hidden, the list emptied
  void DisablePossibleSplitJoinHexLocations();  // the same
  void SetPossibleTargetsForDriveByShooting();  // nothing in the game calls these three
  void SetPossibleThrowItemPoints();
  void SetPossiblePlaceItemPoints();
  // The right click (with a point: a player building there opens its panel) and the general
  // deselection (without: the destination marker is left alone).
  void DeselectAnyCharacterGroup(HexPoint thisPoint);
  void DeselectAnyCharacterGroup();
  void DeselectPreviousSelectedCharacter();  // the ring off; the selection itself stays
  void SelectPossibleLocation(HexPoint thisPoint);  // a player building's panel, the view on it
  // Point queries: the first active group of listOfCharacterGroups at the point.
  bool HasPlayerCharacterIn(HexPoint thisPoint, CharacterObject*& thisCharacter) const;
  bool IsPointAPushableCarPoint(HexPoint thisPoint) const { return HasPlayerCharacterIn(thisPoint); }
  bool HasCharacterOtherThanPlayerIn(HexPoint thisPoint) const;
  bool HasPlayerLocation(HexPoint thisPoint) const;
  // Walking distance: the points of a plain path search minus one (0 for the same point).
  int RealDistanceFromPoints(HexPoint pointA, HexPoint pointB);
  void RemoveAnyCharacterJob(CharacterObject* thisCharacterGroup);  // nothing calls it
  // Neighbourhood queries: the neighbours inside the grid, in HexDirection order.
  bool HasRiverFishNearby(HexPoint thisPoint) const;
  WalkableCell* GetRiverFishNearby(HexPoint thisPoint) const;
  bool HasStoneNearby(HexPoint thisPoint) const;
  int NumberOfNearbyPlayerCharacter(HexPoint thisPoint) const;
  bool HasNearbyDinosaurs(HexPoint thisPoint) const;
  void IntimidateAllDinosaursNearby(HexPoint thisPoint);  // all but carnivore3
  bool PointIsNeighbour(const CharacterObject& thisCharacter, HexPoint thisPoint) const;
  bool IsCurrentPositionForestThatCanBeChopped(const CharacterObject& thisCharacter) const;
  bool IsCurrentPositionForestThatCanBeChopped(const CharacterObject* thisCharacter) const {
    return thisCharacter != nullptr && IsCurrentPositionForestThatCanBeChopped(*thisCharacter);
  }

  // ----- The end of the player's turn (turn/auto_turn.cpp) -----
  // No active player group has action points left, and the game is not lost.
  bool AllPlayerGroupsOutOfActionPoints() const;
  // Ends the turn as the next-turn button does (turn/next_turn.cpp): starts the next-turn
  // sequence unless one runs or the button is hidden; nextTurnRequests counts the accepted ones.
  void ClickOn_NextTurn();
  int nextTurnRequests = 0;

  // ----- The next-turn sequence (turn/next_turn.cpp) -----
  // One sequence at a time: the button hides in the frame the sequence starts, and a request
  // while it is hidden does nothing. Pending walks are ordered (and awaited, then 0.25 s) only
  // when some group has one; the turn's end effects run in one frame, the creature pass beside
  // them; after N + 1 frames (N the active groups) the new turn starts in one frame.
  Routine OnNextTurnClick();
  bool HasPlayerSurvivorGroupWithPointToGo(const std::vector<CharacterObject*>& groups) const;
  Routine MovePlayerGroupsWithPointToGo(std::vector<CharacterObject*> groups);
  void DoNPCTurn();                 // starts CheckForNPCActions by name, not awaited
  Routine CheckForNPCActions();     // the creature pass: survivors, then dinosaurs, a frame each
  Routine WaitNumberOfFramesAccordingToGroupsAndTimeMove();
  // A sequence, its creature pass or a creature's decision (a raptor decides again after its
  // steps, maybe after the sequence) is still going.
  bool IsTurnSequenceRunning() const {
    return isTurnSequenceRunning || isCreaturePassRunning || creatureDecisionsRunning > 0;
  }
  bool isTurnSequenceRunning = false;
  bool isCreaturePassRunning = false;
  int creatureDecisionsRunning = 0;
  // A creature's decision (a dinosaur's or a non-player survivor's, by its control type), counted
  // while it runs.
  Routine DecideAsCreature(CharacterObject* creature);
  // The phases' parts (turn/next_turn.cpp).
  void RunPlayerGroupsEndOfTurn();   // jobs, repairs, healing, hunger; the sleepers' rest
  void RunPlayerGroupEndOfTurn(CharacterObject& group);
  void RunLocationsEndOfTurn();      // every building's job, the farms, the beast pits
  void StartNewTurn();               // the new turn's frame
  void WalkOnOrDropDestination(CharacterObject& group, HexPoint target);

  // ----- Creature perception (turn/creature_perception.cpp) -----
  // A survivor is an active group of control type 0 or 1; on a shared point the first of
  // listOfCharacterGroups counts. A query that finds nothing sets its group out to nullptr and its
  // point out to the asking group's own point. Sight and smell searches start at the asker's cell
  // and take the first point in the order the range search yields them.
  // The survivor searches pass over the asker's own cell: a guard band is never its own target.
  bool HasSurvivorInThisPoint(HexPoint thisPoint, CharacterObject*& survivorInThePoint) const;
  bool IsSurvivorGroupNextToThisDinoGroup(const CharacterObject& thisCharacterNPC,
                                          CharacterObject*& survivorInThePoint) const;
  bool IsSurvivorGroupNextToThisNPCSurvivor(const CharacterObject& thisCharacterNPC,
                                            CharacterObject*& survivorInThePoint) const;
  bool IsPlayerInLineOfSightOfDino(const CharacterObject& thisCharacter, CharacterObject*& survivorInZombieSight);
  bool HasSurvivorInRangeForAttack(const CharacterObject& thisCharacterNPC, CharacterObject*& survivorInThePoint);
  bool IsFruitToEatInLineOfSightOfDino(const CharacterObject& thisCharacter, HexPoint& fruitPoint);
  bool IsFruitReadyToGather(HexPoint thisPoint, HexPoint& pointToReturn) const;
  bool HasFarmReadyToCollect(HexPoint thisPoint, HexPoint& pointToReturn) const;
  bool HasDeadDinoToEatInLineOfSightOfCarnivore(int lineOfSightOfSmell, const CharacterObject& thisCharacter,
                                                HexPoint& deadMeatPoint);
  bool HasMeatToCollect(HexPoint thisPoint, HexPoint& pointToReturn) const;
  bool HasZombieAt2Range(const CharacterObject& thisCharacter, HexPoint thisPoint);  // nothing asks it
  bool HasHuntingStones() const;                          // an undamaged hunting stone, any owner
  Location* ReturnRandomHuntingStone(HexPoint fromPoint);  // within walking distance 10; may be null

  // ----- Creature decisions (turn/dinosaur_decisions.cpp, turn/survivor_decisions.cpp) -----
  // Each decides in the frame it starts, starts at most one action and ends one frame later. A
  // creature off the map or with no health left when its turn comes neither decides nor acts.
  Routine Dino_SetBehaviour(CharacterObject* group);
  Routine NPCSurvivor_SetBehaviour(CharacterObject* group);
  // Every decision reports the label of the row that acted (none: "none"), for tests and the
  // long run's event log.
  std::function<void(const CharacterObject& creature, std::string_view rowLabel)> onCreatureDecision;

  // ----- Dinosaur moves (turn/dinosaur_moves.cpp) -----
  // Each picks a goal, finds a path with the creature's rule and takes at most one step (the
  // path's second point) with MoveZombieGroup; a raptor close to its prey leaps instead.
  void MoveZombieChaseSurvivor(CharacterObject* thisCharacterNPC, CharacterObject* survivorInZombieSight);
  void MovieDinoAwayFromPlayer(CharacterObject* thisCharacterNPC, CharacterObject* survivorInZombieSight);
  void MoveDinoTo(CharacterObject* thisCharacterNPC, HexPoint thisPoint);
  void MoveDinoExplorer(CharacterObject* thisCharacterNPC);
  void MoveDinoHerbivoresToLocationPatrol(CharacterObject* thisCharacterNPC);
  void MoveDinoCarnivore1ToLocationPatrol(CharacterObject* thisCharacterNPC);
  // Random neighbours passing a rule (fromPoint when none passes), and the chase's landing cell.
  HexPoint GetClearRandomPointForDino(HexPoint fromPoint);
  HexPoint GetClearRandomPointForDinoNotSpiked(HexPoint fromPoint);
  HexPoint GetClearRandomPointForDinosaurBig(HexPoint fromPoint);
  HexPoint GetClearRandomPointForDinosaurBigNotSpiked(HexPoint fromPoint);
  HexPoint ZombieGetNearestPointFromTo(HexPoint fromPoint, HexPoint ToPoint);
  HexPoint GetEmptyToJumpNear(HexPoint characterPoint, HexPoint thisPoint);  // nothing uses it
  bool IsDinoPatrolOutOfLocationRange(const CharacterObject& thisCharacterNPC) const;  // nothing asks it

  // ----- Attack sequences: the world side (turn/survivor_next_to_point.cpp) -----
  // The first neighbour of the point inside the grid, in HexDirection order, on which an active
  // survivor group (control 0 or 1) stands gives that group (the first in list order); none
  // gives false and a null group.
  bool IsSurvivorGroupNextToThisPointGroup(HexPoint pointToLookFor, CharacterObject*& survivorInThePoint) const;

  // ----- The camp's totals and people (settlement/population_totals.cpp) -----
  // Summed from the lists on every call; pop is GetTotalPlayerPop (groups on the map not counted).
  int GetTotalPlayerPop() const;
  int GetTotalPlayerProduction() const;  // 1 + pop / 4; 1 + pop / 3 once technology 3 is unlocked
  int GetTotalResearch() const;          // 1 + pop / 8
  int GetFoodConsumptionPlayer() const;  // max(1, pop / (10 - difficulty) + living player groups)
  int GetTotalNumberOfPlayerGroups() const;
  int GetTotalPlayerHouses() const;      // housing in listOfPlayerLocations, finished or not
  std::vector<Location*> ReturnListOfPlayerHomes() const;
  int GetTotalPlayerHousesNotDestroyed() const;
  void RemovePopulationFromHouse(HexPoint thisPoint, int valueToRemove);  // floored at 0
  void RemovePopulationFromPlayer(int valueToRemove);  // from shuffled houses, with notices
  bool CanAddPop() const;  // a finished player house has room
  void AddPopulationToPlayer(int valueToAdd);  // all of it into one shuffled house with room
  int GetTotalProductionForCraftInThisLocation() const { return 0; }
  int GetTotalProductionForCraftInThisLocation(HexPoint) const { return 0; }

  // ----- Building placement (settlement/placement.cpp) -----
  // Each turns the cell at the point into a building site of its kind with constructionTimeInTurns
  // construction points, listed last in both location lists. They check nothing: CanBuildHere is
  // the one rule for where a group may build (the Build offer and the build panel's accept).
  bool CanBuildHere(const CharacterObject& group) const;
  void SetHouse(HexPoint point, int constructionTimeInTurns);
  void SetSpikedWall(HexPoint point, int constructionTimeInTurns);
  void SetToolWeaponWorkshop(HexPoint point, int constructionTimeInTurns);
  void SetHuntingStone(HexPoint point, int constructionTimeInTurns);
  void SetRitualStone(HexPoint point, int constructionTimeInTurns);
  void SetWatchTower(HexPoint point, int constructionTimeInTurns);
  void SetFarm(HexPoint point, int constructionTimeInTurns);
  void SetBeastPit(HexPoint point, int constructionTimeInTurns);
  void SetMachinaryWorkshop(HexPoint point, int constructionTimeInTurns);
  void SetTemple(HexPoint point, int constructionTimeInTurns);
  // The placement of a BuildSlot (0..9, the LocationKind it places); false outside 0..9.
  bool PlaceBuildSlot(int buildSlot, HexPoint point, int constructionTimeInTurns);
  // Nothing in play calls these two: an AI clan's house, an instant farm on the selected cell.
  void SetHouseForAI(HexPoint point, int constructionTimeInTurns, int AI_NUmber);
  void GenerateFarm();
  // Every building's kind-and-health display, after the option changed.
  void SetShowBuildingsInfo();

  // ----- Damage, death and creature steps: the world side -----
  // A fire on a cell for a number of turns (turn/burning_cells.cpp); only a jerry can lights one.
  // A cell holds one fire at most: lighting it again sets its turns anew. Putting a cell out stops
  // its fire's looping; the effect goes back to its pool once its last particles are gone. One
  // refresh is one turn of every fire (nothing in the turn runs it yet).
  void SetFireBurning(HexPoint firePoint, int burnTime);
  void SetOutFireBurning(HexPoint firePointToExtinguish);
  void RefreshBurningAreas();

  // ----- Rain and thunder (turn/rain.cpp) -----
  // Nothing in play runs these yet. CheckForRain is one turn of the schedule: every 112th turn
  // without rain a rain may be scheduled 3..29 turns ahead; it then lasts 12..27 turns, with a
  // thunderstorm at chance 1/2. StartRain and StopRain only switch the look and sound (the icon,
  // the particles, the camera's rain overlay and storm flashes, the ambient loops); StopRain runs
  // by the name "StopRain". LoadAndCheckForRain reads the four fields from the slot file and starts
  // a rain that was going on. StruckWithThunderbolt strikes a random point within 7 steps of the
  // selected group.
  void CheckForRain();
  Routine StartRain(bool withThunderstorm);
  Routine StopRain();
  void StartRainFunction();
  void StopRainFunction();
  void LoadAndCheckForRain();
  void StruckWithThunderbolt();
  void SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint thisPoint);  // changes nothing

  // ----- Saved games (saves/) -----
  // A save's three record batches (saves/save_game.cpp) go into the slot's new content, which the
  // hub writes in one atomic replace of the file once all of it is gathered. SaveRainState stores
  // the rain schedule in the slot at once; nothing in the game calls it.
  void SaveTileObjects(class KeyValueBatch& slot);
  void SaveLocationsAndTempObjectsObjects(KeyValueBatch& slot);
  void SaveListOfCharacters(KeyValueBatch& slot);
  void SaveRainState();
  void SaveQuests() {}
  // The readers, one record each (saves/record_readers.cpp). A record shorter than its required
  // fields, or whose cell is not in the grid, is skipped with one log line and changes nothing:
  // false. The index argument is not used.
  bool SetTileFromTheString(WalkableCell* thisTile, std::string_view thisStringInfo);
  bool SetLocationObjectsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave);
  bool SetAbandonedLocationObjectsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave);
  bool SetDeadDinosObjectsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave);
  bool SetCharacterGroupsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave);
  // Split at ";": "True" gives true; an entry that does not parse gives 0. Nothing calls them.
  static std::vector<bool> GetBoolListFromString(std::string_view stringList);
  static std::vector<int> GetIntListFromString(std::string_view stringList);
  // Rebuilding a saved world from manager->savegameFile (saves/load_game.cpp): the grid of the
  // saved MapSize, then the records family by family. A slot whose tile records do not match that
  // grid (one per cell, "tile0" up) is refused before anything is built: false, one log line, the
  // file untouched.
  bool BuildLoadGame();
  void LoadSavedGameInfo();
  void GenerateBaseGrasslandWithLoadInfo();
  void InsertListOfCharsWithLoadInfo();

  // ----- Noise and its ripple (turn/noise.cpp) -----
  // A loud event at a point: every group of listOfCharacterGroups, active or not, that is not
  // IsControllable, sees the point past no tree and is within the hearing distance (walking
  // distance) gets hasHeardSound; a ripple starts on the cells in sight of the point. A point
  // off the map does nothing. Nothing in play sets off a noise yet.
  //   siren    ripple 7                 hearing 7
  //   scream   ripple difficulty + 7    hearing difficulty + 7
  //   gunshot  ripple difficulty + 3    hearing difficulty + 7
  void SetEmergencySirenNoiseFrom(HexPoint thisPoint);
  void SetMutantScreamerNoiseFrom(HexPoint thisPoint);
  void SetMutantSoldierGunNoiseFrom(HexPoint thisPoint);
  // The ripple: the cells within rangeFromSound steps and in sight of the point, by walking
  // distance into ring 1 (0 or 1) and rings 2..10; ring 1 flashes at once, then each next ring
  // 0.15 s after the one before, through ring 10 even when the outer rings are empty.
  Routine SetTilesWithNoiseHearded(HexPoint thisPoint, int rangeFromSound);

  // An active player group stands on one of the point's neighbours inside the grid: the team-mate
  // test of the skill bonuses (groups/neighbour_queries.cpp).
  bool HasNearbyPlayerCharacter(HexPoint thisPoint) const;
  // A group is selected and its control type is 0 (groups/player_selection.cpp; the camera asks).
  bool HasSelectedPlayerCharacterGroup() const;

  // ===== Search glue =====
  // The grid searches with a rule of this object (a member taking a cell), over the built grid.
  // Every search of the game passes step cost 1 and, for paths, the hex distance as heuristic.
  using CellRule = bool (MapGenerator::*)(const WalkableCell&) const;
  HexPointList RangeSearch(HexPoint start, int range, CellRule rule);
  std::optional<HexPointList> PathSearch(HexPoint start, HexPoint goal, CellRule rule);

 private:
  // Searches made once per built grid and reused (they keep their node buffers).
  std::optional<HexPathSearch> pathSearch_;
  std::optional<HexRangeSearch> rangeSearch_;
};

}  // namespace fern
