// The group creators, the health roll, the action-point and health rules, GroupKind, and what a
// creator leaves of a pooled object's previous life.
#include "groups/character_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "support/group_world.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;
using Behavior = CharacterObject::GroupBehavior;

// One field of the group as an int, with a way to dirty it.
struct Field {
  // Printed in the failure trace and matched as text against the names in CreatorCase::set, so the
  // two spellings must agree.
  const char* name;
  bool isBool;
  std::function<int(const CharacterObject&)> get;
  std::function<void(CharacterObject&, int)> set;
};

// #f makes the field's name out of the member's, so the two cannot drift apart. The lambdas
// capture nothing and work on the group they are handed.
#define INT_FIELD(f) Field{#f, false, [](const CharacterObject& c) { return static_cast<int>(c.f); }, \
                           [](CharacterObject& c, int v) { c.f = v; }}
#define BOOL_FIELD(f) Field{#f, true, [](const CharacterObject& c) { return c.f ? 1 : 0; }, \
                            [](CharacterObject& c, int v) { c.f = v != 0; }}

// The fields a creator is held to, built once on first use. A member missing from this list is
// neither dirtied nor checked. Of currentPositionToGo only x is followed, and setting it puts y to
// 0.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      Field{"typeOfCharacterControl", false, [](const CharacterObject& c) { return Code(c.typeOfCharacterControl); },
            [](CharacterObject& c, int v) { c.typeOfCharacterControl = static_cast<Control>(v); }},
      Field{"CharacterGroupBehavior", false, [](const CharacterObject& c) { return Code(c.CharacterGroupBehavior); },
            [](CharacterObject& c, int v) { c.CharacterGroupBehavior = static_cast<Behavior>(v); }},
      BOOL_FIELD(IsControllable), BOOL_FIELD(isCharacterGroupActive), BOOL_FIELD(hasSpawned),
      BOOL_FIELD(isPopChar), BOOL_FIELD(isCatapult), BOOL_FIELD(isDino), INT_FIELD(typeOfDinosaurCharacter),
      BOOL_FIELD(belongsToAI), INT_FIELD(AINumber), INT_FIELD(currentHealth), INT_FIELD(maxHealth),
      INT_FIELD(actionPoints), BOOL_FIELD(canAction), INT_FIELD(Id_WeaponUsing), INT_FIELD(xp),
      INT_FIELD(currentLevel), INT_FIELD(unspendedLevelPoint), BOOL_FIELD(isSleeping),
      BOOL_FIELD(isAgressiveTowardsPlayer), INT_FIELD(agressivenessCountdown), INT_FIELD(intimidatedCountdown),
      INT_FIELD(turnsUntilMoveToAnotherHuntingGround), INT_FIELD(turnsUntilDomesticated),
      BOOL_FIELD(hasHeardSound), INT_FIELD(currentPop), INT_FIELD(movingPopStarveIn),
      INT_FIELD(currentIndexOfCharDisplaying), INT_FIELD(intVar1), BOOL_FIELD(willSetOutOfSight),
      Field{"currentPositionToGo.x", false, [](const CharacterObject& c) { return c.currentPositionToGo.x; },
            [](CharacterObject& c, int v) { c.currentPositionToGo = {v, 0}; }},
  };
  return fields;
}

// A previous life: every field at one of two sentinels (bools all true or all false), so a field
// a creator sets shows the same value after both, and a field it keeps shows the sentinel.
int Sentinel(const Field& f, bool high) {
  const std::string name = f.name;
  // These three hold codes rather than amounts, so they get small values of their own. Where a
  // creator writes the low one, as SetNPCSurvivorGroup writes 1, the high pass with 3 still shows
  // whether it did.
  if (name == "typeOfCharacterControl") return high ? 3 : 1;
  if (name == "CharacterGroupBehavior") return high ? 7 : 4;
  if (name == "typeOfDinosaurCharacter") return high ? 5 : 3;
  // A creator that fails to clear isDino passes the low round, where it is 0 anyway, and is caught
  // in the high one.
  if (f.isBool) return high ? 1 : 0;
  return high ? 77 : 5;  // positive: the marker writes a negative health back as 0
}

