// CharacterObject: the attack animations every fight plays, and the flights of what survivors
// throw and shoot.
//
// Each animation is a timed routine on the group's own object; nothing waits for it except the
// catapult sequence, which waits for its stone (isRunningAnimation). A figure plays its clip by
// name on its animated body, and the motion is also drawn here with tweens that always come back
// to the rest pose (a swing of the weapon, a lunge of the rig), so overlapping attacks never leave
// a figure askew. The figure roots (SurvivorChar and the rigs) rest on the group's anchor.
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/easing.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// Where the flights aim above the target cell, and their arcs and speeds (seconds per cell).
constexpr Vec3 kThrowAim{0.0f, 50.0f, 0.0f};
constexpr Vec3 kStoneAim{0.0f, 35.0f, 0.0f};
constexpr float kFlightArcDivisor = 3.0f;
constexpr float kThrowSecondsPerCell = 0.15f;
constexpr float kStoneSecondsPerCell = 0.22f;
constexpr float kBowDrawSeconds = 0.2f;
constexpr float kStoneReloadSeconds = 1.0f;
constexpr float kCatapultReleaseSeconds = 0.1f;

// The drawn motion: a weapon swing per survivor, a lunge and a head dip per dinosaur.
constexpr float kSwingSeconds = 0.3f;
constexpr float kLungeSeconds = 0.35f;
constexpr float kSurvivorLunge = 6.0f;
constexpr float kDinosaurLunge = 12.0f;

void PlayOneOf(Engine& engine, const std::vector<AudioSource*>& sources) {
  if (const std::optional<AudioSource*> source = engine.random().RandomItem(sources)) GameManager::PlaySound(*source);
}

void SetSprite(SceneObject* object, Sprite sprite) {
  if (object == nullptr) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void PlayClip(SceneObject* body, std::string_view clip) {
  if (body == nullptr) return;
  if (auto* animator = body->GetComponent<Animator>()) animator->Play(clip);
}

// Out and back once: 0 at both ends, 1 halfway.
float Bump(float t) { return std::sin(std::numbers::pi_v<float> * t); }

// Tilts `part` about z by up to `degrees` and back to no tilt.
void Swing(SceneObject* part, float degrees, float seconds) {
  if (part == nullptr) return;
  part->engine().tweens().Value(*part, 0.0f, 1.0f, seconds, [part, degrees](float t) {
    Vec3 euler = part->localEulerAngles();
    euler.z = degrees * Bump(t);
    part->SetLocalEulerAngles(euler);
  }).SetEase(Ease::Linear);
}

// Pushes a figure root towards the way it faces and back to the anchor. A turned figure faces
// smaller x; its position is in its parent's frame, which the figure's own turn does not mirror.
void Lunge(SceneObject* figure, float distance, float seconds) {
  if (figure == nullptr) return;
  const float forward = figure->localEulerAngles().y == 180.0f ? -distance : distance;
  figure->engine().tweens().Value(*figure, 0.0f, 1.0f, seconds, [figure, forward](float t) {
    Vec3 p = figure->localPosition();
    p.x = forward * Bump(t);
    figure->SetLocalPosition(p);
  }).SetEase(Ease::Linear);
}

struct SurvivorFigure {
  SceneObject* body;
  SceneObject* weapon;
  SceneObject* projectile;
};

// What a weapon does in the survivors' hands.
enum class Throw { None, Boomerang, Arrow };
struct WeaponAttack {
  const char* clip;
  Throw thrown;
  float swingDegrees;
};

std::optional<WeaponAttack> AttackOfWeapon(int toolWeaponKind) {
  switch (toolWeaponKind) {
    case 0: case 1: case 5: case 4: case 7: case 9: case 10:
      return WeaponAttack{"caveman_AttackWeapon1", Throw::None, -75.0f};
    case 2: return WeaponAttack{"caveman_AttackWeaponBoomrang", Throw::Boomerang, -110.0f};
    case 3: case 6: return WeaponAttack{"caveman_AttackWeaponSpears", Throw::None, -25.0f};
    case 8: return WeaponAttack{"caveman_AttackWeaponBow", Throw::Arrow, 10.0f};
    default: return std::nullopt;  // no such weapon: nothing plays
  }
}

}  // namespace

void CharacterObject::CavemanAttackAnimation(HexPoint attackPoint) {
  StartCoroutine("SetAttackAnimation", SetAttackAnimation(attackPoint));
}

