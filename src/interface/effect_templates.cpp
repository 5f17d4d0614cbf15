// The templates of the pooled effects, of the floating text and of the resource icon, and the
// behaviour of an effect's copies (PooledEffect).
//
// Every template root is inactive, so a new copy waits in its pool until its requester shows it.
// Each effect is a sprite from the scene values with a short motion (and, for the bursts, smoke,
// dust and sparks, a particle burst), and deactivates itself when its time is up.
#include <array>
#include <string>

#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "interface/effect_kind.h"
#include "interface/pooled_effect.h"
#include "interface/text_on_character_script.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

// ---- PooledEffect

void PooledEffect::Cloned(const CloneMap& map) { body = map(body); }

void PooledEffect::Enabled() {
  SceneObject& self = body ? *body : object();
  // A copy handed out again starts whole, whatever its last play left behind.
  StopCoroutine("PlayAndRetire");
  engine().tweens().Cancel(self);
  self.SetLocalScale(baseScale);
  if (auto* renderer = self.GetComponent<SpriteRenderer>()) renderer->color = baseColor;
  if (seconds <= 0.0f) return;
  StartCoroutine("PlayAndRetire", PlayAndRetire());
}

Routine PooledEffect::PlayAndRetire() {
  SceneObject& self = body ? *body : object();
  TweenManager& tweens = engine().tweens();
  const float s = seconds;
  switch (motion) {
    case Motion::Still:
      break;
    case Motion::Pop:
    case Motion::Rise:
      self.SetLocalScale(baseScale * 0.6f);
      tweens.Scale(self, baseScale, 0.2f * s);
      tweens.Alpha(self, 0.0f, 0.4f * s).SetDelay(0.6f * s);
      if (motion == Motion::Rise && &self == &object()) {
        tweens.Move(self, self.position() + Vec3{0.0f, 20.0f, 0.0f}, s);  // the pool places it anew
      } else if (motion == Motion::Rise) {
        self.SetLocalPosition({});
        tweens.MoveLocal(self, Vec3{0.0f, 20.0f, 0.0f}, s);
      }
      break;
    case Motion::Fade:
      tweens.Alpha(self, 0.0f, 0.5f * s).SetDelay(0.5f * s);
      break;
    case Motion::Flash:
      self.SetLocalScale(baseScale * 0.4f);
      tweens.Scale(self, baseScale, 0.15f * s);
      tweens.Alpha(self, 0.0f, s).SetEase(Ease::InQuad);
      break;
  }
  co_await WaitSeconds(s);
  object().SetActive(false);
}

