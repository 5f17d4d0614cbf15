#pragma once
// CharacterObject: one piece on the map, standing for a whole group: a band of player survivors,
// population on the move, a catapult, a tamed or wild dinosaur, or a non-player survivor band. A
// group has one health pool, one pool of action points, one cell, one weapon in use and one set of
// perks.
//
// Group objects are never destroyed. The group pool (MapGenerator::CreateCharacterGroupOrReUseAndReturn)
// hands out the first object of listOfCharacterGroups whose isCharacterGroupActive is false, or a
// new copy of the group template; a reused object keeps every field that neither its removal, nor
// ResetCharacterSpritesAndValues, nor its new creation path sets (a dinosaur made on an object
// whose last dinosaur was aggressive starts aggressive). Creators only form the group; the caller
// places it (rotation, myPoint, position, SetSortingLayer) as the pool's placement steps say.
//
// GroupKind is derived, never stored; the flags isPopChar, isCatapult and isDino are exclusive and
// are tested in that order. A player group is any group of control type 0.
//
// The display sub-objects are children of the group template; Awake binds them to this copy's own
// children by name (Instantiate copies the template's pointers as they are).
#include <string>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/routine.h"
#include "common/engine/sprite.h"
#include "common/engine/tween.h"
#include "common/hex/hex_point.h"
#include "common/hex/hex_point_list.h"
#include "world/enum_code.h"

namespace fern {

class GameManager;
class Location;
class MapGenerator;
class SceneObject;
class WalkableCell;

enum class GroupKind { SurvivorGroup, PopulationGroup, Catapult, TamedDinosaur, WildDinosaur };

// What the speech balloon over a group shows (the iconValue of SetSpeechBalon): a discovery the
// line of sight made.
enum class SpeechBalloonIcon : int { RipeFruitBush = 0, Fish = 1 };

class CharacterObject : public ComponentOf<CharacterObject> {
 public:
  // Who controls the group. The save record swaps 2 and 3 (dinosaur written as 3).
  enum class TypeOfCharacterObject : int { playerSurvivor = 0, npcSurvivor = 1, dinosaur = 2, neutral = 3 };
  // The AI behaviour. Creation gives explorer and patrol (wild dinosaurs) and guard (non-player
  // survivors) only.
  enum class GroupBehavior : int {
    migration = 0, explorer = 1, attacker = 2, patrol = 3, brute = 4,
    scavange = 5, defender = 6, raider = 7, guard = 8,
  };

  // ===== Data (saved: in the group's save record) =====

  // Identity and control.
  TypeOfCharacterObject typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;  // saved
  GroupBehavior CharacterGroupBehavior = GroupBehavior::migration;
  bool IsControllable = false;          // read only by the noise sources
  bool isCharacterGroupActive = false;  // alive and on the map; the pool reuses objects without it
  bool hasSpawned = false;              // nothing reads it
  bool isPopChar = false;               // saved
  bool isCatapult = false;              // saved
  bool isDino = false;                  // saved: a tamed dinosaur
  int typeOfDinosaurCharacter = 0;      // saved: a DinosaurKind
  std::string unitName;                 // saved
  bool belongsToAI = false;
  int AINumber = 0;

  // Position and movement.
  HexPoint myPoint{};                   // saved as a CellNumber
  HexPoint currentPositionToGo{};       // saved as a CellNumber: pending walk, patrol or noise target
  HexPoint currentHomePoint{};          // saved; nothing else uses it
  HexPoint pointRunningFrom{};          // unused
  HexPointList pointsWithVisibility;    // the cells this player group sees (line of sight)

  // Health and turn.
  int currentHealth = 0;                // saved
  int maxHealth = 0;                    // saved: a dinosaur's maximum (others use GetMaxHealth)
  int actionPoints = 0;                 // saved
  bool canAction = false;

  // Equipment and progress.
  int Id_WeaponUsing = 0;               // saved: a ToolWeaponKind
  int xp = 0;                           // saved
  int currentLevel = 0;                 // saved
  int unspendedLevelPoint = 0;          // saved

  // Work flags (all cleared at removal).
  bool isChoppingWood = false;          // saved
  bool isAutoCollectingWood = false;
  bool isFishing = false;               // saved
  bool isMining = false;                // saved
  bool isRepairing = false;             // saved

