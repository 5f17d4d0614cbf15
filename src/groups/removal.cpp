// CharacterObject: the death check and the way a group leaves the map, dead or disbanded.
//
// A group that ends is off the map at once: inactive, its cell free, its object free for the group
// pool. What the player sees (the skull, the blood, the fade of the figures) and the clearing of
// the object one second later are timed routines and tweens on the group's own object; nothing
// waits for them. The pool may hand the object to a new group during that second, so the delayed
// clearing checks that the object still holds the group that ended before it touches anything.
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/color_target.h"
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

constexpr float kRemovalDelaySeconds = 1.0f;
constexpr float kDarkenSeconds = 0.75f;
constexpr float kVanishDelaySeconds = 0.5f;
constexpr float kVanishSeconds = 0.25f;
constexpr Vec3 kBloodLift{0.0f, 20.0f, 0.0f};

constexpr Vec3 kSkullStartScale{2.0f, 2.0f, 1.0f};
constexpr float kSkullShrinkSeconds = 0.25f;
constexpr float kSkullFadeDelaySeconds = 0.5f;
constexpr float kSkullFadeSeconds = 0.5f;
constexpr float kSkullShownSeconds = 1.0f;

void SetAlpha(SceneObject& object, float alpha) {
  for (const auto& c : object.components())
    if (auto* target = dynamic_cast<ColorTarget*>(c.get())) {
      Color color = target->GetColor();
      color.a = alpha;
      target->SetColor(color);
    }
}

}  // namespace

// ===== The death check =====

void CharacterObject::CheckAfterAction() {
  if (currentHealth > 0) return;
  if (typeOfCharacterControl == TypeOfCharacterObject::neutral) return;
  // Once per life: a group already off the map may have left its cell to another group, and its
  // carcass is laid.
  if (!isCharacterGroupActive) return;

  const bool selected = generator != nullptr && generator->selectedCharacterGroup == this;
  WalkableCell* cell = generator != nullptr ? generator->CellAt(myPoint) : nullptr;

  if (typeOfCharacterControl == TypeOfCharacterObject::dinosaur) {
    // A wild dinosaur: the destination marker and the panel belong to player groups.
    if (selected) generator->DeselectAnyCharacterGroup();
    PlayDyingSound();
    if (generator != nullptr) generator->SetDeadDino(myPoint, typeOfDinosaurCharacter);
    if (cell != nullptr) cell->IsOcupied = false;
    isCharacterGroupActive = false;
    SetActiveIfAny(DisplayHealth, false);
    StopCoroutine("SetDeathSkullAnimation");
    StartCoroutine("SetDeathSkullAnimation", SetDeathSkullAnimation());
    SetOutWithAnimationAccordingToType();
    ShowBloodPuddle();
    StartCoroutine("SetCharacterOut", SetCharacterOut());
    return;
  }

  // A player group or a non-player survivor band.
  if (selected) {
    if (manager != nullptr) SetActiveIfAny(manager->hexPointToGo, false);
    generator->DeselectAnyCharacterGroup();
    if (manager != nullptr) SetActiveIfAny(manager->CharacterPanel, false);
  }
  if (cell != nullptr) cell->IsOcupied = false;
  if (isDino && generator != nullptr) generator->SetDeadDino(myPoint, typeOfDinosaurCharacter);
  isCharacterGroupActive = false;
  hasPointToGo = false;
  SetActiveIfAny(DisplayHealth, false);
  if (isDino) PlayDyingSound();
  // A band the player cannot see dies unseen.
  const bool unseen = typeOfCharacterControl == TypeOfCharacterObject::npcSurvivor && willSetOutOfSight;
  if (!unseen) {
    StopCoroutine("SetDeathSkullAnimation");
    StartCoroutine("SetDeathSkullAnimation", SetDeathSkullAnimation());
    SetOutWithAnimationAccordingToType();
    ShowBloodPuddle();
  }
  StartCoroutine("SetCharacterOut", SetCharacterOut());
  // Off the map, it gives up the cells it saw.
  if (typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor && generator != nullptr)
    generator->SetLineOfSightForThisCharacter(this);
}

void CharacterObject::PlayDyingSound() {
  if (manager == nullptr) return;
  AudioSource* sound = nullptr;
  if (IsHerbivore()) sound = manager->herbovireDyingSound;
  else if (IsCarnivore1()) sound = manager->carnivore1DyingSound;
  else if (IsCarnivore2()) sound = manager->carnivore2DyingSound;
  else if (IsCarnivore3()) sound = manager->carnivore3DyingSound;
  if (sound != nullptr) sound->Play();
}

