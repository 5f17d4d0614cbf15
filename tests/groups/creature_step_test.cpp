// A dinosaur's step in a whole new game on the headless clock (45 frames a second): its data move
// at once, the figure hops for 0.22 s, then the cell acts on it; a trampling herbivore1 sets the
// player group aside, which lands 0.18 s later and takes the rest 0.1 s after the push.
//
// Each test works on a cleared patch of plain ground around kHere, far from the camp, with the
// opening groups off the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// Puts a dinosaur on kHere and something for it to meet on kEast, starts the step with
// MoveZombieGroup, then advances frames by hand and compares the state around the frame where the
// hop ends. Fixture helpers set the scene: Put and Dino place groups, Building and Site enter
// locations in the generator's lists, BlockAround closes the ways out. They change the one game
// held in play, so a test that loops over rows has to undo its groups, occupied cells and list
// entries before the next row. The new game must exist before groups is built and before the patch
// is cleared.
constexpr HexPoint kHere{6, -3};
constexpr HexPoint kEast = kHere + Offset(HexDirection::East);
// Frame counts round up to the first frame at or past the delay: 0.22 s * 45 = 9.9, so 10 frames.
// A change to either the delay or the frame rate has to be carried through here.
constexpr int kHopFrames = 10;   // 0.22 s
// 0.18 * 45 = 8.1, so the landing is complete on frame 9, not 8.
constexpr int kLandFrames = 9;   // 0.18 s
// 0.1 * 45 = 4.5, so 5. This delay and the landing both count from the push, so the rest comes 4
// frames before the landing.
constexpr int kRestFrames = 5;   // 0.1 s

// Unscoped on purpose: the values convert straight to the int kind that Dino takes and that the
// case tables store.
enum Kind { Herbivore1 = 0, Herbivore2 = 2, Herbivore3 = 4, Raptor = 6, Carnivore2 = 7, Carnivore3 = 8 };

class CreatureStepTest : public ::testing::Test {
 protected:
  // Runs before each test. groups can only be built once StartNewGame has given play a game, and
  // the patch is cleared after both so that nothing they place stays marked on it.
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    groups.emplace(play);
    // Range 3 around kHere also covers the cells around kEast, where pushed groups land, since
    // those are at most 2 away.
    for (HexPoint p : InRange(kHere, 3)) {
      WalkableCell& c = Cell(p);
      c.ResetValues();
      c.IsOcupied = false;
      c.usefullValue = 0;
    }
    auto& sites = gen().listofAbandonedLocations;
    // The map's own sites are set aside, not destroyed: with the generator's list empty no stray
    // site can affect a step, and Site hands these objects out again.
    spareSites.assign(sites.begin(), sites.end());
    sites.clear();
  }

  MapGenerator& gen() { return play.generator(); }
  GameManager& hub() { return play.manager(); }
  WalkableCell& Cell(HexPoint p) { return *gen().CellAt(p); }
  // Scans the square of offsets and keeps those within hex distance. For range 3 that is 49
  // candidates, of which 37 stay; the centre is included.
  static std::vector<HexPoint> InRange(HexPoint centre, int range) {
    std::vector<HexPoint> points;
    for (int x = -range; x <= range; ++x)
      for (int y = -range; y <= range; ++y)
        if (Distance({centre.x + x, centre.y + y}, centre) <= range) points.push_back({centre.x + x, centre.y + y});
    return points;
  }

  // A group standing on its cell as the pool's placement leaves it.
  CharacterObject& Put(GroupMade made, HexPoint p, int kind = 0) {
    // Make alone is not enough for a step test: the figure must stand at the cell's position plus
    // the same compensator that the landing checks use, and the cell must be marked taken. Three
    // action points are the baseline the tests count from, so one step leaves 2.
    CharacterObject& g = groups->Make(made, p, kind);
    g.object().SetPosition(Cell(p).object().position() + gen().characterVecCompensator);
    g.SetSortingLayer(Cell(p).myLayerOrder);
    Cell(p).IsOcupied = true;
    g.actionPoints = 3;
    return g;
  }
  // Shown by default, because footsteps and footprints depend on visibility; a test for an unseen
  // dinosaur calls HideCharacter afterwards.
  CharacterObject& Dino(int kind, HexPoint p = kHere) {
    CharacterObject& d = Put(GroupMade::WildDinosaur, p, kind);
    d.ShowCharacter();
    return d;
  }

  // Adds the location at the end of both lists. Callers undo it with pop_back on each, which is
  // right only while this building is still the last entry.
  Location& Building(LocationKind kind, HexPoint p) {
    SceneObject& object = play.engine().Instantiate(*gen().locationPrefab);
    Location& l = *object.GetComponent<Location>();
    l.typeOfTile = static_cast<int>(kind);
    l.myPoint = p;
    l.numberInGrid = Cell(p).numberInGrid;
    gen().listOfLocations.push_back(&l);
    gen().listOfPlayerLocations.push_back(&l);
    return l;
  }
  // Each call uses up one of the sites set aside in SetUp, so a test can ask for no more than the
  // map had.
  AbandonedLocation& Site(AbandonedLocationKind kind, HexPoint p) {
    EXPECT_FALSE(spareSites.empty());
    AbandonedLocation& s = *spareSites.back();
    spareSites.pop_back();
    s.typeOfAbandonLocation = static_cast<int>(kind);
    s.myPoint = p;
    gen().listofAbandonedLocations.push_back(&s);
    return s;
  }
  // Every neighbour of `p` taken, but those listed.
  void BlockAround(HexPoint p, std::vector<HexPoint> open = {}) {
    for (HexDirection d : kAllHexDirections)
      if (std::find(open.begin(), open.end(), Neighbour(p, d)) == open.end()) Cell(Neighbour(p, d)).IsOcupied = true;
  }

  // Counts play events since the last ClearEvents. It matches the start of the clip name, so
  // numbered variants of a sound count together, while "dinoFootstepSounds" and
  // "dinoFootstepSmallSounds" stay apart because they differ before either ends.
  int Plays(const std::string& prefix) {
    int n = 0;
    for (const auto& e : play.game().audio().events())
      n += e.kind == HeadlessAudioDevice::Event::Kind::Play && e.clip.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // Counts the prints active now, older ones included, so callers compare two readings. A missing
  // pool counts as 0.
  int ActiveFootprints() {
    int n = 0;
    if (auto pool = gen().EffectPool(1); pool.second != nullptr)
      for (SceneObject* o : *pool.second) n += o->activeSelf() ? 1 : 0;
    return n;
  }

  // Declared before groups, so it is destroyed after it: groups was built on this scene and must
  // not outlive it.
  PlayScene play{5};
  std::optional<PlayGroups> groups;
  std::vector<AbandonedLocation*> spareSites;
};

