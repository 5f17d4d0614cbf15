#pragma once
// CharacterStats: the record of one survivor, a plain value beside the live game (nothing in play
// calls into it yet): identity and portrait, health, hunger, radiation and morale, experience and
// level, six equipment slots, perk codes, five base attributes with the bonuses of what is worn,
// training counters, a job and tallies.
//
// Rules worth knowing before use:
// - Effective attributes, damage and carry value are computed on each call from the fields as they
//   are; only GetMaxHealth writes (maxHealth) and RefreshStats recomputes the bonuses.
// - The perk list is shared by a record and its copies (CopyOf, and plain C++ copies): a perk
//   added to one shows in the other. Removing perks erases just those codes from the shared list.
// - Records draw their random values from the Random they are handed; a seeded one gives exact
//   results.
// - Health at 0 does not set IsDead; the holder decides that.
//
// Perk codes read here: 0-18 level-up (1, 2, 5, 6, 8, 10, 13 have effects), 19-22 moods, 24 well
// rested, 25 pill addiction, 26 blinded, 50-66 professions (50-54, 57, 58, 60 have effects), 67-69
// dog kinds, 100-117 mutations (100, 101, 103-107, 110, 115 have effects).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "survivors/item.h"

namespace fern {

class Random;

class CharacterStats {
 public:
  enum class Job : int {
    none = 0, exploring = 1, building = 2, training = 3, working = 4, crafting = 5, upgrading = 6,
    producing = 7, watching = 8, guarding = 9, farming = 10, lumberer = 11, resting = 12, repairing = 13,
  };
  enum class HungryState : int { normal = 0, hungry = 1, veryHungry = 2, starving = 3 };

  // ----- Data (declaration order of the record) -----
  bool isEnableToAttack = true;
  int characterID = 0;  // portrait and name: 0-39 named survivors, 40-42 dogs
  std::string CharacterName;
  bool IsFemale = false;
  bool IsZombie = false;
  int currentHealth = 0, maxHealth = 0;
  int currentHunger = 0, maxHunger = 0;  // IncreaseHunger lowers currentHunger
  int currentRadiation = 0, maxRadiation = 0;
  int morale = 0;  // -100 .. 100
  int xp = 0;
  int currentLevel = 0;
  int unspendedLevelPoint = 0;
  bool hasAutoFeed = false, isVIP = false, isDog = false;
  std::optional<Item> EquipmentHelmetItem, EquipmentClothItem, EquipmentAcessoryItem1, EquipmentAcessoryItem2,
      EquipmentWeaponItem, EquipmentWeaponSecondaryItem;
  std::shared_ptr<std::vector<int>> perks = std::make_shared<std::vector<int>>();
  int BaseStrength = 0, BaseSpeed = 0, BaseFocus = 0, BaseEndurance = 0, BaseIntelligence = 0;
  int BonusStrength = 0, BonusSpeed = 0, BonusFocus = 0, BonusEndurance = 0, BonusIntelligence = 0;
  int ImportantEvent = 0;
  int zombiesKilled = 0, placesLotted = 0;
  int doctorTimer = 0;
  int wellRestedTimer = 0, addictionPillsTimer = 0, tempBlinded = 0;
  bool wasJustAddictedToPills = false;
  int typeOfLocationExploring = -1, indexOfCurrentLocation = -1, currentLocationZoneExploring = -1;
  int LastTypeOfLocationExploring = -1, LastIndexOfCurrentLocation = -1, LastLocationZoneExploring = -1;
  Job currentJob = Job::none;
  int currentBuildingWorking = -1;  // while training: the attribute, 0 strength .. 4 intelligence
  // Turns of training still needed for the next point of each attribute.
  int strengthLevel = 0, speedLevel = 0, focusLevel = 0, enduranceLevel = 0, intelligenceLevel = 0;
  int recoveringLevel = 12;
  bool IsDead = false;
  int XPFactor = 200;
  int politicianAbility = 300;
  int totalZombieKills = 0, totalDmgToBrute = 0, totaDmgTaken = 0, pillsUsed = 0, medkitUsed = 0, cansEaten = 0,
      farmedEaten = 0, totalSurvivorsKilled = 0;

