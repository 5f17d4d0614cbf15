#pragma once
// EffectKind: the pooled effects of the map, by the number every requester passes as
// `effectNumber`. 13 has no template and no pool; a request for it, or for a number outside 0..21,
// finds and makes nothing. ResourceKind: the order of every cost row and of the stocks.
#include "world/enum_code.h"

namespace fern {

enum class EffectKind : int {
  possibleCellsForAction = 0,  // cell marker of a reachable target
  dinoGroundFoot = 1,          // footprints
  grabEffect = 2,
  GunShotHit = 3,
  MultipleGunShotHit = 4,
  SniperGunShotHit = 5,
  ShotgunShotHit = 6,
  AutoShotgunShotHit = 7,
  GrenadeExplosion = 8,
  MultipleGunShotHitFromMinigun = 9,
  BloodPuddleAfterDeath = 10,
  ConstructionSmoke = 11,      // a new copy is turned 45 degrees about x
  Emergency = 12,
  None = 13,
  thunderbolt = 14,
  fatBileOnCharacter = 15,
  jumpLanding = 16,
  scream = 17,
  molotovExplosion = 18,
  fireBurning = 19,
  deadDino = 20,               // the carcass; its pool is MapGenerator::listofDeadDinos
  ritual = 21,                 // a new copy is turned 95 degrees about x
};

inline constexpr int kEffectKindCount = 22;

enum class ResourceKind : int { Food = 0, Wood = 1, Stone = 2, Iron = 3 };

}  // namespace fern
