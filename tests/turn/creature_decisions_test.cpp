// The creatures' decisions, read through the label of the row that acted: one table of cases per
// decision list (herbivores, raptors and carnivore2s, carnivore3s, guard bands), each case a small
// scene on the bare patch of a seeded game (support/creature_world.h); then the night's sleep draw,
// pinned with a seeded generator, and the creatures that may no longer act.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "groups/character_object.h"
#include "settlement/location.h"
#include "support/creature_world.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::CreatureWorld;
using testing::GroupMade;
using namespace testing;  // the DinoKind names

constexpr HexPoint kHere = CreatureWorld::kHere;
// Weapon numbers handed to Put for a guard band. By the cases below the boomerang (2) reaches one
// step and the bow (8) two, so the same survivor two steps away gives "none" for one and "shoot"
// for the other.
constexpr int kBoomerang = 2, kBow = 8;
constexpr int kGuard = -1;  // a guard band with the case's weapon instead of a dinosaur

using Scene = std::function<void(CreatureWorld&, CharacterObject&)>;
using Check = std::function<void(const CharacterObject&)>;

// One row of a decision table. Rows are aggregate-initialised by position, so a new field belongs
// at the end with a default, or the existing rows shift their values.
struct Case {
  const char* name;
  int kind;  // a DinosaurKind, or kGuard
  // Runs after the creature is created, so it may both add things to the world and overwrite the
  // creature's own state.
  Scene setup;
  const char* label;
  // Extra assertions on the creature after its decision. An empty function means none, which is
  // why rows that only need a weapon pass {} here.
  Check check = {};
  // Read for kGuard rows alone; Run ignores it when the row makes a dinosaur.
  int weapon = 0;
};

// Scene pieces, each placed around the creature on kHere.
Scene Survivor(HexDirection d, int steps = 1, GroupMade made = GroupMade::Survivors) {
  // Captures by value, since the scene runs long after this function's parameters are gone. The
  // same holds for the other scene builders.
  return [=](CreatureWorld& w, CharacterObject&) { w.Put(made, CreatureWorld::At(d, steps)); };
}
Scene TreeAt(HexDirection d, int steps) {
  // Sight is blocked by a tree on the line, so a tree at 2 steps hides a survivor placed at 3 or 4
  // in the same direction.
  return [=](CreatureWorld& w, CharacterObject&) { w.Tree(CreatureWorld::At(d, steps)); };
}
Scene BushAt(HexDirection d, int steps) {
  // Zero steps puts the bush on the creature's own cell, whatever the direction; the "food-here"
  // rows rely on that. CarcassAt works the same way for "eat-meat".
  return [=](CreatureWorld& w, CharacterObject&) { w.RipeBush(CreatureWorld::At(d, steps)); };
}
Scene CarcassAt(HexDirection d, int steps) {
  return [=](CreatureWorld& w, CharacterObject&) { w.Carcass(CreatureWorld::At(d, steps)); };
}
Scene HouseHere(int people, bool player = true) {
  return [=](CreatureWorld& w, CharacterObject&) {
    // The cases separate three things: a player's house with at least one person feeds a
    // carnivore, an empty one does not, and a house with player set to false does not either.
    w.Building(LocationKind::Housing, kHere, player).currentPop = people;
  };
}
Scene FarmAt(HexDirection d, int steps) {
  return [=](CreatureWorld& w, CharacterObject&) {
    // A farm counts as food at 100 percent; the perception tests show that 99 is not enough.
    w.Building(LocationKind::Farm, CreatureWorld::At(d, steps)).locationActionPercentage = 100.0f;
  };
}
// Both fields are needed. The flag with a countdown of 0 counts as no aggression, as one herbivore
// row checks by setting exactly that pair.
const Scene kAggressive = [](CreatureWorld&, CharacterObject& c) {
  c.isAgressiveTowardsPlayer = true;
  c.agressivenessCountdown = 8;
};
const Scene kIntimidated = [](CreatureWorld&, CharacterObject& c) { c.intimidatedCountdown = 10; };
const Scene kAsleep = [](CreatureWorld&, CharacterObject& c) { c.isSleeping = true; };
const Scene kNight = [](CreatureWorld& w, CharacterObject&) { w.SetNight(true); };
const Scene kNothing = [](CreatureWorld&, CharacterObject&) {};

