// The dinosaurs' moves and the cells they draw, on a small bare world with a seeded generator.
//
// Every move takes its step at once (the data move in the call, the hop plays later), so a test
// reads the dinosaur's cell right after the call. Where a move draws, the test copies the
// generator first and replays the draws the move makes, in their order, to know the outcome.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "support/group_world.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;
using Behavior = CharacterObject::GroupBehavior;

// The kind numbers CreateDinosaur takes. A plain enum, so the names convert to int without a cast
// and can stand in the tables below.
enum Kind {
  Herbivore1 = 0, Herbivore1Patrol = 1, Herbivore2 = 2, Herbivore2Patrol = 3, Herbivore3 = 4,
  Raptor = 6, Carnivore2 = 7, Carnivore3 = 8,
};

constexpr HexPoint kO{0, 0};
// Does no range check, so it can also make points outside the map, such as the (9, 9) used as a
// marker further down.
constexpr HexPoint At(int x, int y) { return {x, y}; }

// The points exactly radius steps from centre, clipped to a hexagon of the given side. With side
// 7, (7, 0) is 4 steps from (3, 0) but has length 7, so it is left out and callers can pass the
// result to Cell.
std::vector<HexPoint> Ring(HexPoint centre, int radius, int side) {
  std::vector<HexPoint> points;
  for (int x = -side; x <= side; ++x)
    for (int y = -side; y <= side; ++y)
      if (Distance({x, y}, centre) == radius && Length({x, y}) < side) points.push_back({x, y});
  return points;
}

// Keeps the order of kAllHexDirections, so an index drawn among six free neighbours can be looked
// up here directly. It does not clip at the border.
std::vector<HexPoint> NeighboursOf(HexPoint p) {
  std::vector<HexPoint> n;
  for (HexDirection d : kAllHexDirections) n.push_back(Neighbour(p, d));
  return n;
}

// A bare hexagon of side 7 (points up to 6 from the centre) and the pieces the moves look at.
class MoveWorld {
 public:
  explicit MoveWorld(std::uint64_t seed = 1) : world(kSide, seed) {}
  static constexpr int kSide = 7;

  MapGenerator& gen() { return world.generator(); }
  WalkableCell& Cell(HexPoint p) { return world.Cell(p); }
  // A copy of the generator: the draws the next call will see.
  Random Draws() { return world.engine().random(); }

  CharacterObject& Dino(int kind, HexPoint p) {
    // May hand back an inactive group from the pool, so a dinosaur made here is not necessarily a
    // new object.
    CharacterObject& d = *gen().CreateCharacterGroupOrReUseAndReturn();
    d.CreateDinosaur(kind, false);
    // Out of the player's sight: the world has no hub, and a step seen would play its footsteps.
    for (SceneObject* rig : {d.Herbivore1, d.Herbivore2, d.Herbivore3, d.Carnivore1, d.Carnivore2, d.Carnivore3})
      if (rig != nullptr) rig->SetActive(false);
    Place(d, p);
    // A fixed start value that lets tests see whether a step was paid for: 1 is left after a step
    // and 2 when the dinosaur stayed.
    d.actionPoints = 2;
    return d;
  }
  CharacterObject& Survivor(HexPoint p, Control control = Control::playerSurvivor) {
    CharacterObject& s = *gen().CreateCharacterGroupOrReUseAndReturn();
    // Defaults to a player group, the kind that chases and flights are about.
    s.typeOfCharacterControl = control;
    Place(s, p);
    return s;
  }
  void Block(HexPoint p) { Cell(p).IsWalkable = false; }
  void Block(const std::vector<HexPoint>& points) {
    for (HexPoint p : points) Block(p);
  }
  void River(HexPoint p) { Cell(p).IsRiver = true; }
  Location& Build(HexPoint p, LocationKind kind, float condition = 100) {
    // The generator keeps raw pointers to these buildings. A deque does not move its elements when
    // it grows at the end, so earlier pointers stay valid after each further Build.
    Location& l = locations.emplace_back();
    l.myPoint = p;
    l.typeOfTile = Code(kind);
    l.buildingCondition = condition;
    gen().listOfLocations.push_back(&l);
    // The cell's flag and the generator's list are two records of the same building and have to be
    // set together.
    Cell(p).HasLocation = true;
    return l;
  }
  void Spikes(HexPoint p) { Build(p, LocationKind::SpikedWall); }

  std::deque<Location> locations;  // outlives the world's lists
  GroupWorld world;

 private:
  // Keeps three things in step: the group is active, it knows its point, and the cell is marked as
  // held. It does not free an earlier cell, so it suits groups that are not yet on the map.
  void Place(CharacterObject& g, HexPoint p) {
    g.isCharacterGroupActive = true;
    g.myPoint = p;
    Cell(p).IsOcupied = true;
  }
};

// The draws' end state matches a replay: the call made exactly the draws replayed.
void ExpectSameDrawsAhead(MoveWorld& w, Random& replay) {
  // Compares the next number of both generators over a range so wide that a chance match is very
  // unlikely. It also advances the replay by one, so it must be the last use of that replay.
  EXPECT_EQ(w.Draws().RangeInclusive(0, 1 << 30), replay.RangeInclusive(0, 1 << 30)) << "a draw more or less";
}

// ===== The draws

