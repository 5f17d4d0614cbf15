// What a creature perceives: survivors on a cell, next to it and in sight (tree line), food within
// 5, meat within its smell, and the hunting stones. Every case stands on the bare patch of a small
// seeded game (support/creature_world.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "groups/character_object.h"
#include "settlement/location.h"
#include "support/creature_world.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::CreatureWorld;
using testing::GroupMade;
using namespace testing;  // the DinoKind names

// The same weapon numbers as in the decision tests, used here to tell a reach of one step from a
// reach of two.
constexpr int kBoomerang = 2, kBow = 8;
constexpr HexPoint kHere = CreatureWorld::kHere;

class CreaturePerceptionTest : public ::testing::Test {
 protected:
  CreatureWorld w;
  MapGenerator& gen() { return w.gen(); }
};

TEST_F(CreaturePerceptionTest, EveryPlayerUnitAndGuardBandIsASurvivorButNoWildOrInactiveGroup) {
  struct Case {
    const char* name;
    GroupMade made;
    // Put reads this by the kind of group: a weapon for bands, a dinosaur kind for the tamed and
    // wild dinosaurs.
    int weaponOrKind;
    bool active;
    bool survivor;
  };
  const std::vector<Case> cases = {
      {"survivors", GroupMade::Survivors, 0, true, true},
      {"population", GroupMade::Population, 0, true, true},
      {"catapult", GroupMade::Catapult, 0, true, true},
      {"tamed dinosaur", GroupMade::TamedDinosaur, kRaptor, true, true},
      {"guard band", GroupMade::NpcSurvivors, 0, true, true},
      {"wild dinosaur", GroupMade::WildDinosaur, kHerbivore1, true, false},
      {"survivors off the map", GroupMade::Survivors, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Clear();
    CharacterObject& g = w.Put(c.made, kHere, c.weaponOrKind);
    // Switched off after placing, so the group still has its point on kHere and being inactive is
    // all that hides it.
    g.isCharacterGroupActive = c.active;
    // Starts as the group itself, so a query that returns false but forgets to clear the pointer
    // is caught by the nullptr check.
    CharacterObject* found = &g;
    EXPECT_EQ(gen().HasSurvivorInThisPoint(kHere, found), c.survivor);
    EXPECT_EQ(found, c.survivor ? &g : nullptr);

    // One step West of kHere, which makes the group its East neighbour. One position thus serves
    // both the neighbour query and the sight query, and both must agree with the query by cell.
    CharacterObject& dino = w.Dino(kRaptor, CreatureWorld::At(HexDirection::West));
    EXPECT_EQ(gen().IsSurvivorGroupNextToThisDinoGroup(dino, found), c.survivor);
    EXPECT_EQ(gen().IsPlayerInLineOfSightOfDino(dino, found), c.survivor);
  }
}

TEST_F(CreaturePerceptionTest, OnASharedCellTheFirstSurvivorOfTheListCounts) {
  CharacterObject& first = w.Put(GroupMade::Survivors, kHere);
  // Both groups qualify on the same cell, so the result depends on their order in the list alone,
  // and the one created first is expected.
  w.Put(GroupMade::NpcSurvivors, kHere);
  CharacterObject* found = nullptr;
  ASSERT_TRUE(gen().HasSurvivorInThisPoint(kHere, found));
  EXPECT_EQ(found, &first);
}

// The SouthEast group is created first, yet the West one is found: neighbours are tried by
// direction, and creation order decides only between groups on one cell.
TEST_F(CreaturePerceptionTest, NextToTakesTheFirstNeighbourInDirectionOrder) {
  CharacterObject& dino = w.Dino(kHerbivore1);
  w.Put(GroupMade::Survivors, CreatureWorld::At(HexDirection::SouthEast));
  CharacterObject& west = w.Put(GroupMade::NpcSurvivors, CreatureWorld::At(HexDirection::West));
  w.Put(GroupMade::Survivors, CreatureWorld::At(HexDirection::East, 2));  // not a neighbour
  CharacterObject* found = nullptr;
  ASSERT_TRUE(gen().IsSurvivorGroupNextToThisDinoGroup(dino, found));
  EXPECT_EQ(found, &west);

  // Two steps West, so the band found before is now this guard's East neighbour. The guard's query
  // must give the same answer as the dinosaur's.
  CharacterObject& guard = w.Put(GroupMade::NpcSurvivors, CreatureWorld::At(HexDirection::West, 2));
  ASSERT_TRUE(gen().IsSurvivorGroupNextToThisNPCSurvivor(guard, found));
  EXPECT_EQ(found, &west);
}

// Sight reaches 4 steps over a tree-free line; a weapon's reach is its range.
TEST_F(CreaturePerceptionTest, SightAndWeaponReachFollowTheirRangeAndTheTreeLine) {
  // Sight and reach are asked of the same scene, so a row shows where they part: at three steps in
  // the open a bow holder sees the target but cannot hit it.
  struct Case {
    const char* name;
    int steps;
    int treeAt;  // steps along the line; 0: none
    int weapon;  // the asker's, for the reach query
    bool inSight;
    bool inReach;
  };
  // The row with the tree at step 4 puts it under the target itself. The end cell belongs to the
  // line, so a target in a forest is hidden even when the cells between are clear.
  const std::vector<Case> cases = {
      {"next to, boomerang", 1, 0, kBoomerang, true, true},
      {"two steps, boomerang reaches one", 2, 0, kBoomerang, true, false},
      {"two steps, bow", 2, 0, kBow, true, true},
      {"two steps behind a tree, bow", 2, 1, kBow, false, false},
      {"three steps, bow reaches two", 3, 0, kBow, true, false},
      {"four steps in the open", 4, 0, kBow, true, false},
      {"four steps behind a tree", 4, 2, kBow, false, false},
      {"standing in a forest", 4, 4, kBow, false, false},
      {"five steps", 5, 0, kBow, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Clear();
    // A guard band asks both questions, because reach needs a weapon. The sight query is named
    // after dinosaurs but takes any group.
    CharacterObject& asker = w.Put(GroupMade::NpcSurvivors, kHere, c.weapon);
    CharacterObject& target = w.Put(GroupMade::Survivors, CreatureWorld::At(HexDirection::East, c.steps));
    if (c.treeAt > 0) w.Tree(CreatureWorld::At(HexDirection::East, c.treeAt));
    // Preset to a wrong group, so each failed query has to reset it to nullptr and each successful
    // one has to replace it.
    CharacterObject* found = &asker;
    EXPECT_EQ(gen().IsPlayerInLineOfSightOfDino(asker, found), c.inSight);
    EXPECT_EQ(found, c.inSight ? &target : nullptr);
    EXPECT_EQ(gen().HasSurvivorInRangeForAttack(asker, found), c.inReach);
    EXPECT_EQ(found, c.inReach ? &target : nullptr);
  }
}

// A guard band counts as a survivor and stands at distance 0 from itself, so both queries have to
// pass over the asker explicitly.
TEST_F(CreaturePerceptionTest, AGuardIsNeverItsOwnTarget) {
  CharacterObject& guard = w.Put(GroupMade::NpcSurvivors, kHere, kBow);
  CharacterObject* found = &guard;
  EXPECT_FALSE(gen().IsPlayerInLineOfSightOfDino(guard, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(gen().HasSurvivorInRangeForAttack(guard, found));

  // Another band on its cell is passed over too; one a step away is found.
  w.Put(GroupMade::NpcSurvivors, kHere);
  // The second band differs from the asker but shares its cell, which shows that the search leaves
  // out the whole own cell and not just the asking group.
  EXPECT_FALSE(gen().IsPlayerInLineOfSightOfDino(guard, found));
  CharacterObject& other = w.Put(GroupMade::NpcSurvivors, CreatureWorld::At(HexDirection::NorthWest));
  ASSERT_TRUE(gen().HasSurvivorInRangeForAttack(guard, found));
  EXPECT_EQ(found, &other);
}

// Food needs no sight line; a point out is the asker's own point when nothing is found.
TEST_F(CreaturePerceptionTest, FoodIsARipeBushOrARipeFarmWithinFiveEvenBehindTrees) {
  struct Case {
    const char* name;
    std::function<void(CreatureWorld&, HexPoint)> place;
    int steps;
    bool found;
  };
  const auto bush = [](CreatureWorld& w, HexPoint p) { w.RipeBush(p); };
  // Returns a placing function with the percentage captured by value, so the table can hold farms
  // at 100 and 99 side by side.
  const auto farm = [](int percent) {
    return [percent](CreatureWorld& w, HexPoint p) {
      w.Building(LocationKind::Farm, p).locationActionPercentage = static_cast<float>(percent);
    };
  };
  // The last row puts housing on the cell before a ripe farm. The farm is then not found, so being
  // ripe is not enough when another building on the cell comes first in the list.
  const std::vector<Case> cases = {
      {"ripe bush at 5", bush, 5, true},
      {"ripe bush at 6", bush, 6, false},
      {"ripe bush on its own cell", bush, 0, true},
      {"bush growing back", [](CreatureWorld& w, HexPoint p) { w.RipeBush(p), w.Cell(p).usefullValue = 3; }, 2, false},
      {"farm at 100", farm(100), 3, true},
      {"farm at 99", farm(99), 3, false},
      {"farm behind another building", [](CreatureWorld& w, HexPoint p) {
         w.Building(LocationKind::Housing, p);
         w.Building(LocationKind::Farm, p).locationActionPercentage = 100.0f;
       }, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Clear();
    CharacterObject& dino = w.Dino(kHerbivore2);
    const HexPoint food = CreatureWorld::At(HexDirection::SouthWest, c.steps);
    c.place(w, food);
    // Fills every cell between the dinosaur and the food with trees, which would block sight. The
    // food must be found all the same. At 0 steps the loop does nothing.
    for (int s = 1; s < c.steps; ++s) w.Tree(CreatureWorld::At(HexDirection::SouthWest, s));
    // A point that no case expects, so a query that leaves the output untouched fails the check
    // below, whatever it returns.
    HexPoint out{99, 99};
    EXPECT_EQ(gen().IsFruitToEatInLineOfSightOfDino(dino, out), c.found);
    // For the bush on the dinosaur's own cell, found and not found give the same point, kHere.
    // Callers therefore need the return value to tell the two apart.
    EXPECT_EQ(out, c.found ? food : kHere);
  }
}

TEST_F(CreaturePerceptionTest, MeatIsAnActiveCarcassWithMeatWithinTheSmellRadius) {
  struct Case {
    const char* name;
    int steps;
    int radius;
    // Spoils the fresh carcass where the row asks for it: no food left, or its object inactive.
    // Either one alone must hide it.
    std::function<void(DeadDinosaurScript&)> change;
    bool found;
  };
  const auto none = [](DeadDinosaurScript&) {};
  const std::vector<Case> cases = {
      {"at 5 for a smell of 5", 5, 5, none, true},
      {"at 6 for a smell of 5", 6, 5, none, false},
      {"at 7 for a smell of 7", 7, 7, none, true},
      {"on its own cell", 0, 5, none, true},
      {"eaten up", 2, 5, [](DeadDinosaurScript& c) { c.foodLeft = 0; }, false},
      {"inactive", 2, 5, [](DeadDinosaurScript& c) { c.object().SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Clear();
    CharacterObject& dino = w.Dino(kRaptor);
    const HexPoint meat = CreatureWorld::At(HexDirection::NorthEast, c.steps);
    c.change(w.Carcass(meat));
    for (int s = 1; s < c.steps; ++s) w.Tree(CreatureWorld::At(HexDirection::NorthEast, s));
    HexPoint out{99, 99};
    // The radius comes from the caller, so one dinosaur can be asked with a smell of 5 and of 7;
    // its kind does not decide the distance here.
    EXPECT_EQ(gen().HasDeadDinoToEatInLineOfSightOfCarnivore(c.radius, dino, out), c.found);
    EXPECT_EQ(out, c.found ? meat : kHere);
  }
}

TEST_F(CreaturePerceptionTest, HuntingStonesLureOnlyWhenUndamagedAndWithinTen) {
  EXPECT_FALSE(gen().HasHuntingStones());
  Location& damaged = w.Building(LocationKind::HuntingStone, CreatureWorld::At(HexDirection::East, 2));
  // Damaged far enough not to count, although it is only two steps from kHere. It stays in the
  // world for the rest of the test and must be skipped in each later query.
  damaged.buildingCondition = 29.0f;
  EXPECT_FALSE(gen().HasHuntingStones());
  EXPECT_EQ(gen().ReturnRandomHuntingStone(kHere), nullptr);

  // Any owner counts.
  Location& far = w.Building(LocationKind::HuntingStone, CreatureWorld::At(HexDirection::West, 11), false);
  // Whether a stone exists and whether one is in reach are separate questions: the stone at 11
  // steps makes this true while the search from kHere still gives nullptr.
  EXPECT_TRUE(gen().HasHuntingStones());
  EXPECT_EQ(gen().ReturnRandomHuntingStone(kHere), nullptr);
  // One step West the far stone is 10 away and in reach. It is the sole undamaged stone, so the
  // random choice has one possible result.
  EXPECT_EQ(gen().ReturnRandomHuntingStone(CreatureWorld::At(HexDirection::West)), &far);
}

// The three queries cover a dinosaur at two steps, one at a single step and an empty cell at two
// steps. Both the exact distance and the presence of a dinosaur are required.
TEST_F(CreaturePerceptionTest, ADinosaurAtTwoRangeIsExactlyTwoStepsAway) {
  CharacterObject& asker = w.Put(GroupMade::Survivors, kHere);
  w.Dino(kHerbivore1, CreatureWorld::At(HexDirection::East, 2));
  w.Dino(kHerbivore1, CreatureWorld::At(HexDirection::West));
  EXPECT_TRUE(gen().HasZombieAt2Range(asker, CreatureWorld::At(HexDirection::East, 2)));
  EXPECT_FALSE(gen().HasZombieAt2Range(asker, CreatureWorld::At(HexDirection::West)));
  EXPECT_FALSE(gen().HasZombieAt2Range(asker, CreatureWorld::At(HexDirection::SouthEast, 2)));
}

}  // namespace
}  // namespace fern
