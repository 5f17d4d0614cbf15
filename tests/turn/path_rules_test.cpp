// Every passability rule against one table of cell states, the spiked-wall test and the two step
// costs.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "groups/character_object.h"
#include "support/group_world.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;

// EndedPlayerGroup leaves the cell marked occupied while its group is inactive, so a rule that
// looks for the holder finds no active group there. The table expects such a cell to be refused by
// every rule but the last, unlike one held by a live player group.
enum class Holder { None, PlayerGroup, TamedDino, WildDino, NpcGroup, EndedPlayerGroup };
enum class Building { None, House, SpikedWall, DamagedSpikedWall, SpikedWallBeingBuilt, HouseThenSpikedWall };

// The cases fill this by position, so a new field belongs at the end, or every row that reaches
// past it shifts. The defaults describe free, walkable ground inside the map; a row spells out
// values only up to the last one it changes.
struct CellState {
  const char* what;
  bool border = false;
  bool walkable = true;
  Holder holder = Holder::None;
  int tile = 0;  // CellTileType
  bool river = false, ford = false, stone = false, road = false;
  Building building = Building::None;
};

// Columns, in order: Dino, DinoChasing, DinoButWithSpiked, DinoBig, DinoBigButWithSpiked,
// Carnivore1NormalMove, River, Zombie, NPCGroup, ButNoEndPoints, Road, AlwaysTrue.
constexpr int kRules = 12;
// The order here fixes which digit of `accepted` belongs to which rule. Adding a rule means
// raising kRules and adding a digit to every case; a kRules larger than the list would leave null
// member pointers that the test then calls.
const MapGenerator::CellRule kRuleTable[kRules] = {
    &MapGenerator::IsCellAcessibleForDino,
    &MapGenerator::IsCellAcessibleForDinoChasing,
    &MapGenerator::IsCellAcessibleForDinoButWithSpiked,
    &MapGenerator::IsCellAcessibleForDinoBig,
    &MapGenerator::IsCellAcessibleForDinoBigButWithSpiked,
    &MapGenerator::IsCellAccessibleForCarnivore1NormalMove,
    &MapGenerator::IsCellAccessibleForRiver,
    &MapGenerator::IsCellAcessibleForZombie,
    &MapGenerator::IsCellAcessibleForNPCGroup,
    &MapGenerator::IsCellAccessibleButNoEndPoints,
    &MapGenerator::IsCellRoad,
    &MapGenerator::GiveAlwaysTrue,
};

struct RuleCase {
  CellState cell;
  const char* accepted;  // one digit per rule column
};

// Reading a row: "110100011101" for the spiked wall has zeros in columns 3, 5, 6, 7 and 11. The
// plain house already refuses 7 (River) and 11 (Road), so the spikes themselves close the cell to
// DinoButWithSpiked, DinoBigButWithSpiked and Carnivore1NormalMove.
const RuleCase kCases[] = {
    {{"free ground"}, "111111111101"},
    {{"free ground on the border", true}, "111111111001"},
    {{"not walkable", false, false}, "000000100101"},
    {{"not walkable, forest A", false, false, Holder::None, 1}, "000001000101"},
    {{"held by a player group", false, true, Holder::PlayerGroup}, "000110000001"},
    {{"held by a tamed dinosaur", false, true, Holder::TamedDino}, "000110000001"},
    {{"held by a wild dinosaur", false, true, Holder::WildDino}, "000000000001"},
    {{"held by non-player survivors", false, true, Holder::NpcGroup}, "000000000001"},
    {{"marked held, its player group ended", false, true, Holder::EndedPlayerGroup}, "000000000001"},
    {{"river inside the map", false, true, Holder::None, 0, true}, "000000111101"},
    {{"river on the border", true, true, Holder::None, 0, true}, "000000011001"},
    {{"ford", false, true, Holder::None, 0, true, true}, "111111111101"},
    {{"ford on the border", true, true, Holder::None, 0, true, true}, "111111011001"},
    {{"forest A", false, true, Holder::None, 1}, "111111011101"},
    {{"forest B", false, true, Holder::None, 2}, "111001011101"},
    {{"forest C", false, true, Holder::None, 3}, "111001111101"},
    {{"high vegetation", false, true, Holder::None, 4}, "111111111101"},
    {{"fruit bushes", false, true, Holder::None, 5}, "111111111101"},
    {{"ruin", false, true, Holder::None, 9}, "111111111101"},
    {{"stone deposit", false, true, Holder::None, 6, false, false, true}, "111111011101"},
    {{"road", false, true, Holder::None, 0, false, false, false, true}, "111111111111"},
    {{"house", false, true, Holder::None, 0, false, false, false, false, Building::House}, "111111011101"},
    {{"spiked wall", false, true, Holder::None, 0, false, false, false, false, Building::SpikedWall},
     "110100011101"},
    {{"damaged spiked wall", false, true, Holder::None, 0, false, false, false, false, Building::DamagedSpikedWall},
     "111111011101"},
    {{"spiked wall being built", false, true, Holder::None, 0, false, false, false, false,
      Building::SpikedWallBeingBuilt},
     "110100011101"},
    {{"house listed before a spiked wall", false, true, Holder::None, 0, false, false, false, false,
      Building::HouseThenSpikedWall},
     "111111011101"},
};