// Around kO, in HexDirection order: free ground, a player group, forest B, an undamaged spiked
// wall, a wild dinosaur, a river without a ford.
void LayNeighbourhood(MoveWorld& w) {
  // Each cell tests one rule. The player group is a choice for the big dinosaurs alone, the forest
  // for the others alone, and the wall drops out in the two "not spiked" draws.
  w.Survivor(At(0, 1));
  w.Cell(At(-1, 1)).typeOfTile = Code(CellTileType::ForestTypeB);
  w.Spikes(At(-1, 0));
  w.Dino(Herbivore2, At(0, -1));
  w.River(At(1, -1));
}

// Each draw must first collect the passing cells in direction order and then spend one random
// number on an index. The replay checks the chosen cell and the number of draws spent.
TEST(DinosaurDraws, NeighbourDrawsPickAmongTheCellsTheirRulePasses) {
  using Draw = HexPoint (MapGenerator::*)(HexPoint);
  const struct {
    const char* name;
    Draw draw;
    std::vector<HexPoint> passing;  // in HexDirection order
  } cases[] = {
      {"dino", &MapGenerator::GetClearRandomPointForDino, {At(1, 0), At(-1, 1), At(-1, 0)}},
      {"dino not spiked", &MapGenerator::GetClearRandomPointForDinoNotSpiked, {At(1, 0), At(-1, 1)}},
      {"big", &MapGenerator::GetClearRandomPointForDinosaurBig, {At(1, 0), At(0, 1), At(-1, 0)}},
      {"big not spiked", &MapGenerator::GetClearRandomPointForDinosaurBigNotSpiked, {At(1, 0), At(0, 1)}},
  };
  for (const auto& c : cases) {
    MoveWorld w;
    LayNeighbourhood(w);
    std::set<HexPoint> seen;
    // The draws move nobody, so the neighbourhood stays the same for all 30 rounds and only the
    // generator advances.
    for (int i = 0; i < 30; ++i) {
      Random replay = w.Draws();
      // For "dino" three cells pass, so a drawn index of 1 means (-1, 1), the second passing cell
      // and not the second neighbour.
      const HexPoint expected = c.passing[static_cast<std::size_t>(
          replay.RangeExclusive(0, static_cast<int>(c.passing.size())))];
      EXPECT_EQ((w.gen().*c.draw)(kO), expected) << c.name;
      ExpectSameDrawsAhead(w, replay);
      seen.insert(expected);
    }
    // Each passing cell must have come up at least once, otherwise the rounds above would say
    // nothing about it.
    EXPECT_EQ(seen.size(), c.passing.size()) << c.name;

    // Shut in: the own point, and no draw spent.
    w.Block(NeighboursOf(kO));
    // Copied before the call, so the comparison fails if the draw spends a number on an empty
    // choice.
    Random replay = w.Draws();
    EXPECT_EQ((w.gen().*c.draw)(kO), kO) << c.name;
    ExpectSameDrawsAhead(w, replay);
  }
}

TEST(DinosaurDraws, NeighbourDrawOnTheBorderStaysInTheGrid) {
  MoveWorld w;
  // Three of this corner's neighbours, (7, 0), (6, 1) and (7, -1), have length 7 and lie off the
  // map. Only the other three may come up.
  const HexPoint corner{6, 0};
  std::set<HexPoint> seen;
  for (int i = 0; i < 40; ++i) seen.insert(w.gen().GetClearRandomPointForDino(corner));
  EXPECT_EQ(seen, (std::set<HexPoint>{At(5, 0), At(5, 1), At(6, -1)}));
}

// Looks for the free cell next to a target that is nearest to the start and can be reached. When
// no neighbour is free, or none can be reached, the start itself comes back.
TEST(DinosaurDraws, NearestPointNextToTheTarget) {
  const HexPoint target{3, 0};  // its neighbours from kO: (2,0) at 2; (2,1), (3,-1) at 3; the rest 4
  const struct {
    const char* name;
    std::function<void(MoveWorld&)> lay;
    std::set<HexPoint> results;
  } cases[] = {
      {"the one nearest", [](MoveWorld&) {}, {At(2, 0)}},
      {"nearest held: one of the two next nearest", [](MoveWorld& w) { w.Dino(Herbivore2, At(2, 0)); },
       {At(2, 1), At(3, -1)}},
      {"a nearer cell that cannot be reached is passed over",
       [](MoveWorld& w) {
         w.Dino(Herbivore2, At(2, 0));
         w.Dino(Herbivore2, At(3, -1));
         // This ring shuts (2, 1) in and also blocks (3, 1) and the target. Of the neighbours four
         // steps from kO just (4, 0) and (4, -1) remain, which is what the row expects.
         w.Block(Ring(At(2, 1), 1, MoveWorld::kSide));
       },
       {At(4, 0), At(4, -1)}},
      {"every neighbour held", [&](MoveWorld& w) { for (HexPoint p : NeighboursOf(target)) w.Dino(Herbivore2, p); },
       {kO}},
      {"the target shut off", [&](MoveWorld& w) { w.Block(Ring(target, 2, MoveWorld::kSide)); }, {kO}},
  };
  for (const auto& c : cases) {
    std::set<HexPoint> seen;
    // Ties are settled at random, so the results of 20 seeds are gathered into a set. It must
    // equal the expected cells: none missing and none extra.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      MoveWorld w(seed);
      w.Dino(Raptor, kO);
      c.lay(w);
      seen.insert(w.gen().ZombieGetNearestPointFromTo(kO, target));
    }
    EXPECT_EQ(seen, c.results) << c.name;
  }
}