// The sleep, the taming countdown and the heard sound are set beforehand so that their clearing
// can be seen. The checks before the first AdvanceFrames prove that the data do not wait for the
// figure.
TEST_F(CreatureStepTest, DataMoveAtOnceAndTheFigureArrivesAfterTheHop) {
  CharacterObject& d = Dino(Carnivore2);
  d.isSleeping = true;
  d.turnsUntilDomesticated = 4;
  d.currentPositionToGo = kEast;
  d.hasHeardSound = true;
  const Vec3 target = Cell(kEast).object().position() + gen().characterVecCompensator;

  d.MoveZombieGroup(kEast);
  EXPECT_EQ(d.myPoint, kEast);
  EXPECT_EQ(d.actionPoints, 2);
  EXPECT_EQ(d.turnsUntilDomesticated, 0);
  EXPECT_FALSE(d.isSleeping);
  EXPECT_FALSE(d.hasHeardSound);  // it walked to the noise and is there
  EXPECT_FALSE(Cell(kHere).IsOcupied);
  EXPECT_TRUE(Cell(kEast).IsOcupied);

  // Frame 9 is at 0.2 s, short of 0.22, so the figure must still be away from the target; frame 10
  // is at 0.222 s and must have brought it there.
  play.AdvanceFrames(kHopFrames - 1);
  EXPECT_GT(Vec3::Distance(d.object().position(), target), 0.01f);
  play.AdvanceFrames(1);
  EXPECT_LT(Vec3::Distance(d.object().position(), target), 0.01f);

  // A step to its own cell is no step.
  d.MoveZombieGroup(kEast);
  EXPECT_EQ(d.actionPoints, 2);
}

