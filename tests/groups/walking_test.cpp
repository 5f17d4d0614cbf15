// Walking: the facing rule, the hop arc, and (below) a walk's steps, points, looting and timings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "common/engine/engine.h"
#include "common/engine/tween.h"
#include "support/group_world.h"
#include "support/walk_field.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::GroupWorld;
using testing::WalkField;
using Control = CharacterObject::TypeOfCharacterObject;

// The facing is a turn about the y axis: 0 looks right and 180 looks left.
float TurnOf(const SceneObject* figure) { return figure->localEulerAngles().y; }

TEST(Facing, TurnsTheFigureOfTheGroupsKindWhenTheMoveDoesNotGoRight) {
  GroupWorld world;
  MapGenerator& g = world.generator();
  const HexPoint from{0, 0};
  // One neighbour whose cell lies further right, one further left, and one straight above or
  // below (equal x), whatever the layout's orientation.
  HexPoint right = from, left = from, level = from;
  bool hasLevel = false;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(from, d);
    const float dx = g.CellWorldPosition(n).x - g.CellWorldPosition(from).x;
    if (dx > 0.5f) right = n;
    if (dx < -0.5f) left = n;
    // Some layouts have no neighbour straight above or below. Then hasLevel stays false and the
    // check for equal x is skipped.
    if (dx > -0.5f && dx < 0.5f) { level = n; hasLevel = true; }
  }
  ASSERT_NE(right, from);
  ASSERT_NE(left, from);

  struct Case {
    const char* kind;
    void (*make)(CharacterObject&);
    // A pointer to member lets the table name a figure before any group exists. It is applied to
    // the group made for that row.
    SceneObject* CharacterObject::*figure;
  };
  const Case cases[] = {
      {"survivors", [](CharacterObject& c) { c.GenerateCharacterUnit(0); }, &CharacterObject::SurvivorChar},
      {"population", [](CharacterObject& c) { c.GenerateCharacterPopUnit(4); }, &CharacterObject::PopChar},
      {"catapult", [](CharacterObject& c) { c.GenerateCharacterCatapult(); }, &CharacterObject::CatapultChar},
      {"tamed herbivore2",
       [](CharacterObject& c) {
         // CreateDinosaur alone does not make a tamed one here: the control type and isDino are
         // set by hand afterwards. Kind 3 is expected to use the Herbivore2 figure, and kind 8
         // below the Carnivore3 one.
         c.CreateDinosaur(3, false);
         c.typeOfCharacterControl = Control::playerSurvivor;
         c.isDino = true;
       },
       &CharacterObject::Herbivore2},
      {"tamed carnivore3",
       [](CharacterObject& c) {
         c.CreateDinosaur(8, false);
         c.typeOfCharacterControl = Control::playerSurvivor;
         c.isDino = true;
       },
       &CharacterObject::Carnivore3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CharacterObject& group = *g.CreateCharacterGroupOrReUseAndReturn();
    c.make(group);
    SceneObject* figure = group.*(c.figure);
    // Left comes first, so the 0 after the move to the right shows a real turn back and not just
    // the starting value.
    group.FaceMove(from, left);
    EXPECT_EQ(TurnOf(figure), 180.0f);
    group.FaceMove(from, right);
    EXPECT_EQ(TurnOf(figure), 0.0f);
    if (hasLevel) {
      group.FaceMove(from, level);
      EXPECT_EQ(TurnOf(figure), 180.0f);
    }
    // Facing right again gives the next check a known start, whether or not the level move was
    // tried.
    group.FaceMove(from, right);
    // Only that figure turns: the survivor figure of a dinosaur stays as it was.
    if (c.figure != &CharacterObject::SurvivorChar) {
      group.FaceMove(from, left);
      EXPECT_EQ(TurnOf(group.SurvivorChar), 0.0f);
    }
  }
  // The test itself: equal x counts as a move to the left; the same point too.
  CharacterObject& any = *g.listOfCharacterGroups.front();
  // The answer depends on the two points and not on the group's kind, so any group will do.
  EXPECT_TRUE(any.IsMoveLeftOrRight(from, from));
  EXPECT_TRUE(any.IsMoveLeftOrRight(from, left));
  EXPECT_FALSE(any.IsMoveLeftOrRight(from, right));
}

