/*
 * Assembles the manager, the generator, the group template and the cells directly on a headless
 * engine instead of loading the play scene. The constructor fills the generator fields that group
 * code reads, then tests draw groups from the generator's pool. The flag isCharacterGroupActive
 * tells used pool objects from free ones, and both ActiveGroups and NewPoolObject rely on it.
 * Restart empties the pool but keeps the cells.
 */
#include "support/group_world.h"

#include <string>

#include "common/engine/scene_object.h"
#include "common/hex/hex_grid.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern::testing {

GroupWorld::GroupWorld(int side, std::uint64_t seed) : game_(seed) {
  Engine& e = game_.engine();
  SceneObject& managerObject = e.CreateObject("manager");
  // Must come before AddComponent, or the manager would be added to an active object.
  managerObject.SetActive(false);
  manager_ = &managerObject.AddComponent<GameManager>();

  SceneObject& generatorObject = e.CreateObject("generator");
  generatorObject.SetTag("generator");
  generator_ = &generatorObject.AddComponent<MapGenerator>();
  generator_->manager = manager_;

  SceneObject& holder = e.CreateObject("templates");
  holder.SetActive(false);
  generator_->characterPrefab = &BuildCharacterTemplate(e, values_, holder);

  generator_->mapWidth = side;
  generator_->grid = HexGrid<WalkableCell*>(side, nullptr);
  for (int n = 0; n < generator_->grid.Count(); ++n) {
    const HexPoint p = generator_->grid.PointOf(n);
    SceneObject& cellObject = e.CreateObject(std::to_string(n), &generatorObject);
    // Turns hex coordinates into a plane where neighbours are one unit apart: (1, 0) lands at (1,
    // 0), (0, 1) at (0.5, 0.866) and (2, 2) at (3, 1.732).
    cellObject.SetLocalPosition({static_cast<float>(p.x) + 0.5f * static_cast<float>(p.y),
                                 0.866f * static_cast<float>(p.y), 0.0f});
    WalkableCell& cell = cellObject.AddComponent<WalkableCell>();
    cell.myPoint = p;
    cell.numberInGrid = n;
    cell.myLayerOrder = kOrderPerCell * n;
    generator_->grid.At(n) = &cell;
    // The border is the outermost ring: with side 6, the cells at length 5.
    if (Length(p) == side - 1) generator_->allEndPointsLocationNumbers.push_back(n);
  }
}

WalkableCell& GroupWorld::Cell(HexPoint p) { return *generator_->grid[p]; }

std::vector<HexPoint> GroupWorld::BorderPoints() {
  std::vector<HexPoint> points;
  for (int n : generator_->allEndPointsLocationNumbers) points.push_back(generator_->grid.PointOf(n));
  return points;
}

std::vector<CharacterObject*> GroupWorld::ActiveGroups() {
  std::vector<CharacterObject*> active;
  for (CharacterObject* g : generator_->listOfCharacterGroups)
    if (g->isCharacterGroupActive) active.push_back(g);
  return active;
}

void GroupWorld::Restart(std::uint64_t seed) {
  for (CharacterObject* g : generator_->listOfCharacterGroups) game_.engine().Destroy(g->object());
  // The list is emptied before the frame runs, so nothing in that frame can reach a destroyed
  // group through it. Seeding waits until after the frame, so its random draws do not count.
  generator_->listOfCharacterGroups.clear();
  game_.AdvanceFrames(1);  // the destroyed objects go at the frame's end
  for (WalkableCell* cell : generator_->grid.Cells()) cell->IsOcupied = false;
  game_.engine().random().Seed(seed);
}

CharacterObject& GroupWorld::NewPoolObject() {
  // Hold every free object so the pool has to make a new one.
  std::vector<CharacterObject*> held;
  // With three pooled groups, one of them active, the two free ones are marked active, the pool
  // has to add a fourth, and the two are freed again. The group that was already active is never
  // in held, so it keeps its flag.
  for (CharacterObject* g : generator_->listOfCharacterGroups)
    if (!g->isCharacterGroupActive) {
      g->isCharacterGroupActive = true;
      held.push_back(g);
    }
  CharacterObject* made = generator_->CreateCharacterGroupOrReUseAndReturn();
  for (CharacterObject* g : held) g->isCharacterGroupActive = false;
  return *made;
}

}  // namespace fern::testing
