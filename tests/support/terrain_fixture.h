#pragma once
// GeneratedWorld: a headless, seeded world object with its grid built and numbered, ready for the
// terrain and river steps. The steps are called one by one by the tests so each can look at the
// map between them.
//
//   GeneratedWorld world(/*mapSize=*/2, /*seed=*/7);
//   world.gen().GenerateDirtyTerrain();
//
// The hub is a plain GameManager that is not on any object (only its new-game fields are read),
// so its scene start-up never runs and nothing builds a second map behind the test's back.
#include <cstdint>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "support/headless_game.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class GeneratedWorld {
 public:
  GeneratedWorld(int mapSize, std::uint64_t seed) : game_(seed) {
    manager_.mapSize = mapSize;
    Engine& engine = game_.engine();
    SceneObject& holder = engine.CreateObject("templates");
    holder.SetActive(false);
    SceneObject& worldObject = engine.CreateObject("generator");
    worldObject.SetTag("generator");
    generator_ = &worldObject.AddComponent<MapGenerator>();
    generator_->manager = &manager_;
    generator_->cellPrefab = &BuildCellTemplate(engine, values_, holder);
    generator_->SetMapSizeFromManager();
    generator_->CreateGridCells();
    generator_->SetLayerOrder();
    generator_->SetStartingPoints();
    generator_->GenerateTerrainVisualStuff();
  }

  // The seven terrain steps, in the build's order.
  void GenerateTerrain() {
    MapGenerator& g = *generator_;
    g.GenerateDirtyTerrain();
    g.GenerateForestTypeA();
    g.GenerateForestTypeB();
    g.GenerateForestTypeC();
    g.GenerateHighVegetation();
    g.GenerateBushesWithFruits();
    g.GenerateStones();
  }

  // What the camp leaves for the river: a building on the centre and a group on its West
  // neighbour, as the starting cave and the first group mark their cells.
  void MarkCampCells() {
    WalkableCell& centre = cell(generator_->grid.Centre());
    centre.ResetValues();
    centre.HasLocation = true;
    WalkableCell& west = cell(generator_->grid.Centre() - 1);
    west.IsOcupied = true;
  }

  // The four river steps, in the build's order.
  void GenerateRiverSteps() {
    MapGenerator& g = *generator_;
    g.GenerateRiver();
    g.SetRiverTiles();
    g.SetRiverPassages();
    g.SetRiverFish();
  }

  MapGenerator& gen() { return *generator_; }
  GameManager& manager() { return manager_; }
  HeadlessGame& game() { return game_; }
  Random& random() { return game_.engine().random(); }
  const HexGrid<WalkableCell*>& grid() const { return generator_->grid; }
  WalkableCell& cell(int number) { return *generator_->grid.At(number); }
  WalkableCell& cellAt(HexPoint p) { return *generator_->grid[p]; }
  int count() const { return generator_->grid.Count(); }
  int side() const { return generator_->grid.Side(); }
  bool onBorder(HexPoint p) const { return Length(p) == generator_->grid.Side() - 1; }

  // The index of riverSprites the cell's river layer shows, -1 for none of them.
  int riverSprite(const WalkableCell& c) const {
    const Sprite shown = c.GroundLayerRenderer(CellGroundLayer::River).sprite;
    const SpriteTable& table = generator_->riverSprites;
    for (int k = 0; k < static_cast<int>(table.size()); ++k)
      if (table[static_cast<std::size_t>(k)] == shown) return k;
    return -1;
  }

 private:
  GameManager manager_;  // outlives the engine's objects: declared before the game
  HeadlessGame game_;
  GameplaySceneValues values_;
  MapGenerator* generator_ = nullptr;
};

}  // namespace fern::testing