TEST(Facing, ADinosaurKindOutsideTheTableTurnsNothing) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.CreateDinosaur(7, false);
  // The group is built as a valid kind first, so its rigs exist, and is then given a kind that
  // maps to no figure.
  group.typeOfDinosaurCharacter = 9;
  EXPECT_EQ(group.GetDinosaurFigure(), nullptr);
  // The move goes west, so a rig picked by mistake would show 180.
  group.FaceMove({1, 0}, {0, 0});  // must not touch any rig
  for (SceneObject* rig : {group.Herbivore1, group.Herbivore2, group.Herbivore3, group.Carnivore1,
                           group.Carnivore2, group.Carnivore3})
    EXPECT_EQ(TurnOf(rig), 0.0f);
}

TEST(HopArc, ControlsRiseAboveTheirOwnEndsByTheDistanceOverTheDivisor) {
  const Vec3 s{0, 0, 0}, t{30, 40, 0};  // 50 apart
  const BezierPath arc = CharacterObject::HopArc(s, t, 8);
  EXPECT_EQ(arc.start, s);
  EXPECT_EQ(arc.end, t);
  // The rise is the distance over the divisor, 50 / 8 = 6.25, added to the y of each end: 0 + 6.25
  // here and 40 + 6.25 = 46.25 at the target.
  EXPECT_EQ(arc.startControl, (Vec3{0, 6.25f, 0}));    // above the start
  EXPECT_EQ(arc.endControl, (Vec3{30, 46.25f, 0}));    // above the target
  // The first point belongs to the target and the second to the start, the reverse of the order in
  // the path. With a divisor of 80 the rise is 50 / 80 = 0.625.
  EXPECT_EQ(CharacterObject::GetFirstBezierPoint(s, t, 80), (Vec3{30, 40.625f, 0}));
  EXPECT_EQ(CharacterObject::GetSecondBezierPoint(s, t, 80), (Vec3{0, 0.625f, 0}));
  // A flat hop bulges upwards in the middle.
  const BezierPath flat = CharacterObject::HopArc({0, 0, 0}, {64, 0, 0}, 8);
  // The rise is 64 / 8 = 8. Halfway along a cubic curve each control point weighs 3/8, so the
  // height is 2 * 3/8 * 8 = 6.
  EXPECT_FLOAT_EQ(flat.At(0.5f).y, 6.0f);  // 3/4 of the rise of 8
}


// ---- the walk

// The cells of a straight walk eastwards: p(0) is the start.
HexPoint P(int i) { return {-3 + i, 2}; }

// A field with seven cells in a row cleared for walking, from x = -3 to x = 3, so paths along P
// stay straight and nothing on them stops a hop.
struct Walk : WalkField {
  Walk() {
    for (int i = 0; i <= 6; ++i) Clear(P(i));
  }
  // Frames until `done` holds (at most `limit`).
  int FramesUntil(const std::function<bool()>& done, int limit = 200) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      play.AdvanceFrames(1);
    }
    return -1;
  }
};

TEST(Walk, TwoActionPointsTakeTwoHopsAndKeepTheFarDestination) {
  Walk w;
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
  w.g().selectedCharacterGroup = &band;
  // Both kinds of work are switched on so that the order can be seen to stop them.
  band.isChoppingWood = true;
  band.isAutoCollectingWood = true;
  SceneObject* marker = w.m().hexPointToGo;
  ASSERT_NE(marker, nullptr);

  // MoveTo gives 1 when a walk starts and 0 when it is refused. The second argument is false for
  // an ordinary order and true for an automatic one, which leaves the wood collecting on.
  ASSERT_EQ(band.MoveTo(P(5), false), 1);
  // The data of the first hop move at once: cells, point, action points; the work stops.
  EXPECT_EQ(band.myPoint, P(1));
  EXPECT_FALSE(w.Cell(P(0)).IsOcupied);
  EXPECT_TRUE(w.Cell(P(1)).IsOcupied);
  EXPECT_EQ(band.actionPoints, 1);
  EXPECT_FALSE(band.canAction);
  EXPECT_FALSE(band.isChoppingWood);
  EXPECT_FALSE(band.isAutoCollectingWood);
  EXPECT_TRUE(band.HasPointToGo());
  EXPECT_EQ(band.currentPositionToGo, P(5));
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->position(), w.Cell(P(5)).grid->position());

  // The second hop 0.23 s later (11 frames of 1/45 s), then the points are spent.
  EXPECT_EQ(w.FramesUntil([&] { return band.myPoint == P(2); }), 11);
  // The last hop is waited out like the first. The group is released only then, not when its data
  // moves.
  EXPECT_EQ(w.FramesUntil([&] { return band.canAction; }), 11);
  EXPECT_EQ(band.myPoint, P(2));
  EXPECT_EQ(band.actionPoints, 0);
  EXPECT_TRUE(band.HasPointToGo());
  EXPECT_EQ(band.currentPositionToGo, P(5));
  // Each hop frees the cell it leaves, so the group holds a single cell and none of the path ahead
  // is reserved.
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.Cell(P(i)).IsOcupied, i == 2) << i;
  // The figure has landed on its cell.
  EXPECT_FALSE(w.play.engine().tweens().IsTweening(band.object()));
  EXPECT_EQ(band.object().position(), w.Cell(P(2)).object().position() + w.g().characterVecCompensator);
  EXPECT_TRUE(marker->activeSelf());

  // Out of points, it is not ordered again; a later turn's points walk it on.
  EXPECT_EQ(band.MoveTo(P(5), false), 0);
  band.actionPoints = 3;
  // Three points cover exactly the three hops from P(2) to P(5), so the goal is reached and both
  // the destination and its marker go.
  ASSERT_EQ(band.MoveTo(P(5), false), 1);
  w.FramesUntil([&] { return band.canAction; });
  EXPECT_EQ(band.myPoint, P(5));
  EXPECT_FALSE(band.HasPointToGo());
  EXPECT_FALSE(marker->activeSelf());
}

