// Stand-ins for operations other parts of the group rules build, so the walk and the click
// handler run before those land. Each goes when its owner's work is merged.
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

// pending: built by death
void CharacterObject::GetHitCharacter(int damage) { currentHealth -= damage; }

// pending: built by death
void CharacterObject::CheckAfterAction() {
  if (!isCharacterGroupActive || currentHealth > 0) return;
  isCharacterGroupActive = false;
  if (generator == nullptr) return;
  if (WalkableCell* cell = generator->CellAt(myPoint)) cell->IsOcupied = false;
  if (generator->selectedCharacterGroup == this) generator->DeselectAnyCharacterGroup();
}

// pending: built by death
void CharacterObject::GetIntimidated() { intimidatedCountdown = 10; }

// pending: built by attack
void CharacterObject::AttackNearDino(HexPoint) { canAction = false; }
// pending: built by attack
void CharacterObject::AttackRangedDino(HexPoint) { canAction = false; }
// pending: built by attack
void CharacterObject::AttackWithCatapultAtDino(HexPoint) { canAction = false; }

}  // namespace fern
