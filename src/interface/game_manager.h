#pragma once
// GameManager: the hub of the play scene, the one component on the object tagged "manager". It
// owns the stocks (food, wood, stone, iron), the options and the new-game settings of the game in
// play, and (in later issues) the tables, panels, sounds and music.
//
// This issue declares what the new world needs: the new-game settings with the play scene's
// defaults (a key missing from the slot file keeps them), the stocks, the scene start that has
// MapGenerator build a new map, SetStartingValues and the top bar refresh the build ends with,
// and the references other components read. The settings file and slot file keys themselves are
// read and written through the key-value files of the engine (frontend/, interface/).
//
// Creation (Awake) runs the play scene's set-up in its fixed order; Start fades in and has the
// world built, so every other component of the scene exists and has its links by then.
#include <string>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/routine.h"
#include "common/hex/hex_point.h"
#include "frontend/new_game_settings.h"
#include "settlement/research.h"
#include "world/scene_values.h"

namespace fern {

class AudioSource;
class CharacterObject;
class Location;
class MapGenerator;
class SceneObject;
class TranslateObject;

class GameManager : public ComponentOf<GameManager>, public GameManagerSceneValues {
 public:
  // ===== Data =====

  // Links.
  MapGenerator* generator = nullptr;

  // Files in use and the hand-over from the menu.
  std::string settingsFile = "settings.txt";
  std::string savegameFile;  // "saveslot1.txt" .. "saveslot3.txt" by saveSlotSelected
  bool isLoadGame = false;
  int autoSave = 2;          // 0 off, 1..4: every 10, 25, 50, 100 turns

  // New-game settings (slot file keys of the same names; the play scene's defaults).
  int gameDifficulty = Code(GameDifficulty::Easy);
  int mapSize = Code(MapSize::Standard);
  int enemySpawnRate = Code(EnemySpawnRate::Standard);
  bool supplyCrate = true;
  bool vipMode = false;
  bool dayNightCycle = true;
  int itemsQuantity = Code(ItemsQuantity::Standard);
  int gamePace = Code(GamePace::Standard);

  // Options (settings file keys of the same names).
  bool showGrids = false;
  bool hasTutorialTooltips = true;
  bool mouseMainActions = true;
  bool hasAutoStoreResources = true;
  bool confirmToScrap = false;
  float grayScale = 0.0f;
  bool isFullScreen = false;
  bool isVSync = false;
  int currentResolution = 0;
  float uiScale = 1.0f;
  float originalCanvasScale = 1.0f;
  float soundFxVolume = 1.0f;
  float ambientFxVolume = 0.4f;
  float musicFxVolume = 0.6f;
  bool isFollowCamera = false;
  int language = Code(LanguageCode::English);
  bool canPassTurnByAutoTurn = false;  // the auto-turn option
  bool showBuildingsInfo = false;

  // Stocks and growth.
  int currentFood = 0;
  int currentWood = 0;
  int currentStone = 0;
  int currentIron = 0;
  int populationNegativeGrow = 0;
  int populationPositiveGrow = 0;
  int currentTechBeingResearch = -1;  // a TechIndex, below 0 when none
  std::vector<Research> technologies = std::vector<Research>(kTechnologyCount);  // by TechIndex

  // Play state other components read.
  bool isLose = false;
  bool isNameEditing = false;
  int currentSelectedCharacterIndex = 0;
  int currentPopToEnter = 0;
  bool isSplitJoinEnable = false;
  bool isPushingCarMode = false;
  bool isThrowableItem = false;
  bool isPlaceItems = false;
  bool isDriveByShooting = false;

  // Scene objects other components show, hide or move (set on the scene; may be none headless).
  SceneObject* ButtonNextTurn = nullptr;
  SceneObject* CharacterPanel = nullptr;
  SceneObject* hexPointToGo = nullptr;  // destination marker of the selected group
  SceneObject* auxCurrentLocation = nullptr;
  SceneObject* BlackFader = nullptr;
  SceneObject* TutorialIntro = nullptr;
  SceneObject* ButtonResearchTech = nullptr;

