// The play scene from start to a new world: the hand-over, the creation steps, the texts, the
// fade and the world build for every map size.
#include <gtest/gtest.h>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/world_draw_system.h"
#include "common/engine/ui/text.h"
#include "frontend/gameplay_scene.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

struct SizeCase {
  int mapSize;
  int played;  // the size after the clamp of a new game's codes to 0..2
  int side;
  int cells;
};

TEST(PlayScene, NewGameOfEveryMapSize) {
  // A new game's size is held to 0..2 where it is read (the huge map, 3, is a saved game's only).
  const SizeCase cases[] = {{0, 0, 28, 2269}, {1, 1, 33, 3169}, {2, 2, 37, 3997}, {3, 2, 37, 3997}, {-1, 0, 28, 2269}};
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.mapSize);
    testing::PlayScene play(/*seed=*/11);
    NewGameSettings settings;
    settings.mapSize = c.mapSize;
    play.StartNewGame(settings);
    EXPECT_EQ(play.manager().mapSize, c.played);
    EXPECT_EQ(play.generator().GetMapWidth(), c.side);
    EXPECT_EQ(play.generator().CellCount(), c.cells);
    EXPECT_EQ(static_cast<int>(play.generator().root->childCount()), c.cells);
    // The stock of a new game, set at the end of the build.
    EXPECT_EQ(play.manager().currentFood, 200);
    EXPECT_EQ(play.manager().currentWood, 20);
    EXPECT_EQ(play.manager().currentStone, 0);
    EXPECT_EQ(play.manager().currentIron, 0);
    // The camp and its first group are there.
    EXPECT_FALSE(play.generator().listOfLocations.empty());
    EXPECT_FALSE(play.generator().ReturnListOfPlayerCharacterGroups().empty());
  }
}

TEST(PlayScene, SlotWithoutSettingsGivesTheStandardMap) {
  testing::PlayScene play;
  play.files().SaveInt("settings.txt", "saveSlotSelected", 1);  // slot 2, an empty file
  // Started by hand: the fixture's own hand-over would write the slot.
  play.engine().RegisterScene(std::string(kGameplaySceneName), [](Engine& e) {
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    BuildGameplayScene(e, values);
  });
  play.engine().LoadScene(kGameplaySceneName);
  play.AdvanceFrames(1);
  GameManager& manager = *play.engine().FindWithTag("manager")->GetComponent<GameManager>();
  EXPECT_EQ(manager.savegameFile, "saveslot2.txt");
  EXPECT_EQ(manager.mapSize, 1);
  EXPECT_EQ(manager.GetEnemySpawnRate(), 1);
  EXPECT_TRUE(manager.dayNightCycle);
  EXPECT_EQ(play.engine().FindWithTag("generator")->GetComponent<MapGenerator>()->CellCount(), 3169);
  EXPECT_EQ(play.files().LoadInt("saveslot2.txt", "turnCounter", -1), 1);
}

TEST(PlayScene, CreationStepsReadTheSlotAndFillTheSettingsFile) {
  testing::PlayScene play;
  play.files().SaveFloat("settings.txt", "grayScale", 0.25f);
  play.files().SaveInt("settings.txt", "autoSave", 3);
  NewGameSettings settings;
  settings.mapSize = 0;
  settings.gameDifficulty = 2;
  settings.vipMode = true;
  play.StartNewGame(settings);
  GameManager& m = play.manager();
  EXPECT_EQ(m.savegameFile, "saveslot1.txt");
  EXPECT_FALSE(m.isLoadGame);
  EXPECT_EQ(m.gameDifficulty, 2);
  EXPECT_TRUE(m.vipMode);
  EXPECT_EQ(m.autoSave, 3);
  EXPECT_FLOAT_EQ(m.grayScale, 0.25f);
  EXPECT_EQ(play.files().LoadInt("saveslot1.txt", "turnCounter", -1), 1);

  const KeyValueCache file = play.files().Cache("settings.txt");
  EXPECT_FALSE(file.LoadBool("showGrids", true));
  EXPECT_TRUE(file.LoadBool("hasTutorialTooltips", false));
  EXPECT_EQ(file.LoadInt("language", -1), 0);
  // First run: the volumes get their fixed first values while the scene keeps its own.
  EXPECT_FLOAT_EQ(file.LoadFloat("soundFxVolume", -1), 1.0f);
  EXPECT_FLOAT_EQ(file.LoadFloat("ambientFxVolume", -1), 1.0f);
  EXPECT_FLOAT_EQ(file.LoadFloat("musicFxVolume", -1), 0.75f);
  EXPECT_FLOAT_EQ(m.musicFxVolume, 0.6f);
  // The device scale of a 1280-pixel screen.
  EXPECT_FLOAT_EQ(file.LoadFloat("uiScale", -1), 0.5f);
  EXPECT_FLOAT_EQ(m.uiScale, 0.5f);
  EXPECT_FLOAT_EQ(m.originalCanvasScale, 0.5f);
}