void Dirty(CharacterObject& c, bool high) {
  for (const Field& f : Fields()) f.set(c, Sentinel(f, high));
}

struct Expect {
  // Kept is the default, so a field missing from a creator's list is checked against its sentinel
  // without being named.
  enum Mode { Kept, Is, InRange } mode = Kept;
  int a = 0, b = 0;
};
Expect Is(int v) { return {Expect::Is, v, v}; }
Expect In(int a, int b) { return {Expect::InRange, a, b}; }

struct CreatorCase {
  const char* creator;
  std::function<void(CharacterObject&)> run;
  std::vector<std::pair<const char*, Expect>> set;  // every field not listed is kept
};

// Each list must be complete: a field the creator writes but the list omits fails as a changed
// sentinel. Catapults start with 1 action point, survivors and populations with 2. Herbivore1 and
// the raptor patrol (behavior 3) with 50 turns before they move on; herbivore3 explores (1) with
// 0. With the second argument true, as from a load, health, sleep and countdowns are not written.
// Kind 9 is no species: it gets its kind and three cleared flags, but no control or behavior.
const std::vector<CreatorCase>& CreatorCases() {
  static const std::vector<CreatorCase> cases = {
      {"GenerateCharacterUnit(spear)",
       [](CharacterObject& c) { c.GenerateCharacterUnit(3); },
       {{"currentIndexOfCharDisplaying", Is(0)}, {"typeOfCharacterControl", Is(0)}, {"isPopChar", Is(0)},
        {"isCatapult", Is(0)}, {"isDino", Is(0)}, {"IsControllable", Is(1)}, {"isCharacterGroupActive", Is(1)},
        {"hasSpawned", Is(1)}, {"canAction", Is(1)}, {"currentHealth", Is(20)}, {"actionPoints", Is(2)},
        {"xp", Is(0)}, {"currentLevel", Is(0)}, {"unspendedLevelPoint", Is(0)}, {"Id_WeaponUsing", Is(3)}}},
      {"GenerateCharacterPopUnit(4)",
       [](CharacterObject& c) { c.GenerateCharacterPopUnit(4); },
       {{"typeOfCharacterControl", Is(0)}, {"canAction", Is(1)}, {"isCharacterGroupActive", Is(1)},
        {"hasSpawned", Is(1)}, {"IsControllable", Is(1)}, {"isPopChar", Is(1)}, {"isCatapult", Is(0)},
        {"isDino", Is(0)}, {"currentIndexOfCharDisplaying", Is(0)}, {"currentHealth", Is(4)},
        {"currentPop", Is(4)}, {"movingPopStarveIn", Is(10)}, {"actionPoints", Is(2)}, {"xp", Is(0)},
        {"currentLevel", Is(0)}, {"unspendedLevelPoint", Is(0)}}},
      {"GenerateCharacterCatapult",
       [](CharacterObject& c) { c.GenerateCharacterCatapult(); },
       {{"typeOfCharacterControl", Is(0)}, {"IsControllable", Is(1)}, {"isCharacterGroupActive", Is(1)},
        {"hasSpawned", Is(1)}, {"canAction", Is(1)}, {"isCatapult", Is(1)}, {"isPopChar", Is(0)},
        {"isDino", Is(0)}, {"currentHealth", Is(20)}, {"actionPoints", Is(1)}, {"xp", Is(0)},
        {"currentLevel", Is(0)}, {"unspendedLevelPoint", Is(0)}}},
      {"CreateDinosaur(herbivore1 patrol)",
       [](CharacterObject& c) { c.CreateDinosaur(1, false); },
       {{"typeOfDinosaurCharacter", Is(1)}, {"isPopChar", Is(0)}, {"isCatapult", Is(0)}, {"isDino", Is(0)},
        {"IsControllable", Is(0)}, {"typeOfCharacterControl", Is(2)}, {"CharacterGroupBehavior", Is(3)},
        {"turnsUntilMoveToAnotherHuntingGround", Is(50)}, {"currentHealth", In(250, 299)},
        {"maxHealth", In(250, 299)}, {"isSleeping", Is(0)}, {"isAgressiveTowardsPlayer", Is(0)},
        {"agressivenessCountdown", Is(0)}, {"intimidatedCountdown", Is(0)}, {"turnsUntilDomesticated", Is(0)},
        {"hasHeardSound", Is(0)}}},
      {"CreateDinosaur(herbivore3 explorer)",
       [](CharacterObject& c) { c.CreateDinosaur(4, false); },
       {{"typeOfDinosaurCharacter", Is(4)}, {"isPopChar", Is(0)}, {"isCatapult", Is(0)}, {"isDino", Is(0)},
        {"IsControllable", Is(0)}, {"typeOfCharacterControl", Is(2)}, {"CharacterGroupBehavior", Is(1)},
        {"currentHealth", In(130, 149)}, {"maxHealth", In(130, 149)}, {"isSleeping", Is(0)},
        {"isAgressiveTowardsPlayer", Is(0)}, {"agressivenessCountdown", Is(0)}, {"intimidatedCountdown", Is(0)},
        {"turnsUntilMoveToAnotherHuntingGround", Is(0)}, {"turnsUntilDomesticated", Is(0)},
        {"hasHeardSound", Is(0)}}},
      {"CreateDinosaur(raptor) from a load",
       [](CharacterObject& c) { c.CreateDinosaur(6, true); },
       {{"typeOfDinosaurCharacter", Is(6)}, {"isPopChar", Is(0)}, {"isCatapult", Is(0)}, {"isDino", Is(0)},
        {"IsControllable", Is(0)}, {"typeOfCharacterControl", Is(2)}, {"CharacterGroupBehavior", Is(3)},
        {"turnsUntilMoveToAnotherHuntingGround", Is(50)}}},
      {"CreateDinosaur(kind 9)",
       [](CharacterObject& c) { c.CreateDinosaur(9, false); },
       {{"typeOfDinosaurCharacter", Is(9)}, {"isPopChar", Is(0)}, {"isCatapult", Is(0)}, {"isDino", Is(0)}}},
      {"SetFirstSurvivorPlayerGroup",
       [](CharacterObject& c) { c.SetFirstSurvivorPlayerGroup(); },
       {{"typeOfCharacterControl", Is(0)}, {"IsControllable", Is(1)}}},
      {"SetNPCSurvivorGroup",
       [](CharacterObject& c) { c.SetNPCSurvivorGroup(); },
       {{"typeOfCharacterControl", Is(1)}, {"IsControllable", Is(0)}, {"CharacterGroupBehavior", Is(8)}}},
  };
  return cases;
}

