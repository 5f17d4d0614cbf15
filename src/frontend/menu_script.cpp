// The menu's controller: its start-up, the new game and its slot, the load panel and the fades
// (frontend/menu_script.h).
#include "frontend/menu_script.h"

#include <optional>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "common/engine/ui/canvas.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "frontend/new_game_settings.h"
#include "interface/panel_kit.h"
#include "saves/slot_check.h"

namespace fern {

namespace {

// Length of a panel's opening or closing; animationsToClose waits for the tween itself, so this
// can change without touching the routines.
constexpr float kPanelSeconds = 0.2f;
constexpr std::size_t kTweenRoom = 50000;
// SetBlackFaderOut hides the fader after fixed waits of 1.1 + 1.0 = 2.1 seconds, just past this
// length. A longer fade needs longer waits there, or the fader would vanish before it is clear.
constexpr float kFadeSeconds = 2.0f;
constexpr Color kLoadButtonLive{94 / 255.0f, 56 / 255.0f, 35 / 255.0f, 1.0f};
constexpr Color kGreyedOut{0.25f, 0.25f, 0.25f, 1.0f};
constexpr Color kEmptySlotGrey{112 / 255.0f, 112 / 255.0f, 112 / 255.0f, 1.0f};
constexpr Color kDamagedSlotRed{0.90f, 0.35f, 0.30f, 1.0f};

// A slot holding tile records that do not fit its map: the loader would refuse it.
bool IsDamagedSlot(KeyValueStore& files, int slot) {
  // Reads the slot's file, so callers first make sure that the slot has a name and that its file
  // exists. States other than Damaged count as loadable here.
  return saves::CheckSavedGame(files.Cache(SaveSlotFileName(slot))).state == saves::SavedGameState::Damaged;
}

// In these tables the position is the setting's code and the entry is the text key shown for it.
// Reordering one changes what a stored code is called without changing the code itself.
constexpr const char* kSizeKeys[3] = {"small", "standard", "large"};
constexpr const char* kRateKeys[3] = {"low", "standard", "high"};
constexpr const char* kPaceKeys[3] = {"fast", "standard", "slower"};
constexpr const char* kDifficultyKeys[3] = {"easy", "normal", "hard"};

// Sources are attached after the component is created and may be absent, so a null one is simply
// silent.
void Play(AudioSource* source) {
  if (source != nullptr) source->Play();
}

// The next value of a three-way choice: 0 after 2 (or anything above), else one more.
int Cycle(int value) { return value >= 2 ? 0 : value + 1; }

// Path {0, 0} is the selector's value button, then that button's text.
void SetSelector(SceneObject* selector, const std::string& text) { panel::SetText(ChildAt(selector, {0, 0}), text); }

void ShowSwitch(SceneObject* selector, bool on) { SetSelector(selector, Localized(on ? "on" : "off")); }

// Visits root objects only, so a canvas nested under another object would keep its scale.
void ApplyCanvasScale(Engine& engine, float scale) {
  for (std::size_t i = 0; i < engine.rootCount(); ++i)
    if (Canvas* canvas = engine.root(i).GetComponent<Canvas>()) canvas->scaleFactor = scale;
}

}  // namespace

// ---- creation and start

void MenuScript::Created() {
  // Order matters in this start-up: room for tweens is made before any panel animates, and
  // FirstLanguageCheck sets the language before StartLocatization loads its texts.
  Engine& game = engine();
  game.screen().runInBackground = true;
  game.tweens().SetCapacity(kTweenRoom);
  SetScaleFactorAccordingToDevice();
  game.screen().sleepTimeout = -1;
  FirstLanguageCheck();
  StartCoroutine("StartLocatization", StartLocatization());
  KeyValueStore& files = GameStore(game);
  // Clears the hand-over a previous visit may have left, so that an earlier loaded game is not
  // taken for the next choice. PressLoadGameSlot writes both keys again when a slot is picked.
  files.DeleteKey(settingsFile, "isLoadGame");
  files.DeleteKey(settingsFile, "saveSlotSelected");
}

// Runs once the scene's parts are in place, unlike Created, since it colours buttons and draws
// selectors. The load button is live as soon as one slot file exists, even a damaged one; the load
// panel then judges each slot.
void MenuScript::SceneStarted() {
  KeyValueStore& files = GameStore(engine());
  const bool anySaved = files.FileExists(saveslot1) || files.FileExists(saveslot2) || files.FileExists(saveslot3);
  panel::SetImageColour(ButtonLoadGame, anySaved ? kLoadButtonLive : kGreyedOut);
  // Child 1 of a main button is its label; child 0 is the icon.
  panel::SetTextColour(ChildAt(ButtonLoadGame, 1), anySaved ? Color::White() : kGreyedOut);
  panel::SetInteractable(ButtonLoadGame, anySaved);

  // Values are read from one cached copy of the file, while defaults to be written gather in a
  // batch.
  const KeyValueCache settings = files.Cache(settingsFile);
  KeyValueBatch defaults = files.BeginBatch(settingsFile);
  LoadOptionSettings(settings, defaults, *this);
  LoadOrWriteDefault(settings, defaults, "firstTime", firstTime);
  // With nothing pending the settings file is not written at all.
  if (defaults.pendingCount() > 0) defaults.Commit();
  // Has to follow the reading above, because it applies the interface scale and volumes just
  // loaded.
  SetInitialSettings();
  // The two switches the new-game panel does not redraw show the menu's own values from the start.
  ShowSwitch(SupplyCrateSelector, supplyCrate);
  ShowSwitch(VipModeSelector, vipMode);
  StartCoroutine("SetBlackFaderOut", SetBlackFaderOut());
}

// Only settles the language code, from the settings file and the system's language; no text is
// loaded here.
void MenuScript::FirstLanguageCheck() {
  language = FirstLanguage(GameStore(engine()), settingsFile, engine().screen().systemLanguage);
}

void MenuScript::CheckLanguage() { LoadLanguage(language); }

// LoadLanguageAndWait loads the texts before its first wait. The manager's isReady stays true once
// set, so entering the menu again does not wait.
Routine MenuScript::StartLocatization() { co_await LoadLanguageAndWait(language); }

// Derives the scale from the screen's width and puts it in the fields, the canvases and the
// settings file alike. The file's earlier "uiScale" is replaced each time the menu is created,
// before SceneStarted reads the settings.
void MenuScript::SetScaleFactorAccordingToDevice() {
  const float scale = DeviceScale(engine().screen().width);
  uiScale = scale;
  originalCanvasScale = scale;
  ApplyCanvasScale(engine(), scale);
  GameStore(engine()).SaveFloat(settingsFile, "uiScale", scale);
}

// Canvases are scaled again because uiScale may have changed since Created applied the device's
// scale.
void MenuScript::SetInitialSettings() {
  ApplyCanvasScale(engine(), uiScale);
  SetSoundVolume();
  SetMusicVolume();
}

// Both effect sources follow the one effects volume; a missing source is skipped.
void MenuScript::SetSoundVolume() {
  if (soundClick != nullptr) soundClick->SetVolume(soundFxVolume);
  if (alarmStart != nullptr) alarmStart->SetVolume(soundFxVolume);
}

void MenuScript::SetMusicVolume() {
  if (musicTribal != nullptr) musicTribal->SetVolume(musicFxVolume);
}

// The opening takes 2.1 seconds: the fade starts at 0, the title and buttons grow in at 1.1 while
// the black is still thinning, and at 2.1 the fader goes and the music starts. Without a fader the
// timing is the same.
Routine MenuScript::SetBlackFaderOut() {
  if (BlackFader != nullptr) {
    BlackFader->SetActive(true);
    engine().tweens().Alpha(*BlackFader, 0.0f, kFadeSeconds);
  }
  co_await WaitSeconds(1.1f);
  firstTime = false;
  OpenPanelWithAnimationScale(GameName);
  OpenPanelWithAnimationScale(MainButtonsHolder);
  co_await WaitSeconds(1.0f);
  // The fader takes the pointer even when transparent, so it has to be hidden before the buttons
  // beneath can be clicked.
  panel::SetShown(BlackFader, false);
  Play(musicTribal);
}

// The way into play for both a new and a loaded game. Whatever the play scene needs has to be in
// the files before this starts, since the routine ends by replacing the scene. Without a fader the
// scene loads at once.
Routine MenuScript::FadeOutToGameplay() {
  if (BlackFader != nullptr) {
    BlackFader->SetActive(true);
    SceneObject* text = ChildAt(BlackFader, 0);
    panel::SetShown(text, true);
    // Alpha goes back to 0 first so that the text fades in together with the black instead of
    // appearing at once.
    panel::SetTextColour(text, Color{0.5f, 0.5f, 0.5f, 0.0f});
    TweenManager& tweens = engine().tweens();
    tweens.Alpha(*BlackFader, 1.0f, kFadeSeconds);
    if (text != nullptr) tweens.Alpha(*text, 1.0f, kFadeSeconds);
    // Waits for the fader's tween rather than for a fixed time, so the scene changes only on full
    // black. The pointer is copied into the condition, which is tested again in later frames.
    co_await WaitUntil([&tweens, fader = BlackFader] { return !tweens.IsTweening(*fader); });
  }
  engine().LoadScene("gameplay");
}

// ---- panels

void MenuScript::OpenPanelWithAnimationScale(SceneObject* panel) {
  if (panel == nullptr) return;
  // The scale is set to zero before the panel becomes active; otherwise it could show at full size
  // before the tween begins.
  panel->SetLocalScale({0.0f, 0.0f, 0.0f});
  panel->SetActive(true);
  engine().tweens().Scale(*panel, {1.0f, 1.0f, 1.0f}, kPanelSeconds);
}

// Each close runs as a routine of its own, so callers can shrink two panels at once and open a
// third without waiting.
void MenuScript::ClosePanelWithAnimationScale(SceneObject* panel) {
  if (panel == nullptr) return;
  StartCoroutine(animationsToClose(panel));
}

Routine MenuScript::animationsToClose(SceneObject* panel) {
  if (panel == nullptr) co_return;
  TweenManager& tweens = engine().tweens();
  tweens.Scale(*panel, {0.0f, 0.0f, 0.0f}, kPanelSeconds);
  // The panel is deactivated only when its tween has ended; doing so at once would cut the
  // shrinking off.
  co_await WaitUntil([&tweens, panel] { return !tweens.IsTweening(*panel); });
  panel->SetActive(false);
}

// ---- the new game

std::string MenuScript::SettingLabelKey(int code, const char* const (&keys)[3]) {
  // Codes can come from outside the Cycle range, so anything but 0 to 2 gives an empty key instead
  // of reading past the table; for example, 3 gives "".
  if (code < 0 || code > 2) return {};
  return keys[code];
}

namespace {

// An empty key leaves the selector's present text in place, so an unknown code never blanks it.
void ShowCode(SceneObject* selector, int code, const char* const (&keys)[3]) {
  const std::string key = MenuScript::SettingLabelKey(code, keys);
  if (!key.empty()) SetSelector(selector, Localized(key));
}

}  // namespace

// Redraws from the fields alone and changes no setting, so it can be called again after a language
// change. The supply-crate and VIP switches are left to the callers.
void MenuScript::ShowSelectorLabels() {
  ShowCode(MapSizeSelector, mapSize, kSizeKeys);
  ShowCode(EnemySpawnRateSelector, enemySpawnRate, kRateKeys);
  ShowSwitch(DayNightSelector, dayNightCycle);
  ShowCode(ItemsQuantitySelector, itemsQuantity, kRateKeys);
  ShowCode(GamePaceSelector, gamePace, kPaceKeys);
  ShowCode(DifficultySelector, gameDifficulty, kDifficultyKeys);
}

// The const_cast is there only to reach the engine from a const method; nothing in the menu is
// changed. An empty file name or a missing file gives the empty-slot text. A save lacking the keys
// is labelled with difficulty 0 and turn 1.
std::string MenuScript::SlotButtonLabel(int slot) const {
  const std::string file = SaveSlotFileName(slot);
  KeyValueStore& files = GameStore(const_cast<MenuScript*>(this)->engine());
  if (file.empty() || !files.FileExists(file)) return Localized("emptySlot");
  const KeyValueCache saved = files.Cache(file);
  return SlotLabel(saved.LoadInt("gameDifficulty", 0), saved.LoadInt("turnCounter", 1));
}

void MenuScript::PressNewGame() {
  PlayClick();
  ShowSelectorLabels();
  // The supply-crate and VIP selectors keep what they show: nothing in play reads them.
  ClosePanelWithAnimationScale(GameName);
  ClosePanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(NewGameSettingsPanel);
  SceneObject* const slots[] = {SaveSlot1, SaveSlot2, SaveSlot3};
  KeyValueStore& files = GameStore(engine());
  // In every slot child 0 is the label and child 1 the selection mark. Marks from an earlier visit
  // are cleared, and labels are read again from the files.
  for (int i = 0; i < 3; ++i) {
    panel::SetShown(ChildAt(slots[i], 1), false);
    const bool saved = files.FileExists(SaveSlotFileName(i));
    panel::SetText(ChildAt(slots[i], 0), SlotButtonLabel(i));
    panel::SetTextColour(ChildAt(slots[i], 0), saved ? Color::White() : kEmptySlotGrey);
  }
  // Starting stays impossible until a slot is chosen, which is when SelectSaveSlot or the
  // overwrite answer shows this button.
  panel::SetShown(ButtonBegginGame, false);
  if (firstTime) {
    saveSlotSelected = 0;
    panel::SetShown(ButtonBegginGame, true);
    panel::SetShown(ChildAt(SaveSlot1, 1), true);
  }
}

// The choice lives only in the field until PressStartJourney copies it. Presses go 0, 1, 2 and
// back to 0; a value above the range, say 7, also returns to 0. The other three-way selectors work
// the same way.
void MenuScript::SelectMapSize() {
  PlayClick();
  mapSize = Cycle(mapSize);
  ShowCode(MapSizeSelector, mapSize, kSizeKeys);
}

void MenuScript::SelectEnemySpawnRate() {
  PlayClick();
  enemySpawnRate = Cycle(enemySpawnRate);
  ShowCode(EnemySpawnRateSelector, enemySpawnRate, kRateKeys);
}

void MenuScript::SelectItemsQuantity() {
  PlayClick();
  itemsQuantity = Cycle(itemsQuantity);
  ShowCode(ItemsQuantitySelector, itemsQuantity, kRateKeys);
}

void MenuScript::SelectGamePace() {
  PlayClick();
  gamePace = Cycle(gamePace);
  ShowCode(GamePaceSelector, gamePace, kPaceKeys);
}

void MenuScript::SelectDifficulty() {
  PlayClick();
  gameDifficulty = Cycle(gameDifficulty);
  ShowCode(DifficultySelector, gameDifficulty, kDifficultyKeys);
}

void MenuScript::SelectSupplyCrates() {
  PlayClick();
  supplyCrate = !supplyCrate;
  ShowSwitch(SupplyCrateSelector, supplyCrate);
}

void MenuScript::SelectVipMode() {
  PlayClick();
  vipMode = !vipMode;
  ShowSwitch(VipModeSelector, vipMode);
}

// Unlike the three-way choices this is a plain flip, drawn with the localized on or off text.
void MenuScript::SelectDayNightCycle() {
  PlayClick();
  dayNightCycle = !dayNightCycle;
  ShowSwitch(DayNightSelector, dayNightCycle);
}

// The start button is hidden first, so that switching from a free slot to an occupied one cannot
// leave it showing before the overwrite question is answered. A number outside 0 to 2 is stored
// but marks nothing, and PressStartJourney turns it into slot 0.
void MenuScript::SelectSaveSlot(int slotNumber) {
  PlayClick();
  saveSlotSelected = slotNumber;
  panel::SetShown(ButtonBegginGame, false);
  if (slotNumber < 0 || slotNumber > 2) return;
  SceneObject* const slots[] = {SaveSlot1, SaveSlot2, SaveSlot3};
  for (int i = 0; i < 3; ++i) panel::SetShown(ChildAt(slots[i], 1), i == slotNumber);
  if (GameStore(engine()).FileExists(SaveSlotFileName(slotNumber))) OpenPanelWithAnimationScale(OverwriteSlotPanel);
  else panel::SetShown(ButtonBegginGame, true);
}

// Only permission is given here: the old game stays on disk until PressStartJourney writes the
// slot, so leaving the panel now loses nothing.
void MenuScript::PressYesOverwriteSavedGame() {
  PlayClick();
  ClosePanelWithAnimationScale(OverwriteSlotPanel);
  panel::SetShown(ButtonBegginGame, true);
}

// saveSlotSelected keeps the refused number, but the start button was hidden by SelectSaveSlot and
// remains so until another slot is chosen.
void MenuScript::PressNoOverwriteSavedGame() {
  PlayClick();
  ClosePanelWithAnimationScale(OverwriteSlotPanel);
  for (SceneObject* slot : {SaveSlot1, SaveSlot2, SaveSlot3}) panel::SetShown(ChildAt(slot, 1), false);
}

void MenuScript::PressStartJourney() {
  PlayClick();
  KeyValueStore& files = GameStore(engine());
  // Written before the slot is tried, so the flag is saved even when the journey then fails to
  // start.
  files.SaveBool(settingsFile, "firstTime", false);
  // Only the three slots exist; a number outside them plays on the first, as its file says.
  const int slot = SaveSlotFileName(saveSlotSelected).empty() ? 0 : saveSlotSelected;
  NewGameSettings chosen;
  CopyNewGameChoices(*this, chosen);
  chosen.radiationAreas = radiationAreas;
  // A journey whose slot or hand-over could not be written does not start: the play scene would
  // keep it in whatever slot the settings file names, over a game that may be there.
  if (!StartJourneyOnSlot(files, slot, chosen)) {
    // Returning leaves the panel open as it was, so the player can pick another slot or try again.
    Log("menu: the new journey's slot could not be written; the journey does not start");
    return;
  }
  StartCoroutine("FadeOutToGameplay", FadeOutToGameplay());
}

// The choices made in the panel stay in the fields and are shown again when it is next opened.
void MenuScript::CloseNewGamePanel() {
  PlayClick();
  ClosePanelWithAnimationScale(NewGameSettingsPanel);
  OpenPanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(GameName);
}

// ---- loading a slot

void MenuScript::PressLoadGame() {
  PlayClick();
  ClosePanelWithAnimationScale(GameName);
  ClosePanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(LoadGamePanel);
  RefreshLoadGamePanel();
}

// Each slot gets one of three looks: empty is grey and dead, damaged is red and dead, saved is
// white and can be pressed. The damage check comes second in the && so that an absent file is not
// examined.
void MenuScript::RefreshLoadGamePanel() {
  SceneObject* const slots[] = {LoadSlot1, LoadSlot2, LoadSlot3};
  KeyValueStore& files = GameStore(engine());
  for (int i = 0; i < 3; ++i) {
    const bool saved = files.FileExists(SaveSlotFileName(i));
    // A slot whose map does not fit its grid is kept as it is, and said so, but not offered.
    const bool damaged = saved && IsDamagedSlot(files, i);
    panel::SetText(ChildAt(slots[i], 0), damaged ? Localized("slotCannotLoad") : SlotButtonLabel(i));
    panel::SetTextColour(ChildAt(slots[i], 0), damaged ? kDamagedSlotRed : saved ? Color::White() : kEmptySlotGrey);
    panel::SetInteractable(slots[i], saved && !damaged);
    panel::SetShown(ChildAt(slots[i], 1), false);
  }
  // No confirmation is needed here, as pressing a slot loads it directly.
  panel::SetShown(ButtonBegginLoadGame, false);
}

void MenuScript::PressLoadGameSlot(int loadSlot) {
  PlayClick();
  // Only a slot that holds a game is offered; the check stays for a file removed meanwhile.
  const std::string file = SaveSlotFileName(loadSlot);
  KeyValueStore& files = GameStore(engine());
  if (file.empty() || !files.FileExists(file) || IsDamagedSlot(files, loadSlot)) return;
  // These two keys are the hand-over for a loaded game, written before the fade so that they are
  // in place when the gameplay scene loads.
  files.SaveBool(settingsFile, "isLoadGame", true);
  files.SaveInt(settingsFile, "saveSlotSelected", loadSlot);
  StartCoroutine("FadeOutToGameplay", FadeOutToGameplay());
}

void MenuScript::CloseLoadamePanel() {
  PlayClick();
  ClosePanelWithAnimationScale(LoadGamePanel);
  OpenPanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(GameName);
}

// Returns a reference to one of the menu's own strings, valid only while the menu lives. Any value
// other than 1 or 2 gives the first slot.
const std::string& MenuScript::GetSaveSlotByID(int value) const {
  if (value == 1) return saveslot2;
  if (value == 2) return saveslot3;
  return saveslot1;
}

// ---- options, exit, intro

void MenuScript::PressSettingsGame() {
  PlayClick();
  ClosePanelWithAnimationScale(GameName);
  ClosePanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(SettingsPanel);
  // Opens the page the panel had open last. The pointer is null when no settings panel was built.
  if (options != nullptr) options->PressSettingsOptionsPanel(options->currentOptionsPanelOpen);
}

void MenuScript::CloseSettingsPanel() {
  PlayClick();
  ClosePanelWithAnimationScale(SettingsPanel);
  OpenPanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(GameName);
}

// The title is left in place behind the question, which is why CloseExitPanel brings back only the
// buttons.
void MenuScript::PressExitGame() {
  PlayClick();
  ClosePanelWithAnimationScale(MainButtonsHolder);
  OpenPanelWithAnimationScale(ExitPanel);
}

void MenuScript::CloseExitPanel() {
  PlayClick();
  ClosePanelWithAnimationScale(ExitPanel);
  OpenPanelWithAnimationScale(MainButtonsHolder);
}

void MenuScript::PressYesExitPanel() {
  PlayClick();
  engine().Quit();
}

void MenuScript::PressStartIntro() {
  PlayClick();
  ClosePanelWithAnimationScale(IntroPanel);
  panel::SetShown(MainButtonsHolder, true);
}

void MenuScript::PressAchievements() { PlayClick(); }

// ---- the options' host

OptionFields MenuScript::Fields() {
  // The struct carries addresses, not copies: a change made through it lands in the menu's fields
  // at once, so it must not be used after the menu is gone.
  OptionFields f;
  f.showGrids = &showGrids;
  f.hasTutorialTooltips = &hasTutorialTooltips;
  f.mouseMainActions = &mouseMainActions;
  f.hasAutoStoreResources = &hasAutoStoreResources;
  f.confirmToScrap = &confirmToScrap;
  f.grayScale = &grayScale;
  f.isFullScreen = &isFullScreen;
  f.isVSync = &isVSync;
  f.currentResolution = &currentResolution;
  f.uiScale = &uiScale;
  f.soundFxVolume = &soundFxVolume;
  f.ambientFxVolume = &ambientFxVolume;
  f.musicFxVolume = &musicFxVolume;
  f.language = &language;
  return f;
}

// Also lets the shared options panel click through its host without knowing about the menu's
// sources.
void MenuScript::PlayClick() { Play(soundClick); }

// Expects the new code to be in language already. The dictionary is reloaded first, because each
// redraw below looks its text up in it.
void MenuScript::LanguageChanged() {
  CheckLanguage();
  for (TranslateObject* text : objectsTextToTranslate)
    if (text != nullptr) text->RefreshValue();
  // The selectors and slot labels are drawn at run time: redraw what is on screen.
  ShowSelectorLabels();
  ShowSwitch(SupplyCrateSelector, supplyCrate);
  ShowSwitch(VipModeSelector, vipMode);
  SceneObject* const slots[] = {SaveSlot1, SaveSlot2, SaveSlot3, LoadSlot1, LoadSlot2, LoadSlot3};
  // The first three entries are the save slots and the next three the load slots, so i % 3 gives
  // the slot number for both: index 4 is LoadSlot2, slot 1.
  for (int i = 0; i < 6; ++i) panel::SetText(ChildAt(slots[i], 0), SlotButtonLabel(i % 3));
}

}  // namespace fern
