// CharacterObject: creation, the creators of each group kind, the health roll of wild dinosaurs,
// the pool reset, the action-point rule and the small queries.
//
// The creators set exactly the fields their kind's creation names and nothing else: a pooled
// object keeps whatever else its previous life left (the aggression of the last dinosaur made on
// it, for instance). Random draws go through the engine's one generator in the order each creator
// lists them, so a seeded game makes the same groups.
#include "groups/character_object.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

using Ref = SceneObject* CharacterObject::*;

struct NamedRef {
  const char* name;
  Ref member;
};

// Every display reference, by the name its sub-object carries in the group template.
constexpr NamedRef kDisplayRefs[] = {
    {"SurvivorChar", &CharacterObject::SurvivorChar},
    {"character1Base", &CharacterObject::character1Base},
    {"character2Base", &CharacterObject::character2Base},
    {"character3Base", &CharacterObject::character3Base},
    {"character1Body", &CharacterObject::character1Body},
    {"character2Body", &CharacterObject::character2Body},
    {"character3Body", &CharacterObject::character3Body},
    {"character1leftArm", &CharacterObject::character1leftArm},
    {"character2leftArm", &CharacterObject::character2leftArm},
    {"character3leftArm", &CharacterObject::character3leftArm},
    {"character1leftForearm", &CharacterObject::character1leftForearm},
    {"character2leftForearm", &CharacterObject::character2leftForearm},
    {"character3leftForearm", &CharacterObject::character3leftForearm},
    {"character1RightArm", &CharacterObject::character1RightArm},
    {"character2RightArm", &CharacterObject::character2RightArm},
    {"character3RightArm", &CharacterObject::character3RightArm},
    {"character1RightForearm", &CharacterObject::character1RightForearm},
    {"character2RightForearm", &CharacterObject::character2RightForearm},
    {"character3RightForearm", &CharacterObject::character3RightForearm},
    {"character1HandGrab", &CharacterObject::character1HandGrab},
    {"character2HandGrab", &CharacterObject::character2HandGrab},
    {"character3HandGrab", &CharacterObject::character3HandGrab},
    {"character1Weapon", &CharacterObject::character1Weapon},
    {"character2Weapon", &CharacterObject::character2Weapon},
    {"character3Weapon", &CharacterObject::character3Weapon},
    {"character1TrowableItem", &CharacterObject::character1TrowableItem},
    {"character2TrowableItem", &CharacterObject::character2TrowableItem},
    {"character3TrowableItem", &CharacterObject::character3TrowableItem},
    {"character1Projectile", &CharacterObject::character1Projectile},
    {"character2Projectile", &CharacterObject::character2Projectile},
    {"character3Projectile", &CharacterObject::character3Projectile},
    {"Herbivore1", &CharacterObject::Herbivore1},
    {"Herbivore1_body", &CharacterObject::Herbivore1_body},
    {"Herbivore1_neck", &CharacterObject::Herbivore1_neck},
    {"Herbivore1_tail", &CharacterObject::Herbivore1_tail},
    {"Herbivore1_leg1", &CharacterObject::Herbivore1_leg1},
    {"Herbivore1_leg2", &CharacterObject::Herbivore1_leg2},
    {"Herbivore1_backLeg", &CharacterObject::Herbivore1_backLeg},
    {"Herbivore2", &CharacterObject::Herbivore2},
    {"Herbivore2_body", &CharacterObject::Herbivore2_body},
    {"Herbivore2_neck", &CharacterObject::Herbivore2_neck},
    {"Herbivore2_tail", &CharacterObject::Herbivore2_tail},
    {"Herbivore2_leg1", &CharacterObject::Herbivore2_leg1},
    {"Herbivore2_leg2", &CharacterObject::Herbivore2_leg2},
    {"Herbivore2_backLeg", &CharacterObject::Herbivore2_backLeg},
    {"Herbivore3", &CharacterObject::Herbivore3},
    {"Herbivore3_body", &CharacterObject::Herbivore3_body},
    {"Herbivore3_neck", &CharacterObject::Herbivore3_neck},
    {"Herbivore3_tail", &CharacterObject::Herbivore3_tail},
    {"Herbivore3_leg1", &CharacterObject::Herbivore3_leg1},
    {"Herbivore3_leg2", &CharacterObject::Herbivore3_leg2},
    {"Herbivore3_arm1", &CharacterObject::Herbivore3_arm1},
    {"Herbivore3_arm2", &CharacterObject::Herbivore3_arm2},
    {"Carnivore1", &CharacterObject::Carnivore1},
    {"Carnivore1_body", &CharacterObject::Carnivore1_body},
    {"Carnivore1_neck", &CharacterObject::Carnivore1_neck},
    {"Carnivore1_tail", &CharacterObject::Carnivore1_tail},
    {"Carnivore1_leg1", &CharacterObject::Carnivore1_leg1},
    {"Carnivore1_leg2", &CharacterObject::Carnivore1_leg2},
    {"Carnivore1_arm1", &CharacterObject::Carnivore1_arm1},
    {"Carnivore1_arm2", &CharacterObject::Carnivore1_arm2},
    {"Carnivore2", &CharacterObject::Carnivore2},
    {"Carnivore2_body", &CharacterObject::Carnivore2_body},
    {"Carnivore2_neck", &CharacterObject::Carnivore2_neck},
    {"Carnivore2_tail", &CharacterObject::Carnivore2_tail},
    {"Carnivore2_leg1", &CharacterObject::Carnivore2_leg1},
    {"Carnivore2_leg2", &CharacterObject::Carnivore2_leg2},
    {"Carnivore3", &CharacterObject::Carnivore3},
    {"Carnivore3_body", &CharacterObject::Carnivore3_body},
    {"Carnivore3_neck", &CharacterObject::Carnivore3_neck},
    {"Carnivore3_tail", &CharacterObject::Carnivore3_tail},
    {"Carnivore3_leg1", &CharacterObject::Carnivore3_leg1},
    {"Carnivore3_leg2", &CharacterObject::Carnivore3_leg2},
    {"PopChar", &CharacterObject::PopChar},
    {"PopChar1_body", &CharacterObject::PopChar1_body},
    {"PopChar2_body", &CharacterObject::PopChar2_body},
    {"PopChar3_body", &CharacterObject::PopChar3_body},
    {"PopChar4_body", &CharacterObject::PopChar4_body},
    {"PopChar5_body", &CharacterObject::PopChar5_body},
    {"CatapultChar", &CharacterObject::CatapultChar},
    {"Catapult_body", &CharacterObject::Catapult_body},
    {"Catapult_Projectile", &CharacterObject::Catapult_Projectile},
    {"characterSelection", &CharacterObject::characterSelection},
    {"DisplayHealth", &CharacterObject::DisplayHealth},
    {"DeathSkullImage", &CharacterObject::DeathSkullImage},
    {"speechBalon", &CharacterObject::speechBalon},
    {"characterActionCollectVisible", &CharacterObject::characterActionCollectVisible},
    {"charClassAndHealthDisplay", &CharacterObject::charClassAndHealthDisplay},
    {"charClassDisplay", &CharacterObject::charClassDisplay},
    {"charHealthDisplay", &CharacterObject::charHealthDisplay},
    {"SleepingEffect", &CharacterObject::SleepingEffect},
};

