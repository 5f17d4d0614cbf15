// CharacterObject's skills, weapons and perks: every number a group brings to a fight, a job or
// its sight, computed on demand from the weapon in use, the weapons owned, the perks and the kind.
// Nothing is stored and nothing changes: a weapon swap, a new perk or a team-mate stepping next
// to the group counts at the next use.
//
// A team-mate is any active player group on one of the six neighbouring cells (a tamed dinosaur,
// a catapult or a population group counts, a wild dinosaur does not). Each perk and each test is
// asked once, so a perk listed twice counts once.
#include <algorithm>
#include <array>
#include <vector>

#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "settlement/research.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// The weapon table by ToolWeaponKind 0..10; any other value has 1 in every column.
struct WeaponSkills {
  int fighting, hunting, fishing, lumberer, miner;
};
constexpr std::array<WeaponSkills, 11> kWeaponSkills = {{
    {1, 1, 2, 2, 1},  // 0 knife
    {2, 1, 1, 4, 2},  // 1 axe
    {2, 2, 1, 1, 1},  // 2 boomerang
    {4, 6, 6, 1, 1},  // 3 spear
    {5, 3, 3, 1, 1},  // 4 club
    {5, 4, 3, 8, 3},  // 5 great axe
    {8, 8, 9, 1, 2},  // 6 long spear
    {9, 5, 4, 1, 2},  // 7 great club
    {5, 6, 7, 1, 1},  // 8 bow
    {1, 1, 1, 2, 5},  // 9 pickaxe
    {3, 2, 2, 3, 8},  // 10 great pickaxe
}};
constexpr WeaponSkills kNoWeaponSkills{1, 1, 1, 1, 1};

const WeaponSkills& SkillsOf(int toolWeaponKind) {
  if (toolWeaponKind < 0 || toolWeaponKind >= static_cast<int>(kWeaponSkills.size())) return kNoWeaponSkills;
  return kWeaponSkills[static_cast<std::size_t>(toolWeaponKind)];
}

// The maximum attack of a species by DinosaurKind 0..8; 5 for another value.
constexpr std::array<int, 9> kDinoMaxAttack = {4, 4, 6, 6, 3, 3, 4, 9, 11};

// Fixed values of a catapult in place of its weapon's.
constexpr int kCatapultFighting = 17;
constexpr int kCatapultHunting = 28;
constexpr int kCatapultRange = 5;

// The perks read here.
constexpr int kPerkTeamBonus = 3;      // +2 to every skill next to a team-mate
constexpr int kPerkGathering1 = 5;     // +10 food a gathering
constexpr int kPerkGathering2 = 6;     // +10 food a gathering
constexpr int kPerkSight1 = 8;         // +1 sight
constexpr int kPerkSight2 = 9;         // +1 sight
constexpr int kTeamBonus = 2;
constexpr int kHuntingTechnologyBonus = 3;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ===== Weapons =====

bool CharacterObject::HasRangedWeapon() const {
  return Id_WeaponUsing == Code(ToolWeaponKind::Boomerang) || Id_WeaponUsing == Code(ToolWeaponKind::Bow);
}

int CharacterObject::GetRangeFromWeapon() const {
  if (isCatapult) return kCatapultRange;
  return Id_WeaponUsing == Code(ToolWeaponKind::Bow) ? 2 : 1;  // the boomerang reaches 1
}

int CharacterObject::GetFightingSkillFromWeapon() const { return SkillsOf(Id_WeaponUsing).fighting; }
int CharacterObject::GetHuntingSkillFromWeapon() const { return SkillsOf(Id_WeaponUsing).hunting; }
int CharacterObject::GetFishingSkillFromWeapon() const { return SkillsOf(Id_WeaponUsing).fishing; }
int CharacterObject::GetLumbererSkillFromWeapon() const { return SkillsOf(Id_WeaponUsing).lumberer; }
int CharacterObject::GetMinerSkillFromWeapon() const { return SkillsOf(Id_WeaponUsing).miner; }

int CharacterObject::GetDinoMaxAttackValue() const {
  if (typeOfDinosaurCharacter < 0 || typeOfDinosaurCharacter >= static_cast<int>(kDinoMaxAttack.size())) return 5;
  return kDinoMaxAttack[static_cast<std::size_t>(typeOfDinosaurCharacter)];
}

int CharacterObject::GetIndexOfCurrentWeaponSelected() const {
  const auto it = std::find(listOfWeaponsTools.begin(), listOfWeaponsTools.end(), Id_WeaponUsing);
  return it == listOfWeaponsTools.end() ? 0 : static_cast<int>(it - listOfWeaponsTools.begin());
}

bool CharacterObject::HasThisWeapon(int weaponID) const { return Contains(listOfWeaponsTools, weaponID); }

// ===== Skill totals =====
// The tamed-dinosaur test comes before the catapult test.

namespace {

// The +2 of perk 3 next to a team-mate.
int TeamBonus(const CharacterObject& group, const std::vector<int>& perks, const MapGenerator* generator) {
  return Contains(perks, kPerkTeamBonus) && generator != nullptr && generator->HasNearbyPlayerCharacter(group.myPoint)
             ? kTeamBonus
             : 0;
}

}  // namespace

int CharacterObject::GetTotalFightingSkill() const {
  const int base = isDino ? GetDinoMaxAttackValue() : isCatapult ? kCatapultFighting : GetFightingSkillFromWeapon();
  return base + TeamBonus(*this, perks, generator);
}

int CharacterObject::GetTotalHuntingSkill() const {
  int total = isDino ? GetDinoMaxAttackValue() : isCatapult ? kCatapultHunting : GetHuntingSkillFromWeapon();
  total += TeamBonus(*this, perks, generator);
  const bool technologyKnown = manager != nullptr &&
                               kHuntingBonusTechnology < static_cast<int>(manager->technologies.size()) &&
                               manager->technologies[kHuntingBonusTechnology].wasUnlocked;
  if (technologyKnown && generator != nullptr && generator->HasNearbyPlayerCharacter(myPoint))
    total += kHuntingTechnologyBonus;
  return total;
}

// The work skills: nothing for a catapult or a tamed dinosaur, but the team bonus still adds.
int CharacterObject::GetTotalFishingSkill() const {
  return (isDino || isCatapult ? 0 : GetFishingSkillFromWeapon()) + TeamBonus(*this, perks, generator);
}

int CharacterObject::GetTotalLumbererSkill() const {
  return (isDino || isCatapult ? 0 : GetLumbererSkillFromWeapon()) + TeamBonus(*this, perks, generator);
}

int CharacterObject::GetTotalMinerSkill() const {
  return (isDino || isCatapult ? 0 : GetMinerSkillFromWeapon()) + TeamBonus(*this, perks, generator);
}

// ===== Gathering and sight =====

int CharacterObject::GetMaxGather4TUrn() const {
  int amount = isDino || isCatapult ? 0 : 20;
  if (Contains(perks, kPerkGathering1)) amount += 10;
  if (Contains(perks, kPerkGathering2)) amount += 10;
  return amount;
}

int CharacterObject::GetPlayerLineOfSight() const {
  int radius = 2;
  if (manager == nullptr || !manager->IsNightTime()) radius += 1;
  if (Contains(perks, kPerkSight1)) radius += 1;
  if (Contains(perks, kPerkSight2)) radius += 1;
  return radius;
}

}  // namespace fern
