#pragma once
// MenuScript: the controller of the menu scene ("menuScene", tag "menuManager"). It fades the menu
// in, offers the main buttons (new game, load, options, exit), lets the player set up a new game
// and choose one of three slots (an occupied one asks before it is overwritten), lists the saved
// slots, and writes the hand-over the play scene reads before it loads "gameplay":
//   a new game: "firstTime" false, the slot file deleted and written with the nine new-game keys,
//     "saveSlotSelected" the slot ("isLoadGame" stays absent: a new game);
//   a saved game: "isLoadGame" true and "saveSlotSelected" the slot.
// Both hand-over keys are deleted whenever the menu is created, so one is good for one trip.
//
// Its options panel is the OptionsPanel both scenes share, with the menu as its host: a grid or
// grayscale change is only stored (the play scene applies it when it is created), the ambient
// volume has no sound here. The menu scene itself is built in frontend/menu_scene.cpp.
#include <string>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/routine.h"
#include "frontend/new_game_settings.h"
#include "frontend/options_panel.h"
#include "frontend/settings_rules.h"

namespace fern {

class AudioSource;
class SceneObject;
class TranslateObject;

inline constexpr const char* kMenuSceneTag = "menuManager";

class MenuScript : public ComponentOf<MenuScript>, public OptionSettings, public OptionsHost {
 public:
  // Panels and buttons of the scene (none headless unless a test builds them).
  SceneObject *BlackFader = nullptr, *GameName = nullptr, *IntroPanel = nullptr, *MainButtonsHolder = nullptr;
  SceneObject *ButtonLoadGame = nullptr;  // child 1 its label
  SceneObject *NewGameSettingsPanel = nullptr, *LoadGamePanel = nullptr, *ExitPanel = nullptr,
              *OverwriteSlotPanel = nullptr, *SettingsPanel = nullptr;
  SceneObject *ButtonBegginGame = nullptr, *ButtonBegginLoadGame = nullptr;
  // Each selector shows its value in the text that is child 0 of its child 0.
  SceneObject *MapSizeSelector = nullptr, *EnemySpawnRateSelector = nullptr, *SupplyCrateSelector = nullptr,
              *VipModeSelector = nullptr, *DayNightSelector = nullptr, *ItemsQuantitySelector = nullptr,
              *GamePaceSelector = nullptr, *DifficultySelector = nullptr;
  // Slot buttons: child 0 the label, child 1 the selection mark.
  SceneObject *SaveSlot1 = nullptr, *SaveSlot2 = nullptr, *SaveSlot3 = nullptr;
  SceneObject *LoadSlot1 = nullptr, *LoadSlot2 = nullptr, *LoadSlot3 = nullptr;
  OptionsPanel* options = nullptr;  // the settings panel's pages

  // The new game as it is being set up (the menu's defaults).
  int mapSize = 1, enemySpawnRate = 1, itemsQuantity = 1, gamePace = 1, gameDifficulty = 0;
  bool supplyCrate = true, vipMode = false, dayNightCycle = true;
  int radiationAreas = 1;

  int saveSlotSelected = 0;
  int language = 0;
  bool firstTime = false;
  float originalCanvasScale = 1.0f;
  std::string settingsFile = "settings.txt";
  std::string saveslot1 = "saveslot1.txt", saveslot2 = "saveslot2.txt", saveslot3 = "saveslot3.txt";
  AudioSource *soundClick = nullptr, *alarmStart = nullptr, *musicTribal = nullptr;
  std::vector<TranslateObject*> objectsTextToTranslate;

  // The engine hooks forward to out-of-line functions (no key function: see GameManager).
  void Awake() override { Created(); }
  void Start() override { SceneStarted(); }
  void Created();       // device scale, first-run language, the texts, the hand-over deleted
  void SceneStarted();  // the load button, the options read, the volumes, the fade-in

  void FirstLanguageCheck();
  void CheckLanguage();
  Routine StartLocatization();
  void SetScaleFactorAccordingToDevice();
  void SetInitialSettings();
  Routine SetBlackFaderOut();
  Routine FadeOutToGameplay();

  // Panel animation: grow from scale 0 in 0.2 s; shrink to 0 in 0.2 s, then hidden.
  void OpenPanelWithAnimationScale(SceneObject* panel);
  void ClosePanelWithAnimationScale(SceneObject* panel);
  Routine animationsToClose(SceneObject* panel);

  // Buttons; each plays the click sound first.
  void PressNewGame();
  void SelectMapSize();
  void SelectEnemySpawnRate();
  void SelectItemsQuantity();
  void SelectGamePace();
  void SelectDifficulty();
  void SelectSupplyCrates();
  void SelectVipMode();
  void SelectDayNightCycle();
  void SelectSaveSlot(int slotNumber);
  void PressYesOverwriteSavedGame();
  void PressNoOverwriteSavedGame();
  void PressStartJourney();
  void CloseNewGamePanel();
  void PressLoadGame();
  void PressLoadGameSlot(int loadSlot);
  void CloseLoadamePanel();
  void RefreshLoadGamePanel();
  void PressSettingsGame();
  void CloseSettingsPanel();
  void PressExitGame();
  void CloseExitPanel();
  void PressYesExitPanel();
  void PressStartIntro();
  void PressAchievements();

  void SetSoundVolume();
  void SetAmbientVolume() {}  // the menu has no ambient sound
  void SetMusicVolume();

  // The slot file of 1 and 2; "saveslot1.txt" for any other value.
  const std::string& GetSaveSlotByID(int value) const;
  // The localized label of a new-game code ("small", "standard", ...); empty outside 0..2.
  static std::string SettingLabelKey(int code, const char* const (&keys)[3]);
  // A slot's label as the new-game and load panels show it: its difficulty and turn, or
  // "emptySlot" when the slot holds no game.
  std::string SlotButtonLabel(int slot) const;

  // OptionsHost: what an option does in the menu.
  OptionFields Fields() override;
  void PlayClick() override;
  void SoundVolumeChanged() override { SetSoundVolume(); }
  void MusicVolumeChanged() override { SetMusicVolume(); }
  void LanguageChanged() override;

 private:
  void ShowSelectorLabels();
};

}  // namespace fern