  // Dinosaur state.
  bool isSleeping = false;              // saved
  bool isAgressiveTowardsPlayer = false;     // saved
  int agressivenessCountdown = 0;            // saved
  bool isAgressiveTowardCarnivores = false;  // saved
  bool isAgressiveTowardHerbivores = false;  // saved
  int intimidatedCountdown = 0;              // saved
  int turnsUntilMoveToAnotherHuntingGround = 0;
  int turnsUntilDomesticated = 0;            // saved
  bool hasHeardSound = false;                // saved

  // Population (population groups only).
  int currentPop = 0;                   // saved
  int movingPopStarveIn = 0;            // saved: ends of turn until one person is lost

  // Appearance.
  int currentIndexOfCharDisplaying = 0;

  // Spare fields and links play does not reach.
  int intVar1 = 0, intVar2 = 0, intVar3 = 0, intVar4 = 0;  // saved
  bool isInsideCar = false;
  int currentIndexOfCarDriving = -1;
  bool isSpotted = false;
  bool hasMadeNoise = false;
  bool changedFrontCharacter = false;
  int idOfPreviousFrontChar = 0;

  // Transient state of the timed sequences.
  bool willSetOutOfSight = false;

  // Display references (children of the group template, bound in Awake).
  SceneObject* SurvivorChar = nullptr;
  SceneObject *character1Base = nullptr, *character2Base = nullptr, *character3Base = nullptr;
  SceneObject *character1Body = nullptr, *character2Body = nullptr, *character3Body = nullptr;
  SceneObject *character1leftArm = nullptr, *character2leftArm = nullptr, *character3leftArm = nullptr;
  SceneObject *character1leftForearm = nullptr, *character2leftForearm = nullptr, *character3leftForearm = nullptr;
  SceneObject *character1RightArm = nullptr, *character2RightArm = nullptr, *character3RightArm = nullptr;
  SceneObject *character1RightForearm = nullptr, *character2RightForearm = nullptr,
              *character3RightForearm = nullptr;
  SceneObject *character1HandGrab = nullptr, *character2HandGrab = nullptr, *character3HandGrab = nullptr;
  SceneObject *character1Weapon = nullptr, *character2Weapon = nullptr, *character3Weapon = nullptr;
  SceneObject *character1TrowableItem = nullptr, *character2TrowableItem = nullptr,
              *character3TrowableItem = nullptr;
  SceneObject *character1Projectile = nullptr, *character2Projectile = nullptr, *character3Projectile = nullptr;
  SceneObject *Herbivore1 = nullptr, *Herbivore1_body = nullptr, *Herbivore1_neck = nullptr,
              *Herbivore1_tail = nullptr, *Herbivore1_leg1 = nullptr, *Herbivore1_leg2 = nullptr,
              *Herbivore1_backLeg = nullptr;
  SceneObject *Herbivore2 = nullptr, *Herbivore2_body = nullptr, *Herbivore2_neck = nullptr,
              *Herbivore2_tail = nullptr, *Herbivore2_leg1 = nullptr, *Herbivore2_leg2 = nullptr,
              *Herbivore2_backLeg = nullptr;
  SceneObject *Herbivore3 = nullptr, *Herbivore3_body = nullptr, *Herbivore3_neck = nullptr,
              *Herbivore3_tail = nullptr, *Herbivore3_leg1 = nullptr, *Herbivore3_leg2 = nullptr,
              *Herbivore3_arm1 = nullptr, *Herbivore3_arm2 = nullptr;
  SceneObject *Carnivore1 = nullptr, *Carnivore1_body = nullptr, *Carnivore1_neck = nullptr,
              *Carnivore1_tail = nullptr, *Carnivore1_leg1 = nullptr, *Carnivore1_leg2 = nullptr,
              *Carnivore1_arm1 = nullptr, *Carnivore1_arm2 = nullptr;
  SceneObject *Carnivore2 = nullptr, *Carnivore2_body = nullptr, *Carnivore2_neck = nullptr,
              *Carnivore2_tail = nullptr, *Carnivore2_leg1 = nullptr, *Carnivore2_leg2 = nullptr;
  SceneObject *Carnivore3 = nullptr, *Carnivore3_body = nullptr, *Carnivore3_neck = nullptr,
              *Carnivore3_tail = nullptr, *Carnivore3_leg1 = nullptr, *Carnivore3_leg2 = nullptr;
  SceneObject *PopChar = nullptr, *PopChar1_body = nullptr, *PopChar2_body = nullptr, *PopChar3_body = nullptr,
              *PopChar4_body = nullptr, *PopChar5_body = nullptr;
  SceneObject *CatapultChar = nullptr, *Catapult_body = nullptr, *Catapult_Projectile = nullptr;
  SceneObject *characterSelection = nullptr, *DisplayHealth = nullptr, *DeathSkullImage = nullptr,
              *speechBalon = nullptr, *characterActionCollectVisible = nullptr,
              *charClassAndHealthDisplay = nullptr, *charClassDisplay = nullptr, *charHealthDisplay = nullptr,
              *SleepingEffect = nullptr;

