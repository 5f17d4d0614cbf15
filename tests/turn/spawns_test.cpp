// The dinosaur spawns: the opening set of a new map, the refused border cells, the species counts,
// the per-turn schedule's bands, caps and draws, and the two destination draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "support/group_world.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;
using Behavior = CharacterObject::GroupBehavior;

// The new map's opening calls, in their order.
void SpawnOpeningDinosaurs(MapGenerator& g) {
  // The argument is the dinosaur kind, read back later as typeOfDinosaurCharacter: even 0, 2 and 4
  // go to the explorer call, odd 1, 3 and 5 to the patrol call. The raptor call takes no kind and
  // yields 6. The kinds come out in rising order, which the check against kOpeningKinds relies on.
  for (int i = 0; i < 5; ++i) g.SpawnHerbivoreExplorer(0);
  g.SpawnHerbivorePatrol(1);
  for (int i = 0; i < 4; ++i) g.SpawnHerbivoreExplorer(2);
  g.SpawnHerbivorePatrol(3);
  for (int i = 0; i < 7; ++i) g.SpawnHerbivoreExplorer(4);
  g.SpawnHerbivorePatrol(5);
  g.SpawnCarnivore1Raptor();
}
// One entry for each call of SpawnOpeningDinosaurs: 5 + 1 + 4 + 1 + 7 + 1 + 1 = 20. It must stay
// sorted, since std::includes needs sorted ranges, and must change together with that function.
const std::vector<int> kOpeningKinds = {0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 5, 6};

// Keeps the order of ActiveGroups and leaves out player and non-player survivors, so callers can
// compare both the number and the sequence of the dinosaurs.
std::vector<CharacterObject*> Wild(GroupWorld& world) {
  std::vector<CharacterObject*> wild;
  for (CharacterObject* c : world.ActiveGroups())
    if (c->typeOfCharacterControl == Control::dinosaur) wild.push_back(c);
  return wild;
}

TEST(OpeningDinosaurs, StandOnFreeBorderCellsThatTheyOccupy) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GroupWorld world(8, seed);
    MapGenerator& g = world.generator();
    // A third of the border is taken: held cells, a river without ford; one ford stays open.
    const std::vector<HexPoint> border = world.BorderPoints();
    std::set<HexPoint> refused;
    // The remainder of i deals the states round the border: 0 held, 1 river, 2 river with a ford,
    // 3 to 5 untouched. Only remainders 0 and 1 go into the refused set, so a dinosaur on a ford
    // passes the checks below.
    for (std::size_t i = 0; i < border.size(); ++i) {
      WalkableCell& cell = world.Cell(border[i]);
      if (i % 6 == 0) cell.IsOcupied = true;
      if (i % 6 == 1) cell.IsRiver = true;
      if (i % 6 == 2) cell.IsRiver = cell.IsRiverPassage = true;
      if (i % 6 <= 1) refused.insert(border[i]);
    }
    world.Cell({1, 1}).typeOfTile = Code(CellTileType::ForestTypeA);  // the raptor's hunting ground

    SpawnOpeningDinosaurs(g);

    const std::vector<CharacterObject*> wild = Wild(world);
    // Twenty calls make at most twenty dinosaurs. The lower bound is loose because a call refused
    // at its border cell makes none, and how many are refused depends on the seed.
    ASSERT_LE(wild.size(), 20u);
    EXPECT_GE(wild.size(), 5u);
    std::set<HexPoint> cells;
    std::vector<int> kinds;
    for (CharacterObject* d : wild) {
      EXPECT_EQ(std::count(border.begin(), border.end(), d->myPoint), 1);
      EXPECT_FALSE(refused.count(d->myPoint));
      EXPECT_TRUE(world.Cell(d->myPoint).IsOcupied);
      // insert reports false in its second value when the point is already in the set, which is
      // how a shared cell shows up.
      EXPECT_TRUE(cells.insert(d->myPoint).second) << "two dinosaurs on one cell";
      EXPECT_FALSE(d->isDino);
      EXPECT_FALSE(d->IsControllable);
      // Being even is not enough: the raptor is kind 6 and must be a patrol. So 4 gives explorer,
      // 5 gives patrol, and 6 fails the second test and gives patrol.
      const bool explorer = d->typeOfDinosaurCharacter % 2 == 0 && d->typeOfDinosaurCharacter < 6;
      EXPECT_EQ(d->CharacterGroupBehavior, explorer ? Behavior::explorer : Behavior::patrol);
      EXPECT_EQ(d->object().position(), world.Cell(d->myPoint).object().position() + g.characterVecCompensator);
      EXPECT_TRUE(d->IsDinoVisible());
      // The kinds are collected unsorted, in the order of Wild. The includes check below respects
      // repeats: 0, 0, 2, 6 would pass, while 0, 3, 3 would fail because kind 3 is in the opening
      // list once.
      kinds.push_back(d->typeOfDinosaurCharacter);
    }
    // The dinosaurs made are the opening order with the refused ones left out.
    EXPECT_TRUE(std::includes(kOpeningKinds.begin(), kOpeningKinds.end(), kinds.begin(), kinds.end()));
  }
}

