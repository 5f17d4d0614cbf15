#pragma once
// WalkableCell: one cell of the hexagonal map, exactly one per HexPoint of the grid, a child of the
// world object at the index of its CellNumber for the whole play scene. It is the single record
// of what lies on its hex: terrain kind, the wood, stone, iron, fish or fruit left, the river, ford
// and fish state, discovery, occupancy, and the sprites that draw all this.
//
// The cell knows nothing of its neighbours and does no path finding: every rule that looks at
// several cells lives with the code that asks it. It reports no errors and checks no arguments:
// amounts may go below 0 (a resource is used up at 0 or below), and the resource operations do
// not check the kind (their callers do).
//
// The cell's sub-objects (ground and its four layers, outline, stone, road, trees, fog, ...) are
// set on the cell template (templates.h builds it); a copy re-points them at its own children in
// OnCloned and caches their renderers when it comes to life.
//
// Sprite tables are the world object's (MapGenerator); draws go through the engine's one
// generator in the order the setters list, so a seeded build is exact.
#include <string>

#include "common/engine/component.h"
#include "common/engine/pointer_event.h"
#include "common/engine/routine.h"
#include "common/hex/hex_point.h"
#include "world/cell_tile_type.h"

namespace fern {

class CloneMap;
class GameManager;
class MapGenerator;
class SceneObject;
class SpriteRenderer;

class WalkableCell : public ComponentOf<WalkableCell> {
 public:
  // --- State (declaration order of the data model; all saved in the cell's record unless said) --
  bool IsWalkable = true;       // no operation sets it false
  bool IsOcupied = false;       // a group stands here (at most one); ResetValues leaves it
  bool IsDirty = false;         // layer 0 shows dirty ground
  bool IsRiver = false;
  bool IsRiverEnd = false;
  bool HasFish = false;
  bool IsStone = false;
  bool IsRiverPassage = false;  // a ford
  bool IsRoad = false;          // not saved
  bool IsRoadEnd = false;       // not saved
  bool HasLocation = false;     // a building (the cave included) was put here; not saved
  int typeOfTile = 0;           // a CellTileType
  // Resource amount, by kind: wood (1..3), stone (6), iron (8), the ruin's 20 (9), the felling
  // remainder (7), a bush's regrowth countdown (5, 0 = ripe), the fish amount on a river with fish.
  int usefullValue = 0;
  int foodToGather = 0;         // fruit on a ripe bush
  int fireBurningTurns = 0;
  bool hasProxiMine = false;    // never set or read
  bool hasBobbyTrap = false;    // never set or read
  int bobbyTrapTimer = -1;      // never read
  bool wasTileDiscovered = false;
  int myLayerOrder = 0;         // base sorting order; everything on the cell is ordered from it

  // --- Links, found by tag when the cell comes to life ---
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;

  // --- Sub-objects (the template's, bound to this cell's own in Awake) ---
  SceneObject* grid = nullptr;               // hex outline, at myLayerOrder + 3
  SceneObject* noiseGroundEffect = nullptr;  // the noise pulse sprite
  SceneObject* ground = nullptr;             // at myLayerOrder, with the four CellGroundLayers
  SceneObject* stone = nullptr;              // stone deposit or ruin, at myLayerOrder + 3
  SceneObject* road = nullptr;
  SceneObject* roadCrack = nullptr;          // the road's child 0
  SceneObject* trees = nullptr;              // child 0 back tree (+3), child 1 front tree (+4)
  SceneObject* fogHex = nullptr;             // shown until the cell is first seen
  SceneObject* proxMine = nullptr;           // unused
  SceneObject* bobbyTrap = nullptr;          // unused

  // --- Identity, set once by grid construction ---
  HexPoint myPoint{};
  int numberInGrid = 0;  // CellNumber: child index under the world object, object name

  // --- Pointer-handler state (the handlers are the interface's) ---
  bool hasPressedDown = false;
  bool isSwipping = false;
  int doubleClickhere = 0;

  // --- Creation ---
  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnCloned(const CloneMap& map) override { RepointSubObjects(map); }
  void Created();  // finds "manager" and "generator", caches the sub-objects' renderers
  void RepointSubObjects(const CloneMap& map);

  // Plain accessors nothing in the game calls.
  int GetTypeOfTile() const { return typeOfTile; }
  int GetLayerOrderValue() const { return myLayerOrder; }
  void SetLayerOrder(int value) { myLayerOrder = value; }
  int GetMovementCost() const { return 1; }
  // Road cells cost 1 to a car, others 2.
  int GetCostForCar() const { return IsRoad ? 1 : 2; }

  // --- Predicates: read only this cell ---
  bool isNormalGround() const;
  bool IsForestTypeA() const;
  bool IsForestTypeB() const;
  bool IsForestTypeC() const;
  bool IsHighVegetation() const;
  bool IsFruitBushes() const;
  bool IsStoneMine() const;
  bool IsIronVein() const;
  bool IsAncientForest() const;
  bool IsAbandonedRuin() const;
  bool HasTree() const;                  // forests A to C and high vegetation: blocks sight lines
  bool HasChoppableTree() const;         // forests A to C
  bool HasTreeWereRiverCanPass() const;  // forests A and B: the ones a river may NOT cross
  bool isNormalTerrain() const;          // IsWalkable
  bool isNormalTerrainCanBeElevated() const;  // IsWalkable

