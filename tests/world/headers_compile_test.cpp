// Every game header of the world's first issue compiles on its own and together, and the data
// models' start values hold.
#include <gtest/gtest.h>

#include "frontend/gameplay_scene.h"
#include "frontend/localization_manager.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "interface/text_on_character_script.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// These checks run while compiling, so a changed code stops the build before any test starts.
static_assert(Code(CellTileType::AbandonedRuin) == 9);
static_assert(Code(EffectKind::ritual) == 21 && kEffectKindCount == 22);
static_assert(Code(CharacterObject::GroupBehavior::guard) == 8);
// Dinosaur kind 5 maps to carcass kind 2, and the meat is looked up by the carcass kind.
static_assert(CarcassKindOf(5) == 2 && StartingMeatOf(CarcassKindOf(5)) == 320);
// -1 is the answer for no carcass, both just below and just above the valid 0..8.
static_assert(CarcassKindOf(9) == -1 && CarcassKindOf(-1) == -1);
static_assert(IsBigDinosaur(1) && IsBigDinosaur(8) && !IsBigDinosaur(6));

TEST(WorldHeaders, CellStartsWalkableWithNoTrapTimer) {
  // Built bare, without a template or scene, so only the member start values are seen.
  WalkableCell cell;
  EXPECT_TRUE(cell.IsWalkable);
  EXPECT_EQ(cell.bobbyTrapTimer, -1);
  EXPECT_EQ(cell.typeOfTile, Code(CellTileType::NormalGround));
  EXPECT_FALSE(cell.IsOcupied);
}

TEST(WorldHeaders, WorldObjectStartValues) {
  MapGenerator generator;
  // The side and the two spawn distances remain in force when BuildCells gets an unknown map size.
  EXPECT_EQ(generator.mapWidth, 25);
  EXPECT_EQ(generator.turnCounter, 1);
  EXPECT_EQ(generator.maxWoodInForests, 150);
  EXPECT_EQ(generator.mimDistanceFromLocationsOnSpawn, 6);
  EXPECT_EQ(generator.minDistanceFromTempLocationsOnSpawn, 4);
  EXPECT_EQ(generator.treeSprites.size(), 12u);
  // Stumps begin halfway through the twelve sprites, so the table's order matters.
  EXPECT_EQ(generator.treeSprites[6].name(), "stump_0");
  EXPECT_TRUE(generator.listOfCharacterGroups.empty());
}

}  // namespace
}  // namespace fern
