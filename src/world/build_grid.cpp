// BuildGrid: a new game's whole world, one step after the other in this fixed order (the order
// of the random draws, and so every seeded map, depends on it).
#include "common/engine/scene_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void MapGenerator::BuildGrid() {
  // 1-4: the grid of the chosen size, one cell per point, the save buffer.
  SetMapSizeFromManager();
  CreateGridCells();
  // 5: orders and border lists, the centre's ring, the ground look.
  SetLayerOrder();
  SetStartingPoints();
  GenerateTerrainVisualStuff();
  // 6: terrain.
  GenerateDirtyTerrain();
  GenerateForestTypeA();
  GenerateForestTypeB();
  GenerateForestTypeC();
  GenerateHighVegetation();
  GenerateBushesWithFruits();
  GenerateStones();
  // 7: the camp at the centre, the first group on its West neighbour.
  const int centre = static_cast<int>(root->childCount()) / 2;
  InsertStartingCave(centre);
  InsertFirstPlayerCharacterGroup(centre - 1);
  // 8: the river.
  GenerateRiver();
  SetRiverTiles();
  SetRiverPassages();
  SetRiverFish();
  // 9: sites.
  GenerateAbandonedLocations();
  GenerateAbandonedRuin();
  // 10: the opening dinosaurs, 20 calls (a refused border cell places nothing).
  for (int i = 0; i < 5; ++i) SpawnHerbivoreExplorer(Code(DinosaurKind::Herbivore1Explorer));
  SpawnHerbivorePatrol(Code(DinosaurKind::Herbivore1Patrol));
  for (int i = 0; i < 4; ++i) SpawnHerbivoreExplorer(Code(DinosaurKind::Herbivore2Explorer));
  SpawnHerbivorePatrol(Code(DinosaurKind::Herbivore2Patrol));
  for (int i = 0; i < 7; ++i) SpawnHerbivoreExplorer(Code(DinosaurKind::Herbivore3Explorer));
  SpawnHerbivorePatrol(Code(DinosaurKind::Herbivore3Patrol));
  SpawnCarnivore1Raptor();
  // 11: the first line of sight.
  SetInitialLineOfSightForPlayerGroups();
  // 12: the starting stock and the top bar.
  if (manager != nullptr) {
    manager->SetStartingValues();
    manager->RefreshTopBarInfo();
  }
}

}  // namespace fern
