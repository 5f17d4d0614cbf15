// A saved game continued on the real renderer: a game played a little and saved, then a fresh
// play scene (its own folder) handed that slot to continue. With FERN_CONTINUE_SHOT=/path/prefix
// both views are saved (prefix-saved.png, prefix-continued.png), for a person to compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;

TEST(ContinuedGameScreenTest, TheSavedViewComesBack) {
  std::string slot;
  int cells = 0;
  {
    OffscreenPlay play(1280, 720);
    play.engine().RunFrames(3 * kFramesPerSecond + 2);
    ASSERT_NE(play.manager(), nullptr);
    MapGenerator& world = *play.generator();
    CharacterObject& band = *world.ReturnListOfPlayerCharacterGroups().front();
    band.MoveTo(band.myPoint + HexPoint{2, -1}, false);
    play.engine().RunFrames(kFramesPerSecond);
    world.turnCounter = 30;
    play.manager()->currentFood = 321;
    ASSERT_TRUE(play.manager()->SaveGame());
    play.Shoot("FERN_CONTINUE_SHOT", "-saved.png");
    cells = world.CellCount();
    std::ifstream in(play.files().folder() / play.manager()->savegameFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    slot = text.str();
  }
  OffscreenPlay play(1280, 720, [&](KeyValueStore& files) {
    std::ofstream(files.folder() / "saveslot1.txt", std::ios::binary) << slot;
    files.SaveInt("settings.txt", "saveSlotSelected", 0);
    files.SaveBool("settings.txt", "isLoadGame", true);
  });
  play.engine().RunFrames(3 * kFramesPerSecond + 2);
  ASSERT_NE(play.manager(), nullptr);
  EXPECT_TRUE(play.manager()->isLoadGame);
  EXPECT_EQ(play.generator()->CellCount(), cells);
  EXPECT_EQ(play.generator()->turnCounter, 30);
  EXPECT_EQ(play.manager()->currentFood, 321);
  play.Shoot("FERN_CONTINUE_SHOT", "-continued.png");
}

}  // namespace
}  // namespace fern