TEST(DinosaurDraws, FarthestLandingAndPatrolRange) {
  MoveWorld w;
  MapGenerator& g = w.gen();
  // Around (2,0), the cells three from kO are (3,0), (2,1) and (3,-1); two are held.
  w.Survivor(At(3, 0));
  w.Survivor(At(2, 1));
  // Takes the free cell next to the target that lies farthest from the start. With two of the
  // three farthest held, the third is the one possible answer.
  EXPECT_EQ(g.GetEmptyToJumpNear(kO, At(2, 0)), At(3, -1));
  w.Survivor(At(3, -1));
  // These are the three nearer neighbours. With all six held there is nowhere to land, and the
  // target's own point comes back.
  for (HexPoint p : {At(1, 0), At(1, 1), At(2, -1)}) w.Survivor(p);
  EXPECT_EQ(g.GetEmptyToJumpNear(kO, At(2, 0)), At(2, 0));

  CharacterObject& d = w.Dino(Herbivore2Patrol, kO);
  // The range ends at 4 steps: (4, 0) is 4 away and still inside, while (3, 2) is 5 away and out.
  d.currentPositionToGo = At(4, 0);
  EXPECT_FALSE(g.IsDinoPatrolOutOfLocationRange(d));
  d.currentPositionToGo = At(3, 2);
  EXPECT_TRUE(g.IsDinoPatrolOutOfLocationRange(d));
}

// ===== The chase

TEST(DinosaurChase, RaptorLeapsAtThreeAndWalksAtFour) {
  const struct {
    const char* name;
    int kind;
    HexPoint prey;
    bool shutPrey;
    // A leap and a walk differ in time. A walking step changes the point within the call, while
    // the raptor's leap leaves it at kO until the next frame, so both moments are checked.
    HexPoint atOnce, afterAFrame;
  } cases[] = {
      {"raptor at 3 leaps next to the prey", Raptor, At(3, 0), false, kO, At(2, 0)},
      {"raptor at 4 walks", Raptor, At(4, 0), false, At(1, 0), At(1, 0)},
      {"carnivore2 at 3 walks", Carnivore2, At(3, 0), false, At(1, 0), At(1, 0)},
      {"herbivore1 at 3 walks", Herbivore1, At(3, 0), false, At(1, 0), At(1, 0)},
      {"raptor at 3, the prey surrounded", Raptor, At(3, 0), true, kO, kO},
  };
  for (const auto& c : cases) {
    MoveWorld w;
    CharacterObject& d = w.Dino(c.kind, kO);
    CharacterObject& prey = w.Survivor(c.prey);
    // Every cell next to the prey is held, so there is no landing cell, and the raptor must stay
    // put both at once and a frame later.
    if (c.shutPrey)
      for (HexPoint p : NeighboursOf(c.prey)) w.Dino(Herbivore2, p);
    w.gen().MoveZombieChaseSurvivor(&d, &prey);
    EXPECT_EQ(d.myPoint, c.atOnce) << c.name;
    w.world.engine().RunFrames(1);
    EXPECT_EQ(d.myPoint, c.afterAFrame) << c.name;
    // Wherever the dinosaur ends up, its cell must be marked as held, and a cell it left must be
    // free again. A missed update would block the cell or let two groups share it.
    EXPECT_TRUE(w.Cell(d.myPoint).IsOcupied) << c.name;
    if (d.myPoint != kO) {
      EXPECT_FALSE(w.Cell(kO).IsOcupied) << c.name;
    }
  }
}

// Predicts the whole move: a shuffle, a coin, and on the coin's other side a draw between the two
// clear cells beside the wall.
TEST(DinosaurChase, SpikedWallOnThePathIsEnteredHalfTheTime) {
  std::set<HexPoint> seen;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    MoveWorld w(seed);
    CharacterObject& d = w.Dino(Carnivore2, kO);
    CharacterObject& prey = w.Survivor(At(3, 0));
    w.Spikes(At(1, 0));
    for (HexPoint p : {At(0, 1), At(-1, 1), At(-1, 0)}) w.Block(p);  // the way round: (0,-1), (1,-1)

    // The landing cell's shuffle of the prey's six free neighbours, then the coin.
    Random replay = w.Draws();
    // Stands in for the six landing cells. A shuffle uses draws according to the number of
    // elements and not their values, so plain integers advance the replay just as far.
    std::vector<int> six(6);
    replay.Shuffle(six);
    const bool intoSpikes = replay.RangeInclusive(0, 1) == 0;
    w.gen().MoveZombieChaseSurvivor(&d, &prey);
    if (intoSpikes) {
      EXPECT_EQ(d.myPoint, At(1, 0)) << seed;
    } else {
      // Index 0 is (0, -1) and index 1 is (1, -1), the order in which the directions list the two
      // cells left open.
      const HexPoint aside = replay.RangeExclusive(0, 2) == 0 ? At(0, -1) : At(1, -1);
      EXPECT_EQ(d.myPoint, aside) << seed;
    }
    ExpectSameDrawsAhead(w, replay);
    seen.insert(d.myPoint);
  }
  // The spikes and both cells aside must each have been reached within the 24 seeds.
  EXPECT_EQ(seen.size(), 3u);
}

// ===== The flight

