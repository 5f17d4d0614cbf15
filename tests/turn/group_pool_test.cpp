// The group pool, putting a group on a cell, the point queries of groups and the border cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "support/group_world.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;

// One row of the pool table. "AF" builds two groups with only the second free, so index 1 is
// expected; "AA" has none free, so index 2, equal to the starting length, stands for an appended
// object.
struct PoolCase {
  const char* what;
  std::string inUse;  // one letter per group in list order: A in use, F free
  int handedOut;      // its list index; the list length means a new object
};

TEST(GroupPool, FirstFreeGroupInListOrderElseANewOneAppended) {
  const PoolCase cases[] = {
      {"empty list", "", 0},        {"all in use", "AA", 2},   {"one free", "AF", 1},
      {"first of two free", "AFF", 1}, {"free at the front", "FA", 0}, {"free at the back", "AAF", 2},
  };
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.what);
    GroupWorld world;
    MapGenerator& g = world.generator();
    // All objects are made before any flag is written, because the next loop reaches them by list
    // index and needs one entry per letter.
    for (std::size_t i = 0; i < c.inUse.size(); ++i) world.NewPoolObject();
    for (std::size_t i = 0; i < c.inUse.size(); ++i) g.listOfCharacterGroups[i]->isCharacterGroupActive = c.inUse[i] == 'A';
    // A copy, not a reference: the call below may append to the list, and the size and order
    // checks compare against its state before the call.
    const std::vector<CharacterObject*> before = g.listOfCharacterGroups;

    CharacterObject* handed = g.CreateCharacterGroupOrReUseAndReturn();
    // Guards the indexing on the next line. For "AA" the list must have grown to 3 before index 2
    // is valid.
    ASSERT_LT(static_cast<std::size_t>(c.handedOut), g.listOfCharacterGroups.size());
    EXPECT_EQ(handed, g.listOfCharacterGroups[static_cast<std::size_t>(c.handedOut)]);
    EXPECT_TRUE(handed->isCharacterGroupActive);
    EXPECT_TRUE(handed->object().activeSelf());
    // True only when the expected index lies one past the old end: 2 == 2 for "AA" and 0 == 0 for
    // the empty list, but 1 against 2 for "AF", where the size must stay 2.
    const bool made = static_cast<std::size_t>(c.handedOut) == before.size();
    EXPECT_EQ(g.listOfCharacterGroups.size(), before.size() + (made ? 1 : 0));
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(g.listOfCharacterGroups[i], before[i]);  // no reorder
    // Placement and tilt are checked just for a new object; nothing is claimed here about where a
    // reused one stands. The new object must also be distinct from the prefab.
    if (made) {
      EXPECT_EQ(handed->object().position(), (Vec3{-2000, 0, 0}));
      EXPECT_FLOAT_EQ(handed->object().localEulerAngles().x, -35.0f);
      EXPECT_NE(&handed->object(), g.characterPrefab);
    }
  }
}

// The hidden group comes first in the list, so a pool that judged by visibility would hand it out
// instead of the second one.
TEST(GroupPool, LooksOnlyAtTheInUseFlag) {
  GroupWorld world;
  MapGenerator& g = world.generator();
  CharacterObject& hidden = world.NewPoolObject();
  CharacterObject& ended = world.NewPoolObject();
  hidden.object().SetActive(false);      // hidden but in use
  ended.isCharacterGroupActive = false;  // still shown while its end runs, but free
  EXPECT_EQ(g.CreateCharacterGroupOrReUseAndReturn(), &ended);
}

struct InsertCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing and get the
  // generator and the point as arguments.
  void (*insert)(MapGenerator&, HexPoint);
  Control control;
  bool controllable;
  int actionPoints;
  GroupKind kind;
  bool survivorFiguresShown;
};

