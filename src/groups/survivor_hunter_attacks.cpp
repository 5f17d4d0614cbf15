// CharacterObject: a hunter's attacks on a survivor group, and the hunter's pose values.
//
// These are the rival bands' side of a fight: a plain lunge, a bile spit, a scream, and a gun
// fired at range or up close. Each sequence opens the same way: the hunter drops its pending walk
// and what it heard, and the target turns to face it; one frame later the attack plays. The bile
// and the close shot are answered by the target's hunting blow, except from inside a car, and
// both hand canAction back whichever way they end. The plain lunge and the shot at range keep
// canAction off: whoever drives the hunter gives it back.
//
// The target is the group the sequence began with. If it ends (or its pooled object goes to a new
// group) before it would strike back, there is no strike back and its checks are left alone.
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr float kBileDelaySeconds = 0.25f;
constexpr float kShotDelaySeconds = 0.1f;
constexpr float kAfterStrikeBackSeconds = 0.1f;
constexpr float kBeforeStompSeconds = 0.3f;
constexpr Vec3 kOnTargetRaise{0.0f, 60.0f, 0.0f};
constexpr Vec3 kShotRaise{0.0f, 65.0f, 0.0f};
constexpr Vec3 kStompRaise{0.0f, 60.0f, 0.0f};
constexpr Vec3 kScreamRaise{0.0f, 55.0f, 0.0f};

void HideDestinationMarker(GameManager* manager) {
  if (manager != nullptr && manager->hexPointToGo != nullptr) manager->hexPointToGo->SetActive(false);
}

// The horde poses, for the first four kinds only.
bool HasHordePose(int typeOfDinosaurCharacter) { return typeOfDinosaurCharacter >= 0 && typeOfDinosaurCharacter <= 3; }

}  // namespace

// ---- starters

void CharacterObject::ZombieAttackCharacterSurvivorGroup(CharacterObject* thisCharacterToAttack) {
  canAction = false;
  StartCoroutine("AttackSurvivorCharacterGroupOn", AttackSurvivorCharacterGroupOn(thisCharacterToAttack));
}

void CharacterObject::MutantFatAttackCharacterSurvivorGroup(CharacterObject* thisCharacterToAttack) {
  canAction = false;
  StartCoroutine("FatMutantAttackSurvivorCharacterGroupOn", FatMutantAttackSurvivorCharacterGroupOn(thisCharacterToAttack));
}

void CharacterObject::MutantSoldierShootAtRange(CharacterObject* thisCharacterToAttack) {
  canAction = false;
  StartCoroutine("MutantSoldierAttackThisAtRange", MutantSoldierAttackThisAtRange(thisCharacterToAttack));
}

void CharacterObject::MutantSoldierShootNear(CharacterObject* thisCharacterToAttack) {
  canAction = false;
  StartCoroutine("MutantSoldierAttackNear", MutantSoldierAttackNear(thisCharacterToAttack));
}

void CharacterObject::MutantScreamAbility(CharacterObject* thisCharacterToAttack) {
  (void)thisCharacterToAttack;
  if (generator != nullptr) {
    generator->PlayEffect(myPoint, Code(EffectKind::scream), kScreamRaise);
    generator->SetMutantScreamerNoiseFrom(myPoint);
  }
  if (manager != nullptr) GameManager::PlaySound(manager->mutantScreamSound);
}

// ---- the sequences

namespace {

// What every sequence does before its attack: the hunter forgets its walk and the noise it
// heard, looks towards the target, and the target turns to face it.
void OpenHunterAttack(CharacterObject& hunter, CharacterObject& target, GameManager* manager) {
  hunter.SetHasPointToGo(false);
  HideDestinationMarker(manager);
  hunter.hasHeardSound = false;
  target.SetFigureTurned(target.SurvivorChar, target.IsMoveLeftOrRight(target.myPoint, hunter.myPoint));
}

}  // namespace

void CharacterObject::RefreshTargetPanelAfterHunt(CharacterObject& target, bool onlyWhileAlive) {
  if (generator == nullptr || manager == nullptr) return;
  if (generator->selectedCharacterGroup != &target || !generator->HasSelectedPlayerCharacterGroup()) return;
  if (onlyWhileAlive && target.currentHealth <= 0) return;
  manager->ShowAndRefreshCharacterGroupInfo(&target.object());
}

void CharacterObject::CloseHunterAttack() {
  CheckAfterAction();
  frontCharacterDidNotHadAmmo = false;
  canAction = true;
}

Routine CharacterObject::AttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack) {
  if (thisCharacterToAttack == nullptr) co_return;
  isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, thisCharacterToAttack->myPoint);
  OpenHunterAttack(*this, *thisCharacterToAttack, manager);
  co_await NextFrame();
}

Routine CharacterObject::FatMutantAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack) {
  co_await StrikeAndBeStruckBack(thisCharacterToAttack, /*isGunShot=*/false);
}

