// CharacterObject: a wild dinosaur's attack on the group next to it, and the raptor's leap onto
// a cell beside its prey.
//
// The dinosaur strikes 0.4 s after both figures face each other and play their attacks; the
// group, unless the blow killed it or it is a catapult, strikes back with its hunting damage.
// Both death checks follow and the dinosaur may act again (canAction) at the end, whichever way
// the sequence ends. The leap moves the raptor's cell at once and its figure in a 0.5 s arc;
// undamaged spiked spears on the landing cell may kill it before it attacks.
//
// The target is the group the sequence began with: if it died, or its object went to a new
// group, before the blow, there is no blow. A leap with no survivor group beside its landing cell
// does not happen at all.
#include <optional>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/easing.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr float kBlowDelaySeconds = 0.4f;
constexpr float kAfterBlowSeconds = 0.1f;
constexpr int kAggressionTurnsAfterAttack = 8;
constexpr float kLeapSeconds = 0.5f;
constexpr float kLeapArcDivisor = 10.0f;
constexpr Vec3 kLandingEffectOffset{0.0f, 20.0f, 0.0f};
constexpr int kSpikedSpearsLeast = 55;
constexpr int kSpikedSpearsMost = 79;

void HideDestinationMarker(GameManager* manager) {
  if (manager != nullptr && manager->hexPointToGo != nullptr) manager->hexPointToGo->SetActive(false);
}

void PlayOneOf(Engine& engine, const std::vector<AudioSource*>& sources) {
  if (const std::optional<AudioSource*> source = engine.random().RandomItem(sources))
    if (*source != nullptr) (*source)->Play();
}

// The figure a group attacked by a dinosaur turns.
SceneObject* FigureFacingDinosaur(const CharacterObject& target) {
  if (target.isCatapult) return target.CatapultChar;
  if (target.isDino) return target.GetDinosaurFigure();
  return target.SurvivorChar;
}

}  // namespace

void CharacterObject::DinoHerbivoreAttackPlayer(SceneObject* thisCharacterToAttack) {
  canAction = false;
  intimidatedCountdown = 0;
  if (characterActionCollectVisible != nullptr) characterActionCollectVisible->SetActive(false);
  StartCoroutine("DinoHerbivoreAttackCoroutine", DinoHerbivoreAttackCoroutine(thisCharacterToAttack));
}

void CharacterObject::JumpNearTheTargetCharacter(HexPoint targetPoint) {
  StartCoroutine("JumpNearTargetPoint", JumpNearTargetPoint(targetPoint));
}

Routine CharacterObject::DinoHerbivoreAttackCoroutine(SceneObject* thisCharacterToAttack) {
  hasPointToGo = false;
  HideDestinationMarker(manager);
  hasHeardSound = false;
  SetToSleep(false);
  CharacterObject* target =
      thisCharacterToAttack != nullptr ? thisCharacterToAttack->GetComponent<CharacterObject>() : nullptr;
  if (target == nullptr) {
    canAction = true;
    co_return;
  }
  const bool left = IsMoveLeftOrRight(myPoint, target->myPoint);
  isMoveLeftOrRight = left;
  SetFigureTurned(GetDinosaurFigure(), left);
  // Each side by its own test, so on cells of equal x both turn.
  SetFigureTurned(FigureFacingDinosaur(*target), IsMoveLeftOrRight(target->myPoint, myPoint));
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  DinoAttackAnimation(target->myPoint);
  if (!target->isCatapult) {
    if (target->isDino) target->DinoAttackAnimation(myPoint);
    else target->CavemanAttackAnimation(myPoint);
  }
  co_await WaitSeconds(kBlowDelaySeconds);

  co_await DinoBlowAndStrikeBack(target, life);
}

Routine CharacterObject::JumpNearTargetPoint(HexPoint attackPoint) {
  hasPointToGo = false;
  HideDestinationMarker(manager);
  hasHeardSound = false;
  SetToSleep(false);
  CharacterObject* target = nullptr;
  WalkableCell* landing = generator != nullptr ? generator->CellAt(attackPoint) : nullptr;
  if (landing == nullptr || !generator->IsSurvivorGroupNextToThisPointGroup(attackPoint, target)) {
    canAction = true;  // no one to land on: the raptor stays where it is
    co_return;
  }
  SetFigureTurned(Carnivore1, IsMoveLeftOrRight(myPoint, target->myPoint));
  SetFigureTurned(target->SurvivorChar, IsMoveLeftOrRight(target->myPoint, myPoint));
  const int life = target->GetLifeNumber();
  co_await NextFrame();

  DinoJumpAnimation(attackPoint);
  if (!target->isCatapult) target->CavemanAttackAnimation(myPoint);
  // The raptor is on the landing cell from now on; its figure gets there with the arc.
  if (WalkableCell* from = generator->CellAt(myPoint)) from->IsOcupied = false;
  myPoint = attackPoint;
  landing->IsOcupied = true;
  SetSortingLayer(landing->myLayerOrder);
  engine().tweens()
      .MoveAlong(object(), HopArc(object().position(), landing->object().position() + generator->characterVecCompensator,
                                  kLeapArcDivisor),
                 kLeapSeconds)
      .SetEase(Ease::Linear);
  co_await WaitWhileTweening(object());

  generator->SetLineOfSightForThisCharacterNPC(this);
  generator->PlayEffect(myPoint, Code(EffectKind::jumpLanding), kLandingEffectOffset);
  if (generator->HasSpikedSpears(myPoint)) {
    const int damage = engine().random().RangeInclusive(kSpikedSpearsLeast, kSpikedSpearsMost);
    GetHitCharacter(damage);
    RefreshActionPointsUI();
    CheckAfterAction();
    SetHitNumber(damage);
    if (manager != nullptr && manager->dinoSpikedSpearHitSound != nullptr) manager->dinoSpikedSpearHitSound->Play();
    if (currentHealth <= 0) {
      CheckAfterAction();
      canAction = true;
      co_return;
    }
  }
  co_await DinoBlowAndStrikeBack(target, life);
}

Routine CharacterObject::DinoBlowAndStrikeBack(CharacterObject* target, int targetLife) {
  if (!target->IsStillInLife(targetLife)) {
    CheckAfterAction();
    canAction = true;
    co_return;
  }
  const int hit = SetDinoAttackSurvivor(target, false);
  if (manager != nullptr) PlayOneOf(engine(), manager->herbivoreAttackSound);
  if (hit > 0) target->SetHitNumber(hit);
  agressivenessCountdown = kAggressionTurnsAfterAttack;
  isAgressiveTowardsPlayer = true;
  co_await WaitSeconds(kAfterBlowSeconds);

  const bool sameLife = target->GetLifeNumber() == targetLife;
  if (sameLife) {
    target->RefreshActionPointsUI();
    target->CheckAfterAction();
  }
  RefreshActionPointsUI();
  if (!target->isCatapult) {
    if (!target->IsStillInLife(targetLife)) {
      CheckAfterAction();
      canAction = true;
      co_return;
    }
    const int strikeBack = target->SetSurvivorAttackDino(this, false);
    if (strikeBack > 0) SetHitNumber(strikeBack);
    RefreshActionPointsUI();
    co_await WaitSeconds(kAfterBlowSeconds);
  }

  if (target->GetLifeNumber() == targetLife) {
    target->CheckAfterAction();
    RefreshPanelAfterAttack(*target);
  }
  CheckAfterAction();
  canAction = true;
}

}  // namespace fern