TEST(DinosaurFlight, KeepsOffTheCellsAroundTheWayToTheSurvivor) {
  const struct {
    const char* name;
    HexPoint survivor;
    std::set<HexPoint> reached;
  } cases[] = {
      // The line from (2,0) passes (1,0): its neighbours (0,1) and (1,-1) are out, (1,0) is not.
      {"survivor two away", At(2, 0), {At(1, 0), At(-1, 1), At(-1, 0), At(0, -1)}},
      // Next to it: the survivor's own neighbours are out.
      {"survivor next to it", At(1, 0), {At(-1, 1), At(-1, 0), At(0, -1)}},
  };
  // The flight picks at random among the cells left, so the set over 40 seeds is compared whole: a
  // forbidden cell or one never reached both fail.
  for (const auto& c : cases) {
    std::set<HexPoint> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      MoveWorld w(seed);
      CharacterObject& d = w.Dino(Herbivore3, kO);
      CharacterObject& s = w.Survivor(c.survivor);
      w.gen().MovieDinoAwayFromPlayer(&d, &s);
      seen.insert(d.myPoint);
    }
    EXPECT_EQ(seen, c.reached) << c.name;
  }
}

TEST(DinosaurFlight, WakesCountsFearDownAndStaysWhenCornered) {
  MoveWorld w;
  CharacterObject& d = w.Dino(Raptor, kO);
  CharacterObject& s = w.Survivor(At(1, 0));
  d.GetIntimidated();
  // Set after GetIntimidated so that the countdown starts at 1 and a single flight takes it to 0.
  d.intimidatedCountdown = 1;
  d.SetToSleep(true);
  // The three cells the test above finds open to a dinosaur with a survivor at (1, 0). Holding
  // them all leaves no way out.
  for (HexPoint p : {At(-1, 1), At(-1, 0), At(0, -1)}) w.Dino(Herbivore2, p);

  w.gen().MovieDinoAwayFromPlayer(&d, &s);
  EXPECT_EQ(d.myPoint, kO);  // every cell away from the survivor is held
  // Fear goes down and the dinosaur wakes even though no step was possible, so neither depends on
  // the move succeeding.
  EXPECT_EQ(d.intimidatedCountdown, 0);
  EXPECT_FALSE(d.isSleeping);
  ASSERT_NE(d.characterActionCollectVisible, nullptr);
  EXPECT_TRUE(d.characterActionCollectVisible->activeSelf());  // the flight leaves the icon
  w.gen().MovieDinoAwayFromPlayer(&d, &s);
  EXPECT_EQ(d.intimidatedCountdown, 0);  // no lower than 0
}

// ===== Toward food or meat

TEST(DinosaurMoveTo, StepsAlongThePathOrAtRandomWithoutOne) {
  const HexPoint food{3, 0};
  const struct {
    const char* name;
    int kind;
    std::function<void(MoveWorld&)> lay;
    HexPoint target;
    HexPoint expected;  // kO + (9, 9): the random clear step, replayed
  } cases[] = {
      {"open ground", Herbivore2, [](MoveWorld&) {}, food, At(1, 0)},
      {"through a spiked wall", Carnivore2, [](MoveWorld& w) { w.Spikes(At(1, 0)); }, food, At(1, 0)},
      {"onto a player group: herbivore1", Herbivore1, [](MoveWorld& w) { w.Survivor(At(1, 0)); }, food, At(1, 0)},
      {"on the food already", Herbivore2, [](MoveWorld&) {}, kO, kO},
      {"no way there", Herbivore2, [&](MoveWorld& w) { w.Block(Ring(food, 1, MoveWorld::kSide)); }, food, At(9, 9)},
  };
  for (const auto& c : cases) {
    MoveWorld w;
    CharacterObject& d = w.Dino(c.kind, kO);
    c.lay(w);
    Random replay = w.Draws();
    HexPoint expected = c.expected;
    // The blocked ring around (3, 0) touches none of kO's neighbours, so all six are clear and the
    // drawn index can be looked up in direction order.
    if (expected == At(9, 9)) expected = NeighboursOf(kO)[static_cast<std::size_t>(replay.RangeExclusive(0, 6))];
    w.gen().MoveDinoTo(&d, c.target);
    EXPECT_EQ(d.myPoint, expected) << c.name;
    // Already on the food there is no step, and the action point is kept. Any real step costs one
    // of the two.
    EXPECT_EQ(d.actionPoints, expected == kO ? 2 : 1) << c.name;
    ExpectSameDrawsAhead(w, replay);
  }
}

TEST(DinosaurMoveTo, OnlyHerbivore1WalksOntoAPlayerGroup) {
  for (int kind : {Herbivore2, Herbivore3, Carnivore2}) {
    MoveWorld w;
    CharacterObject& d = w.Dino(kind, kO);
    w.Survivor(At(1, 0));
    w.gen().MoveDinoTo(&d, At(3, 0));
    EXPECT_NE(d.myPoint, At(1, 0)) << kind;
    // Still one step away from the start, so the dinosaur went round the group and did not just
    // stop.
    EXPECT_EQ(Distance(d.myPoint, kO), 1) << kind;  // round the group
  }
}