TEST(OpeningDinosaurs, DestinationsByKind) {
  // Herbivore explorers get no destination; patrols a cell that passes their rule.
  GroupWorld world(8, 9);
  MapGenerator& g = world.generator();
  // With one walkable cell on the whole map, a patrol's destination has a single valid answer, so
  // the test can name it exactly instead of repeating the rule.
  const HexPoint onlyPatrolCell{-3, 1};
  for (int n = 0; n < g.CellCount(); ++n)  // entry does not ask IsWalkable; the patrol rule does
    g.CellNumbered(n)->IsWalkable = g.grid.PointOf(n) == onlyPatrolCell;
  for (int i = 0; i < 6; ++i) {
    g.SpawnHerbivoreExplorer(2);
    g.SpawnHerbivorePatrol(3);
  }
  int explorers = 0, patrols = 0;
  for (CharacterObject* d : Wild(world)) {
    if (d->typeOfDinosaurCharacter == 2) {
      ++explorers;
      EXPECT_EQ(d->currentPositionToGo, (HexPoint{0, 0}));
    } else {
      ++patrols;
      EXPECT_EQ(d->currentPositionToGo, onlyPatrolCell);
    }
  }
  // Without these two checks the loop above could pass with no dinosaur of one kind, as each spawn
  // may be refused at its border cell.
  EXPECT_GT(explorers, 0);
  EXPECT_GT(patrols, 0);

  // The raptor heads for a tree: on a seven-cell map the centre's is found well within the draws.
  GroupWorld small(2, 4);
  small.Cell({0, 0}).typeOfTile = Code(CellTileType::HighVegetation);
  small.generator().SpawnCarnivore1Raptor();
  ASSERT_EQ(Wild(small).size(), 1u);
  EXPECT_EQ(Wild(small)[0]->currentPositionToGo, (HexPoint{0, 0}));
}

// The three flags are written to every border cell, so the outcome is the same whichever cell the
// spawn draws. A ford is a river cell with the passage flag also set, which is why its row has
// both.
struct EntryCase {
  const char* what;
  bool occupied, river, ford;
  bool spawns;
};

TEST(Spawn, TheBorderCellMustBeAccessible) {
  const EntryCase cases[] = {
      {"free", false, false, false, true},
      {"held by a group", true, false, false, false},
      {"river", false, true, false, false},
      {"ford", false, true, true, true},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    GroupWorld world(5);
    for (HexPoint p : world.BorderPoints()) {
      WalkableCell& cell = world.Cell(p);
      cell.IsOcupied = c.occupied;
      cell.IsRiver = c.river;
      cell.IsRiverPassage = c.ford;
    }
    world.generator().SpawnCarnivore2Seeksaur();
    EXPECT_EQ(Wild(world).size(), c.spawns ? 1u : 0u);
    EXPECT_TRUE(world.generator().listOfCharacterGroups.size() == (c.spawns ? 1u : 0u));  // no pool object taken
  }
}

