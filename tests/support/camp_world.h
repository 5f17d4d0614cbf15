#pragma once
// CampWorld: the ladder's tier above PlayScene (support/play_scene.h) for the camp's tests: a whole
// seeded new game on a small map, two frames in, with the opening groups taken off the map
// (support/play_groups.h), emptied as far as a test asks and laid out with just the buildings,
// groups, stock and technologies it is about.
//
//   CampWorld camp(/*seed=*/5);
//   camp.Clear();                                      // no group, no building, no notice
//   Location& home = camp.Home({2, -1}, /*level=*/1, /*people=*/6);
//   EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 6);
//
//   CampWorld world(11, CampWorld::WithTheCave{});
//   world.ClearAround(kSpot);                          // only the cave; the spot is bare ground
//   world.Building(LocationKind::Farm, kEast);
//
// The tiers below: HeadlessGame (an engine), SitesScene (a bare world of plain ground), PlayScene
// (the whole play scene). Emptying keeps what the cases did to the cells (but for the ones it
// bares), so a table of cases on one world picks its own spots.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/math.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class CampWorld {
 public:
  // A new game emptied at once (Clear).
  explicit CampWorld(std::uint64_t seed = 5, int gamePace = 1, int gameDifficulty = 0);
  // A new game as it opens, the cave and the rest of the map as they are (but for the groups).
  struct WithTheCave {};
  CampWorld(std::uint64_t seed, WithTheCave);

  PlayScene& play() { return play_; }
  Engine& engine() { return play_.engine(); }
  GameManager& manager() { return play_.manager(); }
  MapGenerator& generator() { return play_.generator(); }
  WalkableCell& Cell(HexPoint p);
  // The camp's first building, the cave of a new game (while ClearAround keeps it).
  Location& Cave();
  HexPoint CavePoint();

  // ----- Emptying -----
  // No group, no selected group, no building and no notice.
  void Clear();
  // No group, no selected group, no building but the cave; `at` and its neighbours bare ground.
  void ClearAround(HexPoint at);
  // Plain ground with nothing on it and nobody standing there.
  void Bare(HexPoint p);
  void LockTechnologies();

  // ----- Laying out -----
  // A player building of `kind` as the scene's template makes it, listed last; the rest of its
  // fields are the template's.
  Location& Building(LocationKind kind, HexPoint at);
  // A building site of a BuildSlot (its LocationKind) with `points` to gather, placed the way the
  // game places them (MapGenerator::PlaceBuildSlot).
  Location& Site(int slot, HexPoint at, int points = 25);
  // The same building finished at once (the rebuild of a completed job included).
  Location& Finished(int slot, HexPoint at);
  // A finished home of a level (0 the cave) with people in it.
  Location& Home(HexPoint at, int level, int people);
  // A group made by its creator, active at `at` (support/play_groups.h).
  CharacterObject& Group(GroupMade made, HexPoint at, int weaponOrKind = 0);
  int ActiveGroups();

  // ----- Stock, prices and technologies -----
  void Stock(int food, int wood, int stone, int iron);
  std::array<int, 4> StockNow();
  void Unlock(int tech);
  // The recruit and swap prices of the standard pace, whatever the hub made of its tables.
  void StandardPrices();

  // ----- Frames, sounds and texts -----
  // Every open or close animation over (0.2 s and a frame to spare).
  void Settle() { play_.AdvanceFrames(12); }
  int Plays(const std::string& clip);
  // Texts of our own for the keys a test reads, so each composed line is exact.
  void Words(std::initializer_list<std::pair<const char*, const char*>> words);
  void Word(const std::string& key, const std::string& text);

  // The notices in use, in the row's order: (kind, number).
  std::vector<std::pair<int, int>> Notices();
  // The building notices in use (kind 2): the icon of each and its tooltip.
  std::vector<std::pair<int, std::string>> BuildingNotices();
  // Floating texts up over the map; and whether one reads `text` in red (a refusal).
  int FloatingTexts();
  bool FloatedInRed(const std::string& text);

 private:
  PlayScene play_;
  std::optional<PlayGroups> groups_;
};

// ----- Reading the built panels (each safe on a missing part) -----
std::string TextOf(SceneObject* o);  // "<none>" for a part without a text
Color TextColourOf(SceneObject* o);
Color ImageColourOf(SceneObject* o);
bool Shown(SceneObject* o);
bool Interactable(SceneObject* o);
void Click(SceneObject* o);
// A text, or whether a part is shown, by its path of child indices under `panel`.
std::string TextAt(SceneObject* panel, std::initializer_list<std::size_t> path);
bool ShownAt(SceneObject* panel, std::initializer_list<std::size_t> path);
// A cost row as text: the shown entries, "w75" white or "w75!" red, in food, wood, stone, iron order.
std::string CostsOf(SceneObject* row);

}  // namespace fern::testing