  // Sounds (set on the scene; may be none headless).
  AudioSource* dinoSleeping = nullptr;       // the snore of a large sleeping herbivore
  AudioSource* dinoSleepingSmall = nullptr;  // the snore of a sleeping herbivore3

  // Interface texts that follow a language change, in registration order.
  std::vector<TranslateObject*> objectsTextToTranslate;

  // ===== Operations =====

  // Play-scene start-up (interface/game_manager.cpp).
  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void Start() override { SceneStarted(); }
  void Created();       // the creation steps, in their fixed order
  void SceneStarted();  // InitiateGame, then BuildGrid (new game) or BuildLoadGame
  void FirstLanguageCheck();
  void SetInitialSettings();
  void SetScaleFactorAccordingToDevice();
  void InitiateGame();
  Routine BlackFaderIntro();

  // Stocks (interface/game_manager.cpp).
  void SetStartingValues();  // 200 food, 20 wood, no stone, no iron
  void AddFood(int value) { currentFood += value; }
  void AddWood(int value) { currentWood += value; }
  void AddStone(int value) { currentStone += value; }
  void AddIron(int value) { currentIron += value; }

  // Localization (frontend/localization_manager.cpp).
  void CheckLanguage();
  Routine StartLocatization();
  void PressLanguage(int languageValue);

  // The top bar (interface/, a later issue's in full): resources, population, research.
  void RefreshTopBarInfo();
  // The character panel (interface/, a later issue's in full): redraws the group's marker and
  // shows the panel (interface/character_panel.cpp).
  void ShowAndRefreshCharacterGroupInfo(SceneObject* thisCharacterGroup);
  // Night by the turn counter when dayNightCycle is on (interface/, the turn counter's).
  bool IsNightTime() const;

  // ----- Frame input and selection (interface/frame_input.cpp) -----
  // The play scene's keyboard, read once per frame (the table in frame_input.cpp). The hook
  // forwards, as Awake and Start do.
  void Update() override { HandleFrameKeys(); }
  void HandleFrameKeys();
  // Group cycling over the living player groups (MapGenerator::ReturnListOfPlayerCharacterGroups):
  // X and the next-group button step forward, the previous-group button backward; both share
  // currentPlayerGroupIndexSelected, the position the next forward step selects.
  void SelectNextPlayerGroup();
  void PressNextCharacter() { SelectNextPlayerGroup(); }
  void PressPreviousCharacter();
  void PressDeselectChar();       // click sound, then the world's deselection
  void SetNextSurvivorSelected(); // V: redraws the selected group's figures
  // The extra mode is split-or-join targeting. IsNotSetToExtraAction is true while it is ON (the
  // name reads backwards; the walk asks it before moving the selected group).
  void DisableAnyExtraMode();
  bool IsNotSetToExtraAction() const;
  void SetHideCharacterGroupInfo();  // hides the character panel, ends name editing
  int currentPlayerGroupIndexSelected = 0;
  // Scene objects the keys switch (may be none headless).
  SceneObject* canvas = nullptr;  // the whole interface: F9+F10 switch it
  SceneObject* CheatPanel = nullptr;
  SceneObject* TechTreePanel = nullptr;
  SceneObject* BuildPrimitivePanel = nullptr;
  SceneObject* PauseAndSettingsPanel = nullptr;
  SceneObject* TooltipItems = nullptr;

  // ----- Cell input and tile information (interface/tile_info.cpp) -----
  int numberOfClicks = 0;             // left releases on any cell in the open double-click window
  SceneObject* hexSelection = nullptr;  // marker of the pressed cell
  SceneObject* targetMouse = nullptr;   // the attack cursor, an interface image
  SceneObject* InfoTile = nullptr;      // the tile-information panel: fourteen entries, children 0..13
  HexPoint aux_pointClicked{};          // the cell a group-to-group action was asked on