// A carnivore3 may path through a player group's cell, but its step never lands there: the group
// keeps its cell and the cell stays marked.
TEST(DinosaurMoveTo, Carnivore3StepsOntoNoPlayerGroup) {
  const HexPoint here{1, 0};
  const struct {
    const char* name;
    std::function<void(MoveWorld&, CharacterObject&)> move;
    // One seed is enough where no outcome depends on a coin. The sidestep needs several, so that
    // both sides of the coin turn up.
    int seeds;
    std::set<HexPoint> reached;
  } cases[] = {
      // The way West to the meat runs through the group.
      {"along the path to meat", [](MoveWorld& w, CharacterObject& d) { w.gen().MoveDinoTo(&d, At(-2, 0)); }, 1,
       {here}},
      {"the random step, no way to the meat",
       [](MoveWorld& w, CharacterObject& d) {
         // Closes the last free neighbour, so the group's cell is the one unblocked cell beside
         // the carnivore3. The random step must refuse it too and leave the dinosaur where it is.
         w.Block(At(2, 0));
         w.Block(Ring(At(4, 0), 1, MoveWorld::kSide));
         w.gen().MoveDinoTo(&d, At(4, 0));
       },
       1, {here}},
      // On the coin's other side it walks into the spikes.
      {"the chase's sidestep from spikes",
       [](MoveWorld& w, CharacterObject& d) {
         // The wall stands on the one open way to the prey. Avoiding it would leave the group's
         // cell alone, so the outcomes are walking into the spikes or staying.
         w.Spikes(At(2, 0));
         w.gen().MoveZombieChaseSurvivor(&d, &w.Survivor(At(4, 0)));
       },
       16, {here, At(2, 0)}},
  };
  for (const auto& c : cases) {
    std::set<HexPoint> seen;
    for (int seed = 1; seed <= c.seeds; ++seed) {
      MoveWorld w(static_cast<std::uint64_t>(seed));
      // The carnivore3 at (1,0): free ground to the East, the player group West; shut in
      // otherwise.
      CharacterObject& d = w.Dino(Carnivore3, here);
      CharacterObject& group = w.Survivor(kO);
      // Blocks four of the six neighbours of (1, 0). What remains is (2, 0) to the East and the
      // group's cell kO to the West.
      for (HexPoint p : {At(1, 1), At(0, 1), At(1, -1), At(2, -1)}) w.Block(p);
      c.move(w, d);
      EXPECT_NE(d.myPoint, kO) << c.name;
      EXPECT_EQ(group.myPoint, kO) << c.name;
      EXPECT_TRUE(w.Cell(kO).IsOcupied) << c.name;
      EXPECT_TRUE(w.Cell(d.myPoint).IsOcupied) << c.name;
      seen.insert(d.myPoint);
    }
    EXPECT_EQ(seen, c.reached) << c.name;
  }
}

// ===== The herbivore moves

TEST(HerbivoreMoves, CountDownFearAndAnger) {
  const struct {
    // Fear and anger before and after one move. Going from 1 to 0 ends the state, hiding the icon
    // and clearing the flags, while 3 and 5 just become 2 and 4. The row of zeros checks that
    // neither goes below 0 and that leftovers are still cleared.
    int fear, anger;
    int fearAfter, angerAfter;
    bool iconShown, angry;
  } cases[] = {
      {1, 1, 0, 0, false, false},
      {3, 5, 2, 4, true, true},
      {0, 0, 0, 0, false, false},
  };
  // The explorer and the patrol have separate move functions, and both have to do this counting.
  for (bool patrol : {false, true}) {
    for (const auto& c : cases) {
      MoveWorld w;
      CharacterObject& d = w.Dino(patrol ? Herbivore2Patrol : Herbivore2, kO);
      d.currentPositionToGo = kO;
      // Called first because it shows the icon; the exact countdown is then written over it. In
      // the other order the row's value could be lost.
      d.GetIntimidated();
      d.intimidatedCountdown = c.fear;
      d.agressivenessCountdown = c.anger;
      d.isAgressiveTowardsPlayer = d.isAgressiveTowardCarnivores = d.isAgressiveTowardHerbivores = true;
      if (patrol) w.gen().MoveDinoHerbivoresToLocationPatrol(&d);
      else w.gen().MoveDinoExplorer(&d);
      const std::string what = std::string(patrol ? "patrol " : "explorer ") + std::to_string(c.fear);
      EXPECT_EQ(d.intimidatedCountdown, c.fearAfter) << what;
      EXPECT_EQ(d.agressivenessCountdown, c.angerAfter) << what;
      EXPECT_EQ(d.characterActionCollectVisible->activeSelf(), c.iconShown) << what;
      EXPECT_EQ(d.isAgressiveTowardsPlayer, c.angry) << what;
      EXPECT_EQ(d.isAgressiveTowardCarnivores, c.angry) << what;
      EXPECT_EQ(d.isAgressiveTowardHerbivores, c.angry) << what;
    }
  }
}

// Two cells are open, the spikes to the East and clear ground to the West. The explorer must end
// West for every seed, whichever cell comes up first.
TEST(HerbivoreMoves, ExplorerRedrawsAwayFromSpikes) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    MoveWorld w(seed);
    CharacterObject& d = w.Dino(Herbivore3, kO);
    w.Spikes(At(1, 0));
    for (HexPoint p : {At(0, 1), At(-1, 1), At(0, -1), At(1, -1)}) w.Block(p);
    w.gen().MoveDinoExplorer(&d);
    EXPECT_EQ(d.myPoint, At(-1, 0)) << seed;
  }
}