  // ===== Operations =====

  // Creation (groups/character_object.cpp): finds "manager" and "generator", binds the display
  // references.
  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void Created();

  // Making a group (groups/character_object.cpp). Each creator only forms the group.
  void GenerateCharacterUnit(int indexOfWeapon);
  void GenerateCharacterPopUnit(int currentPopToSet);
  void GenerateCharacterCatapult();
  void CreateDinosaur(int typeOfDino, bool isLoadChar);
  void SetTypeOfDino(int typeOfDino, int difficulty);  // rolls currentHealth and maxHealth
  void SetFirstSurvivorPlayerGroup();                  // control 0, controllable
  void SetNPCSurvivorGroup();                          // control 1, not controllable, guard

  // After loading (groups/restore_from_load.cpp).
  void SetCharacterWithInformation();
  void SetFishingFromLoad();
  void SetMiningFromLoad();
  void SetCollectWoodFromLoad();
  void SetRepairingFromLoad();
  // The group's save record (saves/save_records.cpp), which MapGenerator::SetCharacterGroupsFromTheString
  // reads back; the record's table reads and writes the private lists and faces too.
  std::string GetGroupInfoInSaveFormat() const;
  friend struct GroupRecordFields;

  // Pool and turn (groups/character_object.cpp).
  void ResetCharacterSpritesAndValues();  // by the pool on every object it hands out
  void ResetActionPoints();
  void RefreshMovingPopStarve();
  void RefreshAfterPopEnter();             // ends a population group with no people left
  void DisableCharacterGroup();            // off the map at once; nothing in play calls it

  // Queries (groups/character_object.cpp).
  GroupKind GetGroupKind() const;
  int GetMaxHealth() const;
  bool IsHerbivore1() const;  // DinosaurKind 0, 1
  bool IsHerbivore2() const;  // 2, 3
  bool IsHerbivore3() const;  // 4, 5
  bool IsCarnivore1() const;  // 6
  bool IsCarnivore2() const;  // 7
  bool IsCarnivore3() const;  // 8
  bool IsHerbivore() const;   // 0 .. 5
  bool IsCarnivore() const;   // 6, 7, 8
  bool IsDinoVisible() const; // a dinosaur rig root is shown

  // Accessors, each reads or writes its field and nothing more.
  int GetNumberInGrid() const { return numberInGrid; }
  TypeOfCharacterObject GetTypeOfCharacterObject() const { return typeOfCharacterControl; }
  void SetTypeOfCharacterObject(int value) { typeOfCharacterControl = static_cast<TypeOfCharacterObject>(value); }
  bool GetIsInsideCar() const { return isInsideCar; }
  void SetInsideCar(bool value) { isInsideCar = value; }
  int GetIndexOfCarDriving() const { return currentIndexOfCarDriving; }
  void SetIndexOfCarDriving(int value) { currentIndexOfCarDriving = value; }
  // Getting into or out of a car (survivors/car.cpp): the car it drives and whether it is inside;
  // the character panel follows when this is the selected group, and the marker is redrawn.
  void SetDrivingThisCar(int carIndex, bool willBeInsideCar);
  bool HasPointToGo() const { return hasPointToGo; }
  void SetHasPointToGo(bool value) { hasPointToGo = value; }
  void SetCharacterName(const std::string& value) { unitName = value; }
  void SetChar1Front(int value) { char1Front = value; }
  void SetChar2Front(int value) { char2Front = value; }
  void SetChar3Front(int value) { char3Front = value; }
  void SetChar4Front(int value) { char4Front = value; }
  void SetChar5Front(int value) { char5Front = value; }
  // Face n (1 .. 5) of the figures, 0 to 13 (a stored face outside the table reads clamped).
  int GetCharFront(int n) const;
  int GetXPFactor() const { return XPFactor; }
  std::vector<int>& GetWeaponsAndTools() { return listOfWeaponsTools; }
  std::vector<int>& GetPerkList() { return perks; }
  const std::vector<int>& GetPerkList() const { return perks; }
  void SetNumberInGrid(int value) { numberInGrid = value; }