  // ----- Character panel (interface/character_panel.cpp) -----
  // pending: built by panel (the action buttons and the handlers the keys press)
  SceneObject *Button_Gather = nullptr, *Button_Wood = nullptr, *Button_Fishing = nullptr, *Button_Build = nullptr,
              *Button_Mining = nullptr, *Button_CollectMeat = nullptr, *Button_Farming = nullptr,
              *Button_Intimidate = nullptr, *Button_RemoveHighVegetation = nullptr, *Button_EnterHouse = nullptr,
              *Button_Repair = nullptr, *Button_EatMeat = nullptr, *Button_EatFruit = nullptr;
  SceneObject* ActionsPanel = nullptr;
  void PressGather();
  void PressCollectStone();
  void PressCollectFromFarm();
  void PressRemoveVegetation();
  void PressCollectWood();
  void PressEnterPop();
  void PressEatMeat();
  void PressEatFruits();
  void PressCollectFish();
  void PressCollecMeatFromDinoDead();
  void PressIntimidate();
  void PressRepair();

  // ----- Tooltips and cost rows (interface/tooltips.cpp) -----
  SceneObject* TooltipPerks = nullptr;  // pending: built by panel

  // ----- Message log and notifications (interface/message_log.cpp, interface/notifications.cpp) -----
  void SetMessageNotEnoughActionPoints();  // pending: built by log

  // ----- Music and sound (interface/music_and_sound.cpp) -----
  AudioSource* soundClick = nullptr;  // pending: built by creature

  AudioSource* pickFishSound = nullptr;
  AudioSource* chopWoodSound = nullptr;
  AudioSource* miningSound = nullptr;
  AudioSource* notificationSound = nullptr;
  AudioSource* itemFoundSound = nullptr;
  AudioSource* dinoSpikedSpearHitSound = nullptr;
  AudioSource* catapult_movingSound = nullptr;
  AudioSource* dinoFootstepSmallSounds = nullptr;
  std::vector<AudioSource*> primitivesSounds;
  std::vector<AudioSource*> moveSounds;
  std::vector<AudioSource*> moveHighVegetationSounds;
  std::vector<AudioSource*> dinoFootstepSounds;
  void PlayFootstepDino();  // the first of the shuffled dinosaur footsteps, unless it plays

  // ----- Operations of later parts of the game these call (each in its own file, named below) -----
  // Panel animation (interface/panel_animation.cpp): open grows a panel from scale 0 to 1 in
  // 0.2 s; close shrinks it to 0 in 0.2 s and hides it once no tween runs on it.
  void OpenPanelWithAnimationScale(SceneObject* panelToOpen);
  void ClosePanelWithAnimationScale(SceneObject* panelToClose);
  Routine animationsToClose(SceneObject* panelToClose);
  // Options and pause panel, as far as the keys reach (interface/pause_and_grids.cpp).
  void PressShowGrids();       // flips showGrids, stores it, shows or hides every cell outline
  void PressPauseSettings();   // opens the pause panel
  void CloseSettingsPanel();   // closes it
  void PressCloseTechTree();   // closes the tech tree
  // Build panel and building panel, opening and closing (interface/build_panel_toggle.cpp).
  void PressBuildButton();
  void ClosePrimitiveBuildPanel();
  void CloseInfoBuildingPanel();
  int currentBuildPanelSelected = -1;  // the chosen build slot, -1 none
  // The building panels as far as a click on the map opens and closes them
  // (interface/building_panel_open.cpp): the panel is shown on the building, which becomes
  // auxCurrentLocation with its SelectedEffect on; its contents come with the buildings.
  SceneObject* InfoBuildingPanel = nullptr;
  SceneObject* RazeBuildingPanel = nullptr;
  SceneObject* EnterHousePanel = nullptr;
  void RefreshInfoBuildingPanel(HexPoint thisPoint);

  // Accessors nothing in the game calls.
  const std::string& GetSettingsFile() const { return settingsFile; }
  const std::string& GetSaveGameFile() const { return savegameFile; }
  bool WasLoadGame() const { return isLoadGame; }
  int GetLanguage() const { return language; }
  int GetEnemySpawnRate() const { return enemySpawnRate; }
  bool GetHasTutorialTooltips() const { return hasTutorialTooltips; }
  bool IsMouseMainActions() const { return mouseMainActions; }
  bool GetHasAutoStore() const { return hasAutoStoreResources; }
  bool ShowBuildingsInfo() const { return showBuildingsInfo; }
  bool GetIsEditingName() const { return isNameEditing; }
};

}  // namespace fern