TEST(Walk, RefusedOrdersChangeNothing) {
  struct Case {
    const char* name;
    int actionPoints;
    bool canAction;
    bool blockGoal;  // the goal is occupied
    bool riverGoal;  // the goal is a river cell without a ford
  };
  // Each row breaks one condition and leaves the others good, so a refusal can be traced to that
  // condition.
  const Case cases[] = {
      {"no action points", 0, true, false, false},
      {"busy", 2, false, false, false},
      {"occupied goal", 2, true, true, false},
      {"river goal", 2, true, false, true},
  };
  Walk w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
    band.actionPoints = c.actionPoints;
    band.canAction = c.canAction;
    w.Cell(P(2)).IsOcupied = c.blockGoal;
    w.Cell(P(2)).IsRiver = c.riverGoal;
    EXPECT_EQ(band.MoveTo(P(2), false), 0);
    EXPECT_EQ(band.myPoint, P(0));
    EXPECT_EQ(band.actionPoints, c.actionPoints);
    EXPECT_FALSE(band.HasPointToGo());
    // The next row puts a new band on P(0), so this one is retired and both cells are reset.
    // Otherwise the river of the last row would still block P(2) in the ford check below.
    band.isCharacterGroupActive = false;
    w.Clear(P(0));
    w.Clear(P(2));
  }
  // A ford lets the walk through.
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
  // The ford lies on the way and not at the goal, so the path itself has to accept it.
  w.Cell(P(1)).IsRiver = w.Cell(P(1)).IsRiverPassage = true;
  EXPECT_EQ(band.MoveTo(P(2), false), 1);
}

TEST(Walk, AnAutomaticWalkKeepsTheWoodCollecting) {
  Walk w;
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
  band.isAutoCollectingWood = true;
  ASSERT_EQ(band.MoveTo(P(1), true), 1);
  EXPECT_TRUE(band.isAutoCollectingWood);
}

TEST(Walk, StopsBeforeACellTakenSinceThePathWasFound) {
  Walk w;
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
  // Three points are enough for the whole way, so the stop below can't be put down to a lack of
  // them.
  band.actionPoints = 3;
  ASSERT_EQ(band.MoveTo(P(3), false), 1);
  // The path was found while P(2) was still free. Each hop has to look at its cell again, or two
  // groups would end up on one cell.
  CharacterObject& other = w.Place(GroupMade::WildDinosaur, P(2), 0);  // steps in during the hop
  w.FramesUntil([&] { return band.canAction; });
  EXPECT_EQ(band.myPoint, P(1));
  EXPECT_EQ(other.myPoint, P(2));
  EXPECT_TRUE(w.Cell(P(1)).IsOcupied);
  EXPECT_EQ(band.actionPoints, 2);  // the refused hop costs nothing
}