void CharacterObject::DinoAttackAnimation(HexPoint attackPoint) {
  StartCoroutine("SetDinoAttackAnimation", SetDinoAttackAnimation(attackPoint));
}

void CharacterObject::DinoJumpAnimation(HexPoint attackPoint) {
  StartCoroutine("SetDinoJumpAnimation", SetDinoJumpAnimation(attackPoint));
}

Routine CharacterObject::SetAttackAnimation(HexPoint attackPoint) {
  if (isCatapult) {
    if (manager != nullptr) GameManager::PlaySound(manager->catapult_firingSound);
    StartCoroutine("SetCatapultAttack", SetCatapultAttack(Catapult_Projectile, Catapult_Projectile, attackPoint));
    co_await WaitSeconds(kCatapultReleaseSeconds);
    if (generator != nullptr) SetSprite(Catapult_body, TableSprite(generator->catapultSprites, 1));
    co_return;
  }

  const std::optional<WeaponAttack> attack = AttackOfWeapon(Id_WeaponUsing);
  if (!attack) co_return;
  const SurvivorFigure figures[3] = {{character1Body, character1Weapon, character1Projectile},
                                     {character2Body, character2Weapon, character2Projectile},
                                     {character3Body, character3Weapon, character3Projectile}};
  Lunge(SurvivorChar, kSurvivorLunge, kLungeSeconds);
  for (int n = 0; n < 3; ++n) {
    const SurvivorFigure& figure = figures[n];
    PlayClip(figure.body, attack->clip);
    Swing(figure.weapon, attack->swingDegrees, kSwingSeconds);
    if (attack->thrown == Throw::Boomerang)
      StartCoroutine("SetBomerangAttack", SetBomerangAttack(figure.projectile, attackPoint, figure.weapon));
    else if (attack->thrown == Throw::Arrow)
      StartCoroutine("SetArcherAttack", SetArcherAttack(figure.weapon, figure.projectile, attackPoint, figure.weapon));
    if (n < 2) co_await WaitSeconds(engine().random().Range(0.05f, 0.1f));
  }

  // The sound goes with the third figure's blow.
  if (manager == nullptr) co_return;
  switch (Id_WeaponUsing) {
    case 0: PlayOneOf(engine(), manager->knifeAttackSounds); break;
    case 1: case 5: GameManager::PlaySound(manager->axeAttackSounds); break;
    case 4: case 7: GameManager::PlaySound(manager->clubAttackSounds); break;
    case 9: case 10: GameManager::PlaySound(manager->pickaxeAttackSounds); break;
    case 3: case 6: PlayOneOf(engine(), manager->spearAttackSound); break;
    case 8: PlayOneOf(engine(), manager->bowAttackSound); break;
    default: break;  // the boomerang flies silently
  }
}

Routine CharacterObject::SetDinoAttackAnimation(HexPoint) {
  struct Rig {
    bool species;
    SceneObject* body;
    SceneObject* biting;  // the part that strikes: the neck, or the herbivore2's tail
    const char* clip;
  };
  const Rig rigs[6] = {{IsHerbivore1(), Herbivore1_body, Herbivore1_neck, "herbivore1_attackAnim"},
                       {IsHerbivore2(), Herbivore2_body, Herbivore2_tail, "herbivore2_attackAnim"},
                       {IsHerbivore3(), Herbivore3_body, Herbivore3_neck, "herbivore3_attackAnim"},
                       {IsCarnivore1(), Carnivore1_body, Carnivore1_neck, "carnivore1_attackAnim"},
                       {IsCarnivore2(), Carnivore2_body, Carnivore2_neck, "carnivore2_attackAnim"},
                       {IsCarnivore3(), Carnivore3_body, Carnivore3_neck, "carnivore3_attackAnim"}};
  for (const Rig& rig : rigs) {
    if (!rig.species) continue;
    PlayClip(rig.body, rig.clip);
    Lunge(GetDinosaurFigure(), kDinosaurLunge, kLungeSeconds);
    Swing(rig.biting, IsHerbivore2() ? 35.0f : -30.0f, kLungeSeconds);
    if (IsHerbivore2() && manager != nullptr) GameManager::PlaySound(manager->herbovireTailAttackSound);
    break;
  }
  co_await NextFrame();
}

Routine CharacterObject::SetDinoJumpAnimation(HexPoint) {
  if (IsCarnivore1()) {
    PlayClip(Carnivore1_body, "carnivore1_jumpAttackAnim");
    Swing(Carnivore1_neck, -30.0f, 0.5f);
  }
  co_await NextFrame();
}