  // Display (groups/group_display.cpp). Each operation only switches sub-objects and sets
  // sprites, colours, scales and orders; nothing runs each frame. Faces outside 0..13 are read as
  // the nearest end of the table, and a bar over a zero maximum is empty.
  void ShowCharacter();                    // shows the group's figure set, hides the others
  void HideCharacter();                    // a non-player group out of every player's sight
  void RefreshCharacterPieceDisplaying();  // body, arm and weapon sprites from the faces
  void SetWeapon();                        // stand clip and weapon sprite of the three survivors
  void SetNewWeapon(int indexNewWeapon);   // Id_WeaponUsing, then SetWeapon (the icon is not redrawn)
  void SetSortingLayer(int layerOrder);    // stacks the group's sprites from the cell's order
  void RefreshActionPointsUI();            // redraws the group's marker: health, class, points, sleep
  void SelectCharacterGroup();             // ring, character panel, destination marker
  void DeselectCharacterGroup();           // ring off
  void RemoveInformationUI() {}            // nothing to remove; deselection calls it on every group
  Routine StartDinoAnimation();            // the idle animation of a dinosaur rig

  // Skills, weapons and perks (groups/skills.cpp): pure queries read fresh at every use, from the
  // weapon in use, the perks and the kind, so a weapon swap or a new perk counts at once.
  bool HasRangedWeapon() const;             // boomerang or bow in use (catapult or not)
  int GetRangeFromWeapon() const;           // attack reach in cells: catapult 5, bow 2, else 1
  int GetFightingSkillFromWeapon() const;   // the weapon table's columns for Id_WeaponUsing
  int GetHuntingSkillFromWeapon() const;
  int GetFishingSkillFromWeapon() const;
  int GetLumbererSkillFromWeapon() const;
  int GetMinerSkillFromWeapon() const;
  int GetDinoMaxAttackValue() const;        // by typeOfDinosaurCharacter
  int GetTotalFightingSkill() const;        // damage dealt to a survivor group
  int GetTotalHuntingSkill() const;         // damage dealt to a dinosaur, before perk 4
  int GetTotalFishingSkill() const;         // food per end of turn of fishing
  int GetTotalLumbererSkill() const;        // wood per end of turn of chopping
  int GetTotalMinerSkill() const;           // stone or iron per end of turn of mining
  int GetMaxGather4TUrn() const;            // the most food one gathering action takes
  int GetIndexOfCurrentWeaponSelected() const;  // first position of the weapon in use, else 0
  bool HasThisWeapon(int weaponID) const;
  int GetPlayerLineOfSight() const;         // sight radius in cells, 2 .. 5

  // Floating texts and markers over the group (groups/floating_texts.cpp). Each is a timed
  // routine on this object with its own pooled text or icon (MapGenerator's pools); several run at
  // once and nothing waits for them, and each runs to its end even if the group leaves the map.
  void SetHitNumber(int hitValue);                                   // the damage, dark red, size 25
  void SetText(const std::string& text, Color textColor, float waitTime);  // a message, size 20
  Routine SetCharTextAnimationWaiter(float waitTime, std::string textToPut, Color textColor, int fontSize);
  void SetResourceAnimation(int resourceType, int value);            // a ResourceKind icon, "+N" / "-N"
  void SetAnimationIconAndValueOnChar(int typeOfIcon, int value);    // icon 0 (health), "+N"
  Routine SetResourceAnimation(float waitTime, std::string textToPut, Color textColor, int resourceType);
  Routine SetIconAndValueAnimation(float waitTime, std::string textToPut, Color textColor, int typeOfIcon);
  Routine SetTextMeshAlpha(SceneObject& textToFade, float alphaTarget, float fadeTime);
  void SetSpeechBalon(int iconValue);  // a SpeechBalloonIcon: 0 ripe fruit bush, 1 fish; up for 3 s
  Routine TakeSpeechOut();
  Routine GetHitCharacterCard(int indexOfCharacterInTheList);  // two real 0.1 s waits; nothing starts it
  void GetLightningStruke() {}                                 // nothing drives the thunderbolt

