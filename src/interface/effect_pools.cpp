// MapGenerator: the pools of effects, floating texts and resource icons, and the scans of the group
// pool. Every pool hands out its first inactive object in list order, else a new copy of its
// template appended to the list; an object returns by becoming inactive; pools never shrink.
#include <utility>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The template and the list of an effect kind, for a const or a mutable world object.
template <class Generator>
auto PoolOf(Generator& g, int effectNumber) {
  using List = decltype(&g.possibleCellsForActionList);
  using Prefab = decltype(g.possibleCellsForActionPrefab);
  // The enum has a fixed int base, so casting a number that names no kind is well defined and
  // simply reaches the default. Spelling out the pair type in each case gives auto one return
  // type; for a const world object the list pointer points to a const vector, so such a caller can
  // scan but not append.
  switch (static_cast<EffectKind>(effectNumber)) {
    case EffectKind::possibleCellsForAction: return std::pair<Prefab, List>{g.possibleCellsForActionPrefab, &g.possibleCellsForActionList};
    case EffectKind::dinoGroundFoot: return std::pair<Prefab, List>{g.dinoGroundFootPrefab, &g.dinoGroundFootList};
    case EffectKind::grabEffect: return std::pair<Prefab, List>{g.grabEffectPrefab, &g.grabEffectList};
    case EffectKind::GunShotHit: return std::pair<Prefab, List>{g.GunShotHitEffectPrefab, &g.gunShotHitEffectList};
    case EffectKind::MultipleGunShotHit: return std::pair<Prefab, List>{g.MultipleGunShotHitEffectPrefab, &g.MultipleGunShotHitEffectList};
    case EffectKind::SniperGunShotHit: return std::pair<Prefab, List>{g.SniperGunShotHitEffectPrefab, &g.SniperGunShotHitEffectList};
    case EffectKind::ShotgunShotHit: return std::pair<Prefab, List>{g.ShotgunShotHitEffectPrefab, &g.ShotgunShotHitEffectList};
    case EffectKind::AutoShotgunShotHit: return std::pair<Prefab, List>{g.AutoShotgunShotHitEffectPrefab, &g.AutoShotgunShotHitEffectList};
    case EffectKind::GrenadeExplosion: return std::pair<Prefab, List>{g.GrenadeExplosionEffectPrefab, &g.GrenadeExplosionEffectList};
    case EffectKind::MultipleGunShotHitFromMinigun: return std::pair<Prefab, List>{g.MultipleGunShotHitFromMinigunEffectPrefab, &g.MultipleGunShotHitFromMinigunEffectList};
    case EffectKind::BloodPuddleAfterDeath: return std::pair<Prefab, List>{g.BloodPuddleAfterDeathPrefab, &g.BloodPuddleAfterDeathList};
    case EffectKind::ConstructionSmoke: return std::pair<Prefab, List>{g.ConstructionSmokePrefab, &g.ConstructionSmokeList};
    case EffectKind::Emergency: return std::pair<Prefab, List>{g.EmergencyEffectPrefab, &g.EmergencyEffectList};
    case EffectKind::thunderbolt: return std::pair<Prefab, List>{g.thunderboltPrefab, &g.thunderboltEffectsList};
    case EffectKind::fatBileOnCharacter: return std::pair<Prefab, List>{g.fatBileOnCharacterEffectPrefab, &g.fatBileOnCharacterEffectList};
    case EffectKind::jumpLanding: return std::pair<Prefab, List>{g.jumpLandingEffectPrefab, &g.jumpLandingEffectList};
    case EffectKind::scream: return std::pair<Prefab, List>{g.screamEffectPrefab, &g.screamEffectList};
    case EffectKind::molotovExplosion: return std::pair<Prefab, List>{g.molotovExplosionPrefab, &g.molotovExplosionList};
    case EffectKind::fireBurning: return std::pair<Prefab, List>{g.fireBurningEffectPrefab, &g.fireBurningEffectList};
    case EffectKind::deadDino: return std::pair<Prefab, List>{g.deadDinoPrefab, &g.listofDeadDinos};
    case EffectKind::ritual: return std::pair<Prefab, List>{g.ritualEffectPrefab, &g.ritualEffectList};
    default: return std::pair<Prefab, List>{nullptr, nullptr};  // 13 and any other number
  }
}