// All border cells but one are held. The first spawn that reaches the free cell occupies it, and
// from then on the border is full, so later calls are refused. Sixty calls over six cells make it
// nearly certain that one gets there.
TEST(Spawn, TwoSpawnsOnOneCellGiveOneDinosaur) {
  GroupWorld world(2);  // six border cells
  MapGenerator& g = world.generator();
  for (HexPoint p : world.BorderPoints())
    if (p != HexPoint{1, 0}) world.Cell(p).IsOcupied = true;
  for (int i = 0; i < 60; ++i) g.SpawnHerbivoreExplorer(4);
  EXPECT_EQ(Wild(world).size(), 1u);
  EXPECT_EQ(Wild(world)[0]->myPoint, (HexPoint{1, 0}));
}

// A single group is built from each row, so one counter at most may read 1. For herbivores the
// counter is kind / 2, as kind 3 gives 1; for carnivores it is kind - 3, as kind 8 gives 5.
struct CountCase {
  const char* what;
  Control control;
  bool tamed;
  Behavior behavior;
  int kind;
  bool active;
  int counter;  // 0..5 herbivore1..carnivore3, -1 none
};

// The rows pin what counts as one of a species: a wild or tamed dinosaur that explores or patrols,
// active or not. The kind alone is not enough, since a survivor group can still carry kind 6 from
// an earlier use of its pool object.
TEST(SpeciesCounts, WildOrTamedExplorersAndPatrolsAliveOrNot) {
  const CountCase cases[] = {
      {"wild herbivore1 explorer", Control::dinosaur, false, Behavior::explorer, 0, true, 0},
      {"wild herbivore1 patrol, dead", Control::dinosaur, false, Behavior::patrol, 1, false, 0},
      {"tamed herbivore2", Control::playerSurvivor, true, Behavior::patrol, 3, true, 1},
      {"wild herbivore3", Control::dinosaur, false, Behavior::explorer, 5, true, 2},
      {"raptor", Control::dinosaur, false, Behavior::patrol, 6, true, 3},
      {"carnivore2", Control::dinosaur, false, Behavior::patrol, 7, false, 4},
      {"carnivore3", Control::dinosaur, false, Behavior::patrol, 8, true, 5},
      {"raptor that attacks", Control::dinosaur, false, Behavior::attacker, 6, true, -1},
      {"survivors whose last life was a raptor", Control::playerSurvivor, false, Behavior::patrol, 6, true, -1},
      {"non-player guards", Control::npcSurvivor, false, Behavior::guard, 0, true, -1},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    GroupWorld world;
    CharacterObject& group = world.NewPoolObject();
    group.typeOfCharacterControl = c.control;
    group.isDino = c.tamed;
    group.CharacterGroupBehavior = c.behavior;
    group.typeOfDinosaurCharacter = c.kind;
    group.isCharacterGroupActive = c.active;
    const MapGenerator& g = world.generator();
    const int counts[6] = {g.GetNumberOfHerbivores1(), g.GetNumberOfHerbivores2(), g.GetNumberOfHerbivores3(),
                           g.GetNumberOfCarnivores1(), g.GetNumberOfCarnivores2(), g.GetNumberOfCarnivores3()};
    // With counter -1 no index matches, so all six counts must be 0. Otherwise the five other
    // species are checked too, which catches a group counted twice.
    for (int s = 0; s < 6; ++s) EXPECT_EQ(counts[s], s == c.counter ? 1 : 0) << "species " << s;
  }
}

// ----- The per-turn schedule -----

// Dead dinosaurs still count: the pool's free objects fill a species to `count`.
void Preset(GroupWorld& world, int kind, int count) {
  // The behaviour is patrol even for the even, explorer kinds: the species counts take both alike,
  // so kind 0 and kind 1 fill the same species.
  for (int i = 0; i < count; ++i) {
    CharacterObject& c = world.NewPoolObject();
    c.typeOfCharacterControl = Control::dinosaur;
    c.CharacterGroupBehavior = Behavior::patrol;
    c.typeOfDinosaurCharacter = kind;
  }
}
void ReleaseAll(GroupWorld& world) {
  // Call this after Preset and before RunSchedule. A preset dinosaur left active would be returned
  // by Wild and taken for one that the schedule made.
  for (CharacterObject* c : world.generator().listOfCharacterGroups) c->isCharacterGroupActive = false;
}

