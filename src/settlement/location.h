#pragma once
// Location: one building of a camp on one map cell: the starting cave, a house, or one of the
// nine other kinds. MapGenerator keeps every location in listOfLocations and the player's also in
// listOfPlayerLocations. A building is damaged while buildingCondition is below 30: every rule
// that asks uses this one threshold.
//
// Its one job at a time (construction, upgrade or repair) gathers the camp's production each turn
// (RefreshLocation) in construction points; the three jobs share turnsUntilFullyBuilt and
// currentTurnUntilBuilt, and equality completes a job. Where the members are defined:
//   settlement/location.cpp         links, population, the starting cave, the kind-and-health display
//   settlement/location_jobs.cpp    the ten set-ups, the upgrades, RefreshLocation, the sprites by kind
//   settlement/location_upkeep.cpp  the rebuild by kind (SetTypeOfLocation), a carnivore eating
//   settlement/location_damage.cpp  dinosaur damage, farm growth and harvest
//   settlement/location_hover.cpp   the hover label and the name
//   settlement/location_texts.cpp   floating texts and the operations nothing in play calls
//
// The display sub-objects are children of the location template (settlement/location_template.cpp
// sets the references on it); a copy re-points them at its own children as it is made (OnCloned),
// and finds "manager" and "generator" then too, so a copy works before it has woken.
#include <string>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/sprite.h"
#include "common/engine/routine.h"
#include "common/hex/hex_point.h"
#include "common/hex/hex_point_list.h"
#include "world/enum_code.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

enum class LocationKind : int {
  Housing = 0,          // buildingLevel 0 the cave, 1 to 3 the house levels
  SpikedWall = 1,
  Workshop = 2,         // tools and weapons
  HuntingStone = 3,
  RitualStone = 4,
  WatchTower = 5,
  Farm = 6,
  BeastPit = 7,
  MachinaryWorkshop = 8,
  Temple = 9,
};

// The upgrade in progress (Location::upgradeType); -1 none.
enum class HouseUpgradeKind : int { None = -1, Fireplace = 0, HouseLevel1 = 1, HouseLevel2 = 2, HouseLevel3 = 3 };

inline constexpr float kDamagedBuildingCondition = 30.0f;

class Location : public ComponentOf<Location> {
 public:
  // ===== Data =====
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;                 // CellNumber of its cell
  int typeOfTile = 0;                   // a LocationKind
  int currentPop = 0;                   // only housing holds people
  int buildingLevel = 0;
  bool hasFireplace = false;
  int upgradeType = 0;                  // a HouseUpgradeKind, read only while upgrading
  int turnsUntilFullyBuilt = 0;         // points the running job needs (not turns)
  int currentTurnUntilBuilt = 0;        // points gathered so far
  bool IsBuildingThisLocation = false;
  bool isUpgradingThisBuilding = false;
  bool isRepairingThisBuilding = false;
  float locationActionPercentage = 0;   // farm growth 0 .. 100
  int foodToGather = 0;
  int currentDefensePoints = 0;         // always 0 in play
  float buildingCondition = 100.0f;     // below 30: damaged
  std::string locationName;
  bool belongsToAI = false;
  int AINumber = 1;
  HexPointList pointsWithVisibility;    // kept by line of sight

  // Display references: campObject's child 0 the cave, 1 the building, 2 the fireplace.
  SceneObject* campObject = nullptr;
  SceneObject* farm = nullptr;
  SceneObject* ConstructionEffect = nullptr;
  SceneObject* SelectedEffect = nullptr;
  SceneObject* locationTypeAndHealthDisplay = nullptr;
  SceneObject* locationTypeDisplay = nullptr;
  SceneObject* locationHealthDisplay = nullptr;
  SceneObject *InfoBar = nullptr, *InfoIcon = nullptr, *InfoText = nullptr;
  SceneObject *InfoBarPop = nullptr, *InfoIconPop = nullptr, *InfoTextPop = nullptr;
  std::vector<SceneObject*> RaidedEffects;