// Joins scenes into one and runs them in the given order. Groups therefore enter the world in that
// order, and a later part can overwrite what an earlier one set on the creature.
Scene All(std::vector<Scene> parts) {
  // The vector is captured by copy, because the braced list a caller passes is a temporary that is
  // gone before the scene runs.
  return [parts](CreatureWorld& w, CharacterObject& c) {
    for (const Scene& p : parts) p(w, c);
  };
}

class CreatureDecisionsTest : public ::testing::Test {
 protected:
  // Plays each row through the same steps: empty world, creature, scene, decision, label, extra
  // check. The trace names the failing row, since every row shares the same assertion lines.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // All rows of a test share one world, so without this the groups, trees and night of one row
      // would leak into the next.
      w.Clear();
      // Binds a reference to the creature in the world, not a copy, so the scene's changes and the
      // later check see the same object the decision works on.
      CharacterObject& creature =
          c.kind == kGuard ? w.Put(GroupMade::NpcSurvivors, kHere, c.weapon) : w.Dino(c.kind);
      c.setup(w, creature);
      // The expected label is wrapped in an optional, so a decision that reports no label at all
      // fails the comparison and never equals "none", which is a label of its own.
      EXPECT_EQ(w.Decide(creature), std::optional<std::string>(c.label));
      if (c.check) c.check(creature);
    }
  }
  CreatureWorld w;
};

// The rows fix the order of the list. Asleep at night alone gives "asleep", but with anger and a
// survivor next to it the same sleeper gives "attack", so the survivor rows must come before the
// sleep row.
TEST_F(CreatureDecisionsTest, HerbivoresReactToSurvivorsThenSleepThenLookForFood) {
  using D = HexDirection;
  // The night rows here all start asleep. An awake dinosaur at night makes a random draw, which
  // would leave the label to chance; that draw has its own test with a fixed seed.
  Run({
      {"intimidated herbivore1 next to a survivor flees", kHerbivore1, All({kIntimidated, Survivor(D::East)}), "flee"},
      {"intimidated and aggressive herbivore2 still flees", kHerbivore2,
       All({kIntimidated, kAggressive, Survivor(D::West)}), "flee"},
      {"aggressive herbivore2 next to a survivor attacks", kHerbivore2, All({kAggressive, Survivor(D::West)}),
       "attack"},
      {"aggressive herbivore1 attacks a guard band as a survivor", kHerbivore1,
       All({kAggressive, Survivor(D::SouthEast, 1, GroupMade::NpcSurvivors)}), "attack"},
      {"a wild dinosaur next to it is no survivor", kHerbivore1,
       All({kAggressive, [](CreatureWorld& w, CharacterObject&) { w.Dino(kRaptor, CreatureWorld::At(D::East)); }}),
       "explore"},
      {"calm herbivore1 next to a survivor goes on to its move", kHerbivore1, Survivor(D::East), "explore"},
      {"calm herbivore3 next to a survivor flees", kHerbivore3, Survivor(D::NorthWest), "flee"},
      {"aggressive herbivore3 flees from a survivor in sight", kHerbivore3, All({kAggressive, Survivor(D::East, 3)}),
       "flee"},
      {"aggressive herbivore1 chases a survivor four steps away", kHerbivore1,
       All({kAggressive, Survivor(D::East, 4)}), "chase"},
      {"behind a tree it does not see the survivor", kHerbivore1,
       All({kAggressive, Survivor(D::East, 4), TreeAt(D::East, 2)}), "explore"},
      {"an aggression whose countdown ran out is none", kHerbivore2,
       All({Survivor(D::East, 2),
            [](CreatureWorld&, CharacterObject& c) { c.isAgressiveTowardsPlayer = true, c.agressivenessCountdown = 0; }}),
       "explore"},
      {"a calm herbivore ignores a survivor in sight", kHerbivore2, Survivor(D::East, 2), "explore"},
      {"asleep at night it stays asleep", kHerbivore1, All({kNight, kAsleep}), "asleep",
       [](const CharacterObject& c) { EXPECT_TRUE(c.isSleeping); }},
      {"asleep at night it still attacks a survivor next to it", kHerbivore1,
       All({kNight, kAsleep, kAggressive, Survivor(D::East)}), "attack"},
      {"asleep at night it still chases a survivor in sight", kHerbivore2,
       All({kNight, kAsleep, kAggressive, Survivor(D::East, 3)}), "chase"},
      {"asleep by day it wakes and goes on", kHerbivore3, kAsleep, "explore",
       [](const CharacterObject& c) { EXPECT_FALSE(c.isSleeping); }},
      {"a patrolling herbivore with no food patrols", kHerbivore1Patrol, kNothing, "patrol"},
      {"food six steps away is out of reach", kHerbivore3Patrol, BushAt(D::SouthWest, 6), "patrol"},
      {"an explorer on a ripe bush moves on instead of eating", kHerbivore1, BushAt(D::East, 0), "food-here"},
      {"a patrol on a ripe bush makes the explorer move too", kHerbivore3Patrol, BushAt(D::East, 0), "food-here"},
      {"an explorer walks to a ripe bush", kHerbivore2, BushAt(D::SouthWest, 5), "food"},
      {"a patrol walks to a ripe farm", kHerbivore2Patrol, FarmAt(D::NorthEast, 2), "food"},
  });
}

