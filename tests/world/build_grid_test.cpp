// The new-game build as the play scene runs it, for every map size: the grid, the camp at the
// centre with the first group beside it, the river between two border cells, the opening
// dinosaurs on free border cells, and the starting stock.
#include <set>

#include <gtest/gtest.h>

#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

struct BuildCase {
  MapSize size;
  int cells;
  int centre;
};

class BuildGridBySize : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildGridBySize, ANewWorldHasItsCampRiverAndOpeningDinosaurs) {
  const BuildCase c = GetParam();
  testing::PlayScene play(11);
  play.StartNewGame(c.size);
  MapGenerator& g = play.generator();
  ASSERT_EQ(g.CellCount(), c.cells);
  ASSERT_EQ(static_cast<int>(g.root->childCount()), c.cells);

  // The cave on the centre, first in both location lists.
  ASSERT_FALSE(g.listOfLocations.empty());
  const Location& cave = *g.listOfLocations.front();
  EXPECT_EQ(cave.myPoint, (HexPoint{0, 0}));
  EXPECT_EQ(cave.numberInGrid, c.centre);
  EXPECT_EQ(g.listOfPlayerLocations.front(), &cave);
  EXPECT_TRUE(g.CellAt({0, 0})->HasLocation);

  // The first group on the centre's West neighbour, the first object of the pool.
  ASSERT_FALSE(g.listOfCharacterGroups.empty());
  const CharacterObject& first = *g.listOfCharacterGroups.front();
  EXPECT_EQ(first.myPoint, (HexPoint{-1, 0}));
  EXPECT_EQ(first.typeOfCharacterControl, Control::playerSurvivor);
  EXPECT_EQ(first.actionPoints, 2);
  EXPECT_TRUE(g.CellAt({-1, 0})->IsOcupied);

  // The river runs between two border cells and avoids the camp.
  ASSERT_EQ(g.listOfRiverEnds.size(), 2u);
  for (const WalkableCell* end : g.listOfRiverEnds) {
    EXPECT_TRUE(g.IsAnEndPoint(end->myPoint));
    EXPECT_TRUE(end->IsRiverEnd);
  }
  for (const WalkableCell* river : g.listOfRivers) {
    EXPECT_TRUE(river->IsRiver);
    EXPECT_NE(river->myPoint, (HexPoint{0, 0}));
    EXPECT_NE(river->myPoint, (HexPoint{-1, 0}));
  }

  // At most 20 opening dinosaurs, each alone on a border cell it occupies.
  std::set<HexPoint> dinosaurCells;
  int dinosaurs = 0;
  for (const CharacterObject* group : g.listOfCharacterGroups) {
    if (!group->isCharacterGroupActive || group->typeOfCharacterControl != Control::dinosaur) continue;
    ++dinosaurs;
    EXPECT_TRUE(g.IsAnEndPoint(group->myPoint));
    EXPECT_TRUE(g.CellAt(group->myPoint)->IsOcupied);
    EXPECT_TRUE(dinosaurCells.insert(group->myPoint).second);
  }
  EXPECT_GT(dinosaurs, 0);
  EXPECT_LE(dinosaurs, 20);
  EXPECT_EQ(static_cast<int>(g.listOfCharacterGroups.size()), dinosaurs + 1);

  // The starting stock.
  EXPECT_EQ(play.manager().currentFood, 200);
  EXPECT_EQ(play.manager().currentWood, 20);
  EXPECT_EQ(play.manager().currentStone, 0);
  EXPECT_EQ(play.manager().currentIron, 0);
}

INSTANTIATE_TEST_SUITE_P(MapSizes, BuildGridBySize,
                         ::testing::Values(BuildCase{MapSize::Small, 2269, 1134}, BuildCase{MapSize::Standard, 3169, 1584},
                                           BuildCase{MapSize::Large, 3997, 1998}),
                         [](const auto& info) { return "MapSize" + std::to_string(info.index); });

}  // namespace
}  // namespace fern