  // ----- Damage, death and removal (groups/damage.cpp, groups/removal.cpp) -----
  // Damage rules: each hits the target (GetHitCharacter) and returns what it dealt, for the caller's
  // hit number. None removes the dead: the caller follows every hit with the target's
  // CheckAfterAction. Health has no floor.
  void GetHitCharacter(int damage);  // player groups post the low-health (1..3) or died (<= 0) notice
  int SetSurvivorAttackDino(CharacterObject* targetChar, bool rangedAttack);  // hunting, +5 with perk 4
  int SetDinoAttackSurvivor(CharacterObject* targetCharacterGroup, bool isPlayerTurn);  // one draw
  int GetDinosaurAttackValue();                                        // by kind, one draw
  int SetSurvivorAttackSurvivor(CharacterObject* targetCharacterGroup, bool isPlayerTurn);  // fighting
  int SetDinoStampedCaveman(CharacterObject* targetCharacterGroup);    // a push-back: 1
  void SetZombieAttackDefenses(Location* thisCamp);                    // nothing calls these three
  void SetMutantSoldierAttackDefenses(Location* thisCamp);
  int ZombieGroupTakeDamageFromDefences(Location* thisEncampment, CharacterObject* targetCharacterGroup);
  // Other effects of a dinosaur.
  void EatPopulation();        // a carnivore on a player house: heals 3..7, the house loses a person
  void SetToSleep(bool value);  // the sleeping effect shows only over a dinosaur rig
  void SetHitByFire();          // a random 60..79 taken from health and shown; a burning cell's turn
  // The death check every hit is followed by. Acts once per life: a group already off the map
  // (dead, disbanded or emptied) is left alone.
  void CheckAfterAction();
  void SetRemoveThisCharacter();              // disbands the group: no skull, blood, sound or carcass
  // What disbanding and an emptied population group share (groups/removal.cpp).
  void LeaveTheMap(bool healthToZero);
  void SetOutWithAnimationAccordingToType();  // the fade-out of the group's figures
  Routine SetCharacterOut();                  // clears the object 1 s after the group ended
  Routine SetDeathSkullAnimation();           // the skull shrinks in and fades, 1 s

  // ----- Work, healing and upkeep (groups/work.cpp) -----
  // Starting a job sets its flag and shows its icon (the last job started shows); it costs
  // nothing and clears no other flag.
  void SetCollectingWood();  // also the automatic wood flag
  void SetFishing();
  void SetMining();
  void SetRepairing();
  void GetIntimidated();     // a dinosaur: 10 turns of fear, the fear icon
  // The yield of each end of turn (the turn's work step decides who works).
  void CollectWoodAccordingToNumberOfCharacters();
  void CollectFoodFromFishing();
  void CollectFromMining();
  void SetRepairingSuccess();  // only with 5 wood or more in stock
  void HealFromHouse(int value);
  void HealFromSleepDino();
  void IncreaseDomestication();  // a wild dinosaur on a sound beast pit; joins at 10
  // Eating and healing on demand (the eat handlers).
  void HealThisChar(int value);
  void DinoPlayerConsumeMeat();  // a tamed dinosaur's meal from the carcass on its cell
  void DinoConsumeMeat();        // a wild carnivore's meal, which heals it 10..19
  // The localized species name; "" for a kind outside 0..8.
  std::string GetDinoName() const;
  void SetJerryCanFireHere(HexPoint thisPoint);  // nothing calls it
  // Item and mutant leftovers that do nothing (or, for the last, only redraw the marker).
  void ConsumeItem(int characterConsuming, int ItemID) { (void)characterConsuming, (void)ItemID; }
  void RestoreHP(int characterNumber, int HPToRestore) { (void)characterNumber, (void)HPToRestore; }
  void RestoreHP(int hpToRestore) { (void)hpToRestore; }
  void RestoreMutantHP(int HPToRestore);

  // ----- Attack sequences and their animations (groups/player_attacks.cpp, groups/dinosaur_attacks.cpp,
  // groups/attack_animation.cpp) -----
  // A player group's attack on the dinosaur at a point: each starter sets canAction false and starts
  // its sequence on this group. The action points are spent before the first wait; the damage
  // lands 0.4 s in (a catapult's hit number and death checks wait for its stone to land). A target
  // that died or began a new life during the wait takes no blow.
  void AttackRangedDino(HexPoint thisTarget);          // boomerang or bow
  void AttackNearDino(HexPoint thisTarget);            // melee; the target strikes back
  void AttackWithCatapultAtDino(HexPoint thisTarget);  // a catapult's stone
  Routine AttackAtRangeDino(HexPoint thisTarget);
  Routine AttackAtNearDino(HexPoint thisTarget);
  Routine AttackWithCatapultAtRangeDino(HexPoint thisTarget);

