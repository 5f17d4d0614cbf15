// The pause panel of the play scene: the options pages with the hub as their host, the play aids
// and their handlers, resume, and save and exit (interface/pause_panel.h).
#include "interface/pause_panel.h"

#include <memory>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "frontend/options_panel.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;
using panel::Button;  // the part, not the engine's widget

// The hub as the host of the shared options pages.
class PlayOptionsHost : public OptionsHost {
 public:
  explicit PlayOptionsHost(GameManager& hub) : hub_(hub) {}
  // Hands out the addresses of the hub's own fields, so a value changed through them is at once
  // the one the play scene reads and nothing has to be copied back. The addresses hold only as
  // long as the hub does.
  OptionFields Fields() override {
    OptionFields f;
    f.showGrids = &hub_.showGrids;
    f.hasTutorialTooltips = &hub_.hasTutorialTooltips;
    f.mouseMainActions = &hub_.mouseMainActions;
    f.hasAutoStoreResources = &hub_.hasAutoStoreResources;
    f.confirmToScrap = &hub_.confirmToScrap;
    f.grayScale = &hub_.grayScale;
    f.isFullScreen = &hub_.isFullScreen;
    f.isVSync = &hub_.isVSync;
    f.currentResolution = &hub_.currentResolution;
    f.uiScale = &hub_.uiScale;
    f.soundFxVolume = &hub_.soundFxVolume;
    f.ambientFxVolume = &hub_.ambientFxVolume;
    f.musicFxVolume = &hub_.musicFxVolume;
    f.language = &hub_.language;
    return f;
  }
  void PlayClick() override { GameManager::PlaySound(hub_.soundClick); }
  void ShowGridsChanged() override {
    if (hub_.generator != nullptr) hub_.generator->SetGridOnTerrain(hub_.showGrids);
  }
  void GrayscaleChanged() override { hub_.ApplyGrayscale(); }
  void SoundVolumeChanged() override { hub_.SetSoundVolume(); }
  void AmbientVolumeChanged() override { hub_.SetAmbientVolume(); }
  void MusicVolumeChanged() override { hub_.SetMusicVolume(); }
  // The language is checked first, so the texts refreshed after it pick up the new one. The play
  // aids come last: their value texts have no key and are filled from code, so they would keep the
  // old words until the next refresh.
  void LanguageChanged() override {
    hub_.CheckLanguage();
    for (TranslateObject* text : hub_.objectsTextToTranslate)
      if (text != nullptr) text->RefreshValue();
    hub_.RefreshPlayAids();
  }

 private:
  // Not owned: the hub must outlive this host, which the options panel holds through a shared
  // pointer.
  GameManager& hub_;
};

// Design units; 920 x 520 stays inside the 1140 x 850 of the smallest screen.
constexpr float kPanelW = 920, kPanelH = 520;
// The aids' column ends at 700 + 200 = 900, which leaves 20 units to the panel's right edge.
constexpr float kAidsX = 700, kAidsW = 200;

// One step is 62 for a height of 54, so 8 units stay between aids. Aid 3 starts at 100 + 3 * 62 =
// 286 and ends at 340, above the save button, whose top is at 520 - 16 - 48 = 456.
constexpr Place AidPlace(int i) { return TopLeft(kAidsX, 100 + i * 62, kAidsW, 54); }

// A play aid: its name (child 0) and its state (child 1).
#define FERN_AID(NAME, KEY, I, HANDLER, FIELD)                                                        \
  Button(NAME, AidPlace(I)).OnClick(HANDLER).Bind(FIELD).Open(),                                    \
    Text("Name", TopLeft(8, 4, kAidsW - 16, 24), 15).Key(KEY).NoWrap(),                             \
    Text("Value", TopLeft(8, 28, kAidsW - 16, 22), 16).TextColour(kGold).NoWrap(),                  \
  End()

// In every aid the name must stay before the value, because the handlers write to child 1. The
// save button has no click handler here; BuildPausePanel adds it.
constexpr Part kPausePanel[] = {
    Box("PauseAndSettingsPanel", Centered(0, 0, kPanelW, kPanelH)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::PauseAndSettingsPanel).Hidden().Open(),
      Text("Title", TopLeft(20, 14, 400, 36), 26).Key("pauseTitle").Align(TextAlign::Left).TextColour(kGold),
      Text("AidsTitle", TopLeft(kAidsX, 62, kAidsW, 30), 18).Key("playAids").TextColour(kGold).NoWrap(),
      FERN_AID("ButtonAutoTurn", "autoTurn", 0, &GameManager::AutoTurnButton, &GameManager::ButtonAutoTurn),
      FERN_AID("ButtonFollowGroupCamera", "cameraFollow", 1, &GameManager::CameraFollowsGroup,
               &GameManager::ButtonFollowGroupCamera),
      FERN_AID("ButtonShowBuildingsInfo", "showBuildingInfo", 2, &GameManager::PressShowBuildingsInfo,
               &GameManager::ButtonShowBuildingsInfo),
      FERN_AID("ButtonAutoSave", "autoSaveEvery", 3, &GameManager::PressAutoSave, &GameManager::ButtonAutoSave),
      Button("Resume", BottomLeft(20, 16, 200, 48)).Key("resume").OnClick(&GameManager::CloseSettingsPanel),
      Button("ButtonSaveAndExit", BottomRight(20, 16, 240, 48)).Key("saveAndExit").Bind(&GameManager::ButtonSaveAndExit),
    End(),
};

