// CharacterObject: a player group's attack on a dinosaur, in melee, at range or with a catapult.
//
// Each sequence turns the two groups to face each other, spends the attacker's action points at
// once, plays the attack, and 0.4 s later deals the attacker's hunting damage. A melee target
// strikes back at once, even from a blow that killed it. The target is woken and turned
// aggressive, both death checks run (the target's first) and the character panel follows the
// attacker when it is the selected player group and still standing.
//
// The target is the group that stood on the point when the sequence began. If by the time of the
// blow it has died, or its object has been handed out again for a new group, there is no blow,
// no hit number and no death check: the points stay spent and the sequence just ends.
#include <algorithm>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr float kBlowDelaySeconds = 0.4f;
constexpr float kAfterBlowSeconds = 0.1f;
constexpr int kPerkSecondStrike = 10;  // an attack may leave one point to act again
constexpr int kAggressionTurnsAfterAttack = 8;

void HideDestinationMarker(GameManager* manager) {
  if (manager != nullptr && manager->hexPointToGo != nullptr) manager->hexPointToGo->SetActive(false);
}

}  // namespace

void CharacterObject::AttackRangedDino(HexPoint thisTarget) {
  canAction = false;
  StartCoroutine("AttackAtRangeDino", AttackAtRangeDino(thisTarget));
}

void CharacterObject::AttackNearDino(HexPoint thisTarget) {
  canAction = false;
  StartCoroutine("AttackAtNearDino", AttackAtNearDino(thisTarget));
}

void CharacterObject::AttackWithCatapultAtDino(HexPoint thisTarget) {
  canAction = false;
  StartCoroutine("AttackWithCatapultAtRangeDino", AttackWithCatapultAtRangeDino(thisTarget));
}

bool CharacterObject::IsStillInLife(int lifeNumber) const {
  return isCharacterGroupActive && currentHealth > 0 && GetLifeNumber() == lifeNumber;
}

void CharacterObject::SpendActionPointsOfAttack() {
  const bool secondStrike = std::ranges::find(perks, kPerkSecondStrike) != perks.end();
  if (secondStrike && actionPoints >= 2) {
    actionPoints = 1;
    canAction = true;
  } else {
    actionPoints = 0;
  }
  RefreshActionPointsUI();  // the marker greys at once, even if the blow never comes
}

void CharacterObject::SetMarkedByPlayerAttack() {
  SetToSleep(false);
  intimidatedCountdown = 0;
  if (characterActionCollectVisible != nullptr) characterActionCollectVisible->SetActive(false);
  agressivenessCountdown = kAggressionTurnsAfterAttack;
  isAgressiveTowardsPlayer = true;
}

void CharacterObject::RefreshPanelAfterAttack(CharacterObject& group) {
  if (generator == nullptr || manager == nullptr) return;
  if (generator->selectedCharacterGroup == nullptr || !generator->HasSelectedPlayerCharacterGroup()) return;
  if (generator->selectedCharacterGroup != &group || group.currentHealth <= 0) return;
  manager->ShowAndRefreshCharacterGroupInfo(&group.object());
}

Routine CharacterObject::AttackAtRangeDino(HexPoint thisTarget) {
  hasPointToGo = false;
  HideDestinationMarker(manager);
  CharacterObject* target = generator != nullptr ? generator->ReturnCharacterGroupIn(thisTarget) : nullptr;
  if (target == nullptr) {  // nothing stands there: nothing is spent
    canAction = true;
    co_return;
  }
  const bool left = IsMoveLeftOrRight(myPoint, target->myPoint);
  isMoveLeftOrRight = left;
  SetFigureTurned(SurvivorChar, left);
  SetFigureTurned(target->GetDinosaurFigure(), !left);
  SpendActionPointsOfAttack();
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  CavemanAttackAnimation(thisTarget);
  co_await WaitSeconds(kBlowDelaySeconds);

  if (!target->IsStillInLife(life)) co_return;
  const int damage = SetSurvivorAttackDino(target, true);
  if (damage > 0) target->SetHitNumber(damage);
  target->SetMarkedByPlayerAttack();
  target->RefreshActionPointsUI();
  target->CheckAfterAction();
  RefreshActionPointsUI();
  CheckAfterAction();
  co_await WaitSeconds(kAfterBlowSeconds);

  RefreshPanelAfterAttack(*this);
}