TEST(InsertGroups, EachPlacesItsKindOnTheCell) {
  const InsertCase cases[] = {
      {"recruit", [](MapGenerator& g, HexPoint p) { g.InsertCharacterRecruited(p, 4); }, Control::playerSurvivor,
       true, 2, GroupKind::SurvivorGroup, true},
      {"catapult", [](MapGenerator& g, HexPoint p) { g.InsertCharacterCatapultRecruited(p); },
       Control::playerSurvivor, true, 1, GroupKind::Catapult, false},
      {"population", [](MapGenerator& g, HexPoint p) { g.InsertPopCharacterHere(p, 3); }, Control::playerSurvivor,
       true, 1, GroupKind::PopulationGroup, false},
      {"non-player", [](MapGenerator& g, HexPoint p) { g.InsertNPCCharacterRecruited(p, 2, 4); },
       Control::npcSurvivor, false, 2, GroupKind::SurvivorGroup, false},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per row keeps the new group at index 0 and the cell free of the previous row's
    // group.
    GroupWorld world;
    MapGenerator& g = world.generator();
    const HexPoint point{2, -1};
    WalkableCell& cell = world.Cell(point);
    c.insert(g, point);
    ASSERT_EQ(g.listOfCharacterGroups.size(), 1u);
    CharacterObject& group = *g.listOfCharacterGroups[0];
    EXPECT_EQ(group.typeOfCharacterControl, c.control);
    EXPECT_EQ(group.IsControllable, c.controllable);
    EXPECT_EQ(group.actionPoints, c.actionPoints);
    EXPECT_EQ(group.GetGroupKind(), c.kind);
    EXPECT_TRUE(group.isCharacterGroupActive);
    EXPECT_TRUE(cell.IsOcupied);
    EXPECT_EQ(group.myPoint, point);
    // The group stands at the cell's position plus a fixed offset, and its body sorts 13 above the
    // cell's layer: a cell at 20 would give 33.
    EXPECT_EQ(group.object().position(), cell.object().position() + g.characterVecCompensator);
    EXPECT_FLOAT_EQ(group.object().localEulerAngles().y, 0.0f);
    EXPECT_EQ(group.character1Body->GetComponent<SpriteRenderer>()->sortingOrder, cell.myLayerOrder + 13);
    // The non-player creator shows no figure set: a new object's figures stay hidden.
    EXPECT_EQ(group.SurvivorChar->activeSelf(), c.survivorFiguresShown);
  }
}

// The two number arguments differ so that a swap would show: 2 must end up as the weapon id and 4
// as the clan number.
TEST(InsertGroups, NonPlayerGroupBelongsToItsClanAndGuards) {
  GroupWorld world;
  world.generator().InsertNPCCharacterRecruited({0, 1}, 2, 4);
  CharacterObject& group = *world.generator().listOfCharacterGroups[0];
  EXPECT_TRUE(group.belongsToAI);
  EXPECT_EQ(group.AINumber, 4);
  EXPECT_EQ(group.CharacterGroupBehavior, CharacterObject::GroupBehavior::guard);
  EXPECT_EQ(group.Id_WeaponUsing, 2);
}

// Reuse is not a full reset. Whatever the recruit creator leaves alone survives from the dinosaur,
// so code that needs a clean value in one of these fields has to set it itself.
TEST(InsertGroups, ARecruitOnAnEndedDinosaursObjectKeepsWhatItsCreatorDoesNotSet) {
  GroupWorld world;
  MapGenerator& g = world.generator();
  CharacterObject& dino = world.NewPoolObject();
  dino.CreateDinosaur(6, false);
  dino.isAgressiveTowardsPlayer = true;
  dino.agressivenessCountdown = 4;
  dino.intimidatedCountdown = 2;
  dino.currentPositionToGo = {3, -1};
  // Frees the object for the insert below. Were it still in use, a second object would be appended
  // and the size check of 1 would fail.
  dino.isCharacterGroupActive = false;

  g.InsertCharacterRecruited({1, 0}, 0);
  ASSERT_EQ(g.listOfCharacterGroups.size(), 1u);
  EXPECT_EQ(dino.typeOfCharacterControl, Control::playerSurvivor);
  EXPECT_EQ(dino.actionPoints, 2);
  EXPECT_EQ(dino.GetGroupKind(), GroupKind::SurvivorGroup);
  EXPECT_TRUE(world.Cell({1, 0}).IsOcupied);
  EXPECT_TRUE(dino.isAgressiveTowardsPlayer);
  EXPECT_EQ(dino.agressivenessCountdown, 4);
  EXPECT_EQ(dino.intimidatedCountdown, 2);
  EXPECT_EQ(dino.currentPositionToGo, (HexPoint{3, -1}));
  EXPECT_EQ(dino.typeOfDinosaurCharacter, 6);
  EXPECT_EQ(dino.CharacterGroupBehavior, CharacterObject::GroupBehavior::patrol);
}