#undef FERN_AID

}  // namespace

void BuildPausePanel(Engine& engine, SceneObject& canvas, GameManager& manager) {
  // Comes first: it makes the parts and fills the hub's bound fields, among them the save button
  // used below.
  SceneObject& pause = Build(engine, canvas, manager, kPausePanel);
  OptionsPanel& options = pause.AddComponent<OptionsPanel>();
  // Host and settings file are set before the pages are built, so the pages find both in place.
  options.host = std::make_shared<PlayOptionsHost>(manager);
  options.settingsFile = manager.settingsFile;
  BuildOptionsPages(engine, pause, options);
  // A plain pointer to a component that belongs to the pause object; the hub's handlers test it
  // for null before use.
  manager.optionsPanel = &options;
  // Saving the game and going to the menu: the saved games' own handler, which keeps the rules of
  // when a game may be left.
  if (auto* button = manager.ButtonSaveAndExit != nullptr ? manager.ButtonSaveAndExit->GetComponent<::fern::Button>() : nullptr)
    button->AddOnClick([hub = &manager] { hub->PressSaveAndExit(); });
}

// ---- the hub's options handlers

void GameManager::PressSettingsOptionsPanel(int pressedOption) {
  if (optionsPanel != nullptr) optionsPanel->PressSettingsOptionsPanel(pressedOption);
}

void GameManager::ApplyGrayscale() { engine().camera().grayscale = grayScale; }

// Looks at the next-turn button's own active flag, so a hidden parent does not count.
bool GameManager::CanSaveAndExit() const { return !isLose && panel::IsShown(ButtonNextTurn); }

// Run on each opening of the pause panel, after a language change and after the buildings switch,
// so the save button's visibility is as fresh as the last of these.
void GameManager::RefreshPlayAids() {
  SetText(ChildAt(ButtonAutoTurn, 1), Localized(canPassTurnByAutoTurn ? "on" : "off"));
  SetText(ChildAt(ButtonFollowGroupCamera, 1), Localized(isFollowCamera ? "on" : "off"));
  SetText(ChildAt(ButtonShowBuildingsInfo, 1), Localized(showBuildingsInfo ? "on" : "off"));
  // An empty label leaves the text already shown. The label is dereferenced at once, so
  // AutoSaveLabel must not return null.
  if (const char* label = AutoSaveLabel(autoSave); *label != '\0') SetText(ChildAt(ButtonAutoSave, 1), label);
  SetShown(ButtonSaveAndExit, CanSaveAndExit());
}

void GameManager::PressShowBuildingsInfo() {
  PlaySound(soundClick);
  // Flipped before the calls below, which take no argument and so cannot be told the new state.
  showBuildingsInfo = !showBuildingsInfo;
  if (optionsPanel != nullptr) optionsPanel->RefreshOptionsGeneral();
  if (generator != nullptr) generator->SetShowBuildingsInfo();
  RefreshPlayAids();
}

void GameManager::PressAutoSave() {
  PlaySound(soundClick);
  // Steps through 0 to 4 and wraps: 3 becomes 4, 4 becomes 0, and a larger stored value also
  // returns to 0.
  autoSave = autoSave >= 4 ? 0 : autoSave + 1;
  if (const char* label = AutoSaveLabel(autoSave); *label != '\0') SetText(ChildAt(ButtonAutoSave, 1), label);
  GameStore(engine()).SaveInt(settingsFile, "autoSave", autoSave);
}

void GameManager::AutoTurnButton() {
  PlaySound(soundClick);
  // Changes the flag and its label only; nothing is written to a file here.
  canPassTurnByAutoTurn = !canPassTurnByAutoTurn;
  SetText(ChildAt(ButtonAutoTurn, 1), Localized(canPassTurnByAutoTurn ? "on" : "off"));
}

void GameManager::CameraFollowsGroup() {
  PlaySound(soundClick);
  isFollowCamera = !isFollowCamera;
  SetText(ChildAt(ButtonFollowGroupCamera, 1), Localized(isFollowCamera ? "on" : "off"));
  // Stored with the saved game, unlike autosave, which goes to the settings file. Without a saved
  // game's name the choice lives only in memory.
  if (!savegameFile.empty()) GameStore(engine()).SaveBool(savegameFile, "isFollowCamera", isFollowCamera);
}

}  // namespace fern