const std::unordered_map<std::string_view, Ref>& RefsByName() {
  static const std::unordered_map<std::string_view, Ref> byName = [] {
    std::unordered_map<std::string_view, Ref> map;
    for (const NamedRef& ref : kDisplayRefs) map.emplace(ref.name, ref.member);
    return map;
  }();
  return byName;
}

// One walk over the sub-objects; the first of a name binds (names are unique in the template).
void BindByName(CharacterObject& group, SceneObject& node) {
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    SceneObject& c = node.child(i);
    const auto it = RefsByName().find(c.name());
    if (it != RefsByName().end() && group.*(it->second) == nullptr) group.*(it->second) = &c;
    BindByName(group, c);
  }
}

// Every renderer of the object and, `depth` levels down, of its sub-objects, back to opaque white.
void Whiten(SceneObject* object, int depth) {
  if (object == nullptr) return;
  for (const auto& c : object->components())
    if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) r->color = Color::White();
  if (depth <= 0) return;
  for (std::size_t i = 0; i < object->childCount(); ++i) Whiten(&object->child(i), depth - 1);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int DrawFace(Engine& engine) { return engine.random().RangeInclusive(0, 13); }

// A new dinosaur from the pool: no anger, fear, sleep, heard noise or taming left over from the
// object's last life, and its patrol count as at creation.
void ClearDinosaurMood(CharacterObject& dino, int typeOfDino) {
  dino.isAgressiveTowardsPlayer = false;
  dino.isAgressiveTowardCarnivores = false;
  dino.isAgressiveTowardHerbivores = false;
  dino.agressivenessCountdown = 0;
  dino.intimidatedCountdown = 0;
  if (dino.characterActionCollectVisible != nullptr) dino.characterActionCollectVisible->SetActive(false);
  dino.SetToSleep(false);
  dino.hasHeardSound = false;
  dino.turnsUntilDomesticated = 0;
  const bool longPatrol =
      typeOfDino == Code(DinosaurKind::Herbivore1Patrol) || typeOfDino == Code(DinosaurKind::Carnivore1);
  dino.turnsUntilMoveToAnotherHuntingGround = longPatrol ? 50 : 0;
}

}  // namespace