  // A wild dinosaur's attack on the group next to it, and the raptor's leap onto a cell next to
  // its prey (it attacks the first survivor group beside the landing cell). Both give the
  // dinosaur back canAction at their end, whichever way they end.
  void DinoHerbivoreAttackPlayer(SceneObject* thisCharacterToAttack);
  void JumpNearTheTargetCharacter(HexPoint targetPoint);
  Routine DinoHerbivoreAttackCoroutine(SceneObject* thisCharacterToAttack);
  Routine JumpNearTargetPoint(HexPoint attackPoint);

  // Attack animations: each starts its routine and returns at once. The survivors' animation
  // also throws or shoots their projectiles (and the catapult's stone); a dinosaur's plays its
  // species' attack; attackPoint plays no part in the dinosaur animations.
  void CavemanAttackAnimation(HexPoint attackPoint);
  void DinoAttackAnimation(HexPoint attackPoint);
  void DinoJumpAnimation(HexPoint attackPoint);
  Routine SetAttackAnimation(HexPoint attackPoint);
  Routine SetDinoAttackAnimation(HexPoint attackPoint);
  Routine SetDinoJumpAnimation(HexPoint attackPoint);
  // Projectile flights along an arc to the cell at attackPoint (d cells: d x 0.15 s, the stone
  // d x 0.22 s); the objects are this group's own sub-objects.
  Routine SetBomerangAttack(SceneObject* thisProjectile, HexPoint attackPoint, SceneObject* realProjectile);
  Routine SetArcherAttack(SceneObject* charWeapon, SceneObject* thisProjectile, HexPoint attackPoint,
                          SceneObject* realProjectile);
  Routine SetCatapultAttack(SceneObject* charWeapon, SceneObject* thisProjectile, HexPoint attackPoint);
  bool IsRunningAnimation() const { return isRunningAnimation; }  // a catapult stone is in flight
  bool GetIsMoveLeftOrRight() const { return isMoveLeftOrRight; }
  // Which life of this pooled object the group is in: a wait that outlives the group sees it change.
  int GetLifeNumber() const { return groupEndsCount; }

