// The play scene's options: the pause panel's pages with the hub as their host, the play aids, the
// rules of when a game may be left, and the creation steps' reading of the hand-over.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/text.h"
#include "frontend/gameplay_scene.h"
#include "frontend/options_panel.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// A missing object or one without a text gives "(none)", so a wrong lookup ends as a readable
// mismatch and not as a crash.
std::string TextOf(SceneObject* o) {
  auto* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
  return t != nullptr ? t->text : "(none)";
}

// Starts the play scene on whatever hand-over the settings file holds (the fixture's own new game
// would write a valid one).
GameManager& StartAsTheFilesSay(testing::PlayScene& play) {
  // The values are read inside the builder, when the scene is loaded, so a test must write its
  // settings before calling this.
  play.engine().RegisterScene(std::string(kGameplaySceneName), [](Engine& e) {
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    BuildGameplayScene(e, values);
  });
  play.engine().LoadScene(kGameplaySceneName);
  play.AdvanceFrames(1);
  return *play.engine().FindWithTag("manager")->GetComponent<GameManager>();
}

// Slots count from 0, so 3 and 7 are out of range. Here -1 means that nothing is written, which
// covers the missing entry.
TEST(PlaySceneStart, AMissingOrInvalidSlotPlaysOnTheFirstSlot) {
  for (int stored : {-1, 3, 7}) {
    SCOPED_TRACE(stored);
    testing::PlayScene play;
    if (stored != -1) play.files().SaveInt("settings.txt", "saveSlotSelected", stored);
    GameManager& m = StartAsTheFilesSay(play);
    EXPECT_EQ(m.savegameFile, "saveslot1.txt");
    // The default of -1 makes this fail if the game did not write its first turn into that slot's
    // file.
    EXPECT_EQ(play.files().LoadInt("saveslot1.txt", "turnCounter", -1), 1);
  }
}

// Each stored value lies outside its range and must come back as the nearest end: pace 9 becomes
// 2, difficulty -3 and language -5 become 0, and the volume 3.0 and grey 2.0 become 1.0.
TEST(PlaySceneStart, CodesAreHeldToTheirRangesWhereTheyAreRead) {
  testing::PlayScene play;
  play.files().SaveInt("settings.txt", "saveSlotSelected", 0);
  play.files().SaveInt("settings.txt", "language", -5);
  play.files().SaveFloat("settings.txt", "musicFxVolume", 3.0f);
  play.files().SaveFloat("settings.txt", "grayScale", 2.0f);
  play.files().SaveInt("saveslot1.txt", "gamePace", 9);
  play.files().SaveInt("saveslot1.txt", "gameDifficulty", -3);
  play.files().SaveInt("saveslot1.txt", "mapSize", 0);
  GameManager& m = StartAsTheFilesSay(play);
  EXPECT_EQ(m.gamePace, 2);
  EXPECT_EQ(m.gameDifficulty, 0);
  EXPECT_EQ(m.language, 0);
  EXPECT_FLOAT_EQ(m.musicFxVolume, 1.0f);
  EXPECT_FLOAT_EQ(m.grayScale, 1.0f);
  // The camera must get the limited value too, not the stored one.
  EXPECT_FLOAT_EQ(play.engine().camera().grayscale, 1.0f);
}

TEST(PausePanel, OptionsActInThePlayScene) {
  testing::PlayScene play;
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(140);
  GameManager& m = play.manager();
  ASSERT_NE(m.optionsPanel, nullptr);
  m.PressPauseSettings();
  EXPECT_TRUE(panel::IsShown(m.PauseAndSettingsPanel));
  EXPECT_TRUE(panel::IsShown(m.optionsPanel->SettingsGeneralPanel));

  // Key C and the switch are one option: the cells' outlines follow, the page shows it.
  WalkableCell* cell = play.generator().grid.Cells().front();
  // The option is flipped twice, once from the page and once from the hub, so it ends where it
  // began. The file is then read with the opposite as default, so a missing entry fails.
  const bool before = m.showGrids;
  m.optionsPanel->PressShowGrids();
  EXPECT_EQ(m.showGrids, !before);
  EXPECT_EQ(cell->grid->activeSelf(), !before);
  m.PressShowGrids();
  EXPECT_EQ(m.showGrids, before);
  EXPECT_EQ(play.files().LoadBool("settings.txt", "showGrids", !before), before);

  m.optionsPanel->PressGrayscaleChangeValue(0.4f);
  EXPECT_FLOAT_EQ(play.engine().camera().grayscale, 0.4f);

  // The play aids.
  const char* const cycle[] = {"50", "100", "OFF", "10", "25"};  // from the default 2 ("25")
  // Five presses go once through all the choices and return to the start, so the file must hold 2
  // again afterwards.
  for (const char* label : cycle) {
    m.PressAutoSave();
    EXPECT_EQ(TextOf(ChildAt(m.ButtonAutoSave, 1)), label);
  }
  EXPECT_EQ(play.files().LoadInt("settings.txt", "autoSave", -1), 2);
  m.CameraFollowsGroup();
  // Again the opposite value is the default, so only a setting that was really written can pass.
  EXPECT_EQ(play.files().LoadBool("saveslot1.txt", "isFollowCamera", !m.isFollowCamera), m.isFollowCamera);
  EXPECT_EQ(TextOf(ChildAt(m.ButtonFollowGroupCamera, 1)), m.isFollowCamera ? "On" : "Off");
  m.AutoTurnButton();
  EXPECT_TRUE(m.canPassTurnByAutoTurn);
}

// Saving and leaving is offered only while the turn button is shown. A lost game refuses the pause
// panel as well, even with that button back.
TEST(PausePanel, ALostGameHasNoPauseAndSaveAndExitWaitsForTheTurnButton) {
  testing::PlayScene play;
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(140);
  GameManager& m = play.manager();
  ASSERT_NE(m.ButtonNextTurn, nullptr);
  m.ButtonNextTurn->SetActive(true);
  m.PressPauseSettings();
  EXPECT_TRUE(panel::IsShown(m.ButtonSaveAndExit));
  m.CloseSettingsPanel();
  // Lets the panel finish closing before it is opened again.
  play.AdvanceFrames(12);

  m.ButtonNextTurn->SetActive(false);  // a turn is running
  m.PressPauseSettings();
  EXPECT_FALSE(panel::IsShown(m.ButtonSaveAndExit));
  EXPECT_FALSE(m.CanSaveAndExit());
  m.CloseSettingsPanel();
  play.AdvanceFrames(12);

  // Shown again, so that the refusals below can only come from the lost game.
  m.ButtonNextTurn->SetActive(true);
  m.isLose = true;
  m.PressPauseSettings();
  EXPECT_FALSE(panel::IsShown(m.PauseAndSettingsPanel));
  EXPECT_FALSE(m.CanSaveAndExit());
}

}  // namespace
}  // namespace fern