// Turn 600 must not yet allow the change and 601 must, which pins the limit as strictly greater
// than 600.
TEST(HerbivoreMoves, ExplorersBecomePatrolsOnlyAfterTurn600) {
  const struct {
    int turn;
    int kind;
    bool becomesPatrol;
  } cases[] = {
      {600, Herbivore2, false},
      {601, Herbivore2, true},
      {601, Herbivore1, true},
      {900, Herbivore2Patrol, false},  // a patrol grazing by this move stays as it is
  };
  for (const auto& c : cases) {
    MoveWorld w;
    w.gen().turnCounter = c.turn;
    CharacterObject& d = w.Dino(c.kind, kO);
    // A value other than 0, so the check at the end proves that becoming a patrol restarts the
    // count.
    d.turnsUntilMoveToAnotherHuntingGround = 7;
    const HexPoint centre{4, -4};
    // A known centre lets the test tell a new patrol ground from an untouched one.
    d.currentPositionToGo = centre;
    const Behavior before = d.CharacterGroupBehavior;
    // The change happens by chance during a move, so the explorer gets up to 400 moves and the
    // loop stops as soon as its behaviour differs.
    for (int i = 0; i < 400 && d.CharacterGroupBehavior == before; ++i) w.gen().MoveDinoExplorer(&d);
    const std::string what = std::to_string(c.turn) + " kind " + std::to_string(c.kind);
    if (!c.becomesPatrol) {
      EXPECT_EQ(d.CharacterGroupBehavior, before) << what;
      EXPECT_EQ(d.currentPositionToGo, centre) << what;
      continue;
    }
    EXPECT_EQ(d.CharacterGroupBehavior, Behavior::patrol) << what;
    EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 0) << what;
    EXPECT_TRUE(w.gen().grid.Contains(d.currentPositionToGo)) << what;
    EXPECT_FALSE(w.Cell(d.currentPositionToGo).IsOcupied) << what;
  }
}

// The patrol centre a patrol point draw gives: cells drawn by number until one passes the rule.
HexPoint ReplayPatrolPoint(MoveWorld& w, Random& replay, bool big) {
  for (;;) {
    // Cells are drawn by number over the whole map and rejected until one passes, so the count of
    // draws spent depends on how many failed.
    const int n = replay.RangeInclusive(0, w.gen().CellCount() - 1);
    const WalkableCell& cell = *w.gen().CellNumbered(n);
    if (big ? w.gen().IsCellAcessibleForDinoBig(cell) : w.gen().IsCellAcessibleForDino(cell))
      return w.gen().grid.PointOf(n);
  }
}

TEST(HerbivoreMoves, PatrolCountsItsStepsAndMovesItsCentreAfter24) {
  const struct {
    int kind;
    // A negative value leaves the count the dinosaur was created with. The rows at 24 and 25 sit
    // on either side of the limit.
    int countBefore;
    bool newCentre;
  } cases[] = {
      {Herbivore2Patrol, 0, false},
      {Herbivore2Patrol, 24, false},
      {Herbivore2Patrol, 25, true},
      {Herbivore1Patrol, -1, true},  // as created: 50
  };
  for (const auto& c : cases) {
    MoveWorld w;
    CharacterObject& d = w.Dino(c.kind, kO);
    if (c.countBefore >= 0) d.turnsUntilMoveToAnotherHuntingGround = c.countBefore;
    const HexPoint oldCentre{3, 1};
    d.currentPositionToGo = oldCentre;
    Random replay = w.Draws();
    // Herbivore1 patrols choose their ground by the rule for big dinosaurs, so the replay must use
    // the same rule or it would accept a different cell.
    const HexPoint centre = c.newCentre ? ReplayPatrolPoint(w, replay, c.kind == Herbivore1Patrol) : oldCentre;
    w.gen().MoveDinoHerbivoresToLocationPatrol(&d);
    const std::string what = "kind " + std::to_string(c.kind) + " count " + std::to_string(c.countBefore);
    EXPECT_EQ(d.currentPositionToGo, centre) << what;
    // With a new centre the count restarts and the step then raises it to 1; otherwise it grows by
    // one, so 24 becomes 25 and the next move changes the centre.
    EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, c.newCentre ? 1 : c.countBefore + 1) << what;
    EXPECT_EQ(Distance(d.myPoint, kO), 1) << what;
  }
}

TEST(HerbivoreMoves, PatrolAreaOfOnePointGivesNoStep) {
  MoveWorld w;
  CharacterObject& d = w.Dino(Herbivore2Patrol, kO);
  const HexPoint centre{3, 0};
  d.currentPositionToGo = centre;
  d.turnsUntilMoveToAnotherHuntingGround = 5;
  // Within four steps of the centre this leaves the centre and the dinosaur's own cell unblocked.
  // With so small an area the move ends early: no step, and the count stays at 5.
  for (int r = 1; r <= 4; ++r)
    for (HexPoint p : Ring(centre, r, MoveWorld::kSide))
      if (p != kO) w.Block(p);
  w.gen().MoveDinoHerbivoresToLocationPatrol(&d);
  EXPECT_EQ(d.myPoint, kO);
  EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 5);
}