  // ----- Survivor-hunter attacks (groups/survivor_hunter_attacks.cpp) -----
  // A hunter's attacks on a survivor group (control 0 or 1), offered for the rival bands; nothing
  // in the game starts them yet. Each starter sets canAction false and starts its sequence, which
  // turns the target to face the hunter (the hunter's own figures stay as they are) and waits a
  // frame. None spends action points, and none but the strike backs changes any health: the
  // bile and the close shot are answered by the target's hunting blow (only the shot shows it as a
  // hit number) unless the target sits in a car, and both give canAction back at their end. The
  // plain attack does nothing more; the shot at range only flashes and makes its noise. A target
  // that ends before its strike back does not strike back.
  void ZombieAttackCharacterSurvivorGroup(CharacterObject* thisCharacterToAttack);
  void MutantFatAttackCharacterSurvivorGroup(CharacterObject* thisCharacterToAttack);
  void MutantSoldierShootAtRange(CharacterObject* thisCharacterToAttack);
  void MutantSoldierShootNear(CharacterObject* thisCharacterToAttack);
  void MutantScreamAbility(CharacterObject* thisCharacterToAttack);  // the target plays no part
  Routine AttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack);
  Routine FatMutantAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack);
  Routine MutantSoldierAttackThisAtRange(CharacterObject* thisCharacterToAttack);
  Routine MutantSoldierAttackNear(CharacterObject* thisCharacterToAttack);
  int ZombieGetsHitByDamage(int damage, bool makesNoise) const { (void)makesNoise; return damage; }
  // The hunter's pose values; only these setters write them and nothing reads them but tests.
  // The two horde poses act only on DinosaurKind 0..3.
  void SetCharacterStandValues();
  void SetZombieHordePrepareAttackValues();
  void SetZombieHordeAttackValues();
  void SetCharacterPrepareAttackValues() {}
  void SetCharacterAttackValues() {}
  void SetMeleeWeapon(const class Item& itemWeapon, int characterIndex) { (void)itemWeapon, (void)characterIndex; }
  struct HunterPose {
    Vec3 body, leftArm, leftForeArm, rightArm, rightForeArm, hand, weapon;
    float bodyAngle, leftArmAngle, leftForeArmAngle, rightArmAngle, rightForeArmAngle, handAngle, weaponAngle;
  };
  HunterPose GetHunterPose() const;

  // ----- Walking and looting (groups/walking.cpp) -----
  // Facing: true when the world x of the cell at `from` is at least that of the cell at `to`, so a
  // move to the left or straight up or down turns the figure (a point outside the grid reads 0).
  bool IsMoveLeftOrRight(HexPoint from, HexPoint to) const;
  // A figure faces larger world x unturned; turned is half a turn about the vertical axis.
  static void SetFigureTurned(SceneObject* figure, bool turned);
  // The dinosaur rig of typeOfDinosaurCharacter (0-1 Herbivore1 .. 8 Carnivore3), none above 8.
  SceneObject* GetDinosaurFigure() const;
  // The figure a walk turns: PopChar, CatapultChar, SurvivorChar, else the dinosaur rig.
  SceneObject* GetMovingFigure() const;
  // The walk's facing: the moving figure turned when IsMoveLeftOrRight(from, to).
  void FaceMove(HexPoint from, HexPoint to);
  // The hop arc's inner control points: the target, then the start, raised by |start - target| / k
  // on y. A tween takes them as S, GetFirstBezierPoint, GetSecondBezierPoint, T.
  static Vec3 GetFirstBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor);
  static Vec3 GetSecondBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor);
  // The four points of the hop arc from S to T with divisor k, in the order a tween takes them.
  static BezierPath HopArc(Vec3 start, Vec3 target, float divisionFactor);
  // Orders a walk to thisPoint over the cells IsCellAccessible lets through: 1 when it started,
  // 0 without action points, while busy (canAction clear) or with no path.
  int MoveTo(HexPoint thisPoint, bool AutoMove);
  // The walk: one hop (0.22 s, then 0.23 s in all) per action point; the data move at the start of
  // each hop. Points left when the action points run out are passed at once and the destination
  // stays pending (hasPointToGo). A walk stops early, keeping the cell it stands on, when the
  // group ends or the next cell has been taken or closed since the path was found.
  Routine MoveCharacter(HexPointList path, bool wasAutoMove);
  void RemovePositionToGo();  // the pending destination and its marker dropped
  Routine GatherResourcesFromAbandonedVillage();  // the looting of a house: food, then wood
  void CheckForAutoTurn();    // at the end of every walk, with the auto-turn option on
  Routine SetNextTurnByAutoTUrn();
  // 0 NE, 1 E, 2 SE, 3 SW, 4 W, 5 NW; 0 as well for a point that is no neighbour.
  int GetDirectionOfTheMovementBetweenTwoPoins(HexPoint pointA, HexPoint pointB) const;
  void UpdateCharacterAfterMove() {}
  int GetWoodInNumber() const { return 0; }
  int GetMaterialsNumber() const { return 0; }
  int GetToolsNumber() const { return 0; }
  int GetSpecialMaterials() const { return 0; }
  void SpendResources(int, int, int, int) {}

  // ----- Creature step and push-back (groups/creature_step.cpp) -----
  // One step of a non-player group onto a neighbour that the caller's own path rule accepted (the
  // step tests nothing about the cell). The data move at once (an action point, the cells'
  // IsOcupied, myPoint), the figure hops there in 0.22 s, then the cell acts on the dinosaur:
  // trampling, eating, spikes, building damage, and a raptor with points left decides again.
  // A step to the group's own cell does nothing. A step whose dinosaur ended during the hop does
  // nothing more once the hop is over.
  void MoveZombieGroup(HexPoint thisPoint);
  Routine SetMoveZombieGroup(HexPoint thisPoint);
  // The trampled group is set aside onto pushToPoint by characterAttacking: its data at once, its
  // figure 0.18 s later, 1 health of damage, the work stopped and an abandoned house on the landing
  // cell looted. A group the trampling killed loots nothing.
  void GetPushBack(CharacterObject* characterAttacking, HexPoint pushToPoint);
  Routine GetPushBackByForce(CharacterObject* characterAttacking, HexPoint pushToPoint);
  // Where a trampled group on fromPoint may go: its neighbours in HexDirection order that the
  // player's walkability rule accepts, less notThisPoint (the cell the dinosaur came from).
  HexPointList GetRandomPointPushedByDino(HexPoint notThisPoint, HexPoint fromPoint);
  // A push target by a walk direction code (0 NorthEast, 1 East, 2 SouthEast, 3 SouthWest, 4 West,
  // 5 NorthWest): a random one of that neighbour and the two beside it that are walkable and hold no
  // dinosaur, else the opposite neighbour untested; a code outside 0..5 gives the SouthWest one.
  HexPoint GetRandomPointPushedByDino(HexPoint fromPoint, int direction);

 private:
  // ----- private: damage, death and removal -----
  // Counts the ends of this object's groups, so a removal pending for one second can tell that the
  // pool handed the object to a new group meanwhile (and that group may even have ended too).
  int groupEndsCount = 0;
  void PlayDyingSound();
  void ShowBloodPuddle();
  void FadePart(SceneObject* part, bool darken, bool vanish);

  // ----- private: work, healing and upkeep -----
  void ShowJobIcon(int jobIndex);
  void HideJobIcon();
  void StopAllJobs();  // the four job flags; the automatic wood flag stays
  void RefreshPanelIfSelected();
  void RefreshTileAndTopBar();
  void PlayEatAnimation();
  int MealSize() const;

  // ----- private: attack sequences -----
  // Still the life a sequence began with (GetLifeNumber: ending a group on this object changes it,
  // so a target that died, or whose object went to a new group, no longer matches), on the map
  // with health above 0.
  bool IsStillInLife(int lifeNumber) const;
  void SpendActionPointsOfAttack();          // perk 10 may leave one point and canAction
  void SetMarkedByPlayerAttack();            // awake, not intimidated, aggressive for 8 turns
  void RefreshPanelAfterAttack(CharacterObject& group);  // when it is the selected player group
  // The dinosaur's blow, the strike back and both death checks, shared by the leap.
  Routine DinoBlowAndStrikeBack(CharacterObject* target, int targetLife);
  Vec3 catapultStoneRest{};          // where the stone sits on the catapult between shots
  bool hasCatapultStoneRest = false;

  // ----- private: survivor-hunter attacks -----
  Routine StrikeAndBeStruckBack(CharacterObject* target, bool isGunShot);  // the bile and the close shot
  void CloseHunterAttack();  // the hunter's death check; it may act again
  // The target's panel, when it is the selected player group (and, if asked, still has health).
  void RefreshTargetPanelAfterHunt(CharacterObject& target, bool onlyWhileAlive);

  // ----- private: walking and looting -----
  void LootAbandonedSite(HexPoint thisPoint);
  void StepSound(const WalkableCell& entered);
  // A spiked wall on the group's cell hurts it (less for the big kinds): the blow, the marker, the
  // death check and the hit number, and its sound when `audible`. Walks and creature steps share it.
  void HurtBySpikedSpears(bool audible = true);

  // ----- private: creature step and push-back -----

  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  bool hasPointToGo = false;        // cleared by the pool
  int numberInGrid = 0;             // where a push-back last moved the group
  std::vector<int> listOfWeaponsTools;  // saved: the ToolWeaponKinds owned, in the order gained
  std::vector<int> perks;               // saved: PerkNumbers
  int XPFactor = 100;
  int char1Front = 0, char2Front = 0, char3Front = 0, char4Front = 0, char5Front = 0;  // faces 0..13
  bool frontCharacterDidNotHadAmmo = false;
  // Pose values written only by the survivor-hunter poses; nothing reads them.
  Vec3 bodyValue{}, leftArmValue{}, leftForeArmValue{}, rightArmValue{}, rightForeArmValue{}, handValue{},
      weaponValue{};
  float bodyAngle = 0, leftArmAngle = 0, leftForeArmAngle = 0, rightArmValueAngle = 0, rightForeArmAngle = 0,
        handAngle = 0, weaponAngle = 0;
  bool isMoveLeftOrRight = false;   // facing of the attack sequences
  bool isRunningAnimation = false;  // a catapult stone is in flight

  // The icon-with-value rise shared by SetResourceAnimation and SetIconAndValueAnimation.
  Routine RiseIconWithValue(float waitTime, std::string textToPut, Color textColor, Sprite icon);
};

// A separate component with one number set on the scene and no behaviour.
class CharacterCard : public ComponentOf<CharacterCard> {
 public:
  int indexOfCharacterCard = 0;
};

}  // namespace fern