// Entries are dereferenced untested, so a pool must hold no null pointers. A null result means
// that the list is empty or that all its objects are in use.
SceneObject* FirstInactive(const std::vector<SceneObject*>& list) {
  for (SceneObject* o : list)
    if (!o->activeSelf()) return o;
  return nullptr;
}

// The rotation about x a new copy of an effect kind is given.
float TurnOf(int effectNumber) {
  // Degrees. Only InstantiateNewEffect applies them, once per copy, so a reused effect is not
  // turned again.
  if (effectNumber == Code(EffectKind::ConstructionSmoke)) return 45.0f;
  if (effectNumber == Code(EffectKind::ritual)) return 95.0f;
  return 0.0f;
}

}  // namespace

// The pair carries the address of the member list itself, so a push_back through it grows the real
// pool. Callers must test the list pointer, which is null for 13 and for unknown numbers.
std::pair<SceneObject*, std::vector<SceneObject*>*> MapGenerator::EffectPool(int effectNumber) {
  return PoolOf(*this, effectNumber);
}

// ---- effects

bool MapGenerator::HasAnEffectInactive(int effectNumber) const {
  const auto [prefab, list] = PoolOf(*this, effectNumber);
  // A null list gives false, so PlayEffect goes on to InstantiateNewEffect, which then returns
  // null for the same number.
  return list && FirstInactive(*list);
}

// The effect comes back still inactive. Until the caller activates it, a second request for the
// kind finds the same object again.
SceneObject* MapGenerator::ReturnEffectInactive(HexPoint thisPoint, int effectNumber) {
  const auto [prefab, list] = EffectPool(effectNumber);
  if (!list) return nullptr;
  SceneObject* effect = FirstInactive(*list);
  // Its rotation stays the one its kind gave it when it was made.
  if (effect && CellAt(thisPoint)) effect->SetPosition(CellWorldPosition(thisPoint));
  return effect;
}

SceneObject* MapGenerator::InstantiateNewEffect(HexPoint thisPoint, int effectNumber) {
  const auto [prefab, list] = EffectPool(effectNumber);
  // Without a template nothing is made and the pool stays as it was, though copies already in it
  // can still be reused.
  if (!prefab || !list) return nullptr;
  // At the top of the scene, keeping the template's active state: the requester activates it.
  SceneObject& effect = engine().Instantiate(*prefab);
  if (CellAt(thisPoint)) effect.SetPosition(CellWorldPosition(thisPoint));
  // Replaces whatever local rotation the template had: kind 11 gets (45, 0, 0), kind 21 gets (95,
  // 0, 0) and the other kinds get zero.
  effect.SetLocalEulerAngles({TurnOf(effectNumber), 0.0f, 0.0f});
  // From here on the copy can be found for reuse. The append may move the vector's storage, so do
  // not request a new effect while iterating over the same pool.
  list->push_back(&effect);
  return &effect;
}

// Both steps scan the same list in the same order, so the object found by the test is the one
// returned. With a pool of one active and one inactive effect the second is reused; with both
// active, a third is appended.
void MapGenerator::PlayEffect(HexPoint thisPoint, int effectNumber) {
  SceneObject* effect = HasAnEffectInactive(effectNumber) ? ReturnEffectInactive(thisPoint, effectNumber)
                                                          : InstantiateNewEffect(thisPoint, effectNumber);
  // Activation takes the effect out of the free ones until something deactivates it.
  if (effect) effect->SetActive(true);
}

void MapGenerator::PlayEffect(HexPoint thisPoint, int effectNumber, Vec3 newPos) {
  SceneObject* effect = HasAnEffectInactive(effectNumber) ? ReturnEffectInactive(thisPoint, effectNumber)
                                                          : InstantiateNewEffect(thisPoint, effectNumber);
  if (!effect) return;
  // For a point on the map, the step before has just put the effect at its cell, so the offset
  // does not add up over reuses: a cell at (10, 0, 4) with newPos (0, 2, 0) gives (10, 2, 4).
  // Moving before activation keeps it from showing at the old place.
  effect->SetPosition(effect->position() + newPos);
  effect->SetActive(true);
}

