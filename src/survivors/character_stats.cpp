// CharacterStats: making survivors, their effective attributes and damage, and the changes a turn,
// a meal, a wound or a morale swing make to them.
#include "survivors/character_stats.h"

#include <algorithm>
#include <array>

#include "common/engine/number_format.h"
#include "common/engine/random.h"

namespace fern {
namespace {

using Type = Item::TypeOfItem;

// One fixed first name per portrait: 0-19 men, 20-39 women.
constexpr std::array<const char*, 40> kFirstNames = {
    "Arok", "Bodo", "Crag",  "Dunn", "Eskar", "Fenn", "Gorm", "Harn", "Ivo",   "Jorr",
    "Kael", "Lurk", "Mott",  "Nok",  "Orun",  "Pell", "Rusk", "Sten", "Tarn",  "Uldo",
    "Alva", "Bria", "Cora",  "Deya", "Eska",  "Fenna", "Gala", "Hela", "Ira",  "Juna",
    "Kessa", "Lira", "Mira", "Nessa", "Ona",  "Pira", "Runa", "Sela", "Tova",  "Ula",
};

// Indexed by value minus 2, so the first entry belongs to value 2. GetAccordingToStat guards the
// index and gives 200 for values outside the table.
constexpr int kTrainingTurns[] = {250, 380, 500, 720, 980, 1350, 1690, 2000};  // values 2..9

// The weapons a difficulty's record may be handed, by level.
const std::vector<int> kWeaponLevels[] = {
    {2000},
    {2001, 2002, 3000, 3001},
    {2002, 2003, 3000, 3001, 3002},
    {2002, 2003, 3001, 3002, 3003},
    {2004, 2003, 3002, 3003, 3004},
    {2004, 2005, 3003, 3004, 3005},
};

// An empty slot matches no item, so callers need not test the slot first.
bool Holds(const std::optional<Item>& slot, int itemId) { return slot && slot->itemID == itemId; }

bool WeaponIs(const std::optional<Item>& weapon, std::initializer_list<int> ids) {
  if (!weapon) return false;
  return std::find(ids.begin(), ids.end(), weapon->itemID) != ids.end();
}

// Adds to what is already there, so the bonus fields must be zeroed before the first item of a
// round, as RefreshStats does.
void AddBonuses(const std::optional<Item>& item, CharacterStats& s) {
  if (!item) return;
  s.BonusStrength += item->strenghBonus;
  s.BonusSpeed += item->speedBonus;
  s.BonusFocus += item->focusBonus;
  s.BonusEndurance += item->enduranceBonus;
  s.BonusIntelligence += item->intelligenceBonus;
}

// Builds a new item from its ID alone. Anything that was changed on the worn item after it was
// made is not carried over.
std::optional<Item> Remade(const std::optional<Item>& item) {
  if (!item) return std::nullopt;
  return Item(item->itemID);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Making a record.

CharacterStats::CharacterStats(int id, Random& random) {
  // Set first, because SetNameByID picks the name and sex from it.
  characterID = id;
  // Each attribute starts at 1, so 4 points give a total of 9. The health and training counters
  // below are derived from the result and must follow this call.
  DistrubutePointsInStats(4, random);
  AddRandomProfession(random);
  SetNameByID();
  hasAutoFeed = false;
  IsDead = false;
  currentHealth = maxHealth = BaseEndurance + 10;
  currentHunger = maxHunger = 250;
  currentRadiation = 0;
  maxRadiation = 100;
  morale = 0;
  xp = 0;
  currentLevel = 1;
  unspendedLevelPoint = 0;
  ImportantEvent = 0;
  SetExperienceOnStats();
}

CharacterStats::CharacterStats(int portraitID, std::string name, int professionID, int str, int spd, int foc, int end,
                               int intl) {
  CharacterName = std::move(name);
  characterID = portraitID;
  IsFemale = (portraitID >= 16 && portraitID <= 29) || (portraitID >= 36 && portraitID <= 39);
  BaseStrength = str;
  BaseSpeed = spd;
  BaseFocus = foc;
  BaseEndurance = end;
  BaseIntelligence = intl;
  hasAutoFeed = false;
  IsDead = false;
  currentHealth = maxHealth = end + 10;
  currentLevel = 1;
  // The argument is an offset, not a perk code: professionID 3 adds perk 53.
  AddPerk(professionID + 50);
  SetExperienceOnStats();
}

// The unnamed bool carries no information; it only sets this overload apart from the others.
CharacterStats::CharacterStats(int gameDifficulty, bool, Random& random) {
  // Difficulty 2 spends 3 * 2 + 5 = 11 points on top of the five starting ones, 16 in all.
  DistrubutePointsInStats(3 * gameDifficulty + 5, random);
  IsDead = false;
  currentHealth = maxHealth = BaseEndurance + 10;
  SetWeaponLevel(0, random);
}

CharacterStats::CharacterStats(const std::string& maxHealthText, const std::string& currentHealthText) {
  // Text that does not parse leaves the field at its default instead of failing the whole record.
  if (const std::optional<int> v = ParseInt(maxHealthText)) maxHealth = *v;
  if (const std::optional<int> v = ParseInt(currentHealthText)) currentHealth = *v;
}

// Copies field by field into a new record, so a field added to the class is left at its default
// here until a line is added for it.
CharacterStats CharacterStats::CopyOf(const CharacterStats& s) {
  CharacterStats c;
  c.characterID = s.characterID;
  c.CharacterName = s.CharacterName;
  c.IsFemale = s.IsFemale;
  c.IsZombie = s.IsZombie;
  c.currentHealth = s.currentHealth;
  c.maxHealth = s.maxHealth;
  c.currentHunger = s.currentHunger;
  c.hasAutoFeed = s.hasAutoFeed;
  c.isVIP = s.isVIP;
  c.BaseStrength = s.BaseStrength;
  c.BaseSpeed = s.BaseSpeed;
  c.BaseFocus = s.BaseFocus;
  c.BaseEndurance = s.BaseEndurance;
  c.BaseIntelligence = s.BaseIntelligence;
  c.BonusStrength = s.BonusStrength;
  c.BonusSpeed = s.BonusSpeed;
  c.BonusFocus = s.BonusFocus;
  c.BonusEndurance = s.BonusEndurance;
  c.BonusIntelligence = s.BonusIntelligence;
  c.ImportantEvent = s.ImportantEvent;
  c.zombiesKilled = s.zombiesKilled;
  c.placesLotted = s.placesLotted;
  c.currentJob = s.currentJob;
  c.strengthLevel = s.strengthLevel;
  c.speedLevel = s.speedLevel;
  c.focusLevel = s.focusLevel;
  c.enduranceLevel = s.enduranceLevel;
  c.intelligenceLevel = s.intelligenceLevel;
  c.IsDead = s.IsDead;
  c.morale = s.morale;
  c.xp = s.xp;
  c.currentLevel = s.currentLevel;
  c.unspendedLevelPoint = s.unspendedLevelPoint;
  c.totalZombieKills = s.totalZombieKills;
  c.totalDmgToBrute = s.totalDmgToBrute;
  c.totaDmgTaken = s.totaDmgTaken;
  c.pillsUsed = s.pillsUsed;
  c.medkitUsed = s.medkitUsed;
  c.cansEaten = s.cansEaten;
  c.farmedEaten = s.farmedEaten;
  c.totalSurvivorsKilled = s.totalSurvivorsKilled;
  // Adding or removing a perk on either record therefore shows in both, including the morale perks
  // that SetMorale swaps.
  c.perks = s.perks;  // the same list, not a copy of it
  c.EquipmentHelmetItem = Remade(s.EquipmentHelmetItem);
  c.EquipmentClothItem = Remade(s.EquipmentClothItem);
  c.EquipmentAcessoryItem1 = Remade(s.EquipmentAcessoryItem1);
  c.EquipmentAcessoryItem2 = Remade(s.EquipmentAcessoryItem2);
  c.EquipmentWeaponItem = Remade(s.EquipmentWeaponItem);
  c.EquipmentWeaponSecondaryItem = Remade(s.EquipmentWeaponSecondaryItem);
  // The flag survives only for IDs from 40 up; a lower ID is copied as not a dog whatever the
  // source says.
  c.isDog = s.characterID >= 40 && s.isDog;
  return c;
}

// ---------------------------------------------------------------------------------------------
// Perks.

bool CharacterStats::HasPerk(int code) const { return std::find(perks->begin(), perks->end(), code) != perks->end(); }

// Does not look for the code first, so adding one twice stores it twice. Effects test only whether
// it is present and do not stack.
void CharacterStats::AddPerk(int code) { perks->push_back(code); }

// Takes out every copy of the code, so one call is enough even after a double add.
void CharacterStats::RemovePerk(int code) { perks->erase(std::remove(perks->begin(), perks->end(), code), perks->end()); }

bool CharacterStats::ContainsAllAvailablePerksFromLevelUp() const {
  // Codes from 19 up are left out: 19..22 come and go with morale, and 24..26 are tied to timers
  // in UpdateCharacter.
  for (int code = 0; code <= 18; ++code)
    if (!HasPerk(code)) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Effective attributes.

int CharacterStats::GetStrengh() const {
  int v = BaseStrength + BonusStrength;
  if (HasPerk(100)) v -= 2;
  if (HasPerk(110)) v += 3;
  // The floor comes after all adjustments, so their order does not matter. Base 1 with perk 100
  // would be -1 and counts as 1.
  return std::max(v, 1);
}

int CharacterStats::GetSpeed() const {
  int v = BaseSpeed + BonusSpeed;
  if (HasPerk(100)) v -= 2;
  if (HasPerk(103)) v -= 2;
  return std::max(v, 1);
}

int CharacterStats::GetFocus() const {
  int v = BaseFocus + BonusFocus;
  if (HasPerk(100)) v -= 2;
  if (HasPerk(105)) v += 1;
  if (HasPerk(103)) v -= 5;
  return std::max(v, 1);
}

int CharacterStats::GetEndurance() const { return BaseEndurance + BonusEndurance; }

// No floor here: base 3 with perk 110 gives -2, and that lowers the sum in TotalLootingOdd too.
int CharacterStats::GetIntelligence() const { return BaseIntelligence + BonusIntelligence - (HasPerk(110) ? 5 : 0); }

// Not a plain getter: it recomputes maxHealth from endurance and stores it. Current health is not
// touched, so it can stand above a reduced maximum until RefreshStats or RestoreHP cuts it.
int CharacterStats::GetMaxHealth() {
  maxHealth = BaseEndurance + BonusEndurance + 10 - (HasPerk(107) ? 4 : 0);
  return maxHealth;
}

int CharacterStats::GetTypeOfWeapon() const {
  if (!EquipmentWeaponItem) return 0;
  // Any held item that is not melee counts as 2, not only firearms.
  return EquipmentWeaponItem->typeOfItem == Type::isMelee ? 1 : 2;
}

int CharacterStats::GetCarryValueOfCharacter() const {
  // Uses base strength, so equipment and the strength perks do not change the load. Base 4 with
  // perk 60 and item 607 carries 4 + 7 + 3 = 14.
  int v = BaseStrength + (HasPerk(60) ? 7 : 3);
  // One or two of item 607 give the same 3, as the test is whether either slot holds it.
  if (Holds(EquipmentAcessoryItem1, 607) || Holds(EquipmentAcessoryItem2, 607)) v += 3;
  return v;
}

int CharacterStats::TotalLootingOdd() const {
  // Five effective attributes summed and halved, rounding towards zero: all at 3 gives 15 / 2 = 7.
  return (GetStrengh() + GetSpeed() + GetFocus() + BaseEndurance + BonusEndurance + GetIntelligence()) / 2;
}

bool CharacterStats::IsCharacterFullInStat(int statNumber) const {
  // The numbering matches the training arrays in UpdateCharacter. It reads the base values, the
  // ones training raises, so bonuses do not make an attribute full.
  switch (statNumber) {
    case 0: return BaseStrength >= 10;
    case 1: return BaseSpeed >= 10;
    case 2: return BaseFocus >= 10;
    case 3: return BaseEndurance >= 10;
    case 4: return BaseIntelligence >= 10;
    default: return false;
  }
}

int CharacterStats::GetAccordingToStat(int statValue) {
  // Value 5 reads index 3, which is 720 turns. Values of 1 or less and of 10 or more take the 200
  // below.
  if (statValue >= 2 && statValue <= 9) return kTrainingTurns[statValue - 2];
  return 200;
}

// ---------------------------------------------------------------------------------------------
// Damage.

int CharacterStats::GetMinDamage() const {
  const std::optional<Item>& w = EquipmentWeaponItem;
  // Bare hands still do damage, while a held item that is neither melee nor a firearm gives 0
  // further down.
  if (!w) return GetStrengh() + (HasPerk(104) ? 12 : 0);
  if (w->typeOfItem == Type::isMelee)
    return GetStrengh() + w->MinAttackBonus + (HasPerk(51) ? 3 : 0) + (HasPerk(104) ? 8 : 0);
  if (w->typeOfItem != Type::isFireArm) return 0;
  int v = GetFocus() + w->MinAttackBonus + (HasPerk(54) ? 4 : 0);
  // These two perks count only with the listed weapon IDs, so a new firearm of the same kind has
  // to be added here and in GetMaxDamage.
  if (HasPerk(13) && WeaponIs(w, {200, 206, 207})) v += 7;
  if (HasPerk(10) && WeaponIs(w, {202, 203, 204})) v += 6;
  if (HasPerk(115)) v += 6;
  return v;
}

int CharacterStats::GetMaxDamage() const {
  const std::optional<Item>& w = EquipmentWeaponItem;
  // The raw sum leaves out what perks 100 and 110 do to strength. Unarmed with base 4, no bonus
  // and perk 110, the minimum is 7 and this is 4.
  if (!w) return BaseStrength + BonusStrength + (HasPerk(104) ? 12 : 0);
  if (w->typeOfItem == Type::isMelee)
    return BaseStrength + BonusStrength + w->MaxAttackBonus + (HasPerk(50) ? 4 : 0) + (HasPerk(51) ? 3 : 0) +
           (HasPerk(52) ? 7 : 0) + (HasPerk(104) ? 8 : 0);
  if (w->typeOfItem != Type::isFireArm) return 0;
  int v = BaseFocus + BonusFocus + w->MaxAttackBonus + (HasPerk(53) ? 3 : 0) + (HasPerk(54) ? 4 : 0) +
          (HasPerk(5) ? 4 : 0);
  if (HasPerk(13) && WeaponIs(w, {200, 206, 207})) v += 7;
  if (HasPerk(10) && WeaponIs(w, {202, 203, 204})) v += 6;
  if (HasPerk(115)) v += 6;
  return v;
}

int CharacterStats::GetStatDamage() const {
  if (!EquipmentWeaponItem) return 0;
  if (EquipmentWeaponItem->typeOfItem == Type::isMelee) return GetStrengh();
  if (EquipmentWeaponItem->typeOfItem == Type::isFireArm) return GetFocus();
  return 0;
}

int CharacterStats::GetPerkDamage() const {
  if (!EquipmentWeaponItem) return 0;
  if (EquipmentWeaponItem->typeOfItem == Type::isMelee)
    return (HasPerk(5) ? 4 : 0) + (HasPerk(6) ? 2 : 0) + (HasPerk(58) ? 8 : 0);
  if (EquipmentWeaponItem->typeOfItem == Type::isFireArm) return (HasPerk(1) ? 2 : 0) + (HasPerk(2) ? 2 : 0);
  return 0;
}

int CharacterStats::GetRandomAttackDamage(Random& random) const {
  // The minimum reads the floored effective strength and the maximum the raw one, so the minimum
  // can be the larger: the draw stays between the two either way.
  return random.RangeInclusive(GetMinDamage(), GetMaxDamage());
}

int CharacterStats::GetRandomUnnamerdAttackDamage() const {
  return BaseStrength + BonusStrength + (HasPerk(13) ? 3 : 0);
}

// ---------------------------------------------------------------------------------------------
// Equipment checks.

bool CharacterStats::HasCopVest() const { return Holds(EquipmentClothItem, 403); }
bool CharacterStats::HasBulletProofVest() const { return Holds(EquipmentClothItem, 408); }
bool CharacterStats::HasArmouredCoat() const { return Holds(EquipmentClothItem, 410); }
bool CharacterStats::HasMilitaryVest() const { return Holds(EquipmentClothItem, 412); }
bool CharacterStats::HasMilitaryHelmet() const { return Holds(EquipmentHelmetItem, 500); }
bool CharacterStats::HasGasMask() const { return Holds(EquipmentHelmetItem, 505); }
// An accessory may sit in either of two slots, so both are looked at here and in the checks below.
bool CharacterStats::HasBinoculars() const {
  return Holds(EquipmentAcessoryItem1, 600) || Holds(EquipmentAcessoryItem2, 600);
}
bool CharacterStats::HasNightVisionGoggles() const {
  return Holds(EquipmentAcessoryItem1, 602) || Holds(EquipmentAcessoryItem2, 602);
}
bool CharacterStats::HasSmallBag() const {
  return Holds(EquipmentAcessoryItem1, 607) || Holds(EquipmentAcessoryItem2, 607);
}
bool CharacterStats::HasMilitaryBoots() const {
  return Holds(EquipmentAcessoryItem1, 612) || Holds(EquipmentAcessoryItem2, 612);
}

// ---------------------------------------------------------------------------------------------
// Changes of state.

void CharacterStats::GetHit(int value) { currentHealth = std::max(0, currentHealth - value); }

// Going through GetMaxHealth refreshes the limit first, so healing respects the current endurance
// and perk 107 and not an outdated maximum.
void CharacterStats::RestoreHP(int hpValue) { currentHealth = std::min(currentHealth + hpValue, GetMaxHealth()); }

void CharacterStats::RestoreHunger(int hungerValue) {
  int v = hungerValue;
  // The bonus comes before the halving, and both round towards zero. A meal of 25 with both perks
  // becomes 25 + 10 = 35, then 17.
  if (HasPerk(57)) v += v * 40 / 100;
  if (HasPerk(101)) v /= 2;
  currentHunger = std::min(currentHunger + v, maxHunger);
}

void CharacterStats::RestoreRadiation(int radiationValue) {
  // Perk 106 makes treatment half as strong: a dose of 15 removes 7.
  const int v = HasPerk(106) ? radiationValue / 2 : radiationValue;
  currentRadiation = std::clamp(currentRadiation - v, 0, 100);
}

void CharacterStats::GiveRadiation(int radiationValue) { currentRadiation = std::min(currentRadiation + radiationValue, 100); }

// Shared by hunger and radiation, so both obey the same rule. On difficulty 0 health stops at 1;
// on the others it can reach 0.
void CharacterStats::HealthStep(int gameDifficulty) {
  // On the easiest difficulty hunger and radiation wear a survivor down but never kill.
  if (gameDifficulty == 0) {
    if (currentHealth >= 2) --currentHealth;
  } else {
    currentHealth = std::max(0, currentHealth - 1);
  }
}

void CharacterStats::IncreaseHunger(int gameDifficulty) {
  const int before = currentHunger;
  currentHunger = std::max(0, currentHunger - 2);
  // Judged by the value before the drop: from 3 it falls to 1 without harm, from 2 it falls to 0
  // and costs a health point in the same call. A full 250 therefore lasts 124 calls, and the 125th
  // hurts.
  if (before <= 2) HealthStep(gameDifficulty);
}

void CharacterStats::SetHitByRadiationDamage(int gameDifficulty) { HealthStep(gameDifficulty); }

// The argument is a change added to morale, not a new level.
void CharacterStats::SetMorale(int moraleValue) {
  int v = moraleValue;
  // Gains are doubled and losses halved towards zero, so -5 becomes -2 and -1 has no effect at
  // all.
  if (HasPerk(8)) v = v > 0 ? v * 2 : v / 2;
  morale = std::clamp(morale + v, -100, 100);
  // The old morale perk goes before a new one is chosen, so at most one of 19..22 is held. Without
  // this, each call would add another.
  RemoveMoraleRelatedPerks();
  // The outer bands are tested before the inner ones, since -70 also satisfies the test for -20.
  // Values from -19 to 20 give no perk. Morale 40 with a gain of 15 and perk 8 becomes 70 and
  // takes perk 22.
  if (morale <= -60) {
    AddPerk(20);
  } else if (morale <= -20) {
    AddPerk(19);
  } else if (morale >= 60) {
    AddPerk(22);
  } else if (morale >= 21) {
    AddPerk(21);
  }
}

void CharacterStats::RemoveMoraleRelatedPerks() {
  for (int code = 19; code <= 22; ++code) RemovePerk(code);
}

void CharacterStats::LevelUpCheck() {
  // The threshold rises by 10 with each level. It is tested once per gain, so a single large gain
  // raises one level and the experience then restarts at 0.
  if (xp >= XPFactor + 10 * currentLevel) IncreaseCharLevel();
}

void CharacterStats::IncreaseXP(int valueToAdd) {
  xp += valueToAdd;
  LevelUpCheck();
}

void CharacterStats::UpdateCharactersXPofWork() {
  // Called for a survivor at work: one point for the five jobs in IsXPwork, nothing for others
  // such as training.
  if (!IsXPwork()) return;
  xp += 1;
  LevelUpCheck();
}

bool CharacterStats::IsXPwork() const {
  return currentJob == Job::building || currentJob == Job::crafting || currentJob == Job::producing ||
         currentJob == Job::upgrading || currentJob == Job::farming;
}

void CharacterStats::IncreaseCharLevel() {
  xp = 0;
  ++currentLevel;
  ++unspendedLevelPoint;
}

void CharacterStats::SetWellRested() {
  // Resting again while the perk is held only restarts the timer. UpdateCharacter removes the perk
  // when the timer gets to 0, on the 21st update.
  if (!HasPerk(24)) AddPerk(24);
  wellRestedTimer = 21;
}

void CharacterStats::SetBlinded() {
  if (!HasPerk(26)) AddPerk(26);
  // Five updates of UpdateCharacter; a new blinding in that time starts the count again and does
  // not add to it.
  tempBlinded = 5;
}

void CharacterStats::UpdateCharacter() {
  struct Timed {
    int* timer;
    int perk;
  };
  // The entries point at the fields themselves, so the countdown through a copied entry still
  // changes the survivor.
  for (const Timed t : {Timed{&tempBlinded, 26}, Timed{&addictionPillsTimer, 25}, Timed{&wellRestedTimer, 24}}) {
    if (*t.timer <= 0) continue;
    // The perk goes only on the step from 1 to 0. A perk held with its timer at 0 was skipped
    // above and stays.
    if (--*t.timer == 0) RemovePerk(t.perk);
  }
  if (HasPerk(51)) ++doctorTimer;

  // While training, the building number selects the attribute, 0 for strength up to 4 for
  // intelligence. The range check protects the two array lookups below.
  if (currentJob != Job::training || currentBuildingWorking < 0 || currentBuildingWorking > 4) return;
  // Both lists must keep the same order, or one attribute's counter would raise another.
  int* const bases[] = {&BaseStrength, &BaseSpeed, &BaseFocus, &BaseEndurance, &BaseIntelligence};
  int* const counters[] = {&strengthLevel, &speedLevel, &focusLevel, &enduranceLevel, &intelligenceLevel};
  int& base = *bases[currentBuildingWorking];
  int& counter = *counters[currentBuildingWorking];
  --counter;
  // The counter goes down by one each update, and the attribute rises only when it runs out and
  // the base is still below 10.
  if (counter > 0 || base >= 10) return;
  ++base;
  // Loaded for the new value: strength going from 4 to 5 needs 720 further updates for the next
  // point.
  counter = GetAccordingToStat(base);
  // At 10 there is nothing left to train, so the survivor is released from the job.
  if (base >= 10) {
    base = 10;
    currentJob = Job::none;
  }
}

void CharacterStats::RefreshStats() {
  // Bonuses are rebuilt from nothing, so repeated calls do not pile up. Call this after any change
  // of clothing, helmet or accessory; the weapon adds nothing to these fields.
  BonusStrength = BonusSpeed = BonusFocus = BonusEndurance = BonusIntelligence = 0;
  AddBonuses(EquipmentClothItem, *this);
  AddBonuses(EquipmentAcessoryItem1, *this);
  AddBonuses(EquipmentAcessoryItem2, *this);
  AddBonuses(EquipmentHelmetItem, *this);
  const int max = GetMaxHealth();
  // Taking off an item with endurance can lower the maximum, and health is cut to fit. A higher
  // maximum does not heal.
  if (currentHealth > max) currentHealth = max;
}

// Reloads all five counters from the base values, which discards any training progress already
// made towards the next point.
void CharacterStats::SetExperienceOnStats() {
  strengthLevel = GetAccordingToStat(BaseStrength);
  speedLevel = GetAccordingToStat(BaseSpeed);
  focusLevel = GetAccordingToStat(BaseFocus);
  enduranceLevel = GetAccordingToStat(BaseEndurance);
  intelligenceLevel = GetAccordingToStat(BaseIntelligence);
}

void CharacterStats::DistrubutePointsInStats(int numberOfPointsRemaining, Random& random) {
  // Overwrites whatever the attributes held. With 0 or fewer points all five stay at 1.
  BaseStrength = BaseSpeed = BaseFocus = BaseEndurance = BaseIntelligence = 1;
  int* const order[] = {&BaseStrength, &BaseEndurance, &BaseSpeed, &BaseFocus, &BaseIntelligence};
  while (numberOfPointsRemaining > 0) {
    for (int* attribute : order) {
      // Each attribute has an even chance of a point on each pass, and passes repeat until the
      // points are gone. The exact number is spent, and there is no upper limit per attribute
      // here.
      if (random.RangeExclusive(0, 2) != 0) continue;
      ++*attribute;
      if (--numberOfPointsRemaining == 0) return;
    }
  }
}

// The upper end is exclusive, so the codes are 0..17; RandomProfession below draws 50..66 with
// both ends included.
void CharacterStats::AddRandomProfession(Random& random) { AddPerk(random.RangeExclusive(0, 18)); }

void CharacterStats::RandomProfession(Random& random) { AddPerk(random.RangeInclusive(50, 66)); }

int CharacterStats::RandomMutationPerkNotRepeatable(Random& random) const {
  std::vector<int> left;
  for (int code = 100; code <= 117; ++code)
    if (!HasPerk(code)) left.push_back(code);
  // Returns -1 when all 18 mutations are held. Callers have to test for it before passing the
  // result to AddPerk, which would store it as a code.
  return random.RandomItem(left).value_or(-1);
}

void CharacterStats::SetDogByRace() {
  // IDs 40, 41 and 42 map to perks 67, 68 and 69; other IDs get none.
  if (characterID >= 40 && characterID <= 42) AddPerk(67 + characterID - 40);
}

void CharacterStats::SetNameByID() {
  IsFemale = characterID > 19;
  // An ID without a table entry keeps the name it had.
  if (characterID >= 0 && characterID < static_cast<int>(kFirstNames.size()))
    CharacterName = kFirstNames[static_cast<std::size_t>(characterID)];
}

void CharacterStats::SetTypeOfZombie(int typeOfZombie, int difficulty, Random& random) {
  if (typeOfZombie < 0 || typeOfZombie > 23) return;
  // Difficulty 1 and 2 add a random extra on top of the type's own health; any other difficulty
  // adds none.
  int health = difficulty == 2 ? random.RangeInclusive(200, 249) : difficulty == 1 ? random.RangeInclusive(100, 149) : 0;
  // Types come in blocks of four sharing a health range. Type 5 falls in block 1, so on difficulty
  // 1 it has 100..149 plus 300..379, 400 to 528 in all. Types 20..23 reach the default.
  switch (typeOfZombie / 4) {
    case 0: health += random.RangeInclusive(80, 199); break;
    case 1: health += random.RangeInclusive(300, 379); break;
    case 2: health += random.RangeInclusive(50, 99); break;
    case 3: health += random.RangeInclusive(300, 349); break;
    case 4: health += 350; break;
    default: health += 1500; break;
  }
  currentHealth = maxHealth = health;
}

void CharacterStats::SetWeaponLevel(int weaponLevel, Random& random) {
  // A level outside the table leaves the present weapon in place.
  if (weaponLevel < 0 || weaponLevel >= static_cast<int>(std::size(kWeaponLevels))) return;
  const std::optional<int> id = random.RandomItem(kWeaponLevels[weaponLevel]);
  if (id) EquipmentWeaponItem = Item(*id);
}

int CharacterStats::GetLocationZoneType() const {
  const int zone = currentLocationZoneExploring;
  // Looks the zone up in a short list, giving 0 when the zone is negative or past the end.
  auto pick = [zone](std::initializer_list<int> byZone) {
    return zone >= 0 && zone < static_cast<int>(byZone.size()) ? *(byZone.begin() + zone) : 0;
  };
  // Turns a location type and the zone inside it into one zone number: type 2 with zone 1 gives 6.
  // Type 0 passes the zone through unchanged, without a range check.
  switch (typeOfLocationExploring) {
    case 0: return zone;
    case 1: return 4;
    case 2: return pick({5, 6, 3});
    case 3: return pick({9, 10});
    case 4: return pick({7, 8});
    case 6: return pick({11, 12});
    case 7: return pick({13, 14});
    case 8: return pick({15, 16});
    case 10: return pick({17, 18, 0, 0, 19});
    default: return 0;
  }
}

}  // namespace fern