// The push picks its cell at random, so the rules are checked under six seeds and never against
// one fixed cell.
TEST_F(CreatureStepTest, Herbivore1TramplesAPlayerGroupAsideNeverBackOntoItsOwnCell) {
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    play.engine().random().Seed(static_cast<std::uint64_t>(seed));
    CharacterObject& d = Dino(Herbivore1, kHere);
    CharacterObject& band = Put(GroupMade::Survivors, kEast);
    band.isChoppingWood = true;
    const int health = band.currentHealth;

    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames);
    // Pushed: on a free neighbour of its cell, not the dinosaur's previous one, and 1 health down.
    EXPECT_NE(band.myPoint, kEast);
    EXPECT_NE(band.myPoint, kHere);
    EXPECT_EQ(Distance(band.myPoint, kEast), 1);
    EXPECT_TRUE(Cell(band.myPoint).IsOcupied);
    EXPECT_TRUE(Cell(kEast).IsOcupied);  // the dinosaur's now
    EXPECT_EQ(band.currentHealth, health - 1);
    EXPECT_TRUE(band.isChoppingWood);  // the rest follows the blow

    const Vec3 landing = Cell(band.myPoint).object().position() + gen().characterVecCompensator;
    // Five frames after the push the work flag is gone; the remaining 9 - 5 = 4 frames bring the
    // figure to its cell. Reading the landing position from myPoint works because the data have
    // already moved.
    play.AdvanceFrames(kRestFrames);
    EXPECT_FALSE(band.isChoppingWood);
    play.AdvanceFrames(kLandFrames - kRestFrames);
    EXPECT_LT(Vec3::Distance(band.object().position(), landing), 0.01f);

    // The pushed group's cell differs from seed to seed, so it is freed through myPoint. A cell
    // left taken would narrow the choice for the next seed.
    for (CharacterObject* g : {&d, &band}) {
      g->isCharacterGroupActive = false;
      Cell(g->myPoint).IsOcupied = false;
    }
  }
}

TEST_F(CreatureStepTest, ATrampledGroupWithNowhereToGoSwapsOntoTheDinosaursCell) {
  CharacterObject& d = Dino(Herbivore1, kHere);
  CharacterObject& band = Put(GroupMade::Survivors, kEast);
  // This marks kHere too, but the dinosaur's own step frees it again, which is what leaves it as
  // the last resort.
  BlockAround(kEast);
  // Freed first, so that only the river can be the reason for refusing this cell.
  Cell(kEast + Offset(HexDirection::East)).IsOcupied = false;
  Cell(kEast + Offset(HexDirection::East)).IsRiver = true;  // a river without a ford is no way out

  d.MoveZombieGroup(kEast);
  play.AdvanceFrames(kHopFrames);
  EXPECT_EQ(band.myPoint, kHere);
  EXPECT_TRUE(Cell(kHere).IsOcupied);
}

TEST_F(CreatureStepTest, OnlyHerbivore1Tramples) {
  for (int kind : {Herbivore2, Herbivore3, Carnivore2}) {
    SCOPED_TRACE(kind);
    CharacterObject& d = Dino(kind, kHere);
    CharacterObject& band = Put(GroupMade::Survivors, kEast);
    d.MoveZombieGroup(kEast);
    // Runs past both the hop and the rest delay, so a push that came late would show as well.
    // Dinosaur and group end up sharing kEast.
    play.AdvanceFrames(kHopFrames + kRestFrames);
    EXPECT_EQ(band.myPoint, kEast);
    d.isCharacterGroupActive = band.isCharacterGroupActive = false;
    Cell(kHere).IsOcupied = Cell(kEast).IsOcupied = false;
  }
}

