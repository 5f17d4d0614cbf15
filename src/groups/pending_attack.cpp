// Stand-ins for operations other branches build, so the attack sequences build and run before
// those branches are merged. Each goes as soon as its owner's branch is merged.
#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by death
void CharacterObject::GetHitCharacter(int damage) { currentHealth -= damage; }

// pending: built by death
int CharacterObject::SetSurvivorAttackDino(CharacterObject* targetChar, bool) {
  const int damage = GetTotalHuntingSkill() + (std::ranges::find(perks, 4) != perks.end() ? 5 : 0);
  if (targetChar != nullptr) targetChar->GetHitCharacter(damage);
  return damage;
}

// pending: built by death
int CharacterObject::SetDinoAttackSurvivor(CharacterObject* targetCharacterGroup, bool) {
  const int damage = engine().random().RangeInclusive(1, std::max(1, GetDinoMaxAttackValue()));
  if (targetCharacterGroup != nullptr) targetCharacterGroup->GetHitCharacter(damage);
  return damage;
}

// pending: built by death
int CharacterObject::SetSurvivorAttackSurvivor(CharacterObject* targetCharacterGroup, bool) {
  const int damage = GetTotalFightingSkill();
  if (targetCharacterGroup != nullptr) targetCharacterGroup->GetHitCharacter(damage);
  return damage;
}

// pending: built by death
void CharacterObject::SetToSleep(bool value) {
  isSleeping = value;
  if (SleepingEffect != nullptr) SleepingEffect->SetActive(value && IsDinoVisible());
}

// pending: built by death
void CharacterObject::CheckAfterAction() {
  if (currentHealth > 0 || !isCharacterGroupActive) return;
  if (generator != nullptr)
    if (WalkableCell* cell = generator->CellAt(myPoint)) cell->IsOcupied = false;
  isCharacterGroupActive = false;
}

// pending: built by death
int CharacterObject::GetLifeNumber() const { return 0; }

// pending: built by walk
int MapGenerator::RealDistanceFromPoints(HexPoint pointA, HexPoint pointB) { return Distance(pointA, pointB); }

}  // namespace fern