// Fixes the order attack or flee, chase, eat people, meat, patrol. Fear turns an attack into
// flight and drops the chase, but it does not stop the later rows: the intimidated carnivore2 on a
// house still eats people.
TEST_F(CreatureDecisionsTest, RaptorsAndCarnivore2sAttackChaseEatPeopleThenSmellForMeat) {
  using D = HexDirection;
  // Each smell limit is tested on both sides where the kinds differ: a carcass at 6 steps is out
  // of a raptor's reach of 5 but inside a carnivore2's.
  Run({
      {"a raptor next to a survivor attacks", kRaptor, Survivor(D::East), "attack"},
      {"a carnivore2 attacks a population group", kCarnivore2, Survivor(D::West, 1, GroupMade::Population), "attack"},
      {"an intimidated raptor next to a survivor flees", kRaptor, All({kIntimidated, Survivor(D::East)}), "flee"},
      {"a raptor chases a survivor three steps away", kRaptor, Survivor(D::East, 3), "chase"},
      {"a carnivore2 chases one four steps away", kCarnivore2, Survivor(D::NorthWest, 4), "chase"},
      {"behind a tree it is not seen", kRaptor, All({Survivor(D::East, 3), TreeAt(D::East, 2)}), "patrol"},
      {"an intimidated raptor does not chase", kRaptor, All({kIntimidated, Survivor(D::East, 3)}), "patrol"},
      {"an intimidated carnivore2 goes on to the house", kCarnivore2,
       All({kIntimidated, Survivor(D::East, 3), HouseHere(2)}), "eat-people"},
      {"a carnivore2 on a player house with people eats one", kCarnivore2, HouseHere(1), "eat-people"},
      {"people come before meat", kCarnivore2, All({HouseHere(3), CarcassAt(D::East, 0)}), "eat-people"},
      {"an empty house feeds nobody", kCarnivore2, HouseHere(0), "patrol"},
      {"a clan's house is no player house", kCarnivore2, HouseHere(3, false), "patrol"},
      {"a raptor never eats people", kRaptor, HouseHere(3), "patrol"},
      {"a raptor smells meat five steps away", kRaptor, CarcassAt(D::SouthEast, 5), "meat"},
      {"but not six", kRaptor, CarcassAt(D::SouthEast, 6), "patrol"},
      {"a carnivore2 smells six", kCarnivore2, CarcassAt(D::SouthEast, 6), "meat"},
      {"a raptor on a carcass eats from it", kRaptor, CarcassAt(D::East, 0), "eat-meat"},
      {"carnivores never sleep", kRaptor, All({kNight}), "patrol",
       [](const CharacterObject& c) { EXPECT_FALSE(c.isSleeping); }},
  });
}