void CharacterObject::ShowBloodPuddle() {
  if (generator == nullptr) return;
  SceneObject* blood = generator->ReturnOrCreateEffect(myPoint, Code(EffectKind::BloodPuddleAfterDeath));
  if (blood == nullptr) return;
  blood->SetPosition(blood->position() + kBloodLift);
  blood->SetActive(true);
}

// ===== Disbanding =====

void CharacterObject::SetRemoveThisCharacter() { LeaveTheMap(true); }

// Off the map at once (deselected, its cell freed, out of every query), faded out and cleared a
// second later, its sight given up.
void CharacterObject::LeaveTheMap(bool healthToZero) {
  if (!isCharacterGroupActive) return;
  if (generator != nullptr && generator->selectedCharacterGroup == this) {
    if (manager != nullptr) SetActiveIfAny(manager->hexPointToGo, false);
    generator->DeselectAnyCharacterGroup();
    if (manager != nullptr) SetActiveIfAny(manager->CharacterPanel, false);
  }
  if (generator != nullptr)
    if (WalkableCell* cell = generator->CellAt(myPoint)) cell->IsOcupied = false;
  isCharacterGroupActive = false;
  hasPointToGo = false;
  SetActiveIfAny(DisplayHealth, false);
  if (healthToZero) currentHealth = 0;
  SetOutWithAnimationAccordingToType();
  StartCoroutine("SetCharacterOut", SetCharacterOut());
  if (generator != nullptr) generator->SetLineOfSightForThisCharacter(this);
}

// ===== The fade-out of the figures =====

// A part darkens to opaque black over 0.75 s while, from 0.5 s on, it turns transparent: one
// timed value drives both, so they combine into a figure that darkens and vanishes. The fade
// belongs to the group that ended: once the pool has handed the object to a new group (alive, or
// ended since with a fade of its own), it leaves the new group's colours alone.
void CharacterObject::FadePart(SceneObject* part, bool darken, bool vanish) {
  if (part == nullptr) return;
  std::vector<std::pair<ColorTarget*, Color>> targets;
  for (const auto& c : part->components())
    if (auto* target = dynamic_cast<ColorTarget*>(c.get())) targets.emplace_back(target, target->GetColor());
  if (targets.empty()) return;
  const int endsBefore = groupEndsCount;
  engine()
      .tweens()
      .Value(*part, 0.0f, kDarkenSeconds, kDarkenSeconds,
             [this, targets, endsBefore, darken, vanish](float seconds) {
               if (isCharacterGroupActive || groupEndsCount - endsBefore > 1) return;
               for (const auto& [target, start] : targets) {
                 Color color = darken ? Color::Lerp(start, Color::Black(), seconds / kDarkenSeconds)
                                      : target->GetColor();
                 if (vanish && seconds > kVanishDelaySeconds) {
                   const float from = darken ? Color::Lerp(start, Color::Black(), kVanishDelaySeconds / kDarkenSeconds).a
                                             : start.a;
                   color.a = from * (1.0f - (seconds - kVanishDelaySeconds) / kVanishSeconds);
                 }
                 target->SetColor(color);
               }
             })
      .SetEase(Ease::Linear);
}