// What one call made, by DinosaurKind.
std::multiset<int> RunSchedule(GroupWorld& world, int turn) {
  // The turn has to be set before the call, as the schedule picks its band from it. The result is
  // a multiset so that two dinosaurs of one kind stay visible as two.
  world.generator().turnCounter = turn;
  world.generator().CheckForDinoSpawn();
  std::multiset<int> made;
  for (CharacterObject* d : Wild(world)) made.insert(d->typeOfDinosaurCharacter);
  return made;
}

// The table shows the rhythm: multiples of 100 up to turn 1000, then multiples of 50. So 550 is
// idle while 1050 acts, and 1075 is idle in the late band.
TEST(DinoSchedule, ActsOnlyOnTheTurnsOfItsBands) {
  const std::pair<int, bool> turns[] = {
      {1, false},   {99, false},  {100, true},  {150, false}, {250, false}, {500, true},  {550, false},
      {600, true},  {1000, true}, {1050, true}, {1075, false}, {1100, true}, {1150, true}, {2000, true},
  };
  for (const auto& [turn, acts] : turns) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    bool anything = false;
    bool drew = false;
    // Spawns depend on chance, so one seed may make nothing on an acting turn; the results of
    // twelve are joined. On an idle turn the same joining is strict, as a single spawn or draw
    // under one seed fails it.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      GroupWorld world(10, seed);
      Random untouched(seed);
      // Seeding again after the world is built discards any draws the building made. The next
      // number then matches the untouched generator unless the schedule itself has drawn.
      world.engine().random().Seed(seed);
      anything |= !RunSchedule(world, turn).empty();
      drew |= world.engine().random().RangeInclusive(0, 1 << 30) != untouched.RangeInclusive(0, 1 << 30);
    }
    EXPECT_EQ(anything, acts);
    EXPECT_EQ(drew, acts);
  }
}

// The rows give the caps by band. Early at rate 0 they are 4, 3 and 5 for the herbivores and 4 for
// raptors; rate 2 adds 4 to each, giving 8, 7, 9 and 8. With 7 raptors preset at rate 2, one place
// is left, so kind 6 alone is allowed.
struct CapCase {
  const char* what;
  int turn;
  int spawnRate;
  std::map<int, int> preset;  // DinosaurKind -> how many already counted
  std::set<int> allowed;      // the kinds the call may make
};

