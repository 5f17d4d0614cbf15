// The new-game settings: the defaults, reading them from a slot file, the slot names and the
// hand-over to the play scene.
#include "frontend/new_game_settings.h"

#include <gtest/gtest.h>

#include "common/engine/key_value_store.h"
#include "common/engine/test_folder.h"

namespace fern {
namespace {

// These values also matter beyond the menu: ReadNewGameSettings leaves a field alone when the slot
// has no usable value for it, so a default is what such a game gets.
TEST(NewGameSettings, DefaultsAreTheMenus) {
  const NewGameSettings s;
  EXPECT_EQ(s.mapSize, 1);
  EXPECT_EQ(s.enemySpawnRate, 1);
  EXPECT_EQ(s.itemsQuantity, 1);
  EXPECT_EQ(s.gamePace, 1);
  EXPECT_EQ(s.gameDifficulty, 0);
  EXPECT_TRUE(s.supplyCrate);
  EXPECT_FALSE(s.vipMode);
  EXPECT_TRUE(s.dayNightCycle);
  EXPECT_EQ(s.radiationAreas, 1);
}

// Slot indexes count from 0 and file names from 1. An index outside 0..2 gives an empty name.
TEST(NewGameSettings, SlotFileNames) {
  EXPECT_EQ(SaveSlotFileName(0), "saveslot1.txt");
  EXPECT_EQ(SaveSlotFileName(1), "saveslot2.txt");
  EXPECT_EQ(SaveSlotFileName(2), "saveslot3.txt");
  EXPECT_EQ(SaveSlotFileName(-1), "");
  EXPECT_EQ(SaveSlotFileName(3), "");
}

TEST(NewGameSettings, ReadsOnlyThePresentKeysOfTheRightType) {
  KeyValueStore store(testing::FreshTestFolder("newgame"));
  store.SaveInt("saveslot1.txt", "mapSize", 2);
  store.SaveBool("saveslot1.txt", "vipMode", true);
  store.SaveInt("saveslot1.txt", "gamePace", 7);             // kept as it is: the rules decide
  store.SaveText("saveslot1.txt", "gameDifficulty", "hard");  // wrong type: the default stays
  NewGameSettings s;
  // The values are read over an existing struct, so it must hold the defaults beforehand.
  ReadNewGameSettings(store.Cache("saveslot1.txt"), s);
  EXPECT_EQ(s.mapSize, 2);
  EXPECT_TRUE(s.vipMode);
  EXPECT_EQ(s.gamePace, 7);
  EXPECT_EQ(s.gameDifficulty, 0);
  EXPECT_EQ(s.enemySpawnRate, 1);
  EXPECT_TRUE(s.dayNightCycle);

  NewGameSettings fromNothing;
  ReadNewGameSettings(store.Cache("saveslot2.txt"), fromNothing);  // no such file
  EXPECT_EQ(fromNothing.mapSize, 1);
}

TEST(NewGameSettings, StartingAJourneyReplacesTheSlotAndHandsOver) {
  KeyValueStore store(testing::FreshTestFolder("newgame"));
  // The key is not one of the settings, so its absence later shows that the slot was replaced and
  // not merged.
  store.SaveInt("saveslot3.txt", "turnCounter", 40);  // an old game on slot 2
  store.SaveBool("settings.txt", "isLoadGame", true);
  NewGameSettings s;
  s.mapSize = 0;
  s.dayNightCycle = false;
  ASSERT_TRUE(StartJourneyOnSlot(store, 2, s));
  const KeyValueCache slot = store.Cache("saveslot3.txt");
  // One key for each of the nine settings, including those left at their defaults.
  EXPECT_EQ(slot.size(), 9u);
  EXPECT_FALSE(slot.KeyExists("turnCounter"));
  // The fallback differs from the expected value, here and in the next checks, so a missing key
  // fails instead of passing by chance.
  EXPECT_EQ(slot.LoadInt("mapSize", -1), 0);
  EXPECT_FALSE(slot.LoadBool("dayNightCycle", true));
  EXPECT_EQ(slot.LoadInt("radiationAreas", -1), 1);
  // The settings file holds the index, 2, and not the 3 of the file name.
  EXPECT_EQ(store.LoadInt("settings.txt", "saveSlotSelected", -1), 2);
  // The flag is removed, not set to false, so an earlier request to load a game does not carry
  // over into the new one.
  EXPECT_FALSE(store.KeyExists("settings.txt", "isLoadGame"));
  EXPECT_FALSE(StartJourneyOnSlot(store, 3, s));
}

TEST(NewGameSettings, DirectStartKeepsAValidSlotAndTheSlotsSettings) {
  KeyValueStore store(testing::FreshTestFolder("newgame"));
  store.SaveInt("saveslot1.txt", "mapSize", 0);
  // With no slot chosen yet, slot 0 is taken and also stored.
  EXPECT_EQ(SelectSlotForDirectStart(store), 0);
  EXPECT_EQ(store.LoadInt("settings.txt", "saveSlotSelected", -1), 0);
  EXPECT_EQ(store.LoadInt("saveslot1.txt", "mapSize", -1), 0);  // untouched

  store.SaveInt("settings.txt", "saveSlotSelected", 2);
  store.SaveBool("settings.txt", "isLoadGame", true);
  EXPECT_EQ(SelectSlotForDirectStart(store), 2);
  EXPECT_FALSE(store.KeyExists("settings.txt", "isLoadGame"));

  // There is no slot 9, so the choice falls back to 0, unlike the valid 2 above, which was kept.
  store.SaveInt("settings.txt", "saveSlotSelected", 9);
  EXPECT_EQ(SelectSlotForDirectStart(store), 0);
}

// The whole name has to match: "Chinese" gives 1, but "ChineseSimplified" gives 0, as do unlisted
// languages and an empty name.
TEST(NewGameSettings, FirstRunLanguageFromTheSystem) {
  const std::pair<const char*, int> cases[] = {{"Chinese", 1},          {"Portuguese", 2}, {"Spanish", 3},
                                               {"English", 0},          {"German", 0},     {"ChineseSimplified", 0},
                                               {"ChineseTraditional", 0}, {"", 0}};
  for (const auto& [system, code] : cases) EXPECT_EQ(LanguageCodeForSystemLanguage(system), code) << system;
}

}  // namespace
}  // namespace fern