// ===== Creation =====

void CharacterObject::Created() {
  FindSceneLinks(engine(), manager, generator);
  // A copy holds the template's pointers: bind each reference to this copy's own sub-object.
  for (const NamedRef& ref : kDisplayRefs) this->*(ref.member) = nullptr;
  BindByName(*this, object());
}

// ===== Making a group =====

void CharacterObject::GenerateCharacterUnit(int indexOfWeapon) {
  currentIndexOfCharDisplaying = 0;
  typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
  isPopChar = false;
  isCatapult = false;
  isDino = false;
  IsControllable = true;
  isCharacterGroupActive = true;
  hasSpawned = true;
  canAction = true;

  // The names are taken as the text has them, spaces included.
  const std::string names = Localized("randomNames");
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = names.find(',', start);
    entries.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  unitName = entries[static_cast<std::size_t>(engine().random().RangeInclusive(0, static_cast<int>(entries.size()) - 1))];

  currentHealth = 20;
  actionPoints = 2;
  xp = 0;
  currentLevel = 0;
  unspendedLevelPoint = 0;

  listOfWeaponsTools.push_back(indexOfWeapon);
  Id_WeaponUsing = indexOfWeapon;

  char1Front = DrawFace(engine());
  char2Front = DrawFace(engine());
  char3Front = DrawFace(engine());

  if (!belongsToAI) ShowCharacter();
  RefreshCharacterPieceDisplaying();
}

void CharacterObject::GenerateCharacterPopUnit(int currentPopToSet) {
  typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
  canAction = true;
  isCharacterGroupActive = true;
  hasSpawned = true;
  IsControllable = true;
  isPopChar = true;
  isCatapult = false;
  isDino = false;
  currentIndexOfCharDisplaying = 0;
  unitName = Localized("population");
  currentHealth = currentPopToSet;
  currentPop = currentPopToSet;
  movingPopStarveIn = 10;
  actionPoints = 2;
  xp = 0;
  currentLevel = 0;
  unspendedLevelPoint = 0;
  char1Front = DrawFace(engine());
  char2Front = DrawFace(engine());
  char3Front = DrawFace(engine());
  char4Front = DrawFace(engine());
  char5Front = DrawFace(engine());
  ShowCharacter();
  RefreshCharacterPieceDisplaying();
}

void CharacterObject::GenerateCharacterCatapult() {
  typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
  IsControllable = true;
  isCharacterGroupActive = true;
  hasSpawned = true;
  canAction = true;
  isCatapult = true;
  isPopChar = false;
  isDino = false;
  unitName = Localized("catapult");
  currentHealth = 20;
  actionPoints = 1;
  xp = 0;
  currentLevel = 0;
  unspendedLevelPoint = 0;
  ShowCharacter();
  RefreshCharacterPieceDisplaying();
}