// ---- floating texts and resource icons

namespace {

// The first inactive object of a pool, untouched; else a new, unrotated copy of the template at
// `position`, appended.
SceneObject* TakeOrCopy(Engine& engine, std::vector<SceneObject*>& list, SceneObject* prefab, bool hasCell,
                        Vec3 position) {
  // Comes before the template test, so a pool with a free object works even when the prefab is
  // null.
  if (SceneObject* free = FirstInactive(list)) return free;
  if (!prefab) return nullptr;
  SceneObject& copy = engine.Instantiate(*prefab);
  if (hasCell) copy.SetPosition(position);
  copy.SetLocalEulerAngles({});
  list.push_back(&copy);
  return &copy;
}

}  // namespace

SceneObject* MapGenerator::ReturnHitValueEffect(HexPoint thisPoint) {
  // Testing the cell first means a world position is asked for only where a cell exists; otherwise
  // the zero vector is passed and TakeOrCopy ignores it.
  const bool hasCell = CellAt(thisPoint) != nullptr;
  return TakeOrCopy(engine(), hitValuesList, hitValuePrefab, hasCell, hasCell ? CellWorldPosition(thisPoint) : Vec3{});
}

bool MapGenerator::HasAnInactiveHitValue() const { return FirstInactive(hitValuesList) != nullptr; }

// Works like ReturnHitValueEffect on its own pool: a reused icon keeps its last position, so the
// caller must place it as well as activate it.
SceneObject* MapGenerator::ReturnResourceIconValueEffect(HexPoint thisPoint) {
  const bool hasCell = CellAt(thisPoint) != nullptr;
  return TakeOrCopy(engine(), ResourceIconValuesList, ResourceIconValuePrefab, hasCell,
                    hasCell ? CellWorldPosition(thisPoint) : Vec3{});
}

bool MapGenerator::HasAnInactiveResourceIconValue() const { return FirstInactive(ResourceIconValuesList) != nullptr; }

// ---- scans of the group pool

bool MapGenerator::NoActivatedCharacterGroups() const {
  // True means that at least one group is free, not that no group is active: one active and one
  // free group give true, an empty list gives false. The group's own flag decides here, not the
  // scene object's active state.
  for (const CharacterObject* group : listOfCharacterGroups)
    if (!group->isCharacterGroupActive) return true;
  return false;
}

CharacterObject* MapGenerator::ReturnNoActivatedCharacterGroups() {
  for (CharacterObject* group : listOfCharacterGroups) {
    if (group->isCharacterGroupActive) continue;
    group->object().SetActive(true);
    // Setting the flag claims the group, so the next call skips it and two callers cannot get the
    // same one.
    group->isCharacterGroupActive = true;
    group->ResetCharacterSpritesAndValues();
    return group;
  }
  return nullptr;
}

// Adds nothing to the plain version: the group's object is activated here too, and no position is
// set by this call.
CharacterObject* MapGenerator::ReturnNoActivatedCharacterGroupsButInvisible() { return ReturnNoActivatedCharacterGroups(); }

CharacterObject* MapGenerator::CreateCharacterGroupOrReUseAndReturnButInvisible() {
  // Reuse comes first, so the pool grows only when every group in it is taken.
  if (NoActivatedCharacterGroups()) return ReturnNoActivatedCharacterGroupsButInvisible();
  if (!characterPrefab) return nullptr;
  SceneObject& copy = engine().Instantiate(*characterPrefab);
  // A new copy starts far out at x = -2000; the caller has to move it to its place.
  copy.SetPosition({-2000.0f, 0.0f, 0.0f});
  copy.SetLocalEulerAngles({-35.0f, 0.0f, 0.0f});
  copy.SetActive(true);
  CharacterObject* group = copy.GetComponent<CharacterObject>();
  if (!group) return nullptr;
  group->isCharacterGroupActive = true;
  group->ResetCharacterSpritesAndValues();
  // Appended only once the component is known to exist, which keeps null out of a list that the
  // scans above dereference untested. The flag is already set, so the new group does not count as
  // free.
  listOfCharacterGroups.push_back(group);
  return group;
}

}  // namespace fern