TEST_F(CreatureStepTest, WhatADinosaurEatsOnTheCellItEnters) {
  // The first three fields set the scene, the last two say what must be gone after the hop. An
  // unripe bush and a diet that does not match both have to leave the food alone.
  struct Case {
    int kind;
    bool ripeBush;
    bool carcass;
    bool bushEaten;
    bool meatEaten;
  };
  const Case cases[] = {
      {Herbivore1, true, false, true, false},  {Herbivore3, true, false, true, false},
      {Herbivore2, false, false, false, false}, {Carnivore2, true, false, false, false},
      {Carnivore2, false, true, false, true},  {Herbivore2, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " bush " << c.ripeBush << " carcass " << c.carcass);
    WalkableCell& bush = Cell(kEast);
    // Wipes what the previous row left on the cell, since SetUp clears the patch only once per
    // test.
    bush.ResetValues();
    bush.typeOfTile = static_cast<int>(CellTileType::FruitBushes);
    // 0 together with food to gather makes the bush ripe; being eaten shows as a value other than
    // 0. The unripe bush starts at 3, so that test alone would call it eaten.
    bush.usefullValue = c.ripeBush ? 0 : 3;
    bush.foodToGather = c.ripeBush ? 100 : 0;
    DeadDinosaurScript* carcass = nullptr;
    if (c.carcass) {
      gen().SetDeadDino(kEast, Herbivore1);
      carcass = gen().GetDeadDinoHere(kEast);
      ASSERT_NE(carcass, nullptr);
    }
    const int meat = carcass != nullptr ? carcass->foodLeft : 0;

    CharacterObject& d = Dino(c.kind, kHere);
    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames - 1);
    // The "&& c.ripeBush" on the left makes rows without a ripe bush compare false with false, so
    // their starting value of 3 is not mistaken for a meal.
    EXPECT_EQ(bush.usefullValue == 0 && c.ripeBush, c.ripeBush) << "nothing is eaten before the hop ends";
    play.AdvanceFrames(1);
    EXPECT_EQ(bush.usefullValue != 0 && c.ripeBush, c.bushEaten);
    if (carcass != nullptr) {
      EXPECT_EQ(carcass->foodLeft < meat, c.meatEaten);
    }

    d.isCharacterGroupActive = false;
    Cell(kEast).IsOcupied = false;
    // Put away so that the next row's lookup on this cell cannot find the old carcass.
    if (carcass != nullptr) carcass->object().SetActive(false);
  }
}

TEST_F(CreatureStepTest, ASpikedWallInGoodRepairHurtsTheDinosaurAndIsDamagedEither) {
  // The ranges are inclusive. The last row has the same kind as the first but a wall at 29, which
  // isolates the effect of the wall's condition.
  struct Case {
    int kind;
    float condition;
    int lowest, highest;  // the damage drawn; 0, 0: not hurt
  };
  const Case cases[] = {
      {Herbivore1, 100, 55, 79}, {Raptor, 100, 55, 79},  {Carnivore3, 100, 35, 54},
      {Herbivore2, 100, 45, 59}, {Herbivore1, 29, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " condition " << c.condition);
    Location& wall = Building(LocationKind::SpikedWall, kEast);
    wall.buildingCondition = c.condition;
    CharacterObject& d = Dino(c.kind, kHere);
    // High enough that the largest hit, 79, leaves 421: the dinosaur survives, and the damage is
    // simply 500 minus its health.
    d.currentHealth = d.maxHealth = 500;
    // The step spends this last point, so the raptor has none left for a new decision that could
    // carry it off the wall within the same frame.
    d.actionPoints = 1;
    d.agressivenessCountdown = 10;
    const std::size_t texts = gen().hitValuesList.size();

    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames);
    const int damage = 500 - d.currentHealth;
    EXPECT_GE(damage, c.lowest);
    EXPECT_LE(damage, c.highest);
    // Being hurt takes 4 off the countdown, 10 to 6; a wall that does not hurt leaves it at 10.
    EXPECT_EQ(d.agressivenessCountdown, c.highest > 0 ? 6 : 10);
    // The wall loses 20 whether or not it hurt the dinosaur: 100 becomes 80 and 29 becomes 9.
    EXPECT_FLOAT_EQ(wall.buildingCondition, std::max(c.condition - 20.0f, 0.0f));
    // The only floating text is the hit number: a wall shows no "buildingDmgDino".
    int shown = 0;
    for (SceneObject* t : gen().hitValuesList) shown += t->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.highest > 0 ? 1 : 0) << texts;

    d.isCharacterGroupActive = false;
    Cell(kEast).IsOcupied = false;
    gen().listOfLocations.pop_back();
    gen().listOfPlayerLocations.pop_back();
    // Five seconds. The count above takes in every active text in the list, so one left from this
    // row would be added to the next.
    play.AdvanceFrames(5 * 45);  // the texts fade
  }
}

TEST_F(CreatureStepTest, BuildingsTakeTheDinosaursWeightUnlessAJobRuns) {
  // The building starts at 100, as the repairing row shows by ending there. Level 0 loses 30 and
  // ends at 70, level 3 loses 18 and ends at 82.
  struct Case {
    LocationKind kind;
    int level;
    bool repairing;
    float after;
  };
  const Case cases[] = {
      {LocationKind::Housing, 0, false, 70}, {LocationKind::Housing, 3, false, 82},
      {LocationKind::Farm, 0, false, 70},    {LocationKind::Housing, 1, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " level " << c.level);
    Location& building = Building(c.kind, kEast);
    building.buildingLevel = c.level;
    building.isRepairingThisBuilding = c.repairing;
    building.currentPop = 2;
    CharacterObject& d = Dino(Carnivore2, kHere);
    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames);
    EXPECT_FLOAT_EQ(building.buildingCondition, c.after);
    // One of the two people is lost only in housing without a running repair; the farm takes the
    // same damage but keeps both.
    const bool housing = c.kind == LocationKind::Housing && !c.repairing;
    EXPECT_EQ(building.currentPop, housing ? 1 : 2);

    d.isCharacterGroupActive = false;
    Cell(kEast).IsOcupied = false;
    gen().listOfLocations.pop_back();
    gen().listOfPlayerLocations.pop_back();
  }
}