// The intimidated rows repeat scenes in which a raptor or a carnivore2 flees or gives up the
// chase, and expect "attack" and "chase" here. The smell reaches 7 steps, so a carcass at 8 leaves
// the patrol.
TEST_F(CreatureDecisionsTest, Carnivore3sAreNeverAfraid) {
  using D = HexDirection;
  Run({
      {"an intimidated carnivore3 next to a survivor attacks", kCarnivore3, All({kIntimidated, Survivor(D::East)}),
       "attack"},
      {"it chases a survivor two steps away, intimidated or not", kCarnivore3,
       All({kIntimidated, Survivor(D::West, 2)}), "chase"},
      {"it eats a player house's people", kCarnivore3, HouseHere(1), "eat-people"},
      {"it smells meat seven steps away", kCarnivore3, CarcassAt(D::NorthEast, 7), "meat"},
      {"but not eight", kCarnivore3, CarcassAt(D::NorthEast, 8), "patrol"},
      {"on a carcass it eats", kCarnivore3, CarcassAt(D::East, 0), "eat-meat"},
  });
}

TEST_F(CreatureDecisionsTest, DinosaursOutsideTheListsDoNothing) {
  // Both rows break a creature after it has been created normally, so creation still gets a valid
  // kind. A decision outside the lists must still report "none" and not stay silent.
  Run({
      {"a patrol of no known kind", kCarnivore3,
       [](CreatureWorld&, CharacterObject& c) { c.typeOfDinosaurCharacter = 9; }, "none"},
      {"a dinosaur with behaviour 0", kRaptor,
       [](CreatureWorld&, CharacterObject& c) { c.CharacterGroupBehavior = CharacterObject::GroupBehavior::migration; },
       "none"},
  });
}

TEST_F(CreatureDecisionsTest, GuardsAttackShootOrChaseButNeverWander) {
  using D = HexDirection;
  // Replaces the behaviour the band got when it was put down. Everything else matches the first
  // row, which attacks, so the "none" in the last row can come from the behaviour alone.
  const Scene restored = [](CreatureWorld&, CharacterObject& c) {
    c.CharacterGroupBehavior = CharacterObject::GroupBehavior::migration;
  };
  // The aggressive guard with nobody around matters because a guard band itself counts as a
  // survivor: if it were not passed over, it would find itself at distance 0.
  Run({
      {"a player group next to it is attacked", kGuard, Survivor(D::East), "attack"},
      {"another guard band as well", kGuard, Survivor(D::West, 1, GroupMade::NpcSurvivors), "attack"},
      {"a bow reaches two steps", kGuard, Survivor(D::East, 2), "shoot", {}, kBow},
      {"but not through a tree", kGuard, All({Survivor(D::East, 2), TreeAt(D::East, 1)}), "none", {}, kBow},
      {"a boomerang reaches one step only", kGuard, Survivor(D::East, 2), "none", {}, kBoomerang},
      {"an aggressive guard chases a survivor in sight", kGuard, All({kAggressive, Survivor(D::SouthWest, 4)}),
       "chase"},
      {"an aggressive guard alone does not chase itself", kGuard, kAggressive, "none"},
      {"a calm guard lets a survivor in sight be", kGuard, Survivor(D::East, 3), "none"},
      {"a wild dinosaur next to it is no target", kGuard,
       [](CreatureWorld& w, CharacterObject&) { w.Dino(kHerbivore1, CreatureWorld::At(D::East)); }, "none"},
      {"a band that is no guard does nothing", kGuard, All({restored, Survivor(D::East)}), "none"},
  });
}

// By night a dinosaur that is awake falls asleep on a draw of 0 from 0..5, and the draw is made
// only when no row before it acted.
TEST_F(CreatureDecisionsTest, TheNightDrawIsOneInSixAndOnlyWhenNothingElseActed) {
  // The engine's own generator, which the decision draws from. Seeding it here makes the outcome
  // of each round known in advance.
  Random& random = w.play().engine().random();
  bool slept = false, stayedAwake = false;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    w.Clear();
    CharacterObject& d = w.Dino(kHerbivore2);
    w.SetNight(true);
    // Seeded last, after the scene is built, so that nothing drawn while placing the dinosaur can
    // shift the sequence the decision sees.
    random.Seed(seed);
    Random expected(seed);
    // A twin generator with the same seed makes the same draw first. The bounds are inclusive, so
    // 0 is one of six values.
    const bool sleeps = expected.RangeInclusive(0, 5) == 0;
    EXPECT_EQ(w.Decide(d), std::optional<std::string>(sleeps ? "sleep" : "explore"));
    EXPECT_EQ(d.isSleeping, sleeps);
    if (sleeps) {
      // If both generators made one draw, their next numbers agree. This is checked for sleepers
      // only, because a dinosaur that explores goes on to draw for its step and the twin does not
      // replay that.
      EXPECT_EQ(random.RangeInclusive(0, 1000), expected.RangeInclusive(0, 1000)) << "one draw only";
    }
    (sleeps ? slept : stayedAwake) = true;
  }
  // Without both outcomes among the 24 seeds, one branch above would pass without having been
  // tested.
  EXPECT_TRUE(slept && stayedAwake);

  // Already asleep: no draw.
  w.Clear();
  CharacterObject& d = w.Dino(kHerbivore2);
  d.isSleeping = true;
  w.SetNight(true);
  random.Seed(5);
  EXPECT_EQ(w.Decide(d), std::optional<std::string>("asleep"));
  // A fresh generator with seed 5 gives its first number here, so equality means the decision took
  // none from the engine's.
  EXPECT_EQ(random.RangeInclusive(0, 1000), Random(5).RangeInclusive(0, 1000));
}