Routine CharacterObject::MutantSoldierAttackNear(CharacterObject* thisCharacterToAttack) {
  co_await StrikeAndBeStruckBack(thisCharacterToAttack, /*isGunShot=*/true);
}

Routine CharacterObject::MutantSoldierAttackThisAtRange(CharacterObject* thisCharacterToAttack) {
  CharacterObject* target = thisCharacterToAttack;
  if (target == nullptr) co_return;
  isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, target->myPoint);
  OpenHunterAttack(*this, *target, manager);
  const int life = target->GetLifeNumber();
  co_await NextFrame();
  co_await WaitSeconds(kShotDelaySeconds);

  if (target->GetLifeNumber() != life) co_return;  // the target is gone: nothing to shoot at
  if (generator != nullptr) generator->PlayEffect(target->myPoint, Code(EffectKind::MultipleGunShotHit), kShotRaise);
  target->RefreshActionPointsUI();
  target->CheckAfterAction();
  if (generator != nullptr) generator->SetMutantSoldierGunNoiseFrom(myPoint);
  RefreshActionPointsUI();
  RefreshTargetPanelAfterHunt(*target, /*onlyWhileAlive=*/false);
}

// The bile spit and the close shot: the same blow on the target's cell, then the target's answer.
Routine CharacterObject::StrikeAndBeStruckBack(CharacterObject* target, bool isGunShot) {
  if (target == nullptr) {
    CloseHunterAttack();
    co_return;
  }
  isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, target->myPoint);
  OpenHunterAttack(*this, *target, manager);
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  const bool wasInsideCar = target->isInsideCar;
  co_await WaitSeconds(isGunShot ? kShotDelaySeconds : kBileDelaySeconds);
  if (target->GetLifeNumber() != life) {
    CloseHunterAttack();
    co_return;
  }
  if (isGunShot && generator != nullptr) generator->SetMutantSoldierGunNoiseFrom(myPoint);
  if (generator != nullptr) {
    generator->PlayEffect(target->myPoint,
                          Code(isGunShot ? EffectKind::MultipleGunShotHit : EffectKind::fatBileOnCharacter),
                          isGunShot ? kShotRaise : kOnTargetRaise);
  }
  target->RefreshActionPointsUI();
  target->CheckAfterAction();
  RefreshActionPointsUI();
  if (wasInsideCar || !target->IsStillInLife(life)) {
    CloseHunterAttack();
    co_return;
  }

  const int taken = target->SetSurvivorAttackDino(this, /*rangedAttack=*/false);
  RefreshActionPointsUI();
  co_await WaitSeconds(kAfterStrikeBackSeconds);
  co_await WaitSeconds(kBeforeStompSeconds);

  if (generator != nullptr) generator->PlayEffect(myPoint, Code(EffectKind::dinoGroundFoot), kStompRaise);
  if (isGunShot && taken > 0) SetHitNumber(taken);
  co_await WaitUntil([target] { return !target->IsRunningAnimation(); });

  if (target->GetLifeNumber() == life) {
    target->CheckAfterAction();
    RefreshTargetPanelAfterHunt(*target, /*onlyWhileAlive=*/!isGunShot);
  }
  CloseHunterAttack();
}

// ---- poses

void CharacterObject::SetCharacterStandValues() {
  bodyValue = {0.0f, 12.0f, 0.0f};
  bodyAngle = 0.0f;
}

void CharacterObject::SetZombieHordePrepareAttackValues() {
  if (!HasHordePose(typeOfDinosaurCharacter)) return;
  leftArmValue = {-26.5f, 4.5f, 0.0f};
  leftArmAngle = 149.0f;
  leftForeArmValue = {-5.9f, -37.8f, 0.0f};
  leftForeArmAngle = -17.2f;
  rightArmValue = {16.5f, 14.1f, 0.0f};
  rightArmValueAngle = 129.6f;
  rightForeArmValue = {8.2f, -28.6f, 0.0f};
  rightForeArmAngle = 5.4f;
}

void CharacterObject::SetZombieHordeAttackValues() {
  if (!HasHordePose(typeOfDinosaurCharacter)) return;
  leftArmValue = {-26.5f, 4.5f, 0.0f};
  leftArmAngle = 62.36f;
  leftForeArmValue = {-5.9f, -37.8f, 0.0f};
  leftForeArmAngle = -17.2f;
  rightArmValue = {16.5f, 14.1f, 0.0f};
  rightArmValueAngle = 38.7f;
  rightForeArmValue = {8.2f, -28.6f, 0.0f};
  rightForeArmAngle = 5.4f;
}

CharacterObject::HunterPose CharacterObject::GetHunterPose() const {
  return {bodyValue,  leftArmValue, leftForeArmValue, rightArmValue,      rightForeArmValue, handValue,
          weaponValue, bodyAngle,   leftArmAngle,     leftForeArmAngle,   rightArmValueAngle, rightForeArmAngle,
          handAngle,   weaponAngle};
}

}  // namespace fern