  // ----- Making a record -----
  CharacterStats() = default;                        // initial values only
  CharacterStats(int id, Random& random);            // a random survivor of that portrait
  CharacterStats(int portraitID, std::string name, int professionID, int str, int spd, int foc, int end, int intl);
  CharacterStats(int gameDifficulty, bool value, Random& random);  // scaled to the difficulty
  CharacterStats(const std::string& maxHealth, const std::string& currentHealth);
  // From a save line split at ";" (character_stats_save.cpp).
  explicit CharacterStats(const std::vector<std::string>& characterInfo);
  // The record's copy: identity, vitals, attributes, counters and tallies, the same perk list, and
  // new catalogue items in place of the equipped ones; the rest keeps its initial value.
  static CharacterStats CopyOf(const CharacterStats& characterToCopy);

  // ----- The save line (character_stats_save.cpp) -----
  // 28 fields joined by ";"; ";" and "," in the name become spaces, numbers never depend on the
  // locale.
  std::string GetCharInfoInSaveFormat() const;

  // ----- Plain reads and writes -----
  void SetCharacterID(int v) { characterID = v; }
  void SetCharacterName(std::string v) { CharacterName = std::move(v); }
  void SetGender(bool female) { IsFemale = female; }
  bool GetIsFemale() const { return IsFemale; }
  void SetCurrentHealth(int v) { currentHealth = v; }
  void SetHealth(int v) { currentHealth = v; }
  std::vector<int>& GetPerkList() { return *perks; }
  const std::vector<int>& GetPerkList() const { return *perks; }
  int GetBaseStrength() const { return BaseStrength; }
  int GetBaseSpeed() const { return BaseSpeed; }
  int GetBaseFocus() const { return BaseFocus; }
  int GetBaseEndurance() const { return BaseEndurance; }
  int GetBaseIntelligence() const { return BaseIntelligence; }
  void SetTypeOfLocationExploring(int v) { typeOfLocationExploring = v; }
  int GetTypeOfLocationExploring() const { return typeOfLocationExploring; }
  void SetIndexOfCurrentLocation(int v) { indexOfCurrentLocation = v; }
  int GetIndexOfCurrentLocation() const { return indexOfCurrentLocation; }
  void SetCurrentLocationZoneExploring(int v) { currentLocationZoneExploring = v; }
  int GetCurrentLocationZoneExploring() const { return currentLocationZoneExploring; }
  void SetCurrentBuildingWorking(int v) { currentBuildingWorking = v; }
  int GetCurrentBuildingWorking() const { return currentBuildingWorking; }
  int GetStrengthLevel() const { return strengthLevel; }
  int GetSpeedLevel() const { return speedLevel; }
  int GetFocusLevel() const { return focusLevel; }
  int GetEnduranceLevel() const { return enduranceLevel; }
  int GetIntelligenceLevel() const { return intelligenceLevel; }
  int GetRecoveringLevel() const { return recoveringLevel; }
  void ResetRecoveryLevel(int toValue) { recoveringLevel = toValue; }
  int GetXPFactor() const { return XPFactor; }
  int GetTotalZombieKills() const { return totalZombieKills; }
  int GetTotalDMGToBrute() const { return totalDmgToBrute; }
  int GetTotalDMGTaken() const { return totaDmgTaken; }
  int GetPillsUsed() const { return pillsUsed; }
  int GetMedsUsed() const { return medkitUsed; }
  int GetCansEaten() const { return cansEaten; }
  int GetFarmedEaten() const { return farmedEaten; }
  int GetTotalSurvivorsKilled() const { return totalSurvivorsKilled; }