TEST(DinoSchedule, SpeciesCapsAndKindsByBand) {
  const CapCase cases[] = {
      {"early: herbivores either way, raptors", 100, 0, {}, {0, 1, 2, 3, 4, 5, 6}},
      {"early: herbivore1 full at 4", 200, 0, {{0, 4}}, {2, 3, 4, 5, 6}},
      {"early: a higher rate lifts herbivore1's cap", 200, 1, {{0, 4}}, {0, 1, 2, 3, 4, 5, 6}},
      {"early: everything full", 300, 0, {{1, 4}, {3, 3}, {4, 5}, {6, 4}}, {}},
      {"early: rate 2 caps at 8, 7, 9, 8", 300, 2, {{1, 8}, {3, 7}, {4, 9}, {6, 7}}, {6}},
      {"middle: carnivore2 appears", 700, 0, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"middle: carnivore2 full at 2", 1000, 0, {{7, 2}}, {0, 1, 2, 3, 4, 5, 6}},
      {"late: only patrols, carnivore3 appears", 1050, 0, {}, {1, 3, 5, 6, 7, 8}},
      {"late: raptor cap 5, carnivore2 cap 3, carnivore3 cap 2", 1100, 0,
       {{0, 4}, {2, 3}, {5, 5}, {6, 5}, {7, 3}, {8, 2}}, {}},
      {"late: an unknown rate adds nothing", 1100, 7, {{0, 4}, {2, 3}, {5, 5}, {6, 4}, {7, 3}, {8, 2}}, {6}},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<int> seen;
    GroupWorld world(10);
    // Set once for all seeds, so the rows with a raised rate depend on Restart leaving it
    // unchanged. The presets, in contrast, are made again after each Restart.
    world.manager().enemySpawnRate = c.spawnRate;
    for (std::uint64_t seed = 1; seed <= 160; ++seed) {
      world.Restart(seed);
      for (const auto& [kind, count] : c.preset) Preset(world, kind, count);
      ReleaseAll(world);
      for (int kind : RunSchedule(world, c.turn)) {
        // This rejects a kind outside the allowed set at once, with its seed. The comparison after
        // the loop covers the other direction: over the 160 seeds every allowed kind must have
        // appeared at least once.
        ASSERT_TRUE(c.allowed.count(kind)) << "made kind " << kind << " with seed " << seed;
        seen.insert(kind);
      }
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

// The herbivores are preset to their caps and the raptors are left open, so each seed must give
// exactly one raptor. Only kind 6 is counted, because the other carnivores are open too and may
// join by chance.
TEST(DinoSchedule, LateRaptorNeedsNoChance) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    GroupWorld world(8, seed);
    world.manager().enemySpawnRate = 0;
    Preset(world, 1, 4);
    Preset(world, 3, 3);
    Preset(world, 5, 5);
    ReleaseAll(world);
    const std::multiset<int> made = RunSchedule(world, 1200);
    EXPECT_EQ(made.count(6), 1u) << "seed " << seed;
  }
}

// The first draws of a call, when only one species is open: its chance, then for a herbivore
// the explorer-or-patrol draw.
struct DrawCase {
  // A last value of n means one chance in n + 1. For early herbivore1, chanceLast 1 opens the
  // spawn half the time, and secondLast 4 then makes one in five a patrol.
  const char* what;
  int turn;
  int openKind;        // the explorer kind of the open herbivore, or the carnivore kind
  int chanceLast;      // the chance is a draw in 0..chanceLast equal to 0; -1: no chance draw
  int secondLast;      // herbivores: explorer unless a draw in 0..secondLast is 0; -1: always a patrol
};

TEST(DinoSchedule, ChanceAndKindDraws) {
  const DrawCase cases[] = {
      {"early herbivore1", 100, 0, 1, 4},  {"early herbivore2", 200, 2, 1, 4}, {"early herbivore3", 300, 4, 1, 3},
      {"early raptor", 400, 6, 1, -1},     {"middle herbivore1", 600, 0, 1, 2}, {"middle herbivore3", 900, 4, 1, 2},
      {"middle raptor", 800, 6, 2, -1},    {"middle carnivore2", 700, 7, 2, -1}, {"late herbivore2", 1050, 2, 1, -1},
      {"late carnivore2", 1100, 7, 1, -1}, {"late carnivore3", 1150, 8, 1, -1},
  };
  // Everything but the open species is full (late caps cover the early and middle ones).
  const std::map<int, int> full = {{0, 4}, {2, 3}, {4, 5}, {6, 5}, {7, 3}, {8, 2}};
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    int made = 0;
    GroupWorld world(10);
    world.manager().enemySpawnRate = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      world.Restart(seed);
      for (const auto& [kind, count] : full)
        if (kind != c.openKind) Preset(world, kind, count);
      ReleaseAll(world);
      // The shared generator is seeded last, after Restart and the presets, so that it and the
      // reference start level at the call.
      world.engine().random().Seed(seed * 7919);
      Random reference(seed * 7919);
      const bool herbivore = c.openKind < 6;
      int expected = -1;
      // The order of draws must mirror the schedule: the chance first, the second draw only for a
      // herbivore whose chance succeeded. With openKind 0 and secondLast 4, draws 0 then 3 expect
      // kind 0, draws 0 then 0 expect kind 1, and a first draw of 1 expects nothing.
      if (reference.RangeInclusive(0, c.chanceLast) == 0) {
        if (!herbivore) expected = c.openKind;
        else if (c.secondLast < 0) expected = c.openKind + 1;
        else expected = reference.RangeInclusive(0, c.secondLast) != 0 ? c.openKind : c.openKind + 1;
      }
      const std::multiset<int> got = RunSchedule(world, c.turn);
      if (expected < 0) {
        EXPECT_TRUE(got.empty()) << "seed " << seed;
      } else {
        ++made;
        // Comparing the whole multiset also shows that no full species added a dinosaur. The
        // border is left free in this world, so a successful chance is not lost to a refused cell.
        EXPECT_EQ(got, std::multiset<int>{expected}) << "seed " << seed;
      }
    }
    // Guards against a case where no seed passed the chance and the kind was left unchecked.
    EXPECT_GT(made, 0);
  }
}