TEST(GroupQueries, WildDinosaurAndFirstGroupOnAPoint) {
  GroupWorld world;
  MapGenerator& g = world.generator();
  const HexPoint shared{1, 1}, tamedOnly{2, 0}, deadOnly{0, 2};
  // Adds one group to the end of the list, so the order of the calls is the order the queries meet
  // them. A tamed dinosaur is built as player control plus the isDino flag.
  auto add = [&](HexPoint p, Control control, bool tamed, bool active) {
    CharacterObject& c = world.NewPoolObject();
    c.myPoint = p;
    c.typeOfCharacterControl = control;
    c.isDino = tamed;
    c.isCharacterGroupActive = active;
    return &c;
  };
  // Placed first on the shared point so that a query ignoring the in-use flag would return this
  // one.
  CharacterObject* ended = add(shared, Control::dinosaur, false, false);
  CharacterObject* survivors = add(shared, Control::playerSurvivor, false, true);
  // Comes after the survivors, so the dinosaur query has to look past the first active group on
  // the point to find it.
  CharacterObject* wild = add(shared, Control::dinosaur, false, true);
  CharacterObject* tamed = add(tamedOnly, Control::playerSurvivor, true, true);
  add(deadOnly, Control::dinosaur, false, false);
  (void)ended;

  EXPECT_TRUE(g.HasDinoCharacter(shared));
  EXPECT_TRUE(g.HasMutantCharacter(shared));
  // The tamed one has isDino set but is under player control, so it does not count as a dinosaur
  // here, while the player query below does find it.
  EXPECT_FALSE(g.HasDinoCharacter(tamedOnly));
  EXPECT_FALSE(g.HasDinoCharacter(deadOnly));
  EXPECT_FALSE(g.HasDinoCharacter({3, 0}));
  EXPECT_EQ(g.ReturnCharacterGroupIn(shared), survivors);  // the earlier of two, the ended one skipped
  EXPECT_EQ(g.ReturnCharacterGroupIn(tamedOnly), tamed);
  EXPECT_EQ(g.ReturnCharacterGroupIn(deadOnly), nullptr);
  EXPECT_TRUE(g.HasPlayerCharacterIn(tamedOnly));
  EXPECT_TRUE(g.HasPlayerCharacterIn(shared));
  EXPECT_FALSE(g.HasPlayerCharacterIn(deadOnly));
  (void)wild;
}

// Checks both directions: the assert in the loop rejects a draw off the border, and the final
// comparison fails if some border cell never came up.
TEST(GetRandomEndPoint, DrawsEveryBorderCellAndNothingElse) {
  GroupWorld world(6);
  const std::vector<HexPoint> border = world.BorderPoints();
  // With S = 6 this is 36 - 6 = 30 cells.
  ASSERT_EQ(border.size(), 30u);  // 6S - 6
  const std::set<HexPoint> borderSet(border.begin(), border.end());
  std::set<HexPoint> seen;
  // 2000 draws over 30 cells average about 67 each, so with even odds a cell missed by chance is
  // practically ruled out. Far fewer draws, or a much larger map, would make the final comparison
  // unreliable.
  for (int i = 0; i < 2000; ++i) {
    const HexPoint p = world.generator().GetRandomEndPoint();
    ASSERT_TRUE(borderSet.count(p)) << p.x << "," << p.y;
    seen.insert(p);
  }
  EXPECT_EQ(seen, borderSet);
}

}  // namespace
}  // namespace fern