class PathRules : public ::testing::Test {
 protected:
  // Lays `state` on a cell inside the map or on its border and returns it.
  WalkableCell& Lay(const CellState& state) {
    MapGenerator& g = world.generator();
    // All cases share these two cells, so each field the cases vary is written again below; a flag
    // left out would leak from one row into the next.
    const HexPoint point = state.border ? HexPoint{5, 0} : HexPoint{1, 1};
    WalkableCell& cell = world.Cell(point);
    cell.IsWalkable = state.walkable;
    cell.IsOcupied = state.holder != Holder::None;
    cell.typeOfTile = state.tile;
    cell.IsRiver = state.river;
    cell.IsRiverPassage = state.ford;
    cell.IsStone = state.stone;
    cell.IsRoad = state.road;
    cell.HasLocation = state.building != Building::None;

    // Earlier holders are switched off first, since they still stand on the same point and would
    // otherwise count as holding it.
    for (CharacterObject* group : g.listOfCharacterGroups) group->isCharacterGroupActive = false;
    if (state.holder != Holder::None) {
      CharacterObject& group = *g.CreateCharacterGroupOrReUseAndReturn();
      group.myPoint = point;
      // A tamed dinosaur is a player-controlled group with isDino set, while a wild one is told by
      // its control type alone and keeps isDino false here.
      group.isDino = state.holder == Holder::TamedDino;
      group.typeOfCharacterControl = state.holder == Holder::WildDino  ? Control::dinosaur
                                     : state.holder == Holder::NpcGroup ? Control::npcSurvivor
                                                                        : Control::playerSurvivor;
      group.isCharacterGroupActive = state.holder != Holder::EndedPlayerGroup;
    }

    // Only the list the rules read is emptied. The Location objects of earlier cases stay in the
    // deque, unlisted.
    g.listOfLocations.clear();
    auto add = [&](LocationKind kind, float condition, bool building) {
      // The list keeps raw pointers, so the storage must not move: a deque's emplace_back leaves
      // existing elements in place, where a growing vector could invalidate the house's pointer
      // when the wall is added after it.
      Location& l = locations.emplace_back();
      l.myPoint = point;
      l.typeOfTile = Code(kind);
      l.buildingCondition = condition;
      l.IsBuildingThisLocation = building;
      g.listOfLocations.push_back(&l);
    };
    switch (state.building) {
      case Building::None: break;
      case Building::House: add(LocationKind::Housing, 100, false); break;
      // 30 is the lowest condition the cases count as undamaged, with 29.5 just below it as
      // damaged. Together they pin the threshold.
      case Building::SpikedWall: add(LocationKind::SpikedWall, 30, false); break;
      case Building::DamagedSpikedWall: add(LocationKind::SpikedWall, 29.5f, false); break;
      case Building::SpikedWallBeingBuilt: add(LocationKind::SpikedWall, 100, true); break;
      // The order of the two adds is the case: the house comes first on the point, so the intact
      // wall behind it must not count.
      case Building::HouseThenSpikedWall:
        add(LocationKind::Housing, 100, false);
        add(LocationKind::SpikedWall, 100, false);
        break;
    }
    return cell;
  }

  GroupWorld world;
  std::deque<Location> locations;
};

TEST_F(PathRules, EachRuleAgainstEachCellState) {
  for (const RuleCase& c : kCases) {
    const WalkableCell& cell = Lay(c.cell);
    std::string got;
    // Building the whole string before comparing lets one failure show every column at once.
    for (MapGenerator::CellRule rule : kRuleTable) got += (world.generator().*rule)(cell) ? '1' : '0';
    EXPECT_EQ(got, c.accepted) << c.cell.what;
  }
}

TEST_F(PathRules, SpikedSpearsNeedAnUndamagedWallFirstOnThePoint) {
  const std::pair<Building, bool> cases[] = {
      {Building::None, false},       {Building::House, false},          {Building::SpikedWall, true},
      {Building::DamagedSpikedWall, false}, {Building::SpikedWallBeingBuilt, true},
      {Building::HouseThenSpikedWall, false},
  };
  for (const auto& [building, spiked] : cases) {
    CellState state{"wall"};
    state.building = building;
    const WalkableCell& cell = Lay(state);
    EXPECT_EQ(world.generator().HasSpikedSpears(cell.myPoint), spiked) << static_cast<int>(building);
  }
}

TEST_F(PathRules, StepCosts) {
  MapGenerator& g = world.generator();
  EXPECT_EQ(g.GetCostFromCellToCell({0, 0}, {1, 0}), 1);
  EXPECT_EQ(g.GetCostFromCellToCell({0, 0}, {4, -4}), 1);  // whatever the pair

  // The expected costs fit half a point for a road end plus one for an end off the road: 0.5 + 0.5
  // = 1, 0.5 + 1 = 1.5 in either direction, and 1 + 1 = 2.
  const HexPoint a{0, 0}, b{1, 0}, c{2, 0};
  world.Cell(a).IsRoad = true;
  world.Cell(b).IsRoad = true;
  world.Cell(c).IsRoad = false;
  EXPECT_FLOAT_EQ(g.GetMovementCostCar(a, b), 1.0f);
  EXPECT_FLOAT_EQ(g.GetMovementCostCar(b, c), 1.5f);
  EXPECT_FLOAT_EQ(g.GetMovementCostCar(c, b), 1.5f);
  EXPECT_FLOAT_EQ(g.GetMovementCostCar(c, c), 2.0f);
}

}  // namespace
}  // namespace fern