namespace {

// Drawn over the map's cells, groups and buildings, under the fog and the floating texts.
constexpr int kEffectSortingOrder = 20000;
constexpr int kFloatingSortingOrder = 30200;

// The rotation about x the pool gives a new copy of a kind (effect_pools.cpp turns it).
float TurnOf(EffectKind kind) {
  if (kind == EffectKind::ConstructionSmoke) return 45.0f;
  if (kind == EffectKind::ritual) return 95.0f;
  return 0.0f;
}

// The world object's template field of each EffectKind (13 has none; 20 is the carcass, built by
// BuildCarcassTemplate).
using PrefabField = SceneObject* MapGenerator::*;
constexpr std::array<PrefabField, kEffectKindCount> kPrefabFields = {
    &MapGenerator::possibleCellsForActionPrefab,
    &MapGenerator::dinoGroundFootPrefab,
    &MapGenerator::grabEffectPrefab,
    &MapGenerator::GunShotHitEffectPrefab,
    &MapGenerator::MultipleGunShotHitEffectPrefab,
    &MapGenerator::SniperGunShotHitEffectPrefab,
    &MapGenerator::ShotgunShotHitEffectPrefab,
    &MapGenerator::AutoShotgunShotHitEffectPrefab,
    &MapGenerator::GrenadeExplosionEffectPrefab,
    &MapGenerator::MultipleGunShotHitFromMinigunEffectPrefab,
    &MapGenerator::BloodPuddleAfterDeathPrefab,
    &MapGenerator::ConstructionSmokePrefab,
    &MapGenerator::EmergencyEffectPrefab,
    nullptr,
    &MapGenerator::thunderboltPrefab,
    &MapGenerator::fatBileOnCharacterEffectPrefab,
    &MapGenerator::jumpLandingEffectPrefab,
    &MapGenerator::screamEffectPrefab,
    &MapGenerator::molotovExplosionPrefab,
    &MapGenerator::fireBurningEffectPrefab,
    nullptr,
    &MapGenerator::ritualEffectPrefab,
};

PooledEffect::Motion MotionOf(EffectKind kind) {
  using M = PooledEffect::Motion;
  switch (kind) {
    case EffectKind::possibleCellsForAction:
    case EffectKind::fireBurning:
      return M::Still;
    case EffectKind::dinoGroundFoot:
    case EffectKind::BloodPuddleAfterDeath:
    case EffectKind::fatBileOnCharacter:
      return M::Fade;
    case EffectKind::grabEffect:
    case EffectKind::ConstructionSmoke:
    case EffectKind::ritual:
      return M::Rise;
    case EffectKind::Emergency:
    case EffectKind::jumpLanding:
    case EffectKind::scream:
      return M::Pop;
    default:
      return M::Flash;  // shots, explosions, the thunderbolt
  }
}

struct Burst {
  int count;
  bool loop;
  float rate, speed, direction, spread, lifetime, size;
  Vec2 gravity;
  Color color;
};

// The particle burst of the kinds that have one.
const Burst* BurstOf(EffectKind kind) {
  static constexpr Burst kExplosion{26, false, 0, 70, 90, 180, 0.5f, 5, {0, -40}, {1.0f, 0.6f, 0.15f, 1}};
  static constexpr Burst kSmoke{10, false, 0, 22, 90, 35, 1.2f, 9, {0, 6}, {0.6f, 0.6f, 0.6f, 0.8f}};
  static constexpr Burst kDust{16, false, 0, 45, 90, 80, 0.5f, 5, {0, -70}, {0.55f, 0.42f, 0.25f, 0.9f}};
  static constexpr Burst kSparks{18, false, 0, 80, 90, 180, 0.35f, 3, {0, 0}, {0.8f, 0.9f, 1.0f, 1}};
  static constexpr Burst kRitual{22, false, 0, 35, 90, 25, 1.2f, 4, {0, 10}, {1.0f, 0.85f, 0.3f, 1}};
  static constexpr Burst kFire{0, true, 14, 25, 90, 20, 0.7f, 5, {0, 15}, {1.0f, 0.45f, 0.1f, 1}};
  switch (kind) {
    case EffectKind::GrenadeExplosion:
    case EffectKind::molotovExplosion: return &kExplosion;
    case EffectKind::ConstructionSmoke: return &kSmoke;
    case EffectKind::jumpLanding: return &kDust;
    case EffectKind::thunderbolt: return &kSparks;
    case EffectKind::ritual: return &kRitual;
    case EffectKind::fireBurning: return &kFire;
    default: return nullptr;
  }
}

void AddBurst(SceneObject& object, const Burst& burst, const std::string& layer) {
  ParticleSystem& particles = object.AddComponent<ParticleSystem>();
  particles.SetSortingLayerName(layer);
  particles.startColor = burst.color;
  particles.startSize = burst.size;
  particles.lifetime = burst.lifetime;
  particles.speed = burst.speed;
  particles.directionDegrees = burst.direction;
  particles.spreadDegrees = burst.spread;
  particles.gravity = burst.gravity;
  particles.emitBox = {10, 6};
  particles.duration = burst.loop ? 1.0f : 0.1f;
  particles.ratePerSecond = burst.rate;
  particles.burst = burst.count;
  particles.loop = burst.loop;
  particles.playOnEnable = true;
  particles.sortingOrder = kEffectSortingOrder + 1;
}

SceneObject& BuildEffect(Engine& engine, SceneObject& holder, EffectKind kind, const EffectTemplateValues& look,
                         const std::string& layer) {
  SceneObject& root = engine.CreateObject("effect_" + std::to_string(Code(kind)), &holder);
  root.SetActive(false);
  PooledEffect& effect = root.AddComponent<PooledEffect>();
  // The pool turns a new copy of some kinds about x; their picture sits on a child turned back.
  SceneObject* drawn = &root;
  if (const float turn = TurnOf(kind); turn != 0.0f) {
    drawn = &engine.CreateObject("look", &root);
    drawn->SetLocalEulerAngles({-turn, 0.0f, 0.0f});
    effect.body = drawn;
  }
  drawn->SetLocalScale(look.scale);
  SpriteRenderer& renderer = drawn->AddComponent<SpriteRenderer>();
  renderer.sprite = look.sprite;
  renderer.sortingOrder = kEffectSortingOrder;
  renderer.SetSortingLayerName(layer);
  effect.seconds = look.seconds;
  effect.motion = MotionOf(kind);
  effect.baseColor = renderer.color;
  effect.baseScale = look.scale;
  if (const Burst* burst = BurstOf(kind)) AddBurst(*drawn, *burst, layer);
  return root;
}

}  // namespace

void BuildEffectTemplates(Engine& engine, const GameplaySceneValues& values, SceneObject& holder,
                          MapGenerator& generator) {
  // Effects, texts and icons are drawn with the things on the map, over them by their orders.
  const std::string& layer = values.cell.objectSortingLayer;
  for (int code = 0; code < kEffectKindCount; ++code) {
    const PrefabField field = kPrefabFields[static_cast<std::size_t>(code)];
    if (!field) continue;
    generator.*field =
        &BuildEffect(engine, holder, static_cast<EffectKind>(code), values.effects[static_cast<std::size_t>(code)], layer);
  }

  // The floating text: hit numbers and short messages over groups and buildings.
  SceneObject& text = engine.CreateObject("hitValue", &holder);
  text.SetActive(false);
  TextMesh& mesh = text.AddComponent<TextMesh>();
  mesh.fontSize = 25.0f;
  mesh.sortingOrder = kFloatingSortingOrder;
  mesh.SetSortingLayerName(layer);
  text.AddComponent<TextOnCharacterScript>();
  generator.hitValuePrefab = &text;

  // The resource icon: a sprite with its value as a text, its child 0; the requester sets both.
  SceneObject& icon = engine.CreateObject("resourceIconValue", &holder);
  icon.SetActive(false);
  SpriteRenderer& iconRenderer = icon.AddComponent<SpriteRenderer>();
  iconRenderer.sortingOrder = kFloatingSortingOrder;
  iconRenderer.SetSortingLayerName(layer);
  SceneObject& value = engine.CreateObject("value", &icon);
  value.SetLocalPosition({18.0f, 0.0f, 0.0f});
  TextMesh& valueMesh = value.AddComponent<TextMesh>();
  valueMesh.fontSize = 18.0f;
  valueMesh.align = TextAlign::Left;
  valueMesh.sortingOrder = kFloatingSortingOrder + 1;
  valueMesh.SetSortingLayerName(layer);
  generator.ResourceIconValuePrefab = &icon;
}

}  // namespace fern
