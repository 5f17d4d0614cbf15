#pragma once
// A headless world for the map's tests: a seeded engine with the objects the cells look for (an
// object tagged "manager", the world object tagged "generator") and the cell template, as the
// play scene makes them. BuildCells(mapSize) runs the grid-construction steps that need no other
// subsystem: side, cells, orders and border lists, starting points, ground look.
#include <cstdint>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "support/headless_game.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class WorldFixture {
 public:
  explicit WorldFixture(std::uint64_t seed = 7) : game_(seed) {
    Engine& engine = game_.engine();
    engine.CreateObject("manager").SetTag("manager");
    SceneObject& world = engine.CreateObject("MapGenerator");
    world.SetTag("generator");
    generator_ = &world.AddComponent<MapGenerator>();
    holder_ = &engine.CreateObject("templates");
    holder_->SetActive(false);
    generator_->cellPrefab = &BuildCellTemplate(engine, values_, *holder_);
  }

  Engine& engine() { return game_.engine(); }
  HeadlessGame& game() { return game_; }
  MapGenerator& generator() { return *generator_; }
  GameplaySceneValues& values() { return values_; }

  void BuildCells(int mapSize) {
    generator_->SetMapSide(mapSize);
    generator_->CreateGridCells();
    generator_->SetLayerOrder();
    generator_->SetStartingPoints();
    generator_->GenerateTerrainVisualStuff();
  }

  WalkableCell& Cell(HexPoint p) { return *generator_->CellAt(p); }
  WalkableCell& Cell(int cellNumber) { return *generator_->CellNumbered(cellNumber); }

 private:
  HeadlessGame game_;
  GameplaySceneValues values_;
  MapGenerator* generator_ = nullptr;
  SceneObject* holder_ = nullptr;
};

}  // namespace fern::testing