  // ===== Operations =====
  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }
  void Created();  // finds "manager" and "generator"
  void Cloned(const CloneMap& map);  // the display references to this copy's own, and the links

  // Kind predicates.
  bool IsHousing() const { return typeOfTile == Code(LocationKind::Housing); }
  bool IsSpikedWall() const { return typeOfTile == Code(LocationKind::SpikedWall); }
  bool IsWorkshop() const { return typeOfTile == Code(LocationKind::Workshop); }
  bool IsHuntingStone() const { return typeOfTile == Code(LocationKind::HuntingStone); }
  bool IsRitualStone() const { return typeOfTile == Code(LocationKind::RitualStone); }
  bool IsWatchTower() const { return typeOfTile == Code(LocationKind::WatchTower); }
  bool IsFarm() const { return typeOfTile == Code(LocationKind::Farm); }
  bool IsBeastPit() const { return typeOfTile == Code(LocationKind::BeastPit); }
  bool IsMachinaryWorkshop() const { return typeOfTile == Code(LocationKind::MachinaryWorkshop); }
  bool IsTemple() const { return typeOfTile == Code(LocationKind::Temple); }
  int GetTypeOfTile() const { return typeOfTile; }
  bool IsBuildingDamaged() const { return buildingCondition < kDamagedBuildingCondition; }

  // Population (settlement/location.cpp).
  int GetMaxPopHere() const;
  void AddPop(int number);
  void RemovePop(int number);

  // Set-up (settlement/location.cpp): the starting camp of a new map.
  void SetCave(int sortingNumber);
  void ResetLocation();  // hides campObject's children and the farm
  // A new building under construction (settlement/location_jobs.cpp), one per LocationKind: shown
  // at sortingNumber (its cell's myLayerOrder + 5) until its first rebuild, constructionTime
  // points to gather, nobody inside, condition 100, the construction marker shown.
  void SetBuildHouse(int sortingNumber, int constructionTime);
  void SetBuildSpikedWall(int sortingNumber, int constructionTime);
  void SetBuildWorkshop(int sortingNumber, int constructionTime);
  void SetBuildHuntingStone(int sortingNumber, int constructionTime);
  void SetBuildRitualStone(int sortingNumber, int constructionTime);
  void SetBuildWatchTower(int sortingNumber, int constructionTime);
  void SetBuildFarm(int sortingNumber, int constructionTime);
  void SetBuildBeastPit(int sortingNumber, int constructionTime);
  void SetBuildMachinaryWorkshop(int sortingNumber, int constructionTime);
  void SetBuildTemple(int sortingNumber, int constructionTime);

  // Jobs (settlement/location_jobs.cpp). The upgrades take their points from the hub's
  // buildingsUpgradeNumberOfTurns; the house panel takes the price before it starts one.
  void SetUpgradeFireplace();
  void SetUpgradeHouseLevel1();
  void SetUpgradeHouseLevel2();
  void SetUpgradeHouseLevel3();
  void SetOnRepair();      // a repair job of 15 points; nothing in play starts one
  void RefreshLocation();  // one turn of the running job: repair, then construction, then upgrade
  // The building's interface picture (GameManager::buildingSpritesUI) and its map picture by level.
  Sprite GetSpriteUIOfTheCurrentBuilding() const;
  Sprite GetSpriteOfTheCurrentBuilding() const;

  // Display and sight (settlement/location.cpp).
  int GetLineOfSight() const;              // watch tower 5, housing 1, others 0; +1 with a fireplace
  float GetLocationActionPercentage();     // a value above 100 is stored back as 100
  float GetCurrentFarmIncrementValue() const { return 2.0f; }  // farm growth per turn, in percent
  void SetLocationActionPercentage(float value) { locationActionPercentage = value; }
  int GetCurrentPop() const { return currentPop; }
  void SetPop(int value) { currentPop = value; }
  void SetDefensePoints(int newValue) { currentDefensePoints = newValue; }
  int GetDefensePoints() const { return currentDefensePoints; }
  // The hover label the cell input shows while the pointer is over or presses the building's cell
  // (settlement/location_hover.cpp): kind icon and name, the people of a house, kind-and-health.
  void SetLocationUIinformation();
  void SetLocationUIinformationOut();  // hides what SetLocationUIinformation showed
  void FitLabelToName(const std::string& name);  // the name box as wide as the name
  std::string GetLocationName();       // the localized name by kind and level, kept in locationName
  Routine SetLateLocationHealthAndType();  // started by name by SetCave: 0.01 s, then the display
  void SetLateLocationHealthAndTypeForLoad();  // display hidden, then the routine above by name
  // The kind-and-health display: with GameManager::showBuildingsInfo on, shown (collider on) with
  // the kind's icon and a bar of the condition's length; off, hidden (collider off).
  void RefreshLocationHealth();
  // What groups do to a building (settlement/location_upkeep.cpp): a carnivore eats one person
  // of a house; a repair redraws the building for its new condition, then its sight and display.
  void GetEatByDino();
  void SetTypeOfLocation();

  // Damage and farms (settlement/location_damage.cpp). A dinosaur stepping onto the building
  // lowers its condition by the kind's damage (cave 30, houses 27, 24, 18, spiked wall 20, others
  // 30, never below 0) and a house with people loses one; a running job protects it.
  bool CanBeDamaged() const;  // no repair, construction or upgrade running
  void DamageByHerbivoreDinosaur();
  // Takes up to valueFoodGathered from a ripe farm; taking the last empties it to 0 % growth.
  // An unripe farm gives nothing and changes nothing.
  int GatherFoodFromFarm(int valueFoodGathered);
  void RefreshFarm();  // the farm's growing or ripe picture
  // One turn of growth: 2 % while undamaged; ripe at 100 % with 100 food (location_damage.cpp).
  void IncrementFarm();

  // Floating texts over the building and operations nothing in play calls
  // (settlement/location_texts.cpp).
  void SetText(const std::string& text, Color textColor, float waitTime);
  Routine SetCharTextAnimationWaiter(std::string text, Color textColor, float waitTime, float fontSize);
  void SetPlayerFarm();  // only GenerateFarm: an instant farm
  void UpdateEncampmentDefense();
  bool isUnderAttack() const;
  void CheckIfItWasRaided();
  void GetLightningStruke();
  void SetInSight() {}
  void SetOutOfSight() {}
  void DamageDefences(int /*zombieAttackOportunities*/) {}
  SceneObject *InfoDefenseBar = nullptr, *InfoDefenseIcon = nullptr, *InfoDefenseText = nullptr;

  // Saved games (saves/save_records.cpp): the building's record, which
  // MapGenerator::SetLocationObjectsFromTheString reads back.
  std::string GetObjectInSaveFormat() const;
};

}  // namespace fern
