// A long seeded game on each map size, played headless as a player plays it: every turn each of
// the player's groups walks somewhere within reach, the walks finish, and the turn is ended. After
// every turn the world must hold together: no two active groups on one cell, every occupied cell
// under exactly one active group and every active group's cell occupied, no stock below zero and
// no position that is not a number.
//
// The sanitizer build runs it too, which is where a freed group or an index off a list shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::PlayScene;

constexpr int kTurns = 300;
constexpr int kFramesPerTurnLimit = 2000;

// What is wrong with the world after a turn, or "" when nothing is.
std::string CheckWorld(MapGenerator& world, GameManager& hub) {
  std::ostringstream faults;
  std::map<int, int> groupsOnCell;
  for (const CharacterObject* group : world.listOfCharacterGroups) {
    if (!group->isCharacterGroupActive) continue;
    const WalkableCell* cell = world.CellAt(group->myPoint);
    if (cell == nullptr) {
      faults << "a group stands off the map; ";
      continue;
    }
    ++groupsOnCell[cell->numberInGrid];
    if (!cell->IsOcupied) faults << "group on free cell " << cell->numberInGrid << "; ";
    const Vec3 p = group->object().position();
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) faults << "NaN position; ";
  }
  for (const auto& [cell, count] : groupsOnCell)
    if (count > 1) faults << count << " groups share cell " << cell << "; ";
  for (int n = 0; n < world.CellCount(); ++n)
    if (world.CellNumbered(n)->IsOcupied && groupsOnCell.find(n) == groupsOnCell.end())
      faults << "cell " << n << " occupied by nobody; ";
  for (int stock : {hub.currentFood, hub.currentWood, hub.currentStone, hub.currentIron})
    if (stock < 0) faults << "a stock below zero; ";
  return faults.str();
}

// Each of the player's groups with points left walks to a random free cell within 3 steps.
void WalkThePlayersGroups(MapGenerator& world, std::mt19937& draw) {
  for (CharacterObject* group : world.ReturnListOfPlayerCharacterGroups()) {
    if (!group->isCharacterGroupActive || group->actionPoints < 1 || !group->canAction) continue;
    const HexPointList around = world.RangeSearch(group->myPoint, 3, &MapGenerator::IsCellAccessible);
    if (around.size() < 2) continue;
    const HexPoint target = around[1 + draw() % (around.size() - 1)];
    group->MoveTo(target, false);
  }
}

bool WalksAreOver(MapGenerator& world) {
  for (const CharacterObject* group : world.ReturnListOfPlayerCharacterGroups())
    if (group->isCharacterGroupActive && !group->canAction) return false;
  return true;
}

class LongRun : public ::testing::TestWithParam<MapSize> {};

TEST_P(LongRun, ThreeHundredTurnsKeepTheWorldWhole) {
  PlayScene play(/*seed=*/31 + static_cast<std::uint64_t>(GetParam()));
  play.StartNewGame(GetParam());
  play.AdvanceFrames(140);  // the opening fade is over
  MapGenerator& world = play.generator();
  GameManager& hub = play.manager();
  std::mt19937 draw(7);
  std::map<std::string, int> decisions;
  world.onCreatureDecision = [&](const CharacterObject&, std::string_view row) { ++decisions[std::string(row)]; };

  const int firstTurn = world.turnCounter;
  for (int turn = 0; turn < kTurns; ++turn) {
    // The camp is kept fed, so the run lasts: what is under test is the world, not the harvest.
    hub.currentFood = std::max(hub.currentFood, 200);
    WalkThePlayersGroups(world, draw);
    ASSERT_TRUE(play.RunUntil([&] { return WalksAreOver(world); }, kFramesPerTurnLimit)) << "turn " << turn;
    ASSERT_TRUE(hub.ButtonNextTurn->activeSelf());
    world.ClickOn_NextTurn();
    ASSERT_TRUE(play.RunUntil([&] { return !world.IsTurnSequenceRunning(); }, kFramesPerTurnLimit))
        << "turn " << turn << " never ended";
    const std::string faults = CheckWorld(world, hub);
    ASSERT_EQ(faults, "") << "after turn " << world.turnCounter;
    if (hub.isLose) break;  // the tribe is gone: the lost game takes over
  }
  EXPECT_GT(world.turnCounter, firstTurn + 50) << "the tribe lasted a while";
  std::ostringstream seen;
  for (const auto& [row, count] : decisions) seen << row << " " << count << "; ";
  RecordProperty("decisions", seen.str());
}

INSTANTIATE_TEST_SUITE_P(MapSizes, LongRun, ::testing::Values(MapSize::Small, MapSize::Standard, MapSize::Large));

}  // namespace
}  // namespace fern