TEST(Walk, LootsTheSitesItStepsOnButNotTheStartNorCellsPassedWithoutPoints) {
  Walk w;
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
  // The three sites test three cases: the cell the walk leaves, a cell it steps on, and P(3),
  // which is on the path but out of reach because two points end the walk at P(2).
  AbandonedLocation& onStart = w.PutSite(P(0), 0);
  AbandonedLocation& house = w.PutSite(P(1), 0);
  AbandonedLocation& beyond = w.PutSite(P(3), 0);  // reached with no points left
  const int food = w.m().currentFood, wood = w.m().currentWood;
  ASSERT_EQ(band.MoveTo(P(4), false), 1);

  // Looted after the hop's wait: the food and wood come at once, their icons follow.
  EXPECT_EQ(w.m().currentFood, food);
  // Eleven frames are the 0.23 s wait of the first hop. Looting comes after it, not when the data
  // of the hop moves.
  w.play.AdvanceFrames(11);
  const int gotFood = w.m().currentFood - food, gotWood = w.m().currentWood - wood;
  // The amounts are random, so the range is checked, and the amount found is kept to recognise its
  // icon by text.
  EXPECT_GE(gotFood, 80);
  EXPECT_LE(gotFood, 249);
  EXPECT_GE(gotWood, 80);
  EXPECT_LE(gotWood, 249);
  // The "+N" icons: food 0.25 s after the loot, wood a second later.
  const auto iconShows = [&](int value) {
    std::string text(1, '+');
    text += std::to_string(value);
    for (SceneObject* icon : w.g().ResourceIconValuesList)
      if (icon->activeSelf() && icon->childCount() > 0)
        if (auto* mesh = icon->child(0).GetComponent<TextMesh>(); mesh != nullptr && mesh->text == text) return true;
    return false;
  };
  EXPECT_FALSE(iconShows(gotFood));
  // 0.25 s is 11.25 frames, so the icon shows on the twelfth after the loot. The wood follows 45
  // frames later.
  EXPECT_EQ(w.FramesUntil([&] { return iconShows(gotFood); }), 12);   // 0.25 s
  EXPECT_EQ(w.FramesUntil([&] { return iconShows(gotWood); }), 45);   // 1 s more
  w.FramesUntil([&] { return band.canAction; });
  const auto& left = w.g().listofAbandonedLocations;
  // The list holds pointers and the addresses alone are compared, so this works even for a site
  // that has been taken off the map.
  EXPECT_EQ(std::count(left.begin(), left.end(), &house), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), &onStart), 1);
  EXPECT_EQ(std::count(left.begin(), left.end(), &beyond), 1);
  EXPECT_EQ(w.m().currentFood - food, gotFood);  // one house only
}

TEST(Walk, AWeaponsCacheGivesANewWeaponOnceAndAScienceSiteHalfAResearch) {
  Walk w;
  CharacterObject& band = w.Place(GroupMade::Survivors, P(0), 0);
  // The band owns nothing but weapon 0, so the one found must be 1, 2 or 3. It is added at the end
  // of the list and taken into use at once.
  band.GetWeaponsAndTools() = {0};
  w.PutSite(P(1), 1);
  band.MoveTo(P(1), false);
  w.play.AdvanceFrames(12);
  ASSERT_EQ(band.GetWeaponsAndTools().size(), 2u);
  const int found = band.GetWeaponsAndTools().back();
  EXPECT_GE(found, 1);
  EXPECT_LE(found, 3);
  EXPECT_EQ(band.Id_WeaponUsing, found);
  // A band that owns all three gains nothing and keeps its weapon.
  band.GetWeaponsAndTools() = {1, 2, 3, 8};
  band.Id_WeaponUsing = 8;
  // Points are set again so that a refused walk can't be mistaken for a cache that gave nothing.
  band.actionPoints = 1;
  w.PutSite(P(2), 1);
  band.MoveTo(P(2), false);
  w.play.AdvanceFrames(12);
  EXPECT_EQ(band.GetWeaponsAndTools().size(), 4u);
  EXPECT_EQ(band.Id_WeaponUsing, 8);

  // Science: 2 of 10 becomes 7; 9 of 10 stays 9 (the boost never completes a technology); with no
  // research under way nothing is gained but the site still goes.
  struct Case {
    int tech, gathered, expected;
  };
  // Half of the 10 turns is 5. From 2 that gives 7. From 9 it would give 14, past the total, so
  // the count is left at 9. A tech of -1 means no research is under way.
  for (const Case& c : {Case{3, 2, 7}, Case{3, 9, 9}, Case{-1, 2, 2}}) {
    SCOPED_TRACE(c.gathered);
    Walk fresh;
    CharacterObject& scholar = fresh.Place(GroupMade::Survivors, P(0));
    Research& research = fresh.m().technologies[3];
    research.technologyTotalTurns = 10;
    // Despite its name this field counts turns gathered: it grows towards technologyTotalTurns.
    research.technologyTurnsRemaining = c.gathered;
    fresh.m().currentTechBeingResearch = c.tech;
    AbandonedLocation& site = fresh.PutSite(P(1), 2);
    scholar.MoveTo(P(1), false);
    fresh.play.AdvanceFrames(12);
    EXPECT_EQ(research.technologyTurnsRemaining, c.expected);
    const auto& left = fresh.g().listofAbandonedLocations;
    EXPECT_EQ(std::count(left.begin(), left.end(), &site), 0);
  }
}