// Take currentHealth: GenerateCharacterUnit must give 20 over both 5 and 77, SetNPCSurvivorGroup
// must leave the 5 or the 77, and CreateDinosaur with kind 1 must land within 250 to 299.
TEST(CharacterCreators, EachSetsItsFieldsAndKeepsThePreviousLifesOthers) {
  GroupWorld world;
  for (const CreatorCase& cc : CreatorCases()) {
    for (bool high : {false, true}) {
      // A new object for each pass, so nothing an earlier creator wrote can pass for this one's
      // work.
      CharacterObject& group = world.NewPoolObject();
      Dirty(group, high);
      cc.run(group);
      for (const Field& f : Fields()) {
        // Starts as Kept and is replaced when the list names the field; if a name stood there
        // twice, the last entry would count.
        Expect e;
        for (const auto& [name, expect] : cc.set)
          if (std::string(name) == f.name) e = expect;
        const int v = f.get(group);
        SCOPED_TRACE(std::string(cc.creator) + " / " + f.name + (high ? " (high)" : " (low)"));
        switch (e.mode) {
          case Expect::Kept: EXPECT_EQ(v, Sentinel(f, high)); break;
          case Expect::Is: EXPECT_EQ(v, e.a); break;
          case Expect::InRange: EXPECT_GE(v, e.a); EXPECT_LE(v, e.b); break;
        }
      }
    }
  }
}