TEST(HerbivoreMoves, PatrolWalksIntoSpikesOneTimeInTen) {
  std::set<HexPoint> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    MoveWorld w(seed);
    CharacterObject& d = w.Dino(Herbivore2Patrol, kO);
    const HexPoint centre{4, 0};
    d.currentPositionToGo = centre;
    // Out of kO only East, onto the spikes, or West into a dead end.
    w.Spikes(At(1, 0));
    for (HexPoint p : {At(0, 1), At(-1, 1), At(0, -1), At(1, -1), At(-2, 1), At(-2, 0), At(-1, -1)}) w.Block(p);

    Random replay = w.Draws();
    // The area is rebuilt with the same centre, radius and rule as the move uses, because the
    // shuffle spends draws according to its size.
    std::vector<HexPoint> area = w.gen().RangeSearch(centre, 4, &MapGenerator::IsCellAcessibleForDino);
    replay.Shuffle(area);
    // One value in ten leads into the spikes.
    const bool intoSpikes = replay.RangeInclusive(0, 9) == 0;
    // There is one cell to choose from, but the draw still uses up a number, so it has to be
    // replayed to keep the generators level.
    if (!intoSpikes) replay.RangeExclusive(0, 1);  // the one clear cell aside
    w.gen().MoveDinoHerbivoresToLocationPatrol(&d);
    EXPECT_EQ(d.myPoint, intoSpikes ? At(1, 0) : At(-1, 0)) << seed;
    EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 1) << seed;
    ExpectSameDrawsAhead(w, replay);
    seen.insert(d.myPoint);
  }
  // Both the rare walk into the spikes and the step aside must have occurred among the 40 seeds.
  EXPECT_EQ(seen.size(), 2u);
}

// ===== The hunting-stone lure

TEST(HuntingStoneLure, OneMoveInThreeHeadsForTheStone) {
  int lured = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    MoveWorld w(seed);
    CharacterObject& d = w.Dino(Herbivore2, At(-3, 0));
    const HexPoint stone{2, 0};
    w.Build(stone, LocationKind::HuntingStone);

    Random replay = w.Draws();
    // The first draw of the move decides on the lure: 0 out of 0..2, so one move in three.
    const bool lure = replay.RangeInclusive(0, 2) == 0;
    const HexPoint start = d.myPoint;
    w.gen().MoveDinoExplorer(&d);
    if (lure) {
      ++lured;
      replay.RangeExclusive(0, 1);  // the one stone in reach
      const HexPoint goal = NeighboursOf(stone)[static_cast<std::size_t>(replay.RangeExclusive(0, 6))];
      // The step follows a shortest path over open ground, so the distance to the drawn goal falls
      // by exactly one, whichever neighbour of the stone was chosen.
      EXPECT_EQ(Distance(d.myPoint, goal), Distance(start, goal) - 1) << seed;
    } else {
      // Without the lure the move is the ordinary random step. All six neighbours are clear, so
      // the next draw indexes them directly.
      EXPECT_EQ(d.myPoint, NeighboursOf(start)[static_cast<std::size_t>(replay.RangeExclusive(0, 6))]) << seed;
    }
  }
  EXPECT_GT(lured, 0);
}

TEST(HuntingStoneLure, BlockedWayCostsTheMoveAndSpikesLetItGoOn) {
  const struct {
    const char* name;
    std::function<void(MoveWorld&, HexPoint stone)> lay;
    bool luredStays;
  } cases[] = {
      // Rivers round the stone: the goal is the stone's own cell, which no path reaches.
      {"no way to the stone", [](MoveWorld& w, HexPoint stone) { for (HexPoint p : NeighboursOf(stone)) w.River(p); },
       true},
      // One clear cell next to the stone, and an undamaged spiked wall first on the way there.
      {"spikes first on the way",
       [](MoveWorld& w, HexPoint stone) {
         // Leaves (2, 0) as the one clear cell beside the stone, so the lure's goal is fixed and
         // its straight way leads through (1, 0).
         for (HexPoint p : NeighboursOf(stone))
           if (p != At(2, 0)) w.Block(p);
         w.Spikes(At(1, 0));
       },
       false},
      {"damaged stone: no lure",
       [](MoveWorld& w, HexPoint) { w.locations.front().buildingCondition = 20; }, false},
  };
  for (const auto& c : cases) {
    int stayed = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
      MoveWorld w(seed);
      CharacterObject& d = w.Dino(Herbivore2Patrol, kO);
      d.currentPositionToGo = At(-4, 0);  // no patrol goal lies East of kO
      const HexPoint stone{3, 0};
      w.Build(stone, LocationKind::HuntingStone);
      c.lay(w, stone);
      const bool lure = w.Draws().RangeInclusive(0, 2) == 0;
      w.gen().MoveDinoHerbivoresToLocationPatrol(&d);
      if (d.myPoint == kO) ++stayed;
      EXPECT_NE(d.myPoint, At(1, 0)) << c.name << " " << seed;  // never into the spikes
      if (c.luredStays) {
        // Holds in both directions: a lured dinosaur loses its move when no path exists, and one
        // that was not lured must have moved.
        EXPECT_EQ(d.myPoint == kO, lure) << c.name << " " << seed;
      }
    }
    // At least one seed must have been lured, or the row would prove nothing. The other rows may
    // never cost a move.
    if (c.luredStays) EXPECT_GT(stayed, 0) << c.name;
    else EXPECT_EQ(stayed, 0) << c.name;
  }
}

// ===== The carnivore patrol

TEST(CarnivorePatrol, FearRunsBelowZeroAndTheIconStays) {
  MoveWorld w;
  CharacterObject& d = w.Dino(Carnivore2, kO);
  d.currentPositionToGo = kO;
  d.GetIntimidated();
  // The next move takes this to -1. The herbivore moves stop at 0 and hide the icon, so the two
  // kinds of move must not be treated alike.
  d.intimidatedCountdown = 0;
  w.gen().MoveDinoCarnivore1ToLocationPatrol(&d);
  EXPECT_EQ(d.intimidatedCountdown, -1);
  EXPECT_TRUE(d.characterActionCollectVisible->activeSelf());
}