void CharacterObject::CreateDinosaur(int typeOfDino, bool isLoadChar) {
  typeOfDinosaurCharacter = typeOfDino;
  isPopChar = false;
  isCatapult = false;
  isDino = false;
  if (typeOfDino >= 0 && typeOfDino <= 8) {
    IsControllable = false;
    typeOfCharacterControl = TypeOfCharacterObject::dinosaur;
    const bool explorer = typeOfDino == Code(DinosaurKind::Herbivore1Explorer) ||
                          typeOfDino == Code(DinosaurKind::Herbivore2Explorer) ||
                          typeOfDino == Code(DinosaurKind::Herbivore3Explorer);
    CharacterGroupBehavior = explorer ? GroupBehavior::explorer : GroupBehavior::patrol;
    if (typeOfDino == Code(DinosaurKind::Herbivore1Patrol) || typeOfDino == Code(DinosaurKind::Carnivore1))
      turnsUntilMoveToAnotherHuntingGround = 50;
    // A pooled object may have been an angry, frightened or sleeping dinosaur: a new one starts
    // with none of it. The loader keeps what the save holds.
    if (!isLoadChar) ClearDinosaurMood(*this, typeOfDino);
    // Started at once: its wait is drawn here, before the health roll.
    StartCoroutine("StartDinoAnimation", StartDinoAnimation());
  }
  if (!isLoadChar) SetTypeOfDino(typeOfDinosaurCharacter, manager != nullptr ? manager->gameDifficulty : 0);
  ShowCharacter();
}

void CharacterObject::SetTypeOfDino(int typeOfDino, int difficulty) {
  Random& random = engine().random();
  int health = 0;
  if (difficulty == Code(GameDifficulty::Normal)) health = random.RangeInclusive(100, 149);
  else if (difficulty == Code(GameDifficulty::Hard)) health = random.RangeInclusive(200, 249);

  switch (typeOfDino) {
    case 0: case 1: health += random.RangeInclusive(250, 299); break;
    case 2: case 3: health += random.RangeInclusive(350, 399); break;
    case 4: case 5: health += random.RangeInclusive(130, 149); break;
    case 6: health += random.RangeInclusive(75, 99); break;
    case 7: health += 200; break;
    case 8: health += 400; break;
    default: return;  // no species: the health stays as it was
  }
  currentHealth = health;
  maxHealth = health;
}

void CharacterObject::SetFirstSurvivorPlayerGroup() {
  typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
  IsControllable = true;
}

void CharacterObject::SetNPCSurvivorGroup() {
  IsControllable = false;
  typeOfCharacterControl = TypeOfCharacterObject::npcSurvivor;
  CharacterGroupBehavior = GroupBehavior::guard;
}

// ===== Pool and turn =====

void CharacterObject::ResetCharacterSpritesAndValues() {
  // The pieces the fade-out darkens and makes transparent.
  Whiten(Catapult_body, 0);
  Whiten(Catapult_Projectile, 0);
  for (SceneObject* part : {character1Body, character1leftArm, character1leftForearm, character1RightArm,
                            character1RightForearm, character1HandGrab, character1Weapon, character1TrowableItem,
                            character2Body, character2leftArm, character2leftForearm, character2RightArm,
                            character2RightForearm, character2HandGrab, character2Weapon, character2TrowableItem,
                            character3Body, character3leftArm, character3leftForearm, character3RightArm,
                            character3RightForearm, character3HandGrab, character3Weapon, character3TrowableItem})
    Whiten(part, 0);
  // The rig parts with their pieces down to the deepest one the sorting orders (two levels).
  for (SceneObject* part :
       {Herbivore1_body, Herbivore1_neck, Herbivore1_tail, Herbivore1_leg1, Herbivore1_leg2, Herbivore1_backLeg,
        Herbivore2_body, Herbivore2_neck, Herbivore2_tail, Herbivore2_leg1, Herbivore2_leg2, Herbivore2_backLeg,
        Herbivore3_body, Herbivore3_neck, Herbivore3_tail, Herbivore3_leg1, Herbivore3_leg2, Herbivore3_arm1,
        Herbivore3_arm2, Carnivore1_body, Carnivore1_neck, Carnivore1_tail, Carnivore1_leg1, Carnivore1_leg2,
        Carnivore1_arm1, Carnivore1_arm2, Carnivore2_body, Carnivore2_neck, Carnivore2_tail, Carnivore2_leg1,
        Carnivore2_leg2, Carnivore3_body, Carnivore3_neck, Carnivore3_tail, Carnivore3_leg1, Carnivore3_leg2})
    Whiten(part, 2);
  // A villager body, its two arms and their forearms.
  for (SceneObject* body : {PopChar1_body, PopChar2_body, PopChar3_body, PopChar4_body, PopChar5_body})
    Whiten(body, 2);
  hasPointToGo = false;
}