void CharacterObject::SetOutWithAnimationAccordingToType() {
  const auto FadeOut = [this](std::initializer_list<SceneObject*> parts) {
    for (SceneObject* part : parts) FadePart(part, true, true);
  };
  const bool npc = typeOfCharacterControl == TypeOfCharacterObject::npcSurvivor;
  const bool player = typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor;

  if (npc || (player && !isPopChar && !isCatapult && !isDino)) {
    FadeOut({character1Body, character1leftArm, character1leftForearm, character1RightArm,
                     character1RightForearm, character1HandGrab, character1Weapon, character1TrowableItem,
                     character2Body, character2leftArm, character2leftForearm, character2RightArm,
                     character2RightForearm, character2HandGrab, character2Weapon, character2TrowableItem,
                     character3Body, character3leftArm, character3leftForearm, character3RightArm,
                     character3RightForearm, character3HandGrab, character3Weapon, character3TrowableItem});
  } else if (player && isPopChar && !isCatapult && !isDino) {
    for (SceneObject* body : {PopChar1_body, PopChar2_body, PopChar3_body, PopChar4_body, PopChar5_body}) {
      SceneObject* left = ChildAt(body, 0);
      SceneObject* right = ChildAt(body, 1);
      FadeOut({body, left, ChildAt(left, 0), right, ChildAt(right, 0)});
    }
  } else if (player && isCatapult && !isPopChar && !isDino) {
    FadePart(Catapult_body, true, false);
    FadePart(Catapult_Projectile, false, true);
  }

  // The species rig, for every group: a hidden rig fades unseen.
  const auto c0 = [](SceneObject* part) { return ChildAt(part, 0); };
  const auto c00 = [](SceneObject* part) { return ChildAt(part, {0, 0}); };
  switch (typeOfDinosaurCharacter) {
    case 0: case 1:
      FadeOut({Herbivore1_body, Herbivore1_neck, Herbivore1_tail, c0(Herbivore1_tail), Herbivore1_leg1,
                       c0(Herbivore1_leg1), Herbivore1_leg2, c0(Herbivore1_leg2), Herbivore1_backLeg});
      break;
    case 2: case 3:
      FadeOut({Herbivore2_body, Herbivore2_neck, c0(Herbivore2_neck), Herbivore2_tail, c0(Herbivore2_tail),
                       Herbivore2_leg1, c0(Herbivore2_leg1), Herbivore2_leg2, c0(Herbivore2_leg2),
                       Herbivore2_backLeg});
      break;
    case 4: case 5:
      FadeOut({Herbivore3_body, Herbivore3_neck, c0(Herbivore3_neck), Herbivore3_tail, c0(Herbivore3_tail),
                       Herbivore3_leg1, c0(Herbivore3_leg1), c00(Herbivore3_leg1), Herbivore3_leg2,
                       c0(Herbivore3_leg2), Herbivore3_arm1, Herbivore3_arm2});
      break;
    case 6:
      FadeOut({Carnivore1_body, Carnivore1_neck, c0(Carnivore1_neck), c00(Carnivore1_neck), Carnivore1_tail,
                       c0(Carnivore1_tail), Carnivore1_leg1, c0(Carnivore1_leg1), c00(Carnivore1_leg1),
                       Carnivore1_leg2, c0(Carnivore1_leg2), Carnivore1_arm1, Carnivore1_arm2});
      break;
    case 7:
      FadeOut({Carnivore2_body, Carnivore2_neck, c0(Carnivore2_neck), c00(Carnivore2_neck), Carnivore2_tail,
                       c0(Carnivore2_tail), Carnivore2_leg1, c0(Carnivore2_leg1), c00(Carnivore2_leg1),
                       Carnivore2_leg2, c0(Carnivore2_leg2)});
      break;
    case 8:
      FadeOut({Carnivore3_body, Carnivore3_neck, c0(Carnivore3_neck), c00(Carnivore3_neck), Carnivore3_tail,
                       c0(Carnivore3_tail), Carnivore3_leg1, c0(Carnivore3_leg1), c00(Carnivore3_leg1),
                       Carnivore3_leg2, c0(Carnivore3_leg2)});
      break;
    default: break;
  }
}

// ===== The timed end of a group =====

Routine CharacterObject::SetCharacterOut() {
  const int thisEnd = ++groupEndsCount;
  const bool wasPlayerGroup = typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor;
  co_await WaitSeconds(kRemovalDelaySeconds);

  // Handed out again meanwhile (alive now, or ended since with its own clearing pending): the
  // object is the new group's.
  const bool stillTheEndedGroup = thisEnd == groupEndsCount && !isCharacterGroupActive;
  if (stillTheEndedGroup) {
    canAction = false;
    belongsToAI = false;
    isCharacterGroupActive = false;
    hasSpawned = false;
    IsControllable = false;
    isPopChar = false;
    isCatapult = false;
    isDino = false;
    isChoppingWood = false;
    isAutoCollectingWood = false;
    isFishing = false;
    isMining = false;
    isRepairing = false;
    perks.clear();
    listOfWeaponsTools.clear();
    currentPop = 0;
    movingPopStarveIn = 0;
    object().SetActive(false);
    SetActiveIfAny(characterActionCollectVisible, false);
  }

  if (wasPlayerGroup && generator != nullptr && manager != nullptr && generator->GetTotalPlayerPop() <= 0 &&
      !generator->HasAnyPlayerCharacterLeft())
    manager->SetLosePanel();
}

Routine CharacterObject::SetDeathSkullAnimation() {
  SceneObject* skull = DeathSkullImage;
  if (skull == nullptr) co_return;
  TweenManager& tweens = engine().tweens();
  // A skull of an earlier death of this object is still up: this one starts over, whole.
  tweens.Cancel(*skull);
  skull->SetLocalScale(kSkullStartScale);
  SetAlpha(*skull, 1.0f);
  skull->SetActive(true);
  tweens.Scale(*skull, {1.0f, 1.0f, 1.0f}, kSkullShrinkSeconds);
  tweens.Alpha(*skull, 0.0f, kSkullFadeSeconds).SetDelay(kSkullFadeDelaySeconds);
  // The skull is the ended group's: it goes with the object if the pool hands that out sooner.
  const double until = engine().time().time + kSkullShownSeconds;
  co_await WaitUntil([this, until] { return isCharacterGroupActive || engine().time().time >= until - 1e-4; });
  skull->SetActive(false);
}

}  // namespace fern