// A creature killed or taken off the map earlier in the pass keeps its frame but neither decides
// nor acts.
TEST_F(CreatureDecisionsTest, ACreatureOffTheMapOrWithoutHealthNeitherDecidesNorActs) {
  struct Case {
    const char* name;
    int kind;
    // Every row breaks one condition and keeps the other: off the map with health left, or on the
    // map with health at 0 or below.
    bool active;
    int health;
  };
  const std::vector<Case> cases = {
      {"dinosaur off the map", kRaptor, false, 50}, {"dead dinosaur", kCarnivore3, true, 0},
      {"dinosaur below zero", kHerbivore1, true, -4}, {"guard off the map", kGuard, false, 20},
      {"dead guard", kGuard, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Clear();
    CharacterObject& creature = c.kind == kGuard ? w.Put(GroupMade::NpcSurvivors, kHere) : w.Dino(c.kind);
    // Prey on the next cell, so that a live raptor, carnivore3 or guard would attack at once and a
    // missing check could not go unnoticed.
    CharacterObject& prey = w.Put(GroupMade::Survivors, CreatureWorld::At(HexDirection::East));
    creature.isCharacterGroupActive = c.active;
    creature.currentHealth = c.health;
    const int preyHealth = prey.currentHealth;

    // Starts the routine directly and not through Decide, because the test needs the handle to
    // follow it frame by frame.
    const RoutineHandle decision = creature.StartCoroutine(
        c.kind == kGuard ? w.gen().NPCSurvivor_SetBehaviour(&creature) : w.gen().Dino_SetBehaviour(&creature));
    // Even with nothing to do the routine lasts until the next frame, the same timing as a
    // decision that acts. Code that waits for it can count on that.
    EXPECT_TRUE(decision.IsRunning());
    w.play().AdvanceFrames(1);
    EXPECT_FALSE(decision.IsRunning());
    EXPECT_TRUE(creature.canAction) << "no attack was started";
    // Leaves time for damage that would land some frames after an attack started, which the check
    // right after the first frame could miss.
    w.play().AdvanceFrames(40);
    EXPECT_EQ(prey.currentHealth, preyHealth);
  }
}

TEST_F(CreatureDecisionsTest, ADecisionActsInItsFirstFrameAndEndsInTheNext) {
  CharacterObject& d = w.Dino(kRaptor);
  w.Put(GroupMade::Survivors, CreatureWorld::At(HexDirection::East));
  std::vector<std::string> labels;
  // The label arrives as a view, so it is copied into a string before the callback returns.
  // Collecting all labels also shows that one decision reports exactly one.
  w.gen().onCreatureDecision = [&](const CharacterObject& who, std::string_view label) {
    EXPECT_EQ(&who, &d);
    labels.emplace_back(label);
  };
  const RoutineHandle decision = d.StartCoroutine(w.gen().Dino_SetBehaviour(&d));
  // Checked before any frame is advanced: StartCoroutine has already run the decision up to its
  // first wait, including the start of the attack.
  EXPECT_EQ(labels, std::vector<std::string>{"attack"});
  EXPECT_FALSE(d.canAction) << "the attack started at once";
  EXPECT_TRUE(decision.IsRunning());
  w.play().AdvanceFrames(1);
  EXPECT_FALSE(decision.IsRunning());
}

}  // namespace
}  // namespace fern