TEST_F(CreatureStepTest, FootstepsAndFootprintsOnlyOfADinosaurThePlayerSees) {
  // Sound and print are separate outcomes: Carnivore2 is heard but leaves no print, Herbivore3
  // uses the small sound, and the raptor gives neither even when seen.
  struct Case {
    int kind;
    bool shown;
    int steps, smallSteps, footprints;
  };
  const Case cases[] = {
      {Herbivore1, true, 1, 0, 1}, {Carnivore3, true, 1, 0, 1}, {Carnivore2, true, 1, 0, 0},
      {Herbivore3, true, 0, 1, 0}, {Raptor, true, 0, 0, 0},     {Herbivore1, false, 0, 0, 0},
  };
  gen().SetAllExplored();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " shown " << c.shown);
    // Steps of the last case have not ended (headless clips play until stopped).
    for (AudioSource* step : hub().dinoFootstepSounds) step->Stop();
    hub().dinoFootstepSmallSounds->Stop();
    play.game().audio().ClearEvents();
    CharacterObject& d = Dino(c.kind, kHere);
    if (!c.shown) d.HideCharacter();
    // A player group next to the cell keeps the dinosaur in sight after its hop.
    CharacterObject* watcher = nullptr;
    if (c.shown) {
      watcher = &Put(GroupMade::Survivors, kHere + Offset(HexDirection::West));
      // Sight is worked out before the step, from a cell next to kHere and two away from kEast.
      gen().SetLineOfSightForThisCharacter(watcher);
    }
    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames - 1);
    // Read one frame before the landing, so the difference covers the landing frame alone and
    // prints from earlier rows cancel out.
    const int prints = ActiveFootprints();
    play.AdvanceFrames(1);
    EXPECT_EQ(Plays("dinoFootstepSounds"), c.steps);
    EXPECT_EQ(Plays("dinoFootstepSmallSounds"), c.smallSteps);
    EXPECT_EQ(ActiveFootprints() - prints, c.footprints);

    d.isCharacterGroupActive = false;
    Cell(kEast).IsOcupied = false;
    if (watcher != nullptr) {
      watcher->isCharacterGroupActive = false;
      Cell(watcher->myPoint).IsOcupied = false;
    }
    play.AdvanceFrames(2);
  }
}

TEST_F(CreatureStepTest, ARaptorWithPointsLeftDecidesAgainAtOnce) {
  // The decisions the dinosaur reports by the frame its step ends, and none before it.
  auto decisionsAfterStep = [&](int kind, int points) {
    CharacterObject& d = Dino(kind, kHere);
    d.HideCharacter();
    d.StopAllCoroutines();  // whatever its object's last life left running
    d.actionPoints = points;
    int decided = 0;
    // Compares addresses, so decisions of other creatures on the map do not count.
    gen().onCreatureDecision = [&](const CharacterObject& who, std::string_view) { decided += &who == &d ? 1 : 0; };
    d.MoveZombieGroup(kEast);
    play.AdvanceFrames(kHopFrames - 1);
    EXPECT_EQ(decided, 0) << "still hopping";
    play.AdvanceFrames(1);
    // The callback holds references to decided and d, which end with this call, so it must be
    // removed before the lambda returns.
    gen().onCreatureDecision = nullptr;
    // The new decision may have started another step: end it wherever it took the raptor.
    d.StopAllCoroutines();
    d.isCharacterGroupActive = false;
    Cell(d.myPoint).IsOcupied = false;
    Cell(kEast).IsOcupied = false;
    play.AdvanceFrames(2);
    return decided;
  };
  EXPECT_EQ(decisionsAfterStep(Raptor, 3), 1);       // the step ends, the decision begins
  EXPECT_EQ(decisionsAfterStep(Raptor, 1), 0);       // no points left: the step just ends
  EXPECT_EQ(decisionsAfterStep(Carnivore2, 3), 0);   // others wait for the next turn
}