TEST(CharacterCreators, SurvivorGainsTheWeaponNameAndThreeFaces) {
  GroupWorld world;
  CharacterObject& group = world.NewPoolObject();
  // One weapon is owned already, so the check shows the new one added behind it and not the list
  // replaced.
  group.GetWeaponsAndTools() = {1};
  group.GenerateCharacterUnit(8);
  EXPECT_EQ(group.GetWeaponsAndTools(), (std::vector<int>{1, 8}));  // appended, in the order gained
  // One entry of the localized list, as the text has it.
  const std::string names = Localized("randomNames");
  EXPECT_NE(names.find(group.unitName), std::string::npos);
  // The localized text is a comma-separated list, so a comma in the name would mean that more than
  // one entry was taken.
  EXPECT_FALSE(group.unitName.find(',') != std::string::npos);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_GE(group.GetCharFront(n), 0);
    EXPECT_LE(group.GetCharFront(n), 13);
  }
}

TEST(CharacterCreators, PopulationAndCatapultAreNamedByTheirTexts) {
  GroupWorld world;
  CharacterObject& pop = world.NewPoolObject();
  // 99 lies outside the faces 0 to 13, so the check below passes only if the creator draws a
  // fourth face, even for a population of two.
  pop.SetChar4Front(99);
  pop.GenerateCharacterPopUnit(2);
  EXPECT_EQ(pop.unitName, Localized("population"));
  EXPECT_LE(pop.GetCharFront(4), 13);  // all five faces are drawn
  EXPECT_LE(pop.GetCharFront(5), 13);
  CharacterObject& catapult = world.NewPoolObject();
  catapult.GenerateCharacterCatapult();
  EXPECT_EQ(catapult.unitName, Localized("catapult"));
}

struct HealthCase {
  int kind;
  int difficulty;
  int low, high;
};

// Difficulty adds a bonus to the species' own range: nothing at 0, 100 to 149 at 1, 200 to 249 at
// 2. Kind 1 at difficulty 1 spans 250 + 100 = 350 to 299 + 149 = 448. Kinds 7 and 8 have fixed
// bases of 200 and 400, so without a bonus low and high coincide. The rolls must stay inside the
// bounds, but need not reach them.
TEST(SetTypeOfDino, HealthBySpeciesAndDifficulty) {
  const HealthCase cases[] = {
      {0, 0, 250, 299}, {1, 1, 350, 448}, {1, 2, 450, 548}, {2, 0, 350, 399}, {3, 2, 550, 648},
      {4, 0, 130, 149}, {5, 1, 230, 298}, {6, 0, 75, 99},   {6, 2, 275, 348}, {7, 0, 200, 200},
      {7, 2, 400, 449}, {8, 0, 400, 400}, {8, 1, 500, 549}, {8, 5, 400, 400},  // unknown difficulty: no bonus
  };
  GroupWorld world;
  CharacterObject& dino = world.NewPoolObject();
  for (const HealthCase& c : cases) {
    int seenLow = 100000, seenHigh = -1;
    for (int i = 0; i < 300; ++i) {
      dino.SetTypeOfDino(c.kind, c.difficulty);
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " difficulty " + std::to_string(c.difficulty));
      ASSERT_EQ(dino.currentHealth, dino.maxHealth);
      seenLow = std::min(seenLow, dino.currentHealth);
      seenHigh = std::max(seenHigh, dino.currentHealth);
    }
    EXPECT_GE(seenLow, c.low);
    EXPECT_LE(seenHigh, c.high);
  }
}

