// The scenes before play: the settings rules (first-run values, the device scale, the first-run
// language, the ranges of numbers read from files), the loading scene, the menu's journey to a new
// or a saved game, and the options storing what the player sets.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/text.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_scene.h"
#include "frontend/menu_script.h"
#include "frontend/options_panel.h"
#include "frontend/settings_rules.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "support/headless_game.h"

namespace fern {
namespace {

// Runs the scenes before play in a headless game and judges them by what they leave in the stored
// files, the screen state and the panels. A test first seeds settings.txt or a slot file, then
// opens the menu, which reads them, then calls the menu's or the options' own methods and reads
// the files back. The FrontDoor fixture holds the game and its file store for all but the plain
// rule tests and the last test. Frame counts are written as seconds times 45. Slots are numbered
// from 0 in code but from 1 in file names, so slot 2 is saveslot3.txt.
constexpr const char* kSettings = "settings.txt";

// The game's files in the fixture's folder and the scenes before play; "gameplay" is an empty
// scene here, so a test sees that the menu went there.
class FrontDoor : public ::testing::Test {
 protected:
  // The file store is installed before any scene is loaded, since the scenes read their settings
  // from it. files_ points into a system the engine holds, so it is good only as long as game_ is.
  FrontDoor() {
    files_ = &game_.engine().InstallSystem<GameFiles>(game_.dataDir()).store();
    RegisterFrontScenes(game_.engine());
    game_.engine().RegisterScene(std::string(kGameplaySceneName), [](Engine&) {});
  }
  Engine& engine() { return game_.engine(); }
  KeyValueStore& files() { return *files_; }
  // The menu, created and started, with its fade-in over (the main buttons are open).
  MenuScript& OpenMenu() {
    // Loads the scene anew on each call, so a test that opens the menu twice must use the
    // reference from the latest call.
    engine().LoadScene(kMenuSceneName);
    game_.AdvanceFrames(3 * 45);
    return *engine().FindComponentWithTag<MenuScript>(kMenuSceneTag);
  }
  // A missing object or one without a text gives "(none)", so a wrong child path shows up as a
  // failed comparison and not as a crash.
  static std::string TextOf(SceneObject* o) {
    auto* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
    return t != nullptr ? t->text : "(none)";
  }
  testing::HeadlessGame game_;
  KeyValueStore* files_ = nullptr;
};

TEST(SettingsRules, DeviceScaleByScreenWidth) {
  // The widths stand on both sides of each step, and the upper edge belongs to the smaller scale:
  // 1500 still gives 0.5, while 1501 gives 0.67.
  const std::pair<int, float> cases[] = {{1024, 0.5f}, {1280, 0.5f}, {1500, 0.5f}, {1501, 0.67f}, {1600, 0.67f},
                                         {1601, 0.8f}, {1900, 0.8f}, {1901, 1.0f}, {3840, 1.0f}};
  for (const auto& [width, scale] : cases) EXPECT_FLOAT_EQ(DeviceScale(width), scale) << width;
  // Below the smallest resolution of the table the 1024-pixel layout shrinks with the window.
  EXPECT_FLOAT_EQ(DeviceScale(800), 0.5f * 800 / 1024);
  // The formula above would give 0 for a width of 0, and the scale has to stay above zero even
  // then.
  EXPECT_GT(DeviceScale(0), 0.0f);
}

TEST(SettingsRules, ResolutionTableAndRanges) {
  // The table ends at index 14; an index on either side of it gives no value and is not moved to
  // the nearest entry.
  EXPECT_EQ(ResolutionFor(2), (Resolution{1280, 1042}));
  EXPECT_EQ(ResolutionFor(14), (Resolution{3840, 2160}));
  EXPECT_FALSE(ResolutionFor(15).has_value());
  EXPECT_FALSE(ResolutionFor(-1).has_value());
  // The two codes have different ranges: 3 is brought down to 2 for a new game but is kept for a
  // saved one.
  EXPECT_EQ(ClampNewGameCode(3), 2);
  EXPECT_EQ(ClampNewGameCode(-4), 0);
  EXPECT_EQ(ClampSavedGameCode(3), 3);
  EXPECT_EQ(ClampLanguage(9), 3);
  EXPECT_FLOAT_EQ(ClampUnit(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(ClampUnit(-1.0f), 0.0f);
  // NaN compares false with every number, so a clamp made of plain comparisons could let it
  // through. It has to come out as 0.
  EXPECT_FLOAT_EQ(ClampUnit(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_F(FrontDoor, LoadingSceneStoresTheDisplayKeysThenOpensTheMenuAfterTenSeconds) {
  // The size is set before the scene is loaded, because the stored resolution and scale are
  // derived from it.
  engine().screen().width = 1920;
  engine().screen().height = 1080;
  files().SaveFloat(kSettings, "uiScale", 0.5f);  // the device's value replaces a stored one
  engine().LoadScene(kLoadingSceneName);
  // No frame has been advanced since LoadScene, so the keys must be stored while the scene is
  // being set up.
  const KeyValueCache first = files().Cache(kSettings);
  EXPECT_TRUE(first.KeyExists("isFullScreen"));
  EXPECT_TRUE(first.KeyExists("isVSync"));
  EXPECT_EQ(first.LoadInt("currentResolution", -1), 9);  // the window's own size, 1920 x 1080
  // 1920 lies above the last step at 1900, so the scale is 1.0 and the seeded 0.5 is gone.
  EXPECT_FLOAT_EQ(first.LoadFloat("uiScale", 0), 1.0f);
  // Nothing is applied to the screen here.
  EXPECT_FALSE(engine().screen().dirty);

  // After nine seconds the loading scene must still be there; the two further seconds allowed
  // below take in the change at ten.
  game_.AdvanceFrames(9 * 45);
  EXPECT_EQ(engine().activeSceneName(), kLoadingSceneName);
  ASSERT_TRUE(game_.RunUntil([&] { return engine().activeSceneName() == kMenuSceneName; }, 2 * 45));
}

TEST_F(FrontDoor, FirstMenuWritesTheFirstRunValuesAndTheSystemLanguage) {
  // Set before the menu opens, since the language is chosen then and only when none is stored.
  engine().screen().systemLanguage = "Spanish";
  MenuScript& menu = OpenMenu();
  const KeyValueCache s = files().Cache(kSettings);
  // The fallbacks in these reads differ from the expected values, so a key that was never written
  // fails the check.
  EXPECT_EQ(s.LoadInt("language", -1), 3);
  // Reads the text through the localization itself, which shows that the Spanish texts are in use
  // and not merely that the number 3 was stored.
  EXPECT_EQ(Localized("newGame"), "Nueva partida");
  // The volumes are written with their first-run values while this menu keeps its own.
  EXPECT_FLOAT_EQ(s.LoadFloat("musicFxVolume", 0), 0.75f);
  EXPECT_FLOAT_EQ(s.LoadFloat("soundFxVolume", 0), 1.0f);
  EXPECT_FLOAT_EQ(menu.musicFxVolume, 0.6f);
  EXPECT_FLOAT_EQ(menu.ambientFxVolume, 0.4f);
  for (const char* key : {"showGrids", "hasTutorialTooltips", "mouseMainActions", "hasAutoStoreResources",
                          "confirmToScrap", "grayScale", "isFullScreen", "isVSync", "currentResolution", "uiScale",
                          "firstTime"})
    EXPECT_TRUE(s.KeyExists(key)) << key;
  EXPECT_FLOAT_EQ(s.LoadFloat("uiScale", 0), 0.5f);  // the headless screen is 1280 wide
  EXPECT_TRUE(panel::IsShown(menu.MainButtonsHolder));
  EXPECT_FALSE(panel::IsShown(menu.BlackFader));
}

TEST_F(FrontDoor, MenuReadsStoredValuesInTheirRangesAndDropsTheHandOver) {
  // Each number lies outside its range and must come back at the nearest end: 9 becomes 3, 5.0
  // becomes 1 and -2.0 becomes 0.
  files().SaveInt(kSettings, "language", 9);
  files().SaveFloat(kSettings, "soundFxVolume", 5.0f);
  files().SaveFloat(kSettings, "grayScale", -2.0f);
  files().SaveBool(kSettings, "isLoadGame", true);
  files().SaveInt(kSettings, "saveSlotSelected", 2);
  MenuScript& menu = OpenMenu();
  EXPECT_EQ(menu.language, 3);
  EXPECT_FLOAT_EQ(menu.soundFxVolume, 1.0f);
  EXPECT_FLOAT_EQ(menu.grayScale, 0.0f);
  // These two keys tell the play scene which slot to open and whether to load it. The menu drops
  // them so that an earlier choice does not carry over into the next start.
  EXPECT_FALSE(files().KeyExists(kSettings, "isLoadGame"));
  EXPECT_FALSE(files().KeyExists(kSettings, "saveSlotSelected"));
}

TEST_F(FrontDoor, LoadButtonAndLoadPanelFollowTheSlotFiles) {
  {
    // The inner block ends the life of this reference before the menu is opened a second time.
    MenuScript& menu = OpenMenu();
    EXPECT_FALSE(menu.ButtonLoadGame->GetComponent<Button>()->interactable);
  }
  // These two values are enough for the slot to count as occupied, and its label is made from
  // them: difficulty 1 and turn 12 give "Normal - turn 12".
  files().SaveInt("saveslot2.txt", "gameDifficulty", 1);
  files().SaveInt("saveslot2.txt", "turnCounter", 12);
  MenuScript& menu = OpenMenu();
  ASSERT_TRUE(menu.ButtonLoadGame->GetComponent<Button>()->interactable);
  menu.PressLoadGame();
  SceneObject* const slots[] = {menu.LoadSlot1, menu.LoadSlot2, menu.LoadSlot3};
  EXPECT_EQ(TextOf(ChildAt(slots[1], 0)), "Normal - turn 12");
  for (int i : {0, 2}) {
    EXPECT_EQ(TextOf(ChildAt(slots[i], 0)), "Empty slot");
    EXPECT_FALSE(slots[i]->GetComponent<Button>()->interactable);
  }
  // Goes through the button and not the menu's method, so the wiring from the button to its slot
  // is checked too.
  slots[1]->GetComponent<Button>()->Click();
  EXPECT_TRUE(files().LoadBool(kSettings, "isLoadGame", false));
  EXPECT_EQ(files().LoadInt(kSettings, "saveSlotSelected", -1), 1);
  ASSERT_TRUE(game_.RunUntil([&] { return engine().activeSceneName() == kGameplaySceneName; }, 3 * 45));
}

// A slot whose saved map does not fit its grid is said to be unloadable, offered to nobody and
// kept as it is.
TEST_F(FrontDoor, ASlotThatCannotBeLoadedIsSaidSoAndKept) {
  // Map size 0 is the small map, and the ten tiles written below do not fill its grid.
  files().SaveInt("saveslot3.txt", "mapSize", 0);
  files().SaveInt("saveslot3.txt", "turnCounter", 30);
  for (int n = 0; n < 10; ++n) files().SaveText("saveslot3.txt", "tile" + std::to_string(n), "0;0");
  MenuScript& menu = OpenMenu();
  menu.PressLoadGame();
  EXPECT_EQ(TextOf(ChildAt(menu.LoadSlot3, 0)), Localized("slotCannotLoad"));
  EXPECT_FALSE(menu.LoadSlot3->GetComponent<Button>()->interactable);
  // Calls the method directly, past the disabled button: the menu itself must refuse the slot, and
  // the file must keep its turn 30.
  menu.PressLoadGameSlot(2);
  EXPECT_FALSE(files().LoadBool(kSettings, "isLoadGame", false));
  EXPECT_EQ(files().LoadInt("saveslot3.txt", "turnCounter", -1), 30);
}

TEST_F(FrontDoor, NewJourneyOnAnOccupiedSlotAsksThenReplacesIt) {
  files().SaveInt("saveslot3.txt", "gameDifficulty", 2);
  files().SaveInt("saveslot3.txt", "turnCounter", 40);
  // Stands for the old world's data, which must be gone once the new journey has replaced the
  // slot.
  files().SaveText("saveslot3.txt", "tile0", "an old world");
  MenuScript& menu = OpenMenu();
  menu.PressNewGame();
  EXPECT_EQ(TextOf(ChildAt(menu.SaveSlot3, 0)), "Hard - turn 40");
  EXPECT_EQ(TextOf(ChildAt(menu.SaveSlot1, 0)), "Empty slot");

  // An occupied slot brings up the question and holds back the start button until it is answered.
  // Answering no also takes the selection away, so no slot keeps its mark, which is child 1 of the
  // slot.
  menu.SelectSaveSlot(2);
  EXPECT_TRUE(panel::IsShown(menu.OverwriteSlotPanel));
  EXPECT_FALSE(panel::IsShown(menu.ButtonBegginGame));
  menu.PressNoOverwriteSavedGame();
  for (SceneObject* slot : {menu.SaveSlot1, menu.SaveSlot2, menu.SaveSlot3}) EXPECT_FALSE(panel::IsShown(ChildAt(slot, 1)));
  EXPECT_FALSE(panel::IsShown(menu.ButtonBegginGame));

  menu.SelectSaveSlot(2);
  menu.PressYesOverwriteSavedGame();
  EXPECT_TRUE(panel::IsShown(menu.ButtonBegginGame));
  // Cycling from large gives small; the flags flip.
  menu.SelectMapSize();  // standard -> large
  // The size goes 1, 2, 0: two presses from standard pass large and wrap round to small.
  menu.SelectMapSize();  // large -> small
  EXPECT_EQ(menu.mapSize, 0);
  EXPECT_EQ(TextOf(ChildAt(menu.MapSizeSelector, {0, 0})), "Small");
  menu.SelectDifficulty();
  menu.SelectVipMode();
  menu.PressStartJourney();

  const KeyValueCache slot = files().Cache("saveslot3.txt");
  EXPECT_FALSE(slot.KeyExists("tile0"));
  EXPECT_FALSE(slot.KeyExists("turnCounter"));
  // The exact count shows that the file was replaced as a whole; any key left over from the old
  // game would raise it above nine.
  EXPECT_EQ(slot.size(), 9u);
  EXPECT_EQ(slot.LoadInt("mapSize", -1), 0);
  EXPECT_EQ(slot.LoadInt("gameDifficulty", -1), 1);
  EXPECT_TRUE(slot.LoadBool("vipMode", false));
  EXPECT_EQ(slot.LoadInt("radiationAreas", -1), 1);
  EXPECT_EQ(files().LoadInt(kSettings, "saveSlotSelected", -1), 2);
  // For a new game the key is absent, not false; only the slot number is handed over.
  EXPECT_FALSE(files().KeyExists(kSettings, "isLoadGame"));
  EXPECT_FALSE(files().LoadBool(kSettings, "firstTime", true));
  ASSERT_TRUE(game_.RunUntil([&] { return engine().activeSceneName() == kGameplaySceneName; }, 3 * 45));
}

TEST_F(FrontDoor, EmptySlotStartsAtOnceAndAnUnknownSlotNumberChangesNothing) {
  MenuScript& menu = OpenMenu();
  menu.PressNewGame();
  // There is no slot 5, so neither the start button nor the question may appear.
  menu.SelectSaveSlot(5);
  EXPECT_FALSE(panel::IsShown(menu.ButtonBegginGame));
  EXPECT_FALSE(panel::IsShown(menu.OverwriteSlotPanel));
  menu.SelectSaveSlot(0);
  EXPECT_TRUE(panel::IsShown(menu.ButtonBegginGame));
  EXPECT_TRUE(panel::IsShown(ChildAt(menu.SaveSlot1, 1)));
  EXPECT_FALSE(panel::IsShown(menu.OverwriteSlotPanel));
}

TEST_F(FrontDoor, AJourneyWhoseSlotCannotBeWrittenStaysInTheMenu) {
  MenuScript& menu = OpenMenu();
  menu.PressNewGame();
  menu.SelectSaveSlot(1);
  // Makes only the rename step of a write fail, so the slot's new contents never take the place of
  // the file.
  files().SetWriteFaultForTesting([](KeyValueStore::WriteStep step) { return step == KeyValueStore::WriteStep::Rename; });
  menu.PressStartJourney();
  // The fault is lifted before the checks, so they see what the failed start left behind and not a
  // store that still fails.
  files().SetWriteFaultForTesting({});
  EXPECT_FALSE(files().KeyExists(kSettings, "saveSlotSelected"));
  // As long as the other tests allow for the change of scene, so a start that was merely delayed
  // would show here.
  game_.AdvanceFrames(3 * 45);
  EXPECT_EQ(engine().activeSceneName(), kMenuSceneName);
}

// Each option's control stores its key at once (the menu is the host here; the play scene shares
// the same class).
TEST_F(FrontDoor, EveryOptionIsStoredWhenPressed) {
  MenuScript& menu = OpenMenu();
  ASSERT_NE(menu.options, nullptr);
  OptionsPanel& o = *menu.options;
  // Ties a control's method to the key it stores and the menu field it flips, so that one loop can
  // check all the switches.
  struct Switch {
    void (OptionsPanel::*press)();
    const char* key;
    bool MenuScript::*field;
  };
  const Switch switches[] = {{&OptionsPanel::PressShowGrids, "showGrids", &MenuScript::showGrids},
                             {&OptionsPanel::PressTutorialTooltips, "hasTutorialTooltips", &MenuScript::hasTutorialTooltips},
                             {&OptionsPanel::PressMouseMainActions, "mouseMainActions", &MenuScript::mouseMainActions},
                             {&OptionsPanel::PressAutoStoreResources, "hasAutoStoreResources", &MenuScript::hasAutoStoreResources},
                             {&OptionsPanel::PressConfirmToScrap, "confirmToScrap", &MenuScript::confirmToScrap},
                             {&OptionsPanel::PressVSync, "isVSync", &MenuScript::isVSync},
                             {&OptionsPanel::PressFullScreen, "isFullScreen", &MenuScript::isFullScreen}};
  for (const Switch& s : switches) {
    // The value is read before the press, so the check does not depend on the first-run setting.
    // It is also the fallback of the stored read, so a key that was not written fails.
    const bool before = menu.*s.field;
    (o.*s.press)();
    EXPECT_EQ(menu.*s.field, !before) << s.key;
    EXPECT_EQ(files().LoadBool(kSettings, s.key, before), !before) << s.key;
  }
  // These two switches must also reach the screen, beyond the field and the file.
  EXPECT_EQ(engine().screen().vSync, menu.isVSync);
  EXPECT_EQ(engine().screen().fullScreen, menu.isFullScreen);

  o.PressGrayscaleChangeValue(0.3f);
  o.PressUIScaleChangeValue(0.8f);
  // Chosen to show how the label is made: 0.555 is 55.5 percent and the label below reads "55", so
  // the fraction is cut off and not rounded.
  o.PressSoundChangeValue(0.555f);
  o.PressAmbientChangeValue(0.2f);
  o.PressMusicChangeValue(0.9f);
  o.PressLanguage(2);
  const KeyValueCache s = files().Cache(kSettings);
  EXPECT_FLOAT_EQ(s.LoadFloat("grayScale", 0), 0.3f);
  EXPECT_FLOAT_EQ(s.LoadFloat("uiScale", 0), 0.8f);
  EXPECT_FLOAT_EQ(s.LoadFloat("soundFxVolume", 0), 0.555f);
  EXPECT_FLOAT_EQ(s.LoadFloat("ambientFxVolume", 0), 0.2f);
  EXPECT_FLOAT_EQ(s.LoadFloat("musicFxVolume", 0), 0.9f);
  EXPECT_EQ(s.LoadInt("language", -1), 2);
  EXPECT_EQ(TextOf(ChildAt(o.SliderSoundFx, 1)), "55");
  // The slider changes the volume of the playing source at once, not only the stored value.
  EXPECT_FLOAT_EQ(menu.musicTribal->volume(), 0.9f);
  // The new scale has to reach the canvas of every root object that has one.
  for (std::size_t i = 0; i < engine().rootCount(); ++i)
    if (auto* canvas = engine().root(i).GetComponent<Canvas>()) {
      EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.8f);
    }
  // The registered texts follow the language at once.
  EXPECT_EQ(TextOf(ChildAt(menu.MainButtonsHolder, {0, 1})), "Novo jogo");
}

TEST_F(FrontDoor, ResolutionOutsideTheTableIsStoredAndSetsNothing) {
  MenuScript& menu = OpenMenu();
  OptionsPanel& o = *menu.options;
  // Index 2 is in the table, so the size is requested, dirty marks the request as waiting, and the
  // row gets its mark in child 1.
  o.SetResolution(2);
  EXPECT_TRUE(engine().screen().dirty);
  EXPECT_EQ(engine().screen().requested, (Resolution{1280, 1042}));
  EXPECT_TRUE(panel::IsShown(ChildAt(o.ResolutionsContent, {2, 1})));
  game_.AdvanceFrames(1);  // the platform takes the request
  // The frame before this matters: without it, dirty would still be set by the first request.
  // Index 20 is stored as given but requests no size, and none of the 15 rows keeps a mark.
  o.SetResolution(20);
  EXPECT_EQ(files().LoadInt(kSettings, "currentResolution", -1), 20);
  EXPECT_FALSE(engine().screen().dirty);
  for (std::size_t i = 0; i < 15; ++i) EXPECT_FALSE(panel::IsShown(ChildAt(o.ResolutionsContent, {i, 1}))) << i;
}

TEST_F(FrontDoor, OptionsReopenOnTheirLastPageAndClosingBringsBackTheMenu) {
  MenuScript& menu = OpenMenu();
  menu.PressSettingsGame();
  // Gives the panel's opening time to finish before its page is checked.
  game_.AdvanceFrames(12);
  EXPECT_TRUE(panel::IsShown(menu.options->SettingsGeneralPanel));
  // Page 2 is the audio page; it is chosen before closing so that the next opening has something
  // other than the general page to return to.
  menu.options->PressSettingsOptionsPanel(2);
  menu.CloseSettingsPanel();
  game_.AdvanceFrames(12);
  EXPECT_FALSE(panel::IsShown(menu.SettingsPanel));
  EXPECT_TRUE(panel::IsShown(menu.MainButtonsHolder));
  EXPECT_TRUE(panel::IsShown(menu.GameName));
  menu.PressSettingsGame();
  // Checked with no frame in between: the last page is already chosen when the panel opens.
  EXPECT_TRUE(panel::IsShown(menu.options->SettingsAudioPanel));
  EXPECT_FALSE(panel::IsShown(menu.options->SettingsGeneralPanel));
  EXPECT_TRUE(panel::IsShown(ChildAt(menu.options->ButtonAudio, 3)));
  // The ambient slider in the menu only stores: the menu has no ambient sound.
  menu.options->PressAmbientChangeValue(0.25f);
  EXPECT_EQ(TextOf(ChildAt(menu.options->SliderAmbientFx, 1)), "25");
}

// The whole way: the menu's new journey arrives in the real play scene on its slot with its
// settings.
TEST(FrontDoorJourney, TheMenuStartsThePlaySceneOnTheChosenSlot) {
  // Does without the fixture, which registers an empty scene under the gameplay name; here the
  // real play scene has to be registered under it.
  testing::HeadlessGame game;
  Engine& engine = game.engine();
  KeyValueStore& files = engine.InstallSystem<GameFiles>(game.dataDir()).store();
  RegisterFrontScenes(engine);
  RegisterGameplayScene(engine);
  engine.LoadScene(kMenuSceneName);
  game.AdvanceFrames(3 * 45);
  MenuScript& menu = *engine.FindComponentWithTag<MenuScript>(kMenuSceneTag);
  menu.PressNewGame();
  menu.SelectMapSize();
  menu.SelectMapSize();  // small
  menu.SelectSaveSlot(2);
  menu.PressStartJourney();
  ASSERT_TRUE(game.RunUntil([&] { return engine.activeSceneName() == kGameplaySceneName; }, 3 * 45));
  // One frame lets the new scene start before its manager is read.
  game.AdvanceFrames(1);
  GameManager& manager = *engine.FindComponentWithTag<GameManager>("manager");
  EXPECT_EQ(manager.savegameFile, "saveslot3.txt");
  EXPECT_FALSE(manager.isLoadGame);
  EXPECT_EQ(manager.mapSize, 0);
  // The menu writes no turnCounter into a new slot, so the 1 shows that the play scene itself has
  // saved to the chosen file.
  EXPECT_EQ(files.LoadInt("saveslot3.txt", "turnCounter", -1), 1);
}

}  // namespace
}  // namespace fern