  // ----- Counters -----
  void IncrementStrength() { ++BaseStrength; }
  void IncrementSpeed() { ++BaseSpeed; }
  void IncrementFocus() { ++BaseFocus; }
  void IncrementEndurance() { ++BaseEndurance; }
  void IncrementIntelligence() { ++BaseIntelligence; }
  void IncreaseTotalZombieKills() { ++totalZombieKills; }
  void IncreaseTotalHumanSurvivorsKills() { ++totalSurvivorsKilled; }
  void UpdateDmgDoneToBrute(int valueToAdd) { totalDmgToBrute += valueToAdd; }
  void UpdateDmgTaken(int valueToAdd) { totaDmgTaken += valueToAdd; }
  void UpdatePillsUsed(int valueToAdd) { pillsUsed += valueToAdd; }
  void UpdateMedKitsUsed(int valueToAdd) { medkitUsed += valueToAdd; }
  void UpdateCansEatenUsed(int valueToAdd) { cansEaten += valueToAdd; }
  void UpdateFarmedFoddEatenUsed(int valueToAdd) { farmedEaten += valueToAdd; }
  void IncreaseRecoveringLevel() { --recoveringLevel; }

  // ----- Perks -----
  bool HasPerk(int code) const;
  void AddPerk(int code);     // at the end of the list
  void RemovePerk(int code);  // every occurrence, from the shared list
  bool ContainsAllAvailablePerksFromLevelUp() const;  // all of 0-18

  // ----- Effective attributes -----
  int GetStrengh() const;      // at least 1
  int GetSpeed() const;        // at least 1
  int GetFocus() const;        // at least 1
  int GetEndurance() const;
  int GetIntelligence() const;  // may go below 0
  int GetMaxHealth();           // also stores it in maxHealth
  int GetTypeOfWeapon() const;  // 0 none, 1 melee, 2 any other
  int GetCarryValueOfCharacter() const;
  int TotalLootingOdd() const;
  bool IsCharacterFullInStat(int statNumber) const;
  static int GetAccordingToStat(int statValue);  // turns of training for the next point

  // ----- Damage -----
  int GetMinDamage() const;
  int GetMaxDamage() const;
  int GetStatDamage() const;
  int GetPerkDamage() const;
  int GetRandomAttackDamage(Random& random) const;  // between the two, whichever is larger
  int GetRandomUnnamerdAttackDamage() const;

  // ----- Equipment checks -----
  bool HasCopVest() const;
  bool HasBulletProofVest() const;
  bool HasArmouredCoat() const;
  bool HasMilitaryVest() const;
  bool HasMilitaryHelmet() const;
  bool HasGasMask() const;
  bool HasBinoculars() const;
  bool HasNightVisionGoggles() const;
  bool HasSmallBag() const;
  bool HasMilitaryBoots() const;
  bool HasPoliceEquipmentEquipped() const { return false; }
  bool HasMilitaryEquipmentEquipped() const { return false; }
  bool HasPoliceVest() const { return false; }
  void Consume(int) {}
  void ConsumeBuffed(int, bool, bool) {}

  // ----- Changes of state -----
  void GetHit(int value);
  void RestoreHP(int hpValue);
  void FullRestoreHP() { RestoreHP(30); }
  void FullRestoreHunger() { currentHunger = maxHunger; }
  void RestoreHunger(int hungerValue);
  void RestoreRadiation(int radiationValue);
  void GiveRadiation(int radiationValue);
  void IncreaseHunger(int gameDifficulty);  // 2 less; starving, health suffers
  void SetHitByRadiationDamage(int gameDifficulty);
  void SetMorale(int moraleValue);
  void RemoveMoraleRelatedPerks();
  void IncreaseXP(int valueToAdd);
  void UpdateCharactersXPofWork();
  bool IsXPwork() const;
  void IncreaseCharLevel();
  void SetWellRested();
  void SetBlinded();
  void UpdateCharacter();  // one turn: timed conditions, the doctor's count, training
  void RefreshStats();
  void SetExperienceOnStats();
  void DistrubutePointsInStats(int numberOfPointsRemaining, Random& random);
  void AddRandomProfession(Random& random);
  void RandomProfession(Random& random);
  int RandomMutationPerkNotRepeatable(Random& random) const;  // -1 when all of 100-117 are held
  void SetDogByRace();
  void SetNameByID();
  void SetTypeOfZombie(int typeOfZombie, int difficulty, Random& random);
  void SetWeaponLevel(int weaponLevel, Random& random);
  int GetLocationZoneType() const;
  bool IsAExploringLocationArea() const { return GetLocationZoneType() != 19; }

 private:
  void HealthStep(int gameDifficulty);
  void LevelUpCheck();
};

}  // namespace fern