// Kind 12 is no species, so the health stays as it was, yet the bonus of difficulty 1 is still
// drawn. That draw matters because it shifts the later rolls of the same generator.
TEST(SetTypeOfDino, NoSpeciesLeavesHealthButStillDrawsTheBonus) {
  GroupWorld world;
  CharacterObject& dino = world.NewPoolObject();
  dino.currentHealth = 33;
  dino.maxHealth = 44;
  world.engine().random().Seed(5);
  dino.SetTypeOfDino(12, 1);
  EXPECT_EQ(dino.currentHealth, 33);
  EXPECT_EQ(dino.maxHealth, 44);
  // A twin generator with the same seed makes the one expected draw. If both then give the same
  // next number, SetTypeOfDino has used exactly one; the wide range up to 1 << 30 makes a chance
  // match unlikely.
  Random reference(5);
  reference.RangeInclusive(100, 149);
  EXPECT_EQ(world.engine().random().RangeInclusive(0, 1 << 30), reference.RangeInclusive(0, 1 << 30));
}

// The wait is drawn first, so the health comes from the second draw of seed 11, and a changed
// order would give another number. The expected health holds no bonus, so the new world's
// difficulty adds none.
TEST(CreateDinosaur, DrawsTheIdleWaitThenTheBonusThenTheSpecies) {
  GroupWorld world;
  CharacterObject& dino = world.NewPoolObject();
  world.engine().random().Seed(11);
  dino.CreateDinosaur(0, false);
  Random reference(11);
  reference.Range(0.1f, 0.5f);
  EXPECT_EQ(dino.currentHealth, reference.RangeInclusive(250, 299));
}

struct ActionPointCase {
  const char* what;
  bool isCatapult, isDino;
  int kind;
  bool perk7;
  int expected;
};

// The base is 2; a catapult has 1, a tamed raptor 3, and a tamed herbivore1 or carnivore3 1. Perk
// 7 adds one on top, 3 + 1 = 4 for the raptor. Species counts only when isDino is set, so a wild
// raptor gets the plain 2.
TEST(ResetActionPoints, ByKindAndPerkSeven) {
  const ActionPointCase cases[] = {
      {"survivor", false, false, 0, false, 2},     {"survivor with perk 7", false, false, 0, true, 3},
      {"catapult", true, false, 0, false, 1},      {"catapult with perk 7", true, false, 0, true, 2},
      {"tamed raptor", false, true, 6, false, 3},  {"tamed raptor with perk 7", false, true, 6, true, 4},
      {"tamed herbivore1", false, true, 0, false, 1}, {"tamed carnivore3", false, true, 8, false, 1},
      {"tamed unknown kind", false, true, 11, false, 2},
      {"wild raptor", false, false, 6, false, 2},  {"wild herbivore2", false, false, 2, false, 2},
  };
  GroupWorld world;
  CharacterObject& group = world.NewPoolObject();
  for (const ActionPointCase& c : cases) {
    SCOPED_TRACE(c.what);
    group.isCatapult = c.isCatapult;
    group.isDino = c.isDino;
    group.typeOfDinosaurCharacter = c.kind;
    // Perk 7 stands second in the list, so looking at the first entry alone would miss it.
    group.GetPerkList() = c.perk7 ? std::vector<int>{3, 7} : std::vector<int>{};
    group.canAction = false;
    group.ResetActionPoints();
    EXPECT_EQ(group.actionPoints, c.expected);
    EXPECT_TRUE(group.canAction);
  }
}

struct MaxHealthCase {
  const char* what;
  bool isPopChar, isCatapult, isDino;
  std::vector<int> perks;
  int expected;
};

