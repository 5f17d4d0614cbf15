// CharacterObject: how one group hurts another, and the dinosaurs' other effects on the world
// (eating the people of a house, sleep, a fire hit).
//
// The damage rules only take health away and report what they took: the attack sequences show
// the number and then run the death check on whoever may have been hurt, so a hit and its
// consequences stay in one place (groups/removal.cpp). Health has no floor; every death test
// treats any value at or below 0 alike.
#include <algorithm>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// A dinosaur's bite or blow, both bounds included; a kind outside the table always deals 5.
struct AttackRange {
  int low, high;
};

AttackRange DinosaurAttackRange(int typeOfDinosaurCharacter) {
  switch (typeOfDinosaurCharacter) {
    case 0: case 1: return {3, 4};
    case 2: case 3: return {5, 6};
    case 4: case 5: return {2, 3};
    case 6: return {2, 4};
    case 7: return {7, 9};
    case 8: return {8, 11};
    default: return {5, 5};
  }
}

bool HasPerk(CharacterObject& group, int perk) {
  const std::vector<int>& perks = group.GetPerkList();
  return std::find(perks.begin(), perks.end(), perk) != perks.end();
}

constexpr int kHuntingPerk = 4;
constexpr int kHuntingPerkBonus = 5;

}  // namespace

// ===== Damage rules =====

void CharacterObject::GetHitCharacter(int damage) {
  currentHealth -= damage;
  if (typeOfCharacterControl != TypeOfCharacterObject::playerSurvivor || manager == nullptr) return;
  if (currentHealth >= 1 && currentHealth <= 3) manager->SetNotificationSurvivorIsLowHealth(&object());
  else if (currentHealth <= 0) manager->SetNotificationUnitHasDied(&object());
}

int CharacterObject::SetSurvivorAttackDino(CharacterObject* targetChar, bool /*rangedAttack*/) {
  int damage = GetTotalHuntingSkill();
  if (HasPerk(*this, kHuntingPerk)) damage += kHuntingPerkBonus;
  if (targetChar != nullptr) targetChar->GetHitCharacter(damage);
  return damage;
}

int CharacterObject::SetDinoAttackSurvivor(CharacterObject* targetCharacterGroup, bool /*isPlayerTurn*/) {
  const int damage = GetDinosaurAttackValue();
  if (targetCharacterGroup != nullptr) targetCharacterGroup->GetHitCharacter(damage);
  return damage;
}

int CharacterObject::GetDinosaurAttackValue() {
  const AttackRange range = DinosaurAttackRange(typeOfDinosaurCharacter);
  // A kind outside the table has a fixed value: no draw.
  if (range.low == range.high) return range.low;
  return engine().random().RangeInclusive(range.low, range.high);
}

int CharacterObject::SetSurvivorAttackSurvivor(CharacterObject* targetCharacterGroup, bool /*isPlayerTurn*/) {
  const int damage = GetTotalFightingSkill();
  if (targetCharacterGroup != nullptr) targetCharacterGroup->GetHitCharacter(damage);
  return damage;
}

int CharacterObject::SetDinoStampedCaveman(CharacterObject* targetCharacterGroup) {
  constexpr int kStampDamage = 1;
  if (targetCharacterGroup != nullptr) targetCharacterGroup->GetHitCharacter(kStampDamage);
  return kStampDamage;
}

// The attacks on defences of a later kind of enemy; no group of this game reaches them, and the
// defences of a camp take no damage from them.
void CharacterObject::SetZombieAttackDefenses(Location* /*thisCamp*/) {}

void CharacterObject::SetMutantSoldierAttackDefenses(Location* /*thisCamp*/) {
  // The draw stays, so a seeded game that ever reached this keeps its order of draws.
  (void)engine().random().RangeInclusive(16, 29);
}

int CharacterObject::ZombieGroupTakeDamageFromDefences(Location* /*thisEncampment*/,
                                                       CharacterObject* /*targetCharacterGroup*/) {
  return 0;
}

// ===== Other effects of a dinosaur =====

void CharacterObject::EatPopulation() {
  PlayEatAnimation();
  currentHealth = std::min(currentHealth + engine().random().RangeInclusive(3, 7), maxHealth);
  if (generator != nullptr)
    if (Location* house = generator->GetLocationWithThePoint(myPoint)) house->GetEatByDino();
  RefreshActionPointsUI();
}

void CharacterObject::SetToSleep(bool value) {
  isSleeping = value;
  if (SleepingEffect == nullptr) return;
  if (!value) SleepingEffect->SetActive(false);
  else if (IsDinoVisible()) SleepingEffect->SetActive(true);
}

void CharacterObject::SetHitByFire() {
  if (manager != nullptr && manager->fireHitSound != nullptr) manager->fireHitSound->Play();
  const int burn = engine().random().RangeInclusive(60, 79);
  GetHitCharacter(burn);
  RefreshActionPointsUI();
  CheckAfterAction();
  SetHitNumber(burn);
}

void CharacterObject::PlayEatAnimation() {
  SceneObject* body = nullptr;
  const char* clip = nullptr;
  switch (typeOfDinosaurCharacter) {
    case 6: body = Carnivore1_body, clip = "carnivore1_Eat"; break;
    case 7: body = Carnivore2_body, clip = "carnivore2_Eat"; break;
    case 8: body = Carnivore3_body, clip = "carnivore3_Eat"; break;
    default: return;
  }
  if (body != nullptr)
    if (auto* animator = body->GetComponent<Animator>()) animator->Play(clip);
}

}  // namespace fern
