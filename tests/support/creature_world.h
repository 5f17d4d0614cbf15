#pragma once
// CreatureWorld: a whole new small game, seeded, with the opening groups off the map and a bare
// patch of plain ground around kHere, far from the camp. A test places its creatures, survivors,
// trees, food, carcasses and buildings by hand, starts one decision and reads the label of the row
// that acted. Clear() sets the patch back for the next case of a table, so one game serves a
// whole table.
//
//   CreatureWorld w;
//   CharacterObject& d = w.Dino(kRaptor);
//   w.Put(GroupMade::Survivors, w.At(HexDirection::East));
//   EXPECT_EQ(w.Decide(d), "attack");
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/hex/hex_point.h"
#include "support/play_groups.h"
#include "support/play_scene.h"

namespace fern {
class CharacterObject;
class DeadDinosaurScript;
class Location;
class MapGenerator;
class WalkableCell;
enum class LocationKind : int;
}  // namespace fern

namespace fern::testing {

enum DinoKind { kHerbivore1 = 0, kHerbivore1Patrol = 1, kHerbivore2 = 2, kHerbivore2Patrol = 3, kHerbivore3 = 4,
                kHerbivore3Patrol = 5, kRaptor = 6, kCarnivore2 = 7, kCarnivore3 = 8 };

class CreatureWorld {
 public:
  static constexpr HexPoint kHere{12, -6};
  static constexpr int kPatchRange = 9;

  explicit CreatureWorld(std::uint64_t seed = 3);

  MapGenerator& gen() { return play_.generator(); }
  PlayScene& play() { return play_; }
  WalkableCell& Cell(HexPoint p);
  // kHere + steps along one direction.
  static HexPoint At(HexDirection d, int steps = 1);

  // A group standing on its cell (occupied), healthy, able to act with 2 points, calm and awake.
  CharacterObject& Put(GroupMade made, HexPoint p, int weaponOrKind = 0);
  CharacterObject& Dino(int kind, HexPoint p = kHere);
  void Tree(HexPoint p);      // forest A: blocks sight lines, not food or smell
  void RipeBush(HexPoint p);  // fruit bushes ready to gather
  Location& Building(LocationKind kind, HexPoint p, bool player = true);
  DeadDinosaurScript& Carcass(HexPoint p, int dinoKind = kHerbivore1);
  void SetNight(bool night);  // turn 43 (the first night) or turn 1

  // Starts the creature's decision as the creature pass does and returns the label it reported,
  // nullopt when it reported none.
  std::optional<std::string> Decide(CharacterObject& creature);

  // Back to a bare patch: every group off the map with its routines stopped, buildings and
  // carcasses placed here gone, day, the generator seeded again.
  void Clear(std::uint64_t seed = 3);

 private:
  PlayScene play_;
  std::optional<PlayGroups> groups_;
  std::vector<Location*> placed_;
  std::vector<std::string> labels_;
};

}  // namespace fern::testing
