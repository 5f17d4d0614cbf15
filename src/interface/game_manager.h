#pragma once
// GameManager: the hub of the play scene, the one component on the object tagged "manager". It
// owns the stocks (food, wood, stone, iron) and the growth counters, the options and the new-game
// settings of the game in play, the camp's cost and technology tables, the panels, the sounds and
// the music. The settings file and slot file keys are read and written through the key-value
// files of the engine (frontend/, interface/).
//
// Its members are grouped by topic below, each group naming the file that defines it. The camp's
// rules (tables, food and growth, research progress) live in settlement/; every panel is declared
// with the panel kit (interface/panel_kit.h) and its builder is in interface/camp_panels_view.h.
//
// Creation (Awake) runs the play scene's set-up in its fixed order; Start fades in and has the
// world built, so every other component of the scene exists and has its links by then.
#include <string>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/routine.h"
#include "common/hex/hex_point.h"
#include "frontend/new_game_settings.h"
#include "settlement/camp_tables.h"
#include "settlement/research.h"
#include "survivors/item.h"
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
  bool showBuildingsInfo = true;  // every building's kind-and-health display (not stored)

  // Stocks and growth.
  int currentFood = 0;
  int currentWood = 0;
  int currentStone = 0;
  int currentIron = 0;
  int populationNegativeGrow = 0;
  int populationPositiveGrow = 0;
  int currentTechBeingResearch = -1;  // a TechIndex, below 0 when none
  bool isStarving = false;            // the last settlement found no food left (not saved)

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

  // The camp's tables for the game's pace (SetConstructionCosts; settlement/camp_tables.h has
  // the fixed tables they come from). Rows are in ResourceKind order.
  std::vector<Research> technologies = std::vector<Research>(kTechnologyCount);  // by TechIndex
  int buildingsConstructionCost[kBuildSlotCount][4] = {};   // by BuildSlot
  int buildingsConstructionTurns[kBuildSlotCount] = {};     // construction points by BuildSlot
  int buildingsUpgradeCost[kHouseUpgradeCount][4] = {};     // by HouseUpgradeKind
  int buildingsUpgradeNumberOfTurns[kHouseUpgradeCount] = {};
  int recruitUnitsCost[kWeaponKindCount][4] = {};           // by ToolWeaponKind
  int swapUnitsWeaponsCost[kWeaponKindCount][4] = {};
  int recruitCatapultUnitsCost[4] = {};
  int currentToolWeaponsDiscovered[kWeaponKindCount] = {};  // 1 once the weapon may be recruited
  int recruitNewUnitCostPop = kRecruitPopulationCost;
  int recruitNewCatapultUnitCostPop = kCatapultPopulationCost;
  // Cheats of the cheat panel, read at the end of the turn.
  bool hasIntantBuilding = false;
  bool hasIntantTech = false;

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

  // ----- Options in play: the pause panel (interface/pause_panel.cpp) -----
  // The pause panel's three pages are the OptionsPanel the menu shares (frontend/options_panel.h),
  // with the hub as their host; the play aids beside them are the hub's own. Saving and leaving
  // is offered only while ButtonNextTurn is shown and never once the game is lost.
  class OptionsPanel* optionsPanel = nullptr;
  SceneObject* ButtonAutoTurn = nullptr;           // child 1 holds its label
  SceneObject* ButtonFollowGroupCamera = nullptr;  // child 1 holds its label
  SceneObject* ButtonShowBuildingsInfo = nullptr;  // child 1 holds its label
  SceneObject* ButtonSaveAndExit = nullptr;
  void PressSettingsOptionsPanel(int pressedOption);
  void PressShowBuildingsInfo();  // flips showBuildingsInfo; every building redraws its display
  void PressAutoSave();           // OFF, 10, 25, 50, 100, OFF ...; stored
  void AutoTurnButton();          // the automatic end of turn, on or off (not stored)
  void CameraFollowsGroup();      // stored in the game's slot file at once
  bool IsCameraFollowGroup() const { return isFollowCamera; }
  void ApplyGrayscale();          // the camera's grayscale filter takes grayScale
  void RefreshPlayAids();         // the play aids' labels and the save-and-exit button
  bool CanSaveAndExit() const;

  // ----- The camp's tables (settlement/camp_tables.cpp) -----
  void SetConstructionCosts();  // every table above for gamePace (clamped to 0..2)

  // ----- Resources and growth (settlement/resources.cpp) -----
  // The start-of-turn settlement: food eaten, growth or starvation counted, the top bar redrawn,
  // the lost game when neither people nor a living player group is left.
  void RefreshAllResources();
  int TotalGrowFactor() const;  // 30 - undamaged houses, never below 5
  bool HasResources(int food, int wood, int stone, int iron) const;
  void SpendResources(int food, int wood, int stone, int iron);  // no check, no clamp
  bool HasResources(const PriceRow& price) const { return HasResources(price[0], price[1], price[2], price[3]); }
  void SpendResources(const PriceRow& price) { SpendResources(price[0], price[1], price[2], price[3]); }

  // ----- Research (settlement/research_progress.cpp; the panels in interface/) -----
  // One turn of research on currentTechBeingResearch; at the total the technology unlocks, the
  // discovery panel opens and nothing is under research any more.
  void RefreshTechnologyBeingResearch();
  int GetTurnsUntilResearchComplete(int techIndex) const;  // points left at the research rate
  int GetTurnsTotalTurnsForResearch(int techIndex) const;  // all its points at the research rate
  // Whether a tech-tree node may be chosen: its prerequisite (either of two) is unlocked.
  bool IsTechnologyAvailable(int techIndex) const;
  bool IsTechnologyUnlocked(int techIndex) const;  // false outside 0..12
  // The discovery panel (interface/discovery_panel.cpp): picture child 2, title 3, description 4.
  SceneObject* NewDiscoveryPanel = nullptr;
  void SetNewDiscoveryPanel(int techDiscovered);
  void CloseDiscoveryPanel();

  // ----- Top bar (interface/top_bar.cpp) -----
  // TopBarInfoPanel: seven items, each with its text as child 0 (food with its consumption, wood,
  // stone, iron, population, production, research); item 4's child 1 the growth line.
  // TopBarInfoTechButton: child 0 "choose a research", child 1 the researched technology's
  // picture, child 2 its turns. The button opens the tech tree.
  SceneObject* TopBarInfoPanel = nullptr;
  SceneObject* TopBarInfoTechButton = nullptr;
  SceneObject* RainRadInfoIcon = nullptr;  // scene value: the icon shown while it rains (turn/rain.cpp)
  void RefreshTopBarInfo();
  // The growth line of the top bar (rich text), from the counters and the camp's room.
  std::string PopulationGrowthLine() const;

  // ----- Tech tree (interface/tech_tree_panel.cpp) -----
  // TechsContent: node i is technology i (its image; child 2 the cost row; child 3 the state area
  // whose child 1 is the research control and child 2 the "learning" text; child 4 the done mark).
  SceneObject* TechsContent = nullptr;
  SpriteTable technologiesSprites = NumberedSprites("technology", kTechnologyCount);
  void PressTechTree();
  void RefreshTechTreePanel();
  void PressResearchTechnology(int value);

  // ----- Build panel (interface/build_panel.cpp) -----
  // BuildPrimitiveContent: slot button i is BuildSlot i (icon, name, cost row of four, selection
  // mark); BuildPrimitivePanelWithInformation: the description area, its child 0 the text.
  SceneObject* BuildPrimitiveContent = nullptr;
  SceneObject* BuildPrimitivePanelWithInformation = nullptr;
  Color notAvailableColor{0.25f, 0.25f, 0.25f, 1.0f};
  void RefreshPrimitiveBuildPanel();
  void PressBuildPanelBuilding(int value);
  void PressAcceptBuildBuilding();

  // ----- Building information panel (interface/building_panel.cpp) -----
  // The interface picture of each building: 0 cave, 1..3 house levels, then by LocationKind 4
  // spiked wall, 5 workshop, 6 hunting stone, 7 ritual stone, 8 farm, 9 watch tower, 10 beast
  // pit, 11 machinery workshop, 12 temple.
  SpriteTable buildingSpritesUI = NumberedSprites("buildingsUI", 13);
  SceneObject *InfoRepairBuildingPanel = nullptr, *InfoBuildingBuildingPanel = nullptr, *HousesPanel = nullptr;
  SceneObject *SpikedWallPanel = nullptr, *FarmBuildingPanel = nullptr, *HuntingStonePanel = nullptr,
              *WatchTowerBuildingPanel = nullptr, *BeastPitBuildingPanel = nullptr,
              *MachinaryWorkshopBuildingPanel = nullptr, *TempleBuildingPanel = nullptr;
  SceneObject *HousePanelButtonEvacuate = nullptr, *HousePanelButtonRaze = nullptr,
              *HousePanelEvacuatePanel = nullptr;
  int currentPlayerHomeIndexSelected = 0;
  void SelectNextPlayerHome();
  int GetTurnsUntilContructionComplete() const;  // the running job of auxCurrentLocation
  int GetTurnsUntilContructionComplete(int initialConstructionTime) const;
  void RefreshSpikedWallPanel();
  void RefreshWatchTowerPanel();
  void RefreshHuntingStonePanel();
  void RefreshBeastPittPanel();
  void RefreshTemplePanel();
  void RefreshFarmPanel();
  void RefreshMachinaryWorkshop();
  // The building auxCurrentLocation names, or none.
  Location* CurrentLocation() const;

  // ----- Recruiting and weapon swap (interface/recruit_panels.cpp) -----
  SceneObject* RecruitPanel = nullptr;
  int currentRecruitWeaponSelected = 0;
  bool HasRangedWeapon() const;
  int GetRangeFromWeapon() const;
  int GetFightingSkillFromWeapon() const;
  int GetHuntingSkillFromWeapon() const;
  int GetFishingSkillFromWeapon() const;
  int GetLumbererSkillFromWeapon() const;
  int GetMinerSkillFromWeapon() const;
  void RefreshRecruitPanel();
  void PressPreviousRecruit();
  void PressNextRecruit();
  void PressRecruitUnit();
  void PressRecruitUnitCatapult();
  void PressSwapOnWorkshop();
  // The weapons the camp may recruit and buy, by the unlocked technologies (only ever grows).
  void RefreshDiscoveredWeapons();

  // ----- Upgrades, evacuation, entering and razing (interface/house_actions.cpp) -----
  int currentPopToEvacuate = 0;
  void PressUpgradeFireplace();
  void PressUpgradeHouse(int value);
  void RefreshLocationsBeingBuildAndUpgraded();
  void PressEvacuatePop();
  void RefreshEvacutagePanel();
  void EvacuatePopPrevious();
  void EvacuatePopNext();
  void CloseEvacutatePanel();
  void AcceptPopEvacuate();
  void PressPreviousEnterPop();
  void PressNextEnterPop();
  void CloseEnterPopPanel();
  void PressAcceptEnterPop();
  void PressRazeBuilding();
  void PressAcceptRazeBuilding();
  void PressDenyRazeBuilding();
  Routine RemoveBuilding(Location* building);
  // The choosers stay bound to what they were opened for: the house of the evacuation, the group
  // and its house of the entering.
  SceneObject* evacuationHouse = nullptr;
  SceneObject* enteringGroup = nullptr;
  int enteringGroupLife = 0;       // the group's life when the chooser opened (pooled objects)
  HexPoint enteringHousePoint{};   // the house's cell it stood on then

  // ----- Rituals (interface/ritual_panel.cpp) -----
  int currentRitualSelected = 0;
  void PressPreviousRitual();
  void PressNextRitual();
  void PressPerformRitual();

  // ----- Cheats, tutorial and the perk handlers (interface/cheats_and_tutorial.cpp) -----
  SceneObject *Tutorial1 = nullptr, *Tutorial2 = nullptr, *Tutorial3 = nullptr, *Tutorial4 = nullptr,
              *Tutorial5 = nullptr, *Tutorial6 = nullptr;
  SceneObject *TutorialBuildCamp = nullptr, *TutorialLocationFound = nullptr, *TutorialCarInfo = nullptr;
  bool HasShowBuildCampTut = false, HasShowLocationTut = false, HasShowCarInfoTut = false;
  void PressNextTutorial(int value);
  void PressCheatButton(int value);
  void CloseCheats();
  void PressDisplayPerks();
  void SetDisplayPerks(int) {}
  void SelectPerk(int) {}
  void PressAcceptPerk();
  bool HasInstantBuilding() const { return hasIntantBuilding; }
  // The character panel drawn whole for a group: its marker, its move highlights and the panel
  // (interface/character_panel.cpp).
  void ShowAndRefreshCharacterGroupInfo(SceneObject* thisCharacterGroup);
  // Night by the turn counter when dayNightCycle is on (interface/, the turn counter's).
  bool IsNightTime() const;

  // ----- Item icons (interface/item_icons.cpp) -----
  // The icon tables of the item slots, indexed from the first number of their range: resources
  // 10..14, schematics 20..34, ammunition 100, 101, 104..106 (entries 0..4), throwing weapons 102,
  // 103, then the catalogue's ranges 200.., 300.., 400.., 500.., 600.., 700.., 800...
  SpriteTable resourcesSprites = NumberedSprites("itemResource", 5);
  SpriteTable schematicsSprites = NumberedSprites("itemSchematic", 15);
  SpriteTable ammuSprites = NumberedSprites("itemAmmu", 5);
  SpriteTable throwableWeaponSprites = NumberedSprites("itemThrowable", 2);
  SpriteTable firearmSprites = NumberedSprites("itemFirearm", 10);
  SpriteTable meleeSprites = NumberedSprites("itemMelee", 15);
  SpriteTable clothingSprites = NumberedSprites("itemClothing", 13);
  SpriteTable helmetsSprites = NumberedSprites("itemHelmet", 15);
  SpriteTable acessoriesSprites = NumberedSprites("itemAccessory", 14);
  SpriteTable consumablesSprites = NumberedSprites("itemConsumable", 15);
  SpriteTable junkSprites = NumberedSprites("itemJunk", 9);
  // What an item slot shows of an item: the icon (none for a number without one: the slot keeps
  // the icon it had), the condition bar of wearable items (full at condition 200) and the count
  // of the two bullet numbers.
  struct ItemSlotView {
    bool hasIcon = false;
    Sprite icon;
    bool showCondition = false;
    float conditionFill = 0;
    bool showQuantity = false;
    std::string quantity;
  };
  ItemSlotView ItemSlotViewOf(const Item& item) const;
  // An item slot's children: 3 the condition bar, 4 the icon, 5 the quantity. No item: nothing.
  void SetCorrectItemImageAccordingToItem(SceneObject* itemSlot, const Item* item);

  // ----- The encampment's workshop and storage screens (interface/crafting_panels.cpp) -----
  // EncampmentManagerWorkshopPanel: children 2..4 the tab buttons (repair, manufacture, upgrades
  // and mods), each with its selection marker as child 2, then the three pages. A craft slot:
  // child 2 an item slot, 3 the name, 5 the queue text, 6 the turns text. Nothing in play opens
  // the workshop yet; confirming a scrap is not carried out (the pending action is only kept).
  int currentEncampmentBuildingOpen = -1;
  bool scrapConfirmation = false;
  bool auxIsToScrapStorageItem = false;
  int auxIndexOnTheStorageToAction = 0;
  int workshopTypeSelected = 0;  // 0 repair, 1 manufacture, 2 upgrades and mods
  std::vector<Item> itemsToShowOnRepair, itemsToCraft;
  std::vector<int> PossiblePlayerCharactersListOfIDs;
  SceneObject* EncampmentManagerWorkshopPanel = nullptr;
  SceneObject* EncampmentManagerWorkshopRepairPanel = nullptr;
  SceneObject* EncampmentManagerWorkshopManufacturePanel = nullptr;
  SceneObject* EncampmentManagerWorkshopUpgradeAndModsPanel = nullptr;
  SceneObject* EncampmentStorageScrapConfirmationPanel = nullptr;
  int GetCurrentCampBuildingOpen() const { return currentEncampmentBuildingOpen; }
  bool IsScrapConfirmation() const { return scrapConfirmation; }
  void DisplayScrapConfirmationPanel(bool boolValue, int intValue);
  void PressConfirmScrapNo();
  void PressSendResourceToInventory(int) {}
  void PressWorkshopType(int value);
  void RefreshWorkshop();
  void PressCloseEncampmentWorkshop();  // the workshop's close button
  // Schematic 21..29 makes firearm schematic + 180, 30 bullets (100 of them), 31..34 items
  // 102..105; 20 and any other number the handgun.
  static Item GetCorrectItemAccordingToIDOfSchematics(int ID_schematics);
  void SetCorrectItemBeingCraftedInfo(SceneObject* craftSlot, const Item& itemInfo);
  void SetCorrectItemBeingCraftedInfoButInQueue(SceneObject* craftSlot, const Item& itemInfo);
  int GetTurnsUntilItemCraftIsComplete(const Item& itemBeingCraft) const;
  int GeneratePossiblePlayerCharacterID();  // -1 when the list is empty

  // ----- Frame input and selection (interface/frame_input.cpp) -----
  // The play scene's keyboard, read once per frame (the table in frame_input.cpp). The hook
  // forwards, as Awake and Start do.
  void Update() override {
    HandleFrameKeys();
    HideTileInfoOnRelease();
  }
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
  // Every frame: a release of the main button wherever the pointer is hides InfoTile (a press on a
  // cell hides it itself), unless the pointer rests on a gathering button, whose tooltip keeps it.
  void HideTileInfoOnRelease();
  HexPoint aux_pointClicked{};          // the cell a group-to-group action was asked on

  // ----- Character panel (interface/character_panel.cpp) -----
  // The panel's parts, found by their place among a part's children (character_panel_view.cpp
  // builds them in that order): CharacterPanel child 5 the level-up mark; CharacterHealth child 0
  // the bar, child 1 the text; CharacterActionPoints child 0 the text; each perk icon of
  // CharacterPerkContent holds a PerkScript and its picture as child 1; CharacterWeaponAndStats
  // items 0..8 (item 0: child 2 the weapon icon, child 3 the range box with its text as child 0;
  // items 1..8 their number as child 0); CharacterPopStats items 1 and 2 with a text as child 0.
  SceneObject* CharacterIcon = nullptr;
  SceneObject* CharacterName = nullptr;
  SceneObject* CharacterHealth = nullptr;
  SceneObject* CharacterXpShow = nullptr;
  SceneObject* CharacterActionPoints = nullptr;
  SceneObject* CharacterPerkContent = nullptr;
  SceneObject* CharacterWeaponAndStats = nullptr;
  SceneObject* CharacterPopStats = nullptr;
  SceneObject* CharacterDisbandPanelQuestion = nullptr;
  SceneObject* Button_Gather = nullptr;
  SceneObject* Button_Wood = nullptr;
  SceneObject* Button_Fishing = nullptr;
  SceneObject* Button_Build = nullptr;
  SceneObject* Button_Mining = nullptr;
  SceneObject* Button_CollectMeat = nullptr;
  SceneObject* Button_Farming = nullptr;
  SceneObject* Button_Intimidate = nullptr;
  SceneObject* Button_RemoveHighVegetation = nullptr;
  SceneObject* Button_EnterHouse = nullptr;
  SceneObject* Button_Repair = nullptr;
  SceneObject* Button_EatMeat = nullptr;
  SceneObject* Button_EatFruit = nullptr;
  // Portraits: 0 survivors and population, 1 catapult, 2..7 tamed herbivore1, 2, 3, carnivore1, 2,
  // 3. Weapon icons by ToolWeaponKind, 11 the catapult's and 12 a tamed dinosaur's. Perk icons by
  // PerkNumber.
  SpriteTable charactersUISprites = NumberedSprites("charactersUI", 8);
  SpriteTable WeaponsUISprites = NumberedSprites("WeaponsUI", 13);
  SpriteTable perkSprites = NumberedSprites("perk", 12);

  // The health bar's colour by health and maximum: green from half the maximum, orange below,
  // dark red below a quarter (half and quarter as whole-number divisions).
  static Color HealthBarColor(int health, int maxHealth);
  // Which action buttons a group is offered where it stands (the buttons above, in that order).
  struct OfferedActions {
    bool gather = false, wood = false, fishing = false, build = false, mining = false, collectMeat = false,
         farming = false, intimidate = false, removeVegetation = false, enterHouse = false, repair = false,
         eatMeat = false, eatFruit = false;
    bool operator==(const OfferedActions&) const = default;
  };
  OfferedActions GetOfferedActions(const CharacterObject& group) const;

  // ----- Tooltips and cost rows (interface/tooltips.cpp) -----
  // The three shared tooltip panels (interface/tooltips.h has the hover components that fill
  // them): the large one (child 0 title, child 2 description), the small one (child 0 its word) and
  // the perk one (child 0 title, child 2 description). Each carries a FollowMouse.
  SceneObject* TooltipLarge = nullptr;
  SceneObject* TooltipSmall = nullptr;
  SceneObject* TooltipPerks = nullptr;

  // ----- Message log and notifications (interface/message_log.cpp, interface/notifications.cpp) -----
  // The message log: a scrolling console of one-line reports, about the last fifty kept. Each
  // SetMessage... builds its line from localized keys and colour markup and appends it; the
  // console is not saved. Notifications: pooled icons in NotificationArea, one per event of the
  // turn, each with a badge or an icon, a tooltip, a camera jump on click and a right click to
  // dismiss; the next turn's RemoveAllNotifications frees them all. Objects passed to the senders
  // are the scene objects the notice is about (a group's or a building's own object); the camera
  // jump goes to that object's local position as it was when posted. Without a console text
  // (headless) the lines still collect; without an area or template no notice is drawn.
  // (The class keywords below declare these types in the namespace, in this section alone.)
  SceneObject* ConsolePanel = nullptr;
  class UiText* ConsoleText = nullptr;
  class ScrollView* ConsoleTextScrollRect = nullptr;
  SceneObject* ButtonToggleConsole = nullptr;  // its child 0 is the arrow
  SceneObject* NotificationArea = nullptr;     // the icons, in child order
  SceneObject* notificationTemplate = nullptr; // carries a NotificationScript
  SpriteTable notificationSprites = NumberedSprites("notification", 5);  // kinds 3..7
  SceneObject* TooltipNotification = nullptr;  // its child 0 is the text
  std::string consoleLines;                    // the console's text when there is no ConsoleText

  // Console.
  static constexpr int kConsoleMaxLines = 50;
  Routine SetUITextConsoleScrollCorrect(std::string textToAdd);
  void AppendConsoleLine(std::string textToAdd);  // starts the routine above on the hub
  const std::string& ConsoleTextValue() const;    // the console's whole text
  void ToogleConsole();

  // The message family (interface/message_log.cpp).
  void SetMessageNotEnoughActionPoints();
  void SetMessageYourEncampmentPillage();
  void SetMessageNoFuel(bool isAnElectricCar);
  void SetMessageInventoryIsFull();
  void SetMessageItemConsumed(const std::string& itemName);
  void SetMessageNotEnoughResources();
  void SetMessageNoCharsWithFirearms();
  void SetMessageNotEnoughAmmo();
  void SetMessageCarTurnedWreck();
  void SetMessageLowHealth(int indexOfCharacter, const std::string& characterName);
  void SetMessageCharacterKilled(int indexOfCharacter, const std::string& characterName, int typeOfDeath);
  void SetMessageScrappedItem(const std::string& itemName, int wood, int materials, int tools, int xmaterials);
  void SetMessageCantScrapThatItem();
  void SetMessageFenceRequireWire();
  void SetMessageItsAlreadyBuildingABuilding();
  void SetMessageCantRepairBuildingUnderAttack();
  void SetMessageBuildingCompleted(int buildingNumber);
  void SetMessageAlreadyChoppingWood();
  void SetMessageAlreadySearching();
  void SetMessageCantCollectWoodInventoryIsFull();
  void SetMessageCollectNumberOfWood(int woodNumber);
  void SetMessageResourcesWereStorage();
  void SetMessageCarSeatsOutOfLimit(int numberOfSurvivors, int seatsCapacity);
  void SetMessageCharacterGotMutation(const std::string& characterName);
  void SetMessageSurvivorWasFound();
  void SetMessageCharacterHasEquipmentAboutToBreak(const std::string& characterName);
  void SetMessageEquippedWeaponBroke(const std::string& characterName);
  void SetMessageEquippedClothBroke(const std::string& characterName);
  void SetMessageEquippedHelmetBroke(const std::string& characterName);
  void SetMessageEquippedAcessoryBroke(const std::string& characterName);
  void SetMessageSurvivorsSeatchForLoot();
  void SetMessagePriestHealderEveryone();
  // Buildings 0..14 by number; any other number gives an empty text.
  std::string GetBuildingNameByIndex(int buildingNumber) const;
  std::string GetBuildingDescByIndex(int buildingNumber) const;

  // Notifications (interface/notifications.cpp).
  class NotificationScript* CreateNotificationOrReUseAndReturn();
  NotificationScript* ReturnNoActivatedNotifications() const;
  void RemoveAllNotifications();
  void SetNotificationLostPop(SceneObject* thisLocation, int popLost);
  void SetNotificationPopGrow(SceneObject* thisLocation, int popLost);
  // The same about a building (its own object).
  void SetNotificationLostPop(Location* thisLocation, int popLost);
  void SetNotificationPopGrow(Location* thisLocation, int popLost);
  void SetNotificationHouseBuildingConstructionComplete(SceneObject* thisLocation, int iconIndex);
  void SetNotificationHouseBuildingRepairingComplete(SceneObject* thisLocation, int iconIndex);
  void SetNotificationHouseUpgradeComplete(SceneObject* thisLocation, int iconIndex);
  void SetNotificationSurvivorIsLowHealth(SceneObject* characterGroup);
  void SetNotificationUnitHasDied(SceneObject* thisCharacter);
  void SetNotificationNoPopToResearch();
  void SetNotificationFoundAbandonedVillage(SceneObject* thisLocation);
  void SetNotificationEncampmentRaided(SceneObject* thisLocation);
  void SetNotificationDinoWasDomesticated(SceneObject* thisCharacter);
  void SetNotificationFoundNewItem(SceneObject* thisCharacter);
  void SetNotificationCarTurnedWreck(SceneObject* characterGroup);
  void SetNotificationConstructionComplete(SceneObject* location);
  void SetNotificationZombieInRange(SceneObject* thisLocation);
  void SetNotificationNewLocationFound(SceneObject* thisLocation);
  void SetNotificationIsFullyExplored(SceneObject* characterGroup);
  void SetNotificationFoundNewSurvivor(SceneObject* characterGroup, const std::string& characterName);
  void SetNotificationSurvivorIsStarving(SceneObject* characterGroup, const std::string& characterName);
  void SetNotificationSurvivorIsHighRadLevel(SceneObject* characterGroup, const std::string& characterName);
  void SetNotificationNewItemSchematiLearned(SceneObject* characterGroup, const std::string& itemName);
  void SetNotificationItemThatWasCraft(SceneObject* thisLocation, const std::string& itemName);
  // A player group's first sight of an abandoned site: its notice, then the find sound. The
  // scene hooks it to MapGenerator::onFoundAbandonedSite.
  void OnFoundAbandonedSite(class AbandonedLocation& site);


  // ----- Music and sound (interface/music_and_sound.cpp) -----
  // The sources of the three volume channels, made in code under the hub (interface/
  // music_and_sound.cpp, BuildSounds); each clip is named as its field, an array's entries as
  // "<field>_<n>". Any of them may be missing headless: the sound calls below skip a missing
  // source, and a test may leave them all out. dinoSleeping and dinoSleepingSmall (above) are
  // sound effects too.
  // Music: one track is current at a time (none at first).
  std::vector<AudioSource*> MusicSoundTracks;
  AudioSource* currentMusicPlaying = nullptr;
  // Ambient loops.
  AudioSource *ambientJurassicSound = nullptr, *ambientJurassicNightSound = nullptr, *rainSound = nullptr,
              *rainWithThunderstormSound = nullptr;
  // Sound effects.
  AudioSource *soundClick = nullptr, *soundInventoryFull = nullptr, *pickFishSound = nullptr,
              *pickBushFruitSound = nullptr, *notificationSound = nullptr, *notificationFindSound = nullptr,
              *dinoSpikedSpearHitSound = nullptr, *buildingCompleteSound = nullptr,
              *researchCompleteSound = nullptr, *herbovireTailAttackSound = nullptr,
              *herbovireDyingSound = nullptr, *chopWoodSound = nullptr, *itemFoundSound = nullptr,
              *itemThrowAwaySound = nullptr, *equipItemSound = nullptr, *mutantScreamSound = nullptr,
              *dinoFootstepSmallSounds = nullptr, *ritualSound = nullptr, *recruitSound = nullptr,
              *removeVegetationSound = nullptr, *fireHitSound = nullptr, *firestartSound = nullptr,
              *axeAttackSounds = nullptr, *catapult_movingSound = nullptr, *catapult_firingSound = nullptr,
              *catapult_hitSound = nullptr, *carnivore1DyingSound = nullptr, *carnivore2DyingSound = nullptr,
              *carnivore3DyingSound = nullptr, *clubAttackSounds = nullptr, *pickaxeAttackSounds = nullptr,
              *miningSound = nullptr, *razeSound = nullptr, *dinoDomesticatedSound = nullptr,
              *defeatSound = nullptr, *introSound = nullptr;
  std::vector<AudioSource*> herbivoreAttackSound, thunderSounds, moveSounds, moveHighVegetationSounds,
      farmHarvestSound, dinoFootstepSounds, knifeAttackSounds, spearAttackSound, primitivesSounds,
      bowAttackSound;

  // The channel volumes reach the sources: each setter writes its channel's volume into every
  // source of that channel (run at the scene's start and when a slider moves).
  void SetSoundVolume();
  void SetAmbientVolume();
  void SetMusicVolume();
  // The fades, by SoundChannel (3 music, 2 ambient, else sound effects). Out: from the source's
  // volume down by the channel volume per FadeTime seconds, then stopped. In: from 0, playing, up
  // to the channel volume. Each is independent; nothing coordinates two fades of one source.
  Routine FadeOutSound(AudioSource* audioSource, float FadeTime, int typeOfSound);
  Routine FadeInSound(AudioSource* audioSource, float FadeTime, int typeOfSound);
  // The music rotation, started by name: every 160 s of game time a new random track starts when
  // the current one has ended; it ends for good at a check that finds the black fader shown.
  Routine MusicListener();
  // A dinosaur's footstep: the footsteps are shuffled in place and the first plays unless it
  // already does.
  void PlayFootstepDino();
  // Lowers the music for a while; nothing in play starts it.
  void PlaySurvivorDeadSadSong();
  Routine SurvivorDeadSadSong();
  // Small helpers every caller of a sound uses: skip a missing source; one random entry.
  static void PlaySound(AudioSource* source);
  void PlayRandomSound(const std::vector<AudioSource*>& sources);
  float ChannelVolume(int typeOfSound) const;

  // ----- Operations of later parts of the game these call (each in its own file, named below) -----
  // Map action handlers: the character panel's buttons and their keys (interface/map_actions.cpp).
  // Each acts on the selected group and the cell it stands on.
  SceneObject* SplitJoinGroupPanel = nullptr;
  SceneObject* SplitJoinQuestionConfirmation = nullptr;
  SceneObject* ActionsPanel = nullptr;
  void PressGather();
  void PressCollectFromFarm();
  void PressCollecMeatFromDinoDead();
  void PressEatMeat();
  void PressEatFruits();
  void PressIntimidate();
  void PressRemoveVegetation();
  void PressCollectWood();
  void PressCollectFish();
  void PressCollectStone();
  void PressRepair();
  void PressEnterPop();
  void PressSetAutomaticAction() {}
  void PressDisbandUnit();
  void AcceptDisband();
  void DenyDisband();
  void PressButtonPreviousWeapon();
  void PressButtonNextWeapon();
  void OnPressSplitJoinGroup();
  void CloseSplitJoinGroupPanel();
  void CloseActionPanel();
  void OpenSplitJoinGroupPanel();

  // Naming a group in the character panel's name field (interface/rename_group.cpp).
  void IsBeenEditing() { isNameEditing = true; }
  void RenameCharacter(const std::string& newName);

  // The weapon icon of a ToolWeaponKind (interface/weapon_icons.cpp).
  Sprite GetImageOfTheWeaponUsing(int weaponID) const;
  // The entering chooser's bounds (interface/house_actions.cpp): 0 .. the people of the group it
  // was opened for.
  void RefreshEnterPopPanel();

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
  // Build panel, opening and closing (interface/build_panel.cpp); the building panel's close
  // (interface/building_panel.cpp).
  void PressBuildButton();
  void ClosePrimitiveBuildPanel();
  // The selected group changed or none is selected: the build panel, which builds on that group's
  // cell, closes (without a click; the world's selection calls it).
  void CloseBuildPanelOnSelectionChange();
  void CloseInfoBuildingPanel();
  int currentBuildPanelSelected = -1;  // the chosen build slot, -1 none
  // The building information panel (interface/building_panel.cpp): shown on the building, which
  // becomes auxCurrentLocation with its SelectedEffect alone on; a point that holds no building
  // of the player's any more closes it and clears auxCurrentLocation.
  SceneObject* InfoBuildingPanel = nullptr;
  SceneObject* RazeBuildingPanel = nullptr;
  SceneObject* EnterHousePanel = nullptr;
  void RefreshInfoBuildingPanel(HexPoint thisPoint);
  // The lost game (interface/lose_panel.cpp). SetLosePanel runs once: a second call while the
  // defeat sound plays or the fader is up does nothing.
  void SetLosePanel();
  Routine LosePanelOn();             // fade to black, the text at 2 s, the way out at 4.5 s
  void PressContinueToMainMenu();    // the lose screen's continue button
  Routine ExitToMainMenuCoroutine();  // 0.01 s of real time, then the menu
  // The workshop sub-panel (interface/recruit_panels.cpp) and the ritual stone's
  // (interface/ritual_panel.cpp); a walk or push-back redraws whichever is open.
  SceneObject* RitualBuildingPanel = nullptr;
  SceneObject* ToolWeaponWorkshopPanel = nullptr;
  void RefreshRitualStonePanel();
  void RefreshWorkshopPanel();

  // Turn counter, night and autosave (interface/turn_counter.cpp). RefreshTurnCounter is the new
  // turn's work with the raised turn number: the autosave on its interval, the button shown, the
  // night icon and ambient loop, the turn label and the night overlay.
  SceneObject* ButtonAutoSave = nullptr;      // child 1: the interval label
  SceneObject* SavingTextDisplay = nullptr;   // "saving", shown while an autosave runs
  SceneObject* NightInfoIcon = nullptr;
  void RefreshTurnCounter(int numberOfTurns);
  void ShowTurnLabel(int numberOfTurns);  // "turnsCurrent" and the number, on the button's child 1
  // The autosave of a new turn: on the interval's multiples, "saving" shown and the game saved.
  // The sequence runs it last in the new turn's frame, so a loaded autosave starts the turn as the
  // player would have.
  void AutoSaveIfDue(int numberOfTurns);
  // The autosave interval of a code (0 none), and its label ("" for a code outside 0..4).
  static int AutoSaveInterval(int code);
  static const char* AutoSaveLabel(int code);
  // The night overlay's alpha for a turn number; below 0 leaves the overlay as it is.
  static float NightOverlayAlpha(int turnNumber);

  // Saving a game (saves/). SaveGame writes the whole game into savegameFile now, then hides
  // SavingTextDisplay; a failed save keeps the slot as it was and returns false.
  bool SaveGame();
  // Save and exit from the pause panel (saves/save_game.cpp): the click, then SaveLateGame (0.2 s of
  // real time, the same save) and ExitGameplay (0.4 s, then the menu). Refused while the game is
  // lost or while the next-turn button is hidden (a turn is being played). A save that fails keeps
  // the player in the game with a line in the console ("gameNotSaved").
  void PressSaveAndExit();
  Routine SaveLateGame();
  Routine ExitGameplay();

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