  // --- Terrain setters: each touches only what its steps name ---
  void ResetValues();
  void SetDirtyTerrain();
  void SetGroundDeformation(bool value);
  void SetVegetation(bool value);
  void SetForestTypeA();
  void SetForestTypeB();
  void SetForestTypeC();
  void SetHighVegetation();
  void RemoveHighVegetation();
  void SetFruitBushes();
  void SetRiver();
  void SetRiverFish();  // starts StartFish
  void SetStone();
  void SetIronVein();
  void SetAbandonedRuin();
  void SetForestOut();
  void SetForestTransparency(float value);  // tweens both trees' alpha over 0.15 s
  // Load variants: redraw the look, keep the amounts restored from the record.
  void SetFruitBushFromLoad();
  void SetFishFromLoad();  // starts StartFishFromLoad
  void SetStoneFromLoad();
  void SetIronVeinFromLoad();
  void SetAbandonedRuinFromLoad();
  void LoadAncientTrees();

  // --- Saved games (saves/save_records.cpp): the cell's record, which
  // MapGenerator::SetTileFromTheString reads back ---
  std::string GetObjectInSaveFormat() const;

  // --- Resource operations ---
  void IncreaseWoodCuttingHere(int valueToIncrease);  // fells the forest at 0 or below
  void IncreaseMiningHere(int valueToIncrease);       // stone and iron become ground when used up
  void CollectFish(int valueFishToTake);
  int GatherFruit(int valueFoodGathered);             // returns what was taken
  void RefreshFruitBush();                            // one new turn of regrowth

  // --- Timed routines of the cell ---
  Routine StartFish();          // waits 0..2.8 s, then fish appear with a new amount
  Routine StartFishFromLoad();  // the same wait; the amount is the restored one
  void SetWasHeardFromNoise();  // starts NoiseOnCell
  Routine NoiseOnCell();        // a red pulse on noiseGroundEffect, 1 s

  // --- Road tiles (world/roads.cpp) ---
  // Makes this a road cell: a reset to plain ground, the overlay hidden, the road shown, IsRoad.
  void SetRoad();

  // ----- Cell input and tile information (world/cell_input.cpp, interface/tile_info.cpp) -----
  // The cell under the pointer turns it into commands on the map: while over it, a left release
  // on the player's turn goes to MapGenerator::DoPlayerActions (two on this cell within 0.25 s of
  // real time also open the building there), a right release deselects; a left press marks the
  // cell and fills the tile-information panel; the end of that press hides it all again. The
  // hooks forward, as Awake does.
  void OnPointerOver(const PointerEvent&) override { HandlePointerOver(); }
  void OnPointerDown(const PointerEvent& e) override {
    if (e.button == PointerButton::Left) HandlePointerPress();
  }
  void OnPointerUp(const PointerEvent& e) override {
    if (e.button == PointerButton::Left) HandlePointerRelease();
  }
  void OnPointerClick(const PointerEvent& e) override {
    if (e.button == PointerButton::Left) HandlePointerRelease();
  }
  void HandlePointerOver();
  void HandlePointerPress();
  void HandlePointerRelease();
  // The pointer is over the interface or an interface element is selected: the map keeps out.
  bool IsPointerOverUIObject() const;
  Routine StopNumberOfClicks();  // closes this cell's double-click window after 0.25 s real time
  // Fills GameManager::InfoTile for this cell; without canBeOverUI nothing happens while the
  // pointer is over the interface.
  void RefreshTile(bool canBeOverUI);
  // The group-to-group actions panel for a team-mate next to the selected group (nothing calls it).
  void CheckForActionPanelActions();
  void SetSelectableForSplitJoin() {}
  void DisableSelectableForSplitJoin() {}

  // --- The cached renderers of the sub-objects (bound in Awake) ---
  SpriteRenderer& GroundRenderer() const { return *groundRenderer_; }
  SpriteRenderer& GroundLayerRenderer(CellGroundLayer layer) const {
    return *layerRenderers_[static_cast<int>(layer)];
  }
  SceneObject& GroundLayerObject(CellGroundLayer layer) const { return *layerObjects_[static_cast<int>(layer)]; }
  SceneObject& FishMarker() const { return *fishMarker_; }
  SpriteRenderer& GridRenderer() const { return *gridRenderer_; }
  SpriteRenderer& StoneRenderer() const { return *stoneRenderer_; }
  SpriteRenderer& RoadRenderer() const { return *roadRenderer_; }
  SpriteRenderer& RoadCrackRenderer() const { return *roadCrackRenderer_; }
  SceneObject& BackTree() const { return *backTree_; }
  SceneObject& FrontTree() const { return *frontTree_; }
  SpriteRenderer& BackTreeRenderer() const { return *backTreeRenderer_; }
  SpriteRenderer& FrontTreeRenderer() const { return *frontTreeRenderer_; }
  SpriteRenderer& NoiseRenderer() const { return *noiseRenderer_; }

 private:
  void CacheRenderers();
  void SetForest(CellTileType kind, int firstTreeSprite, int minWood, int maxWood);
  bool FlipByChance();  // mirrored by chance: a random integer 0..1 is 0

  SpriteRenderer* groundRenderer_ = nullptr;
  SceneObject* layerObjects_[kCellGroundLayerCount] = {};
  SpriteRenderer* layerRenderers_[kCellGroundLayerCount] = {};
  SceneObject* fishMarker_ = nullptr;
  SpriteRenderer* gridRenderer_ = nullptr;
  SpriteRenderer* stoneRenderer_ = nullptr;
  SpriteRenderer* roadRenderer_ = nullptr;
  SpriteRenderer* roadCrackRenderer_ = nullptr;
  SceneObject* backTree_ = nullptr;
  SceneObject* frontTree_ = nullptr;
  SpriteRenderer* backTreeRenderer_ = nullptr;
  SpriteRenderer* frontTreeRenderer_ = nullptr;
  SpriteRenderer* noiseRenderer_ = nullptr;

};

}  // namespace fern