TEST(PlayScene, TextsOfTheStoredLanguageAndTheLanguageButtons) {
  testing::PlayScene play;
  play.files().SaveInt("settings.txt", "language", 2);
  play.StartNewGame(MapSize::Small);
  ASSERT_NE(LocalizationManager::instance, nullptr);
  EXPECT_TRUE(LocalizationManager::instance->isReady);
  EXPECT_EQ(Localized("cave"), "Caverna");
  EXPECT_EQ(Localized("ritual7"), "Pés Ligeiros");

  // The label joins the texts the interface already shows.
  const std::size_t shown = play.manager().objectsTextToTranslate.size();
  SceneObject& label = play.engine().CreateObject("Label");
  label.AddComponent<UiText>();
  label.AddComponent<TranslateObject>().valueTranslation = "catapult";
  play.AdvanceFrames(1);
  EXPECT_EQ(label.GetComponent<UiText>()->text, "Catapulta");
  ASSERT_EQ(play.manager().objectsTextToTranslate.size(), shown + 1);

  play.manager().PressLanguage(Code(LanguageCode::Chinese));
  EXPECT_EQ(label.GetComponent<UiText>()->text, "投石机");
  EXPECT_EQ(play.files().LoadInt("settings.txt", "language", -1), 1);
  EXPECT_EQ(LocalizationManager::instance->filesAlreadyLoaded,
            (std::vector<std::string>{"localizedUI_chinese", "localizedPerks_chinese"}));
}

TEST(PlayScene, OpensWithAThreeSecondFade) {
  testing::PlayScene play;
  play.StartNewGame(MapSize::Small);
  SceneObject* fader = play.manager().BlackFader;
  ASSERT_NE(fader, nullptr);
  EXPECT_TRUE(fader->activeSelf());
  play.AdvanceFrames(3 * 45 - 5);
  EXPECT_TRUE(fader->activeSelf());
  play.AdvanceFrames(10);
  EXPECT_FALSE(fader->activeSelf());
}

TEST(PlayScene, NightByTurn) {
  testing::PlayScene play;
  play.StartNewGame(MapSize::Small);
  GameManager& m = play.manager();
  const std::pair<int, bool> cases[] = {{1, false}, {42, false}, {43, true}, {47, true}, {48, true},
                                        {59, true}, {60, false}, {91, false}, {92, true}};
  for (const auto& [turn, night] : cases) {
    play.generator().turnCounter = turn;
    EXPECT_EQ(m.IsNightTime(), night) << turn;
  }
  m.dayNightCycle = false;
  play.generator().turnCounter = 45;
  EXPECT_FALSE(m.IsNightTime());
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// What stands on the map (the cave) is drawn over the ground of its cell.
TEST(PlayScene, TheCampIsDrawnOverTheGround) {
  testing::PlayScene play;
  play.engine().InstallSystem<WorldDrawSystem>();
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(1);
  const Sprite cave = Sprite::Named("cave");
  const Sprite ground = play.generator().cellPrefab->child(0).GetComponent<SpriteRenderer>()->sprite;
  const DrawItem* caveItem = nullptr;
  const DrawItem* groundItem = nullptr;
  for (const DrawItem& item : play.engine().lastDrawList().items) {
    if (item.sprite == cave) caveItem = &item;
    if (item.sprite == ground && item.center.x == 0 && item.center.y == 0) groundItem = &item;
  }
  ASSERT_NE(caveItem, nullptr);
  ASSERT_NE(groundItem, nullptr);
  EXPECT_GT(std::pair(caveItem->sortingLayerRank, caveItem->sortingOrder),
            std::pair(groundItem->sortingLayerRank, groundItem->sortingOrder));
}

}  // namespace
}  // namespace fern