TEST_F(CreatureStepTest, APushOntoAnAbandonedHouseLootsItUnlessTheBlowKilled) {
  // The blow costs 1 health: 50 becomes 49 and the group goes on to loot, 1 becomes 0 and it dies.
  // The weapons cache shows that the kind of site matters too.
  struct Case {
    AbandonedLocationKind site;
    int health;
    bool looted;
  };
  const Case cases[] = {
      {AbandonedLocationKind::AbandonedHouse, 50, true},
      {AbandonedLocationKind::WeaponsCache, 50, false},
      {AbandonedLocationKind::AbandonedHouse, 1, false},  // trampled to death on the way
  };
  const HexPoint landing = kEast + Offset(HexDirection::NorthEast);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "site " << static_cast<int>(c.site) << " health " << c.health);
    AbandonedLocation& site = Site(c.site, landing);
    CharacterObject& d = Dino(Herbivore1, kHere);
    CharacterObject& band = Put(GroupMade::Survivors, kEast);
    band.currentHealth = c.health;
    // With a single way out the random push has only one result, so the landing cell is known in
    // advance.
    BlockAround(kEast, {landing});
    play.game().audio().ClearEvents();

    d.MoveZombieGroup(kEast);
    // The blow falls on frame 10 and the rest follows on frame 15; one more frame lets the looting
    // show.
    play.AdvanceFrames(kHopFrames + kRestFrames + 1);
    EXPECT_EQ(band.myPoint, landing);
    EXPECT_EQ(gen().GetAbandonedLocation(landing) == nullptr, c.looted);
    EXPECT_EQ(Plays("notificationSound"), c.looted ? 1 : 0);
    EXPECT_EQ(band.isCharacterGroupActive, c.health > 1);

    // BlockAround took cells all round kEast, so the whole patch is freed, not just the two
    // groups' cells.
    for (HexPoint p : InRange(kHere, 3)) Cell(p).IsOcupied = false;
    d.isCharacterGroupActive = band.isCharacterGroupActive = false;
    auto& sites = gen().listofAbandonedLocations;
    // A looted site may already have left the list; erasing by value works either way, while
    // pop_back could remove another entry.
    sites.erase(std::remove(sites.begin(), sites.end(), &site), sites.end());
    // Two seconds, longer than the one second a dead group's object takes to be put away, so no
    // pending removal reaches into the next row.
    play.AdvanceFrames(2 * 45);
  }
}

// Codes 0 to 5 stand for walk directions, and the push goes to that neighbour or one of the two
// beside it: code 0 allows north-east, flanked by north-west and east. Codes outside the range,
// here 6 and -1, give south-west alone.
TEST_F(CreatureStepTest, PushTargetsByWalkDirection) {
  CharacterObject& d = Dino(Carnivore2, kHere);
  const auto at = [&](HexDirection dir) { return Neighbour(kHere, dir); };
  struct Case {
    int code;
    std::vector<HexDirection> allowed;
  };
  const Case cases[] = {
      {0, {HexDirection::NorthWest, HexDirection::NorthEast, HexDirection::East}},
      {3, {HexDirection::SouthEast, HexDirection::SouthWest, HexDirection::West}},
      {5, {HexDirection::West, HexDirection::NorthWest, HexDirection::NorthEast}},
      {6, {HexDirection::SouthWest}},
      {-1, {HexDirection::SouthWest}},
  };
  // Twelve draws per code, because the choice is random. Each must lie in the allowed set; that
  // every allowed direction turns up is not checked.
  for (const Case& c : cases)
    for (int draw = 0; draw < 12; ++draw) {
      SCOPED_TRACE(c.code);
      const HexPoint p = d.GetRandomPointPushedByDino(kHere, c.code);
      EXPECT_TRUE(std::any_of(c.allowed.begin(), c.allowed.end(), [&](HexDirection dir) { return at(dir) == p; }));
    }

  // With dinosaurs on all three, the opposite neighbour, untested.
  for (HexDirection dir : {HexDirection::East, HexDirection::SouthEast, HexDirection::NorthEast})
    Dino(Carnivore2, at(dir));
  // Code 1 is east, flanked by south-east and north-east, which are the three cells just filled,
  // so the answer has to be west.
  EXPECT_EQ(d.GetRandomPointPushedByDino(kHere, 1), at(HexDirection::West));
}

}  // namespace
}  // namespace fern