Routine CharacterObject::SetBomerangAttack(SceneObject* thisProjectile, HexPoint attackPoint,
                                           SceneObject* realProjectile) {
  if (thisProjectile == nullptr || generator == nullptr) co_return;
  thisProjectile->SetActive(true);
  SetSprite(thisProjectile, TableSprite(generator->ProjectilesSprites, 0));
  const Vec3 start = realProjectile != nullptr ? realProjectile->position() : thisProjectile->position();
  const Vec3 end = generator->CellWorldPosition(attackPoint) + kThrowAim;
  const int cells = generator->RealDistanceFromPoints(myPoint, attackPoint);
  engine().tweens()
      .MoveAlong(*thisProjectile, HopArc(start, end, kFlightArcDivisor), static_cast<float>(cells) * kThrowSecondsPerCell)
      .SetEase(Ease::Linear);
  co_await WaitWhileTweening(*thisProjectile);
  thisProjectile->SetActive(false);
}

Routine CharacterObject::SetArcherAttack(SceneObject* charWeapon, SceneObject* thisProjectile, HexPoint attackPoint,
                                         SceneObject* realProjectile) {
  if (generator == nullptr) co_return;
  SetSprite(charWeapon, TableSprite(generator->bowSprites, 1));
  co_await WaitSeconds(kBowDrawSeconds);
  SetSprite(charWeapon, TableSprite(generator->bowSprites, 0));
  if (thisProjectile == nullptr) co_return;
  // The arc leaves straight up: the arrow points so from its first drawn frame.
  Vec3 euler = thisProjectile->localEulerAngles();
  euler.z = 90.0f - (thisProjectile->parent() != nullptr ? thisProjectile->parent()->worldRotationZ() : 0.0f);
  thisProjectile->SetLocalEulerAngles(euler);
  thisProjectile->SetActive(true);
  SetSprite(thisProjectile, TableSprite(generator->ProjectilesSprites, 1));
  const Vec3 start = realProjectile != nullptr ? realProjectile->position() : thisProjectile->position();
  const Vec3 end = generator->CellWorldPosition(attackPoint) + kThrowAim;
  const int cells = generator->RealDistanceFromPoints(myPoint, attackPoint);
  engine().tweens()
      .MoveAlong(*thisProjectile, HopArc(start, end, kFlightArcDivisor),
                 static_cast<float>(cells) * kThrowSecondsPerCell, /*orientToPath=*/true)
      .SetEase(Ease::Linear);
  co_await WaitWhileTweening(*thisProjectile);
  thisProjectile->SetActive(false);
}

Routine CharacterObject::SetCatapultAttack(SceneObject*, SceneObject* thisProjectile, HexPoint attackPoint) {
  // Without a stone or a map nothing flies; the sequence waiting for the landing goes on at once.
  if (thisProjectile == nullptr || generator == nullptr) {
    isRunningAnimation = false;
    co_return;
  }
  // The stone's place on the catapult is where the scene put it; every landing puts it back.
  if (!hasCatapultStoneRest) {
    catapultStoneRest = thisProjectile->localPosition();
    hasCatapultStoneRest = true;
  }
  const auto putStoneBack = [this, thisProjectile] {
    thisProjectile->SetLocalPosition(catapultStoneRest);
    Vec3 euler = thisProjectile->localEulerAngles();
    euler.z = 0.0f;
    thisProjectile->SetLocalEulerAngles(euler);
  };
  putStoneBack();
  thisProjectile->SetActive(true);
  const Vec3 start = thisProjectile->position();
  const Vec3 end = generator->CellWorldPosition(attackPoint) + kStoneAim;
  const int cells = generator->RealDistanceFromPoints(myPoint, attackPoint);
  engine().tweens()
      .MoveAlong(*thisProjectile, HopArc(start, end, kFlightArcDivisor),
                 static_cast<float>(cells) * kStoneSecondsPerCell, /*orientToPath=*/true)
      .SetEase(Ease::Linear);
  co_await WaitWhileTweening(*thisProjectile);

  if (manager != nullptr) GameManager::PlaySound(manager->catapult_hitSound);
  isRunningAnimation = false;
  thisProjectile->SetActive(false);
  co_await WaitSeconds(kStoneReloadSeconds);
  SetSprite(Catapult_body, TableSprite(generator->catapultSprites, 0));
  putStoneBack();
  thisProjectile->SetActive(true);
}

}  // namespace fern
