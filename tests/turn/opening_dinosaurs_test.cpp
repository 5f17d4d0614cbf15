// The opening dinosaurs of a whole seeded new game of each map size, as the play scene builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "groups/character_object.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

TEST(OpeningDinosaursOfANewGame, OnFreeBorderCellsInTheOpeningOrder) {
  const std::vector<int> openingKinds = {0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 5, 6};
  for (MapSize size : {MapSize::Small, MapSize::Standard, MapSize::Large}) {
    for (std::uint64_t seed : {3u, 8u}) {
      SCOPED_TRACE("size " + std::to_string(Code(size)) + " seed " + std::to_string(seed));
      testing::PlayScene play(seed);
      play.StartNewGame(size);
      MapGenerator& g = play.generator();

      std::vector<int> kinds;
      std::set<HexPoint> cells;
      int players = 0;
      for (CharacterObject* group : g.listOfCharacterGroups) {
        ASSERT_TRUE(group->isCharacterGroupActive);  // a refused spawn takes no pool object
        if (group->typeOfCharacterControl == Control::playerSurvivor) {
          ++players;
          continue;
        }
        ASSERT_EQ(group->typeOfCharacterControl, Control::dinosaur);
        const WalkableCell& cell = *g.CellAt(group->myPoint);
        EXPECT_TRUE(g.IsAnEndPoint(group->myPoint));
        EXPECT_TRUE(cell.IsOcupied);
        EXPECT_FALSE(cell.IsRiver && !cell.IsRiverPassage);
        EXPECT_TRUE(cells.insert(group->myPoint).second) << "two groups on one cell";
        EXPECT_EQ(group->maxHealth, group->currentHealth);
        // Shown only where the first line of sight reaches.
        EXPECT_EQ(group->IsDinoVisible(),
                  g.OtherPlayerCharsHaveThisPoint(group->myPoint) || g.OtherPlayerLocationsHaveThisPoint(group->myPoint));
        kinds.push_back(group->typeOfDinosaurCharacter);
      }
      EXPECT_EQ(players, 1);  // the first group, at the camp
      // Draws that hit a river or a taken cell make nothing: a river along the border refuses many.
      EXPECT_GE(kinds.size(), 5u);
      EXPECT_LE(kinds.size(), 20u);
      EXPECT_TRUE(std::includes(openingKinds.begin(), openingKinds.end(), kinds.begin(), kinds.end()));
    }
  }
}

}  // namespace
}  // namespace fern
