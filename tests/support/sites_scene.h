#pragma once
// SitesScene: a bare world for the tests of the sites, the camp, carcasses, buildings and the
// effect pools: the hub (without its start-up: no files, no build) tagged "manager", the world
// object tagged "generator" with a grid of plain ground of the given MapSize, and every template
// of map objects, on a seeded headless engine.
//
//   fern::testing::SitesScene scene(/*seed=*/7, /*mapSize=*/0);
//   scene.generator().InsertStartingCave(scene.generator().CellCount() / 2);
//   scene.AdvanceSeconds(1.0f);
#include <cstdint>

#include "interface/game_manager.h"
#include "support/headless_game.h"
#include "world/map_generator.h"
#include "world/scene_values.h"

namespace fern::testing {

class SitesScene {
 public:
  // mapSize outside 0..2 keeps the fresh world object's side (25).
  explicit SitesScene(std::uint64_t seed = 1, int mapSize = 0);

  Engine& engine() { return game_.engine(); }
  HeadlessGame& game() { return game_; }
  GameManager& manager() { return *manager_; }
  MapGenerator& generator() { return *generator_; }
  const GameplaySceneValues& values() const { return values_; }

  // Runs whole frames for at least that many game seconds.
  void AdvanceSeconds(float seconds);

 private:
  HeadlessGame game_;
  GameplaySceneValues values_;
  GameManager* manager_ = nullptr;
  MapGenerator* generator_ = nullptr;
};

}  // namespace fern::testing