Routine CharacterObject::AttackAtNearDino(HexPoint thisTarget) {
  hasPointToGo = false;
  HideDestinationMarker(manager);
  CharacterObject* target = generator != nullptr ? generator->ReturnCharacterGroupIn(thisTarget) : nullptr;
  if (target == nullptr) {
    canAction = true;
    co_return;
  }
  const bool left = IsMoveLeftOrRight(myPoint, target->myPoint);
  isMoveLeftOrRight = left;
  SetFigureTurned(isDino ? GetDinosaurFigure() : SurvivorChar, left);
  // The target's rig when its kind names one; survivors carry kind 0 and turn their herbivore rig.
  SetFigureTurned(target->IsHerbivore() || target->IsCarnivore() ? target->GetDinosaurFigure() : target->SurvivorChar,
                  !left);
  SpendActionPointsOfAttack();
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  if (isDino) {
    DinoAttackAnimation(target->myPoint);
    if (manager != nullptr)
      if (const auto sound = engine().random().RandomItem(manager->herbivoreAttackSound))
        if (*sound != nullptr) (*sound)->Play();
  } else {
    CavemanAttackAnimation(thisTarget);
  }
  switch (target->typeOfCharacterControl) {
    case TypeOfCharacterObject::playerSurvivor:
    case TypeOfCharacterObject::npcSurvivor: target->CavemanAttackAnimation(myPoint); break;
    case TypeOfCharacterObject::dinosaur: target->DinoAttackAnimation(myPoint); break;
    default: break;  // a neutral group does not answer
  }
  co_await WaitSeconds(kBlowDelaySeconds);

  if (!target->IsStillInLife(life)) co_return;
  const int damage = SetSurvivorAttackDino(target, false);
  if (damage > 0) target->SetHitNumber(damage);
  int strikeBack = 0;
  switch (target->typeOfCharacterControl) {
    case TypeOfCharacterObject::playerSurvivor:
    case TypeOfCharacterObject::npcSurvivor: strikeBack = target->SetSurvivorAttackSurvivor(this, false); break;
    case TypeOfCharacterObject::dinosaur: strikeBack = target->SetDinoAttackSurvivor(this, false); break;
    default: break;
  }
  if (strikeBack > 0) SetHitNumber(strikeBack);
  target->SetMarkedByPlayerAttack();
  co_await WaitSeconds(kAfterBlowSeconds);

  if (target->GetLifeNumber() == life) {
    target->RefreshActionPointsUI();
    target->CheckAfterAction();
  }
  RefreshActionPointsUI();
  CheckAfterAction();
  RefreshPanelAfterAttack(*this);
  co_await WaitSeconds(kAfterBlowSeconds);
}

Routine CharacterObject::AttackWithCatapultAtRangeDino(HexPoint thisTarget) {
  if (isCatapult) isRunningAnimation = true;
  hasPointToGo = false;
  HideDestinationMarker(manager);
  CharacterObject* target = generator != nullptr ? generator->ReturnCharacterGroupIn(thisTarget) : nullptr;
  if (target == nullptr) {
    isRunningAnimation = false;
    canAction = true;
    co_return;
  }
  const bool left = IsMoveLeftOrRight(myPoint, target->myPoint);
  isMoveLeftOrRight = left;
  SetFigureTurned(isCatapult ? CatapultChar : SurvivorChar, left);
  SetFigureTurned(target->GetDinosaurFigure(), !left);
  SpendActionPointsOfAttack();
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  CavemanAttackAnimation(thisTarget);  // the stone is away
  co_await WaitSeconds(kBlowDelaySeconds);

  if (!target->IsStillInLife(life)) co_return;
  const int damage = SetSurvivorAttackDino(target, true);
  target->SetMarkedByPlayerAttack();
  target->RefreshActionPointsUI();
  if (isCatapult) co_await WaitUntil([this] { return !isRunningAnimation; });

  // The hit shows when the stone lands, on the group it was dealt to.
  if (target->GetLifeNumber() == life) {
    if (damage > 0) target->SetHitNumber(damage);
    target->RefreshActionPointsUI();
    target->CheckAfterAction();
  }
  RefreshActionPointsUI();
  CheckAfterAction();
  co_await WaitSeconds(kAfterBlowSeconds);

  RefreshPanelAfterAttack(*this);
}

}  // namespace fern