// Survivors start from 20; perks 0, 1 and 2 together add 15, and perk 1 alone adds 5. In {1, 1, 5}
// the second copy and perk 5 add nothing, which gives 25. Populations and catapults ignore the
// perks they hold.
TEST(GetMaxHealth, ByKindAndPerks) {
  const MaxHealthCase cases[] = {
      {"survivor", false, false, false, {}, 20},
      {"survivor with perks 0, 1, 2", false, false, false, {0, 1, 2}, 35},
      {"a perk listed twice counts once", false, false, false, {1, 1, 5}, 25},
      {"population: its people", true, false, false, {0}, 6},
      {"catapult", false, true, false, {0, 1}, 20},
      {"tamed dinosaur: its maximum", false, false, true, {}, 321},
  };
  GroupWorld world;
  CharacterObject& group = world.NewPoolObject();
  // 6 and 321 stay the same for the whole table and differ from 20, so the result tells which
  // source was read.
  group.currentPop = 6;
  group.maxHealth = 321;
  for (const MaxHealthCase& c : cases) {
    SCOPED_TRACE(c.what);
    group.isPopChar = c.isPopChar;
    group.isCatapult = c.isCatapult;
    group.isDino = c.isDino;
    group.GetPerkList() = c.perks;
    EXPECT_EQ(group.GetMaxHealth(), c.expected);
  }
}

// The first flag set decides: all three give a population, catapult and dino together a catapult.
// Control counts once no flag is set.
TEST(GroupKind, FlagsAreTestedPopulationCatapultDinoThenControl) {
  struct Case {
    Control control;
    bool pop, catapult, dino;
    GroupKind kind;
  };
  const Case cases[] = {
      {Control::playerSurvivor, false, false, false, GroupKind::SurvivorGroup},
      {Control::npcSurvivor, false, false, false, GroupKind::SurvivorGroup},
      {Control::playerSurvivor, true, true, true, GroupKind::PopulationGroup},
      {Control::playerSurvivor, false, true, true, GroupKind::Catapult},
      {Control::playerSurvivor, false, false, true, GroupKind::TamedDinosaur},
      {Control::dinosaur, false, false, false, GroupKind::WildDinosaur},
  };
  // GetGroupKind is asked without a world around the group. One object serves the whole table
  // because each row writes all four fields.
  CharacterObject group;
  for (const Case& c : cases) {
    group.typeOfCharacterControl = c.control;
    group.isPopChar = c.pop;
    group.isCatapult = c.catapult;
    group.isDino = c.dino;
    EXPECT_EQ(group.GetGroupKind(), c.kind);
  }
}

TEST(SpeciesQueries, ReadOnlyTheDinosaurKind) {
  CharacterObject group;
  // One row for each kind from 0 to 8. Herbivores come in pairs, 0 and 1 being herbivore1, 2 and 3
  // herbivore2, 4 and 5 herbivore3, while each carnivore has a single kind, 6 to 8.
  const bool expected[9][8] = {
      // h1, h2, h3, c1, c2, c3, herbivore, carnivore
      {1, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 0, 1, 0},
      {0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 1},
  };
  for (int kind = 0; kind < 9; ++kind) {
    group.typeOfDinosaurCharacter = kind;
    const bool got[8] = {group.IsHerbivore1(), group.IsHerbivore2(), group.IsHerbivore3(), group.IsCarnivore1(),
                         group.IsCarnivore2(), group.IsCarnivore3(), group.IsHerbivore(), group.IsCarnivore()};
    for (int q = 0; q < 8; ++q) EXPECT_EQ(got[q], expected[kind][q]) << "kind " << kind << " query " << q;
  }
  // 9 is the first number past the species, and neither family may claim it.
  group.typeOfDinosaurCharacter = 9;
  EXPECT_FALSE(group.IsHerbivore() || group.IsCarnivore());
}

}  // namespace
}  // namespace fern