void CharacterObject::ResetActionPoints() {
  actionPoints = isCatapult ? 1 : 2;
  if (isDino) {
    if (typeOfDinosaurCharacter == Code(DinosaurKind::Carnivore1)) actionPoints = 3;
    else if (typeOfDinosaurCharacter >= 0 && typeOfDinosaurCharacter <= 8) actionPoints = 1;
  }
  if (Contains(perks, 7)) actionPoints += 1;
  canAction = true;
  RefreshActionPointsUI();
}

// A population group whose last people moved into a house (or starved) leaves the map as a
// disbanded one does (groups/removal.cpp), its health left as it was.
// A population group on the map loses one person every 10 ends of turn; an emptied one ends.
// Hunger does not touch currentHealth.
void CharacterObject::RefreshMovingPopStarve() {
  if (--movingPopStarveIn > 0) return;
  --currentPop;
  movingPopStarveIn = 10;
  if (currentPop <= 0) RefreshAfterPopEnter();
}

void CharacterObject::RefreshAfterPopEnter() {
  if (currentPop > 0) return;
  LeaveTheMap(false);
}

// ===== Queries =====

GroupKind CharacterObject::GetGroupKind() const {
  if (isPopChar) return GroupKind::PopulationGroup;
  if (isCatapult) return GroupKind::Catapult;
  if (isDino) return GroupKind::TamedDinosaur;
  if (typeOfCharacterControl == TypeOfCharacterObject::dinosaur) return GroupKind::WildDinosaur;
  return GroupKind::SurvivorGroup;
}

int CharacterObject::GetMaxHealth() const {
  if (isPopChar) return currentPop;
  if (isCatapult) return 20;
  if (isDino) return maxHealth;
  int value = 20;
  for (int perk : {0, 1, 2})
    if (Contains(perks, perk)) value += 5;
  return value;
}

bool CharacterObject::IsHerbivore1() const { return typeOfDinosaurCharacter == 0 || typeOfDinosaurCharacter == 1; }
bool CharacterObject::IsHerbivore2() const { return typeOfDinosaurCharacter == 2 || typeOfDinosaurCharacter == 3; }
bool CharacterObject::IsHerbivore3() const { return typeOfDinosaurCharacter == 4 || typeOfDinosaurCharacter == 5; }
bool CharacterObject::IsCarnivore1() const { return typeOfDinosaurCharacter == 6; }
bool CharacterObject::IsCarnivore2() const { return typeOfDinosaurCharacter == 7; }
bool CharacterObject::IsCarnivore3() const { return typeOfDinosaurCharacter == 8; }
bool CharacterObject::IsHerbivore() const { return typeOfDinosaurCharacter >= 0 && typeOfDinosaurCharacter <= 5; }
bool CharacterObject::IsCarnivore() const { return typeOfDinosaurCharacter >= 6 && typeOfDinosaurCharacter <= 8; }

bool CharacterObject::IsDinoVisible() const {
  for (SceneObject* root : {Herbivore1, Herbivore2, Herbivore3, Carnivore1, Carnivore2, Carnivore3})
    if (root != nullptr && root->activeSelf()) return true;
  return false;
}

int CharacterObject::GetCharFront(int n) const {
  // A face stored out of the table (an old or edited record) reads as the nearest end of it.
  const auto face = [](int stored) { return std::clamp(stored, 0, 13); };
  switch (n) {
    case 1: return face(char1Front);
    case 2: return face(char2Front);
    case 3: return face(char3Front);
    case 4: return face(char4Front);
    case 5: return face(char5Front);
    default: return 0;
  }
}

}  // namespace fern
