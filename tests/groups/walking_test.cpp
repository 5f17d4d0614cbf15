// Walking: the facing rule, the hop arc, and (below) a walk's steps, points, looting and timings.
#include <gtest/gtest.h>

#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "groups/group_world.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;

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
    if (dx > -0.5f && dx < 0.5f) { level = n; hasLevel = true; }
  }
  ASSERT_NE(right, from);
  ASSERT_NE(left, from);

  struct Case {
    const char* kind;
    void (*make)(CharacterObject&);
    SceneObject* CharacterObject::*figure;
  };
  const Case cases[] = {
      {"survivors", [](CharacterObject& c) { c.GenerateCharacterUnit(0); }, &CharacterObject::SurvivorChar},
      {"population", [](CharacterObject& c) { c.GenerateCharacterPopUnit(4); }, &CharacterObject::PopChar},
      {"catapult", [](CharacterObject& c) { c.GenerateCharacterCatapult(); }, &CharacterObject::CatapultChar},
      {"tamed herbivore2",
       [](CharacterObject& c) {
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
    group.FaceMove(from, left);
    EXPECT_EQ(TurnOf(figure), 180.0f);
    group.FaceMove(from, right);
    EXPECT_EQ(TurnOf(figure), 0.0f);
    if (hasLevel) {
      group.FaceMove(from, level);
      EXPECT_EQ(TurnOf(figure), 180.0f);
    }
    group.FaceMove(from, right);
    // Only that figure turns: the survivor figure of a dinosaur stays as it was.
    if (c.figure != &CharacterObject::SurvivorChar) {
      group.FaceMove(from, left);
      EXPECT_EQ(TurnOf(group.SurvivorChar), 0.0f);
    }
  }
  // The test itself: equal x counts as a move to the left; the same point too.
  CharacterObject& any = *g.listOfCharacterGroups.front();
  EXPECT_TRUE(any.IsMoveLeftOrRight(from, from));
  EXPECT_TRUE(any.IsMoveLeftOrRight(from, left));
  EXPECT_FALSE(any.IsMoveLeftOrRight(from, right));
}

TEST(Facing, ADinosaurKindOutsideTheTableTurnsNothing) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.CreateDinosaur(7, false);
  group.typeOfDinosaurCharacter = 9;
  EXPECT_EQ(group.GetDinosaurFigure(), nullptr);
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
  EXPECT_EQ(arc.startControl, (Vec3{0, 6.25f, 0}));    // above the start
  EXPECT_EQ(arc.endControl, (Vec3{30, 46.25f, 0}));    // above the target
  EXPECT_EQ(CharacterObject::GetFirstBezierPoint(s, t, 80), (Vec3{30, 40.625f, 0}));
  EXPECT_EQ(CharacterObject::GetSecondBezierPoint(s, t, 80), (Vec3{0, 0.625f, 0}));
  // A flat hop bulges upwards in the middle.
  const BezierPath flat = CharacterObject::HopArc({0, 0, 0}, {64, 0, 0}, 8);
  EXPECT_FLOAT_EQ(flat.At(0.5f).y, 6.0f);  // 3/4 of the rise of 8
}

}  // namespace
}  // namespace fern
