// The survivor record: effective attributes with their floors, damage by weapon kind and perk,
// carry value, the hunger, radiation and health steps, morale and its mood perks on a shared perk
// list, experience and levels, the turn step's timers and training, and the ways to make a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "common/engine/random.h"
#include "survivors/character_stats.h"

namespace fern {
namespace {

using Job = CharacterStats::Job;

// Five attributes in the order that the attribute numbers 0 to 4 follow in the training tests.
// Left-out members are 0, so a row without bonuses can give an empty list.
struct Five {
  int str = 0, spd = 0, foc = 0, end = 0, intl = 0;
};

// Writes the attributes straight into a default record, so nothing is drawn at random. Health,
// hunger and level stay at 0 unless a test sets them. The bonuses are set by hand here; in play
// RefreshStats works them out from the worn items.
CharacterStats Survivor(Five base, Five bonus = {}, std::initializer_list<int> perks = {}) {
  CharacterStats s;
  s.BaseStrength = base.str;
  s.BaseSpeed = base.spd;
  s.BaseFocus = base.foc;
  s.BaseEndurance = base.end;
  s.BaseIntelligence = base.intl;
  s.BonusStrength = bonus.str;
  s.BonusSpeed = bonus.spd;
  s.BonusFocus = bonus.foc;
  s.BonusEndurance = bonus.end;
  s.BonusIntelligence = bonus.intl;
  for (const int p : perks) s.AddPerk(p);
  return s;
}

TEST(CharacterStatsTest, EffectiveAttributes) {
  struct Row {
    const char* what;
    Five base, bonus;
    std::vector<int> perks;
    int str, spd, foc, end, intl, maxHealth;
  };
  // An effective attribute is base plus bonus, then changed by perks. Perk 100 takes 2 from
  // strength, speed and focus but not below 1, so 5 gives 3 and 1 stays 1. Perk 110 adds 3
  // strength and takes 5 intelligence with no floor: 2 - 5 = -3. Maximum health is 10 plus the
  // effective endurance; perk 107 lowers only that health, from 17 to 13.
  const Row rows[] = {
      {"base and bonus", {3, 4, 5, 6, 7}, {1, 1, 1, 1, 1}, {}, 4, 5, 6, 7, 8, 17},
      {"perk 100 floors at 1", {1, 1, 1, 1, 1}, {}, {100}, 1, 1, 1, 1, 1, 11},
      {"perk 100", {5, 5, 5, 5, 5}, {}, {100}, 3, 3, 3, 5, 5, 15},
      {"perk 110: intelligence below 0", {2, 2, 2, 2, 2}, {}, {110}, 5, 2, 2, 2, -3, 12},
      {"perk 103", {5, 5, 5, 5, 5}, {}, {103}, 5, 3, 1, 5, 5, 15},
      {"perk 105", {5, 5, 5, 5, 5}, {}, {105}, 5, 5, 6, 5, 5, 15},
      {"perk 107", {5, 5, 5, 5, 5}, {0, 0, 0, 2, 0}, {107}, 5, 5, 5, 7, 5, 13},
  };
  for (const Row& r : rows) {
    CharacterStats s = Survivor(r.base, r.bonus);
    for (const int p : r.perks) s.AddPerk(p);
    EXPECT_EQ(s.GetStrengh(), r.str) << r.what;
    EXPECT_EQ(s.GetSpeed(), r.spd) << r.what;
    EXPECT_EQ(s.GetFocus(), r.foc) << r.what;
    EXPECT_EQ(s.GetEndurance(), r.end) << r.what;
    EXPECT_EQ(s.GetIntelligence(), r.intl) << r.what;
    // The getter also stores its result in maxHealth, which is why the field is checked after it
    // and not before.
    EXPECT_EQ(s.GetMaxHealth(), r.maxHealth) << r.what;
    EXPECT_EQ(s.maxHealth, r.maxHealth) << r.what;
  }
}

TEST(CharacterStatsTest, CarryValueAndLooting) {
  CharacterStats s = Survivor({4, 3, 2, 5, 6}, {0, 0, 0, 1, 0});
  EXPECT_EQ(s.GetCarryValueOfCharacter(), 7);
  s.EquipmentAcessoryItem2 = Item(607);
  // Item 607 is the small bag and adds 3; perk 60 then adds 4, for 14.
  EXPECT_EQ(s.GetCarryValueOfCharacter(), 10);
  s.AddPerk(60);
  EXPECT_EQ(s.GetCarryValueOfCharacter(), 14);
  // Half the sum of the effective attributes in whole numbers: 21 / 2 = 10. Endurance counts as 6,
  // with its bonus.
  EXPECT_EQ(s.TotalLootingOdd(), (4 + 3 + 2 + 6 + 6) / 2);
  EXPECT_TRUE(s.HasSmallBag());
}

TEST(CharacterStatsTest, DamageByWeaponKindAndPerk) {
  struct Row {
    const char* what;
    int weapon;  // 0: none
    std::vector<int> perks;
    int min, max, stat, perk;
  };
  // Strength 4, focus 5; knuckle 300 is 1-2, handgun 200 is 5-8, sub gun 202 is 6-12.
  const Row rows[] = {
      {"bare hands", 0, {}, 4, 4, 0, 0},
      {"bare hands, perk 104", 0, {104}, 16, 16, 0, 0},
      {"melee", 300, {}, 5, 6, 4, 0},
      {"melee, perk 51", 300, {51}, 8, 9, 4, 0},
      {"melee, perks 50 and 52", 300, {50, 52}, 5, 17, 4, 0},
      {"melee, perk 104", 300, {104}, 13, 14, 4, 0},
      {"melee perk damage", 300, {5, 6, 58}, 5, 6, 4, 14},
      {"firearm", 200, {}, 10, 13, 5, 0},
      {"firearm, perk 13 with a handgun", 200, {13}, 17, 20, 5, 0},
      {"firearm, perk 10 without its weapons", 200, {10}, 10, 13, 5, 0},
      {"firearm, perk 10 with a sub gun", 202, {10}, 17, 23, 5, 0},
      {"firearm, perks 53, 54 and 5", 200, {53, 54, 5}, 14, 24, 5, 0},
      {"firearm, perk 115", 200, {115}, 16, 19, 5, 0},
      {"firearm perk damage", 200, {1, 2}, 10, 13, 5, 4},
      {"a weapon of another kind", 700, {5, 1}, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    // A new record for each row, so perks don't pile up.
    CharacterStats s = Survivor({4, 1, 5, 1, 1});
    for (const int p : r.perks) s.AddPerk(p);
    if (r.weapon != 0) s.EquipmentWeaponItem = Item(r.weapon);
    EXPECT_EQ(s.GetMinDamage(), r.min) << r.what;
    EXPECT_EQ(s.GetMaxDamage(), r.max) << r.what;
    EXPECT_EQ(s.GetStatDamage(), r.stat) << r.what;
    EXPECT_EQ(s.GetPerkDamage(), r.perk) << r.what;
  }
  CharacterStats s = Survivor({4, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {13});
  EXPECT_EQ(s.GetRandomUnnamerdAttackDamage(), 8);
  // The kinds are 0 for bare hands, 1 for melee and 2 for firearms.
  EXPECT_EQ(s.GetTypeOfWeapon(), 0);
  s.EquipmentWeaponItem = Item(301);
  EXPECT_EQ(s.GetTypeOfWeapon(), 1);
  s.EquipmentWeaponItem = Item(205);
  EXPECT_EQ(s.GetTypeOfWeapon(), 2);
}

// Perk 110 lifts the floored strength of the minimum but not the raw one of the maximum, so bare
// hands may have a minimum above the maximum.
TEST(CharacterStatsTest, ARandomDamageStaysBetweenMinimumAndMaximumEitherWayRound) {
  Random random(3);
  for (const bool reversed : {false, true}) {
    CharacterStats s = Survivor({2, 1, 1, 1, 1});
    if (reversed) {
      // Strength 2 becomes 5 for the minimum through the 3 of perk 110, while the maximum stays at
      // the raw 2.
      s.AddPerk(110);  // 5 to 2
    } else {
      s.EquipmentWeaponItem = Item(303);  // 5 to 8
    }
    // Sorting the two bounds lets one check serve both cases. Both are 3 apart, so four values are
    // possible.
    const int lo = std::min(s.GetMinDamage(), s.GetMaxDamage()), hi = std::max(s.GetMinDamage(), s.GetMaxDamage());
    ASSERT_EQ(reversed, s.GetMinDamage() > s.GetMaxDamage());
    ASSERT_EQ(hi - lo, 3);
    std::set<int> seen;
    // 300 draws over four values make it practically certain that each one turns up, and the fixed
    // seed makes the result repeatable. The size of the set then shows that both ends can be
    // drawn.
    for (int i = 0; i < 300; ++i) {
      const int d = s.GetRandomAttackDamage(random);
      ASSERT_GE(d, lo);
      ASSERT_LE(d, hi);
      seen.insert(d);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1);
  }
}

TEST(CharacterStatsTest, HungerRadiationAndHealthSteps) {
  struct Hunger {
    int difficulty, hunger, health, hungerAfter, healthAfter;
  };
  // Hunger falls first, by 2 at difficulty 0, and stops at 0. If it is then 0, one point of health
  // goes too, in the same step: hunger 2 at difficulty 1 already costs health. Difficulty 0 spares
  // the last point of health, the higher ones do not, and health doesn't go below 0.
  const Hunger hunger[] = {
      {0, 10, 5, 8, 5}, {0, 3, 5, 1, 5}, {1, 2, 5, 0, 4}, {1, 0, 5, 0, 4},
      {0, 0, 2, 0, 1},  {0, 0, 1, 0, 1}, {1, 0, 1, 0, 0}, {2, 1, 0, 0, 0},
  };
  for (const Hunger& h : hunger) {
    CharacterStats s;
    s.currentHunger = h.hunger;
    s.currentHealth = h.health;
    s.IncreaseHunger(h.difficulty);
    EXPECT_EQ(s.currentHunger, h.hungerAfter) << h.difficulty << " " << h.hunger << " " << h.health;
    EXPECT_EQ(s.currentHealth, h.healthAfter) << h.difficulty << " " << h.hunger << " " << h.health;
  }
  CharacterStats r;
  r.currentHealth = 1;
  // The argument is the difficulty, with the same mercy as for hunger: 0 leaves the last point, 2
  // takes it.
  r.SetHitByRadiationDamage(0);
  EXPECT_EQ(r.currentHealth, 1);
  r.SetHitByRadiationDamage(2);
  EXPECT_EQ(r.currentHealth, 0);

  struct Meal {
    std::vector<int> perks;
    int value, expected;
  };
  // Perk 57 gives 40 percent more and perk 101 half, and together they multiply: 100 * 1.4 / 2 =
  // 70, so hunger goes from 10 to 80. Fractions are dropped: 7 * 1.4 = 9.8 counts as 9 and gives
  // 19. The last meal is cut at maxHunger.
  for (const Meal& m : {Meal{{}, 100, 110}, Meal{{57}, 100, 150}, Meal{{101}, 100, 60}, Meal{{57, 101}, 100, 80},
                        Meal{{57}, 7, 19}, Meal{{}, 500, 250}}) {
    CharacterStats s;
    s.maxHunger = 250;
    s.currentHunger = 10;
    for (const int p : m.perks) s.AddPerk(p);
    s.RestoreHunger(m.value);
    EXPECT_EQ(s.currentHunger, m.expected) << m.value;
  }

  CharacterStats rad;
  // 70 + 70 stops at 100. Perk 106 halves what a cure removes, so 50 takes away 25, and a cure
  // larger than what is left ends at 0.
  rad.GiveRadiation(70);
  rad.GiveRadiation(70);
  EXPECT_EQ(rad.currentRadiation, 100);
  rad.AddPerk(106);
  rad.RestoreRadiation(50);
  EXPECT_EQ(rad.currentRadiation, 75);
  rad.RestoreRadiation(500);
  EXPECT_EQ(rad.currentRadiation, 0);

  // The large endurance keeps the maximum well above 30, so a heal of 30 can be told from a
  // fill-up.
  CharacterStats hp = Survivor({1, 1, 1, 60, 1});  // max health 70
  hp.currentHealth = 5;
  hp.GetHit(8);
  EXPECT_EQ(hp.currentHealth, 0);
  hp.FullRestoreHP();
  EXPECT_EQ(hp.currentHealth, 30) << "a full restore heals 30, not to the maximum";
  hp.RestoreHP(100);
  EXPECT_EQ(hp.currentHealth, 70);
}

TEST(CharacterStatsTest, MoraleAndItsMoodPerk) {
  struct Row {
    int start;
    bool perk8;
    int change;
    int morale;
    int mood;  // 0: none
  };
  // The mood follows the new morale: 22 from 60 up, 21 from 21 to 59, none from -19 to 20, 19 from
  // -20 to -59 and 20 from -60 down. The edges are not symmetric: 20 has no mood but -20 has.
  // Morale itself stays within -100 and 100. With perk 8 a gain of 50 reaches 100 and a loss of 7
  // shrinks to 3. A change of 0 still works out the mood again.
  const Row rows[] = {
      {0, true, 50, 100, 22}, {0, true, -7, -3, 0}, {0, false, 0, 0, 0},   {-20, false, 0, -20, 19},
      {20, false, 0, 20, 0},  {21, false, 0, 21, 21}, {-59, false, -1, -60, 20}, {59, false, 0, 59, 21},
      {59, false, 1, 60, 22}, {90, false, 50, 100, 22}, {-90, false, -50, -100, 20}, {-19, false, 0, -19, 0},
  };
  for (const Row& r : rows) {
    CharacterStats s;
    s.morale = r.start;
    s.AddPerk(3);
    // The old mood must be gone afterwards, even where the new morale has none.
    s.AddPerk(19);  // an old mood
    if (r.perk8) s.AddPerk(8);
    s.SetMorale(r.change);
    EXPECT_EQ(s.morale, r.morale) << r.start << " " << r.change;
    int moods = 0;
    // Counts the mood perks, 19 to 22, because at most one may be held at a time. A new mood is
    // added at the end of the list, which is what back() looks at.
    for (const int p : s.GetPerkList()) moods += (p >= 19 && p <= 22) ? 1 : 0;
    EXPECT_EQ(moods, r.mood == 0 ? 0 : 1) << r.start << " " << r.change;
    if (r.mood != 0) {
      EXPECT_EQ(s.GetPerkList().back(), r.mood);
    }
    EXPECT_TRUE(s.HasPerk(3)) << "other perks stay";
  }
}

// A copy takes over names, counters and morale as values but holds the same perk list as its
// source, so a perk change on one is seen on both. Anything that removes perks must therefore take
// out single entries and leave the rest.
TEST(CharacterStatsTest, ACopySharesThePerkListAndAMoodChangeKeepsTheOtherPerks) {
  Random random(5);
  CharacterStats source(7, random);
  source.AddPerk(51);
  source.SetMorale(30);  // perk 21
  source.EquipmentWeaponItem = Item(311);
  // Wear and mods are set so that the copy can show it does not take them: the copied weapon is a
  // new item of the same id, with condition 200 and no mods.
  source.EquipmentWeaponItem->condition = 40;
  source.EquipmentWeaponItem->meleeMods[0] = 3;
  source.EquipmentClothItem = Item(410);
  source.strengthLevel = 17;
  source.intelligenceLevel = 3;
  source.maxHunger = 250;
  source.isDog = true;

  CharacterStats copy = CharacterStats::CopyOf(source);
  EXPECT_EQ(copy.CharacterName, source.CharacterName);
  EXPECT_EQ(copy.strengthLevel, 17);
  EXPECT_EQ(copy.intelligenceLevel, 3);
  EXPECT_EQ(copy.morale, 30);
  EXPECT_EQ(copy.maxHunger, 0) << "not copied";
  EXPECT_FALSE(copy.isDog) << "only a dog's portrait keeps it";
  ASSERT_TRUE(copy.EquipmentWeaponItem);
  EXPECT_EQ(copy.EquipmentWeaponItem->itemID, 311);
  EXPECT_EQ(copy.EquipmentWeaponItem->condition, 200.0f);
  EXPECT_EQ(copy.EquipmentWeaponItem->meleeMods[0], 0);
  EXPECT_EQ(copy.EquipmentClothItem->itemID, 410);
  EXPECT_FALSE(copy.EquipmentHelmetItem);

  copy.AddPerk(105);
  EXPECT_TRUE(source.HasPerk(105)) << "one list for both";
  // 30 - 100 = -70, which falls in the lowest mood. In the one shared list 21 makes way for 20,
  // and the source sees it.
  copy.SetMorale(-100);  // to -70
  EXPECT_TRUE(source.HasPerk(51)) << "the mood change removed only the moods";
  EXPECT_TRUE(source.HasPerk(105));
  EXPECT_FALSE(source.HasPerk(21));
  EXPECT_TRUE(source.HasPerk(20));

  // With 41, a dog's portrait, the isDog flag is kept; with portrait 7 above the same flag was
  // dropped.
  source.characterID = 41;
  EXPECT_TRUE(CharacterStats::CopyOf(source).isDog);
}

TEST(CharacterStatsTest, ExperienceAndLevels) {
  struct Row {
    int level, xp, add, xpAfter, levelAfter, points;
  };
  // Level 1 needs 210 points and level 3 needs 230; reaching the number exactly is enough. A
  // level-up puts xp back to 0 and the surplus is lost, so adding 500 gives one level and one
  // point to spend, not two.
  const Row rows[] = {
      {1, 0, 500, 0, 2, 1}, {1, 0, 209, 209, 1, 0}, {1, 0, 210, 0, 2, 1}, {3, 225, 5, 0, 4, 1}, {3, 225, 4, 229, 3, 0},
  };
  for (const Row& r : rows) {
    CharacterStats s;
    s.currentLevel = r.level;
    s.xp = r.xp;
    s.IncreaseXP(r.add);
    EXPECT_EQ(s.xp, r.xpAfter) << r.level << " " << r.add;
    EXPECT_EQ(s.currentLevel, r.levelAfter) << r.level << " " << r.add;
    EXPECT_EQ(s.unspendedLevelPoint, r.points) << r.level << " " << r.add;
  }
  for (const Job job : {Job::building, Job::crafting, Job::producing, Job::upgrading, Job::farming, Job::training,
                        Job::exploring}) {
    CharacterStats s;
    s.currentLevel = 1;
    // One point short of level 2, so the smallest gain from work shows as a level. Jobs for which
    // IsXPwork is false must leave the level at 1.
    s.xp = 209;
    s.currentJob = job;
    s.UpdateCharactersXPofWork();
    EXPECT_EQ(s.currentLevel, s.IsXPwork() ? 2 : 1) << static_cast<int>(job);
  }
}

TEST(CharacterStatsTest, TheTurnStepRunsTimersAndTraining) {
  struct Training {
    int attribute, value, counter;
    int valueAfter, counterAfter;
    Job jobAfter;
  };
  // Each turn takes 1 off the attribute's counter. When it reaches 0 the attribute rises and the
  // counter is loaded with the turns for the new value: focus 4 becomes 5 and gets 720. Reaching
  // 10 also ends the job. An attribute already at 10 doesn't rise; its counter just goes from 0 to
  // -1 and the job stays.
  const Training rows[] = {
      {0, 9, 1, 10, 200, Job::none},      {0, 10, 0, 10, -1, Job::training}, {2, 4, 1, 5, 720, Job::training},
      {4, 4, 5, 4, 4, Job::training},     {3, 1, 1, 2, 250, Job::training},
  };
  for (const Training& t : rows) {
    CharacterStats s = Survivor({1, 1, 1, 1, 1});
    // Both arrays are in attribute order, so one index picks the value and its counter.
    int* bases[] = {&s.BaseStrength, &s.BaseSpeed, &s.BaseFocus, &s.BaseEndurance, &s.BaseIntelligence};
    int* counters[] = {&s.strengthLevel, &s.speedLevel, &s.focusLevel, &s.enduranceLevel, &s.intelligenceLevel};
    *bases[t.attribute] = t.value;
    *counters[t.attribute] = t.counter;
    s.currentJob = Job::training;
    // During training this field holds the number of the attribute being trained, not a building.
    s.currentBuildingWorking = t.attribute;
    s.UpdateCharacter();
    EXPECT_EQ(*bases[t.attribute], t.valueAfter) << t.attribute << " " << t.value;
    EXPECT_EQ(*counters[t.attribute], t.counterAfter) << t.attribute << " " << t.value;
    EXPECT_EQ(s.currentJob, t.jobAfter) << t.attribute << " " << t.value;
  }

  CharacterStats s;
  s.AddPerk(51);
  s.SetBlinded();
  // A second entry of perk 26 could outlive the removal on turn 5; the count at the end of the
  // test rules that out.
  s.SetBlinded();  // held once
  s.SetWellRested();
  s.AddPerk(25);
  // Set by hand to 2, so perk 25 is still there after the first turn and gone after the second.
  s.addictionPillsTimer = 2;
  // Each effect is gone at the end of its last turn: perk 26 on turn 5 and perk 24 on turn 21. The
  // loop runs to 21 to see the longest one end; doctorTimer grows by 1 a turn meanwhile.
  for (int turn = 1; turn <= 21; ++turn) {
    s.UpdateCharacter();
    EXPECT_EQ(s.HasPerk(26), turn < 5) << turn;
    EXPECT_EQ(s.HasPerk(25), turn < 2) << turn;
    EXPECT_EQ(s.HasPerk(24), turn < 21) << turn;
  }
  EXPECT_EQ(s.doctorTimer, 21);
  EXPECT_EQ(std::count(s.GetPerkList().begin(), s.GetPerkList().end(), 26), 0);
}

TEST(CharacterStatsTest, EquipmentBonusesComeFromWhatIsWorn) {
  CharacterStats s = Survivor({1, 1, 1, 1, 1});
  s.currentHealth = 20;
  s.EquipmentClothItem = Item(410);      // strength 2, endurance 3
  s.EquipmentHelmetItem = Item(505);     // endurance 2, intelligence 1
  s.EquipmentAcessoryItem1 = Item(606);  // speed 2
  s.EquipmentWeaponItem = Item(304);     // a weapon gives none
  // The bonuses change only with this call, not when an item is put on. They are summed over the
  // items: endurance 3 + 2 = 5. The maximum health becomes 10 + 1 + 5 = 16, and the current 20 is
  // cut to it.
  s.RefreshStats();
  EXPECT_EQ(s.BonusStrength, 2);
  EXPECT_EQ(s.BonusSpeed, 2);
  EXPECT_EQ(s.BonusFocus, 0);
  EXPECT_EQ(s.BonusEndurance, 5);
  EXPECT_EQ(s.BonusIntelligence, 1);
  EXPECT_EQ(s.currentHealth, 16) << "lowered to the new maximum";
  EXPECT_TRUE(s.HasArmouredCoat());
  EXPECT_TRUE(s.HasGasMask());
  EXPECT_FALSE(s.HasMilitaryHelmet());
  EXPECT_FALSE(s.HasBinoculars());
  s.EquipmentAcessoryItem2 = Item(612);
  EXPECT_TRUE(s.HasMilitaryBoots());
}

TEST(CharacterStatsTest, MakingSurvivors) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Random random(seed);
    // Seeds 1 to 30 give ids 1 to 30, on both sides of the border at 19 that is checked below.
    const int id = static_cast<int>(seed % 40);
    CharacterStats s(id, random);
    const int sum = s.BaseStrength + s.BaseSpeed + s.BaseFocus + s.BaseEndurance + s.BaseIntelligence;
    // A drawn survivor has 9 attribute points in all and at least 1 in each, so four are left to
    // spread. The single starting perk comes from 0 to 17.
    ASSERT_EQ(sum, 9) << seed;
    for (const int v : {s.BaseStrength, s.BaseSpeed, s.BaseFocus, s.BaseEndurance, s.BaseIntelligence}) ASSERT_GE(v, 1);
    ASSERT_EQ(s.GetPerkList().size(), 1u);
    ASSERT_LE(s.GetPerkList()[0], 17);
    EXPECT_EQ(s.currentHealth, s.BaseEndurance + 10);
    EXPECT_EQ(s.currentHunger, 250);
    EXPECT_EQ(s.maxRadiation, 100);
    EXPECT_EQ(s.currentLevel, 1);
    EXPECT_EQ(s.IsFemale, id > 19);
    EXPECT_FALSE(s.CharacterName.empty());
    // The training counters start with the turns the table gives for the drawn values, so training
    // can count down from there at once.
    EXPECT_EQ(s.strengthLevel, CharacterStats::GetAccordingToStat(s.BaseStrength));
    EXPECT_EQ(s.intelligenceLevel, CharacterStats::GetAccordingToStat(s.BaseIntelligence));
  }
  // Every portrait has its own name.
  std::set<std::string> names;
  for (int id = 0; id < 40; ++id) {
    CharacterStats s;
    s.characterID = id;
    s.SetNameByID();
    names.insert(s.CharacterName);
  }
  EXPECT_EQ(names.size(), 40u);
  CharacterStats other;
  other.CharacterName = "Kept";
  // 45 has no name of its own, so the name is left as it was, but IsFemale is still set.
  other.characterID = 45;
  other.SetNameByID();
  EXPECT_EQ(other.CharacterName, "Kept");
  EXPECT_TRUE(other.IsFemale);

  // The third argument picks the profession: 7 gives perk 57. The five attributes follow in the
  // usual order, so endurance is 6 and health 16, and focus 5 gives a counter of 720. Hunger stays
  // 0, unlike in a drawn survivor.
  const CharacterStats given(17, "Nuna", 7, 3, 4, 5, 6, 7);
  EXPECT_TRUE(given.IsFemale);
  EXPECT_EQ(given.CharacterName, "Nuna");
  EXPECT_EQ(given.currentHealth, 16);
  EXPECT_EQ(given.currentHunger, 0);
  EXPECT_EQ(given.GetPerkList(), std::vector<int>{57});
  EXPECT_EQ(given.focusLevel, 720);
  // The pairs sit on the borders: female from 16 to 29 and again at 36. This differs from the
  // drawn survivors above, where 16 to 19 are male.
  for (const auto& [portrait, female] : {std::pair{15, false}, {16, true}, {29, true}, {30, false}, {35, false}, {36, true}})
    EXPECT_EQ(CharacterStats(portrait, "x", 0, 1, 1, 1, 1, 1).IsFemale, female) << portrait;

  Random random(9);
  // This way of making a record gives 16 attribute points instead of 9 and a weapon from the
  // start.
  const CharacterStats hard(2, true, random);
  EXPECT_EQ(hard.BaseStrength + hard.BaseSpeed + hard.BaseFocus + hard.BaseEndurance + hard.BaseIntelligence, 16);
  ASSERT_TRUE(hard.EquipmentWeaponItem);
  EXPECT_EQ(hard.EquipmentWeaponItem->itemID, 2000);
  EXPECT_EQ(hard.EquipmentWeaponItem->condition, 200.0f);

  // Both numbers come as text, and one that does not parse gives 0.
  const CharacterStats fromText("30", "x12");
  EXPECT_EQ(fromText.maxHealth, 30);
  EXPECT_EQ(fromText.currentHealth, 0);
}

TEST(CharacterStatsTest, RandomDrawsStayInTheirRanges) {
  Random random(11);
  CharacterStats s;
  // Mutations are the codes 100 to 117. With all but two held, each draw has to give one of the
  // two that are left, and once those are held too the answer is -1. Drawing does not add the
  // perk; the caller has to do that.
  for (int code = 100; code <= 117; ++code)
    if (code != 104 && code != 111) s.AddPerk(code);
  for (int i = 0; i < 50; ++i) {
    const int m = s.RandomMutationPerkNotRepeatable(random);
    ASSERT_TRUE(m == 104 || m == 111) << m;
  }
  s.AddPerk(104);
  s.AddPerk(111);
  EXPECT_EQ(s.RandomMutationPerkNotRepeatable(random), -1);
  EXPECT_EQ(s.GetPerkList().size(), 18u) << "drawing adds nothing";

  struct Zombie {
    int type, difficulty, lo, hi;
  };
  // Health is drawn from a range that depends on the type and the difficulty, except for type 16
  // here, which has exactly 350. The drawn value becomes both current and maximum health.
  for (const Zombie z : {Zombie{0, 0, 80, 199}, Zombie{7, 1, 400, 528}, Zombie{9, 2, 250, 348}, Zombie{13, 0, 300, 349},
                         Zombie{16, 0, 350, 350}, Zombie{23, 2, 1700, 1749}}) {
    CharacterStats c;
    c.SetTypeOfZombie(z.type, z.difficulty, random);
    EXPECT_GE(c.currentHealth, z.lo) << z.type;
    EXPECT_LE(c.currentHealth, z.hi) << z.type;
    EXPECT_EQ(c.maxHealth, c.currentHealth);
  }
  CharacterStats none;
  none.currentHealth = 5;
  // Type 24 and weapon level 6 lie outside the tables and change nothing. Level 5 is the last that
  // gives a weapon, which may be a firearm or a melee one.
  none.SetTypeOfZombie(24, 2, random);
  none.SetWeaponLevel(6, random);
  EXPECT_EQ(none.currentHealth, 5);
  EXPECT_FALSE(none.EquipmentWeaponItem);
  none.SetWeaponLevel(5, random);
  ASSERT_TRUE(none.EquipmentWeaponItem);
  const int id = none.EquipmentWeaponItem->itemID;
  EXPECT_TRUE(id == 2004 || id == 2005 || (id >= 3003 && id <= 3005)) << id;

  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random r(seed);
    CharacterStats p;
    // The order decides the places in the list: the profession, 50 to 66, comes first and the
    // ordinary perk, 0 to 17, is added behind it.
    p.RandomProfession(r);
    p.AddRandomProfession(r);
    ASSERT_GE(p.GetPerkList()[0], 50);
    ASSERT_LE(p.GetPerkList()[0], 66);
    ASSERT_GE(p.GetPerkList()[1], 0);
    ASSERT_LE(p.GetPerkList()[1], 17);
  }
}

TEST(CharacterStatsTest, TrainingTableZoneTypesAndFullStats) {
  // Turns needed to train on from a value, longer as the value grows. Values without an entry,
  // such as 0 and 10, give 200, the same as 1.
  const int turns[][2] = {{1, 200}, {2, 250}, {3, 380}, {5, 720}, {9, 2000}, {10, 200}, {0, 200}};
  for (const auto& t : turns) EXPECT_EQ(CharacterStats::GetAccordingToStat(t[0]), t[1]) << t[0];

  struct Zone {
    int kind, zone, type;
  };
  // The type comes from the pair of location kind and zone, and a pair that is not known, negative
  // numbers included, gives 0. Of the types listed only 19 does not count as an exploring area; 0
  // does.
  const Zone zones[] = {{0, 7, 7},  {1, 3, 4},  {2, 0, 5},   {2, 2, 3},   {2, 3, 0},  {3, 1, 10}, {4, 0, 7},
                        {6, 1, 12}, {7, 0, 13}, {8, 1, 16},  {10, 0, 17}, {10, 2, 0}, {10, 4, 19}, {10, 5, 0},
                        {5, 0, 0},  {9, 1, 0},  {-1, -1, 0}, {3, -1, 0}};
  for (const Zone& z : zones) {
    CharacterStats s;
    s.typeOfLocationExploring = z.kind;
    s.currentLocationZoneExploring = z.zone;
    EXPECT_EQ(s.GetLocationZoneType(), z.type) << z.kind << " " << z.zone;
    EXPECT_EQ(s.IsAExploringLocationArea(), z.type != 19);
  }

  // An attribute is full from 10 up, so 12 counts and 9 does not. Number 5 names no attribute and
  // is never full.
  CharacterStats s = Survivor({10, 9, 10, 1, 12});
  EXPECT_TRUE(s.IsCharacterFullInStat(0));
  EXPECT_FALSE(s.IsCharacterFullInStat(1));
  EXPECT_TRUE(s.IsCharacterFullInStat(4));
  EXPECT_FALSE(s.IsCharacterFullInStat(5));
  // Level-ups offer the perks 0 to 18, and a single missing one is enough for the answer false.
  for (int code = 0; code <= 17; ++code) s.AddPerk(code);
  EXPECT_FALSE(s.ContainsAllAvailablePerksFromLevelUp());
  s.AddPerk(18);
  EXPECT_TRUE(s.ContainsAllAvailablePerksFromLevelUp());
}

}  // namespace
}  // namespace fern