// ----- Destination draws -----

TEST(DestinationDraws, TreePointKeepsItsLastDrawAfterAHundredRedraws) {
  GroupWorld world(6, 3);
  MapGenerator& g = world.generator();
  world.engine().random().Seed(21);
  const HexPoint got = g.GetRandomTreeOrVegetationPoint();  // no tree anywhere
  Random reference(21);
  int last = 0;
  // One first draw and a hundred redraws make 101. The last is returned although it is no tree, so
  // callers can receive a treeless cell.
  for (int i = 0; i < 101; ++i) last = reference.RangeInclusive(0, g.CellCount() - 1);
  EXPECT_EQ(got, g.grid.PointOf(last));
  // Equal next numbers show that exactly 101 draws were used; one more or less would leave the two
  // generators out of step.
  EXPECT_EQ(world.engine().random().RangeInclusive(0, 1 << 30), reference.RangeInclusive(0, 1 << 30));

  // With trees everywhere the first draw stands.
  for (int n = 0; n < g.CellCount(); ++n) g.CellNumbered(n)->typeOfTile = Code(CellTileType::ForestTypeC);
  world.engine().random().Seed(22);
  Random first(22);
  EXPECT_EQ(g.GetRandomTreeOrVegetationPoint(), g.grid.PointOf(first.RangeInclusive(0, g.CellCount() - 1)));
}

// The cases show that the rule depends on the kind: 1 and 8 may take a player's cell while 6 may
// not, and the tile that stops kind 1 lets kind 3 pass.
struct PatrolCase {
  const char* what;
  int kind;
  bool heldByPlayer;  // the one cell a big dinosaur may take is held by a player group
  int forest;         // the one cell's tile
  bool acceptsOnlyCell;
};

TEST(DestinationDraws, PatrolPointPassesTheDinosaursRule) {
  const PatrolCase cases[] = {
      {"herbivore1 onto a player's cell", 1, true, 0, true},
      {"carnivore3 onto a player's cell", 8, true, 0, true},
      {"raptor not onto a player's cell", 6, true, 0, false},
      {"herbivore1 not into forest B", 1, false, 2, false},
      {"herbivore2 into forest B", 3, false, 2, true},
  };
  for (const PatrolCase& c : cases) {
    SCOPED_TRACE(c.what);
    GroupWorld world(4, 5);
    MapGenerator& g = world.generator();
    const HexPoint only{1, 1};
    // Leaves one candidate on the map, so the result is either that cell or the fallback.
    for (int n = 0; n < g.CellCount(); ++n) g.CellNumbered(n)->IsWalkable = g.grid.PointOf(n) == only;
    WalkableCell& cell = world.Cell(only);
    cell.typeOfTile = c.forest;
    if (c.heldByPlayer) {
      CharacterObject& player = world.NewPoolObject();
      // Holding a cell is recorded on both sides, the group's point and the cell's flag, so both
      // are written here.
      player.myPoint = only;
      cell.IsOcupied = true;
    }
    CharacterObject& dino = world.NewPoolObject();
    dino.typeOfDinosaurCharacter = c.kind;
    // The start differs from the only candidate, which keeps a refusal distinct from an acceptance
    // in the result.
    dino.myPoint = {-2, 0};
    const HexPoint got = g.GetRandomPatrolPointForDinosaur(dino);
    EXPECT_EQ(got, c.acceptsOnlyCell ? only : dino.myPoint);  // no passing cell: it keeps its own point
  }
}

}  // namespace
}  // namespace fern
