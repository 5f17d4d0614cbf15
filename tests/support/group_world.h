#pragma once
// GroupWorld: the smallest play world the group rules need, headless and seeded: a world object
// (tag "generator") holding a hexagon of bare cells with their border list, the group template
// under an inactive holder, and a GameManager the world object links to (kept on an inactive
// object, so it runs no start-up; set its new-game fields directly).
//
// Cells are numbered and placed as the map numbers them; each cell's base order is 100 x its
// CellNumber, so a group's sorting tells which cell sorted it.
#include <cstdint>
#include <vector>

#include "common/hex/hex_point.h"
#include "support/headless_game.h"
#include "world/scene_values.h"

namespace fern {
class CharacterObject;
class GameManager;
class MapGenerator;
class SceneObject;
class WalkableCell;
}  // namespace fern

namespace fern::testing {

class GroupWorld {
 public:
  explicit GroupWorld(int side = 6, std::uint64_t seed = 1);

  Engine& engine() { return game_.engine(); }
  MapGenerator& generator() { return *generator_; }
  GameManager& manager() { return *manager_; }
  WalkableCell& Cell(HexPoint p);
  std::vector<HexPoint> BorderPoints();
  // The active groups of the pool, in list order.
  std::vector<CharacterObject*> ActiveGroups();
  // A new start on the same cells: every group destroyed (one frame runs),
  // every cell free, the generator seeded again.
  void Restart(std::uint64_t seed);
  // A fresh object of the pool that is not handed out again until released.
  CharacterObject& NewPoolObject();

  static constexpr int kOrderPerCell = 100;

 private:
  HeadlessGame game_;
  GameplaySceneValues values_;
  MapGenerator* generator_ = nullptr;
  GameManager* manager_ = nullptr;
};

}  // namespace fern::testing