TEST(Walk, SpikedWallsHurtTamedDinosaursByKind) {
  struct Case {
    const char* name;
    GroupMade made;
    // The lowest and highest loss, both included. The damage is random within the range, and
    // survivors lose nothing.
    int kind, least, most;
  };
  const Case cases[] = {
      {"herbivore2", GroupMade::TamedDinosaur, 2, 45, 59},
      {"carnivore3", GroupMade::TamedDinosaur, 8, 35, 54},
      {"herbivore1", GroupMade::TamedDinosaur, 0, 55, 79},
      {"raptor", GroupMade::TamedDinosaur, 6, 55, 79},
      {"survivors", GroupMade::Survivors, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    // An existing location is turned into the wall and moved onto the path, so no new one has to
    // be built.
    Location& wall = *w.g().listOfLocations.front();
    wall.typeOfTile = Code(LocationKind::SpikedWall);
    wall.buildingCondition = 30.0f;
    wall.myPoint = P(1);
    CharacterObject& group = w.Place(c.made, P(0), c.kind);
    // 500 health is far above the largest loss of 79, so the group survives and the loss can be
    // read off.
    group.currentHealth = 500;
    ASSERT_EQ(group.MoveTo(P(2), false), 1);
    w.play.AdvanceFrames(12);
    const int lost = 500 - group.currentHealth;
    EXPECT_GE(lost, c.least);
    EXPECT_LE(lost, c.most);
  }
}

TEST(Walk, AGroupKilledOnTheWayStopsAndFreesItsCell) {
  Walk w;
  Location& wall = *w.g().listOfLocations.front();
  wall.typeOfTile = Code(LocationKind::SpikedWall);
  wall.myPoint = P(1);
  CharacterObject& dino = w.Place(GroupMade::TamedDinosaur, P(0), 2);
  // Kind 2 loses at least 45 on the spikes, so with 10 health it dies on P(1) whatever the roll.
  dino.currentHealth = 10;
  w.PutSite(P(2), 0);
  const int food = w.m().currentFood;
  ASSERT_EQ(dino.MoveTo(P(2), false), 1);
  // Both hops would take 22 frames, so a walk that carried on after the death would be over by now
  // and show up in the checks below.
  w.play.AdvanceFrames(40);
  EXPECT_FALSE(dino.isCharacterGroupActive);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(w.Cell(P(i)).IsOcupied) << i;
  EXPECT_EQ(w.m().currentFood, food);
}

TEST(Walk, TheTurnEndsByItselfWhenTheLastPointsAreSpent) {
  struct Case {
    const char* name;
    bool option, spendAll, editing, buttonShown;
    int requests;
  };
  // The first row meets every condition and each later row takes one away, so a single request is
  // expected from the first alone.
  const Case cases[] = {
      {"all spent", true, true, false, true, 1},
      {"option off", false, true, false, true, 0},
      {"points left", true, false, false, true, 0},
      {"name being edited", true, true, true, true, 0},
      {"button hidden", true, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    SceneObject& button = w.play.engine().CreateObject("ButtonNextTurn");
    button.SetActive(c.buttonShown);
    w.m().ButtonNextTurn = &button;
    w.m().canPassTurnByAutoTurn = c.option;
    w.m().isNameEditing = c.editing;
    CharacterObject& band = w.Place(GroupMade::Survivors, P(0));
    // One hop costs one point: starting with 1 leaves none, and starting with 2 leaves one, which
    // keeps the turn open.
    band.actionPoints = c.spendAll ? 1 : 2;
    ASSERT_EQ(band.MoveTo(P(1), false), 1);
    w.play.AdvanceFrames(11);  // the walk ends
    ASSERT_TRUE(band.canAction);
    w.play.AdvanceFrames(6);   // 0.133 s: not yet
    EXPECT_EQ(w.g().nextTurnRequests, 0);
    // The request comes between 6 and 8 frames after the walk ends, that is between 0.133 s and
    // 0.178 s.
    w.play.AdvanceFrames(2);
    EXPECT_EQ(w.g().nextTurnRequests, c.requests);
  }
}

TEST(Walk, DirectionCodesCountClockwiseFromNorthEast) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  const HexPoint at{1, 1};
  // The first six are the neighbours of {1, 1} in code order. The last is no neighbour and gives
  // 0, the same code as north-east, so 0 alone does not prove that two points touch.
  const HexPoint to[] = {{1, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 1}, {0, 2}, {3, 3}};
  const int codes[] = {0, 1, 2, 3, 4, 5, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(group.GetDirectionOfTheMovementBetweenTwoPoins(at, to[i]), codes[i]) << i;
}

}  // namespace
}  // namespace fern