TEST(CarnivorePatrol, AtSixtyTheCountRestartsAndOneTimeInThreeTheGroundMoves) {
  for (int kind : {Raptor, Carnivore2}) {
    int moved = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
      MoveWorld w(seed);
      // The raptor's ground is a forest: the western half of the map.
      for (WalkableCell* cell : w.gen().grid.Cells())
        if (cell->myPoint.x < 0) cell->typeOfTile = Code(CellTileType::ForestTypeA);
      CharacterObject& d = w.Dino(kind, kO);
      const HexPoint centre{2, 0};
      d.currentPositionToGo = centre;
      // One below the limit: this move brings the count to 60, which restarts it at 0 whether or
      // not the ground changes.
      d.turnsUntilMoveToAnotherHuntingGround = 59;
      const bool newGround = w.Draws().RangeInclusive(0, 2) == 0;
      w.gen().MoveDinoCarnivore1ToLocationPatrol(&d);
      EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 0);
      // The dinosaur takes its step in the same move, with the old ground or the new one.
      EXPECT_EQ(Distance(d.myPoint, kO), 1);
      if (!newGround) {
        EXPECT_EQ(d.currentPositionToGo, centre);
        continue;
      }
      ++moved;
      const WalkableCell& ground = w.Cell(d.currentPositionToGo);
      // A raptor's new ground must have a tree, while a carnivore2 accepts any cell open to
      // dinosaurs.
      if (kind == Raptor) EXPECT_TRUE(ground.HasTree()) << seed;
      else EXPECT_TRUE(w.gen().IsCellAcessibleForDino(ground)) << seed;
    }
    EXPECT_GT(moved, 0) << kind;
  }

  MoveWorld w;
  CharacterObject& d = w.Dino(Carnivore2, kO);
  d.currentPositionToGo = At(2, 0);
  // Well below the limit: 57 just becomes 58, with no restart and no new ground.
  d.turnsUntilMoveToAnotherHuntingGround = 57;
  w.gen().MoveDinoCarnivore1ToLocationPatrol(&d);
  EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 58);
  EXPECT_EQ(d.currentPositionToGo, At(2, 0));
}

TEST(CarnivorePatrol, NeverEntersSpikesAndLeavesAGroundItCannotReach) {
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    MoveWorld w(seed);
    CharacterObject& d = w.Dino(Carnivore2, kO);
    d.currentPositionToGo = At(2, 0);
    w.Spikes(At(1, 0));
    w.gen().MoveDinoCarnivore1ToLocationPatrol(&d);
    // Unlike the herbivore patrol, which takes the spikes on one draw in ten, the carnivore patrol
    // must avoid them for every seed.
    EXPECT_NE(d.myPoint, At(1, 0)) << seed;
  }

  // Shut in: the first ground gives no path, a new one is chosen at once and tried; no step.
  MoveWorld w;
  CharacterObject& d = w.Dino(Carnivore2, kO);
  const HexPoint unreachable{3, 0};
  w.Block(unreachable);  // never drawn again as a patrol point
  d.currentPositionToGo = unreachable;
  w.Block(NeighboursOf(kO));
  w.gen().MoveDinoCarnivore1ToLocationPatrol(&d);
  EXPECT_EQ(d.myPoint, kO);
  // A move that finds no path even to the new ground costs no action point.
  EXPECT_EQ(d.actionPoints, 2);
  EXPECT_NE(d.currentPositionToGo, unreachable);
  EXPECT_EQ(d.turnsUntilMoveToAnotherHuntingGround, 1);
}

// ===== A new dinosaur from the pool

TEST(DinosaurSpawn, PooledObjectGivesACleanDinosaur) {
  MoveWorld w;
  CharacterObject& old = w.Dino(Carnivore2, kO);
  // From here on each kind of state a dinosaur can carry is set to something other than its clean
  // value, so anything the spawn forgets to reset shows up below.
  old.GetIntimidated();
  old.isAgressiveTowardsPlayer = old.isAgressiveTowardCarnivores = old.isAgressiveTowardHerbivores = true;
  old.agressivenessCountdown = 8;
  old.SetToSleep(true);
  old.hasHeardSound = true;
  old.turnsUntilDomesticated = 6;
  old.turnsUntilMoveToAnotherHuntingGround = 41;
  // Makes the object available to the pool again. The cell is freed by hand, because clearing this
  // flag directly does not touch the map.
  old.isCharacterGroupActive = false;
  w.Cell(kO).IsOcupied = false;

  w.gen().SpawnHerbivorePatrol(Herbivore2Patrol);
  // An assertion that stops the test: if another object had been handed out, the checks below
  // would be reading the old dinosaur.
  ASSERT_TRUE(old.isCharacterGroupActive);  // the same object, handed out again
  EXPECT_EQ(old.typeOfDinosaurCharacter, Herbivore2Patrol);
  EXPECT_EQ(old.intimidatedCountdown, 0);
  EXPECT_FALSE(old.characterActionCollectVisible->activeSelf());
  EXPECT_EQ(old.agressivenessCountdown, 0);
  EXPECT_FALSE(old.isAgressiveTowardsPlayer);
  EXPECT_FALSE(old.isAgressiveTowardCarnivores);
  EXPECT_FALSE(old.isAgressiveTowardHerbivores);
  EXPECT_FALSE(old.isSleeping);
  EXPECT_FALSE(old.hasHeardSound);
  EXPECT_EQ(old.turnsUntilDomesticated, 0);
  EXPECT_EQ(old.turnsUntilMoveToAnotherHuntingGround, 0);
}

}  // namespace
}  // namespace fern
