#pragma once
// Codes of the groups: the dinosaur kinds (CharacterObject::typeOfDinosaurCharacter) and the tools
// and weapons (CharacterObject::Id_WeaponUsing, listOfWeaponsTools). Both are saved as numbers.
#include "world/enum_code.h"

namespace fern {

// Three herbivore species, each as explorer and as patrol, then the three carnivores.
enum class DinosaurKind : int {
  Herbivore1Explorer = 0,
  Herbivore1Patrol = 1,
  Herbivore2Explorer = 2,
  Herbivore2Patrol = 3,
  Herbivore3Explorer = 4,
  Herbivore3Patrol = 5,
  Carnivore1 = 6,  // the raptor
  Carnivore2 = 7,
  Carnivore3 = 8,
};

// A big dinosaur (herbivore1 and carnivore3) may enter a cell held by a player group, but not
// forests B and C.
constexpr bool IsBigDinosaur(int typeOfDinosaurCharacter) {
  return typeOfDinosaurCharacter == Code(DinosaurKind::Herbivore1Explorer) ||
         typeOfDinosaurCharacter == Code(DinosaurKind::Herbivore1Patrol) ||
         typeOfDinosaurCharacter == Code(DinosaurKind::Carnivore3);
}

// The numbers are the save's; the names are ours (1 and 5, 3 and 6, 4 and 7, 9 and 10 are the
// lesser and the better tool of one family).
enum class ToolWeaponKind : int {
  Knife = 0,
  Axe = 1,
  Boomerang = 2,
  Spear = 3,
  Club = 4,
  GreatAxe = 5,
  LongSpear = 6,
  GreatClub = 7,
  Bow = 8,
  Pickaxe = 9,
  GreatPickaxe = 10,
};

}  // namespace fern
