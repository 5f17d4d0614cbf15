// The group template's sub-objects as a copy binds them, the figure set each kind shows, the
// sprites the figures wear, the sorting stack and the pool's colour reset.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "groups/group_world.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupWorld;
using Control = CharacterObject::TypeOfCharacterObject;

// Tests a group's figures by changing its state, calling a display method and reading back which
// sub-objects are active, the sprites they wear, their sorting order and their colour. A group
// comes from the generator's pool as a copy of the template, and clearing isCharacterGroupActive
// frees it to be handed out again. ShowCharacter and RefreshCharacterPieceDisplaying work from the
// group's state at the call, so the tests set that state first. Sprites are compared by name, a
// table name with an index, through this renderer lookup, which needs an object that has a
// SpriteRenderer.
SpriteRenderer& R(SceneObject* o) { return *o->GetComponent<SpriteRenderer>(); }
std::string SpriteName(SceneObject* o) { return R(o).sprite.name(); }

// Walks up the parents starting at the object itself, so a root counts as being under itself and a
// null object gives false.
bool Under(const SceneObject* o, const SceneObject& root) {
  for (; o != nullptr; o = o->parent())
    if (o == &root) return true;
  return false;
}

// A reference still pointing into the prefab would let one group change the template that later
// copies are made from, so each must lie under this group and not under the prefab.
TEST(GroupTemplate, ACopyBindsEveryReferenceToItsOwnSubObjects) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  SceneObject* refs[] = {group.SurvivorChar, group.character3Projectile, group.character2HandGrab,
                         group.Herbivore1_backLeg, group.Herbivore3_arm2, group.Carnivore1_arm1,
                         group.Carnivore3_leg2, group.PopChar5_body, group.Catapult_Projectile,
                         group.characterSelection, group.DisplayHealth, group.charHealthDisplay,
                         group.charClassDisplay, group.SleepingEffect, group.speechBalon, group.DeathSkullImage,
                         group.characterActionCollectVisible};
  for (SceneObject* ref : refs) {
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(Under(ref, group.object()));
    EXPECT_FALSE(Under(ref, *world.generator().characterPrefab));
  }
  // The rig layouts the sorting stack reads: heads under the necks but herbivore1's, lower pieces.
  EXPECT_EQ(group.Herbivore1_neck->childCount(), 0u);
  // These counts guard chains such as child(0).child(0) in the tests below, which would reach for
  // missing pieces if the template's nesting changed.
  EXPECT_EQ(group.Herbivore2_neck->childCount(), 1u);
  EXPECT_EQ(group.Carnivore2_neck->child(0).childCount(), 1u);
  EXPECT_EQ(group.Carnivore1_leg1->child(0).childCount(), 1u);
  EXPECT_EQ(group.PopChar2_body->child(1).childCount(), 1u);
}

// bodySprite is set for the rows that show a dinosaur, and it also tells when IsDinoVisible must
// be true. The dino flag could not serve for that, since the wild rows have it false.
struct ShowCase {
  const char* what;
  Control control;
  bool pop, catapult, dino;
  int kind;
  const char* shownRoot;  // nullptr: nothing shown
  const char* bodySprite;
};

TEST(ShowCharacter, OneFigureSetByControlAndKind) {
  // The sprite index tells wild from tamed: carnivore3's body is _0 wild and _1 tamed. An unknown
  // kind such as 9 hides every figure. The survivors row carries kind 6 to show that a leftover
  // species is ignored once the control is the player's and the dino flag is off.
  const ShowCase cases[] = {
      {"wild herbivore1", Control::dinosaur, false, false, false, 0, "Herbivore1", "herbivore1Body_0"},
      {"wild herbivore2 patrol", Control::dinosaur, false, false, false, 3, "Herbivore2", "herbivore2Body_0"},
      {"wild herbivore3", Control::dinosaur, false, false, false, 5, "Herbivore3", "herbivore3Body_0"},
      {"wild raptor", Control::dinosaur, false, false, false, 6, "Carnivore1", "carnivore1Body_0"},
      {"wild carnivore2", Control::dinosaur, false, false, false, 7, "Carnivore2", "carnivore2Body_0"},
      {"wild carnivore3", Control::dinosaur, false, false, false, 8, "Carnivore3", "carnivore3Body_0"},
      {"tamed carnivore3", Control::playerSurvivor, false, false, true, 8, "Carnivore3", "carnivore3Body_1"},
      {"wild unknown kind", Control::dinosaur, false, false, false, 9, nullptr, nullptr},
      {"non-player survivors", Control::npcSurvivor, false, false, false, 0, "SurvivorChar", nullptr},
      {"population", Control::playerSurvivor, true, false, false, 0, "PopChar", nullptr},
      {"catapult", Control::playerSurvivor, false, true, false, 0, "CatapultChar", nullptr},
      {"survivors", Control::playerSurvivor, false, false, false, 6, "SurvivorChar", nullptr},
      {"neutral", Control::neutral, false, false, false, 0, nullptr, nullptr},
  };
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  SceneObject* roots[] = {group.PopChar, group.SurvivorChar, group.CatapultChar, group.Herbivore1, group.Herbivore2,
                          group.Herbivore3, group.Carnivore1, group.Carnivore2, group.Carnivore3};
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (SceneObject* root : roots) root->SetActive(true);  // whatever the last life showed
    group.typeOfCharacterControl = c.control;
    group.isPopChar = c.pop;
    group.isCatapult = c.catapult;
    group.isDino = c.dino;
    group.typeOfDinosaurCharacter = c.kind;
    group.ShowCharacter();
    // The null test in the expected value comes first because comparing a std::string with a null
    // pointer is undefined.
    for (SceneObject* root : roots)
      EXPECT_EQ(root->activeSelf(), c.shownRoot != nullptr && root->name() == c.shownRoot) << root->name();
    if (c.bodySprite != nullptr) {
      // The body is looked up by name below the shown figure, for example Herbivore1_body below
      // Herbivore1.
      EXPECT_EQ(SpriteName(group.object().FindChild(c.shownRoot)->FindChild(std::string(c.shownRoot) + "_body")),
                c.bodySprite);
    }
    EXPECT_EQ(group.IsDinoVisible(), c.bodySprite != nullptr);
  }
}

TEST(ShowCharacter, HeadsGoOnTheNeckOfHerbivore1AndUnderItOtherwise) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.CreateDinosaur(1, false);
  // This neck has no child to carry a head, so its own renderer wears the head sprite.
  EXPECT_EQ(SpriteName(group.Herbivore1_neck), "herbivore1Head_0");
  group.CreateDinosaur(7, false);
  EXPECT_EQ(SpriteName(&group.Carnivore2_neck->child(0)), "carnivore2Head_0");
}

TEST(RefreshCharacterPieceDisplaying, FacesPickMaleOrFemaleTables) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.GenerateCharacterUnit(8);
  // The body tables split at face 7: face 6 is male body 6, face 7 is female body 7 - 7 = 0, and
  // face 13 is female body 13 - 7 = 6. The arms do not follow the face number in this way, as face
  // 6 wears arm 0.
  group.SetChar1Front(7);
  group.SetChar2Front(6);
  group.SetChar3Front(13);
  group.RefreshCharacterPieceDisplaying();
  EXPECT_EQ(SpriteName(group.character1Body), "femaleBody_0");
  EXPECT_EQ(SpriteName(group.character1leftForearm), "femaleLeftForeArm_0");
  EXPECT_EQ(SpriteName(group.character2Body), "maleBody_6");
  EXPECT_EQ(SpriteName(group.character2RightArm), "maleRightArm_0");
  EXPECT_EQ(SpriteName(group.character3Body), "femaleBody_6");
  EXPECT_EQ(SpriteName(group.character3Weapon), "weapon_8");
  // At no health the figures keep what they wore; the weapon still follows.
  group.currentHealth = 0;
  // Face 0 would bring a male body if it were applied, so the female body below proves that the
  // figure was skipped, while the weapon going from 8 to 2 proves that the call still did its
  // work.
  group.SetChar1Front(0);
  group.Id_WeaponUsing = 2;
  group.RefreshCharacterPieceDisplaying();
  EXPECT_EQ(SpriteName(group.character1Body), "femaleBody_0");
  EXPECT_EQ(SpriteName(group.character1Weapon), "weapon_2");
}

TEST(SetSortingLayer, StacksThePartsFromTheCellsOrder) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  g.SetSortingLayer(100);
  // The parts lie at offsets from the cell's 100: the selection at 100 + 9 sits just under the
  // first figure's base at 100 + 10. Parts of different figure sets may share a number, as
  // character1Body and Catapult_body do with 113, because ShowCharacter shows one set at a time.
  // Within a set the order matters: the catapult's projectile at 116 is drawn over its body at
  // 113.
  const std::pair<SceneObject*, int> expected[] = {
      {&g.characterSelection->child(0), 109},
      {g.character1Base, 110},
      {g.character1RightArm, 111},
      {g.character1Body, 113},
      {g.character2Weapon, 125},
      {g.character3HandGrab, 136},
      {g.character3leftForearm, 137},
      {g.PopChar1_body, 112},
      {&g.PopChar1_body->child(1), 111},
      {&g.PopChar5_body->child(0).child(0), 130},
      {g.PopChar5_body, 128},
      {g.Catapult_body, 113},
      {g.Catapult_Projectile, 116},
      {g.Herbivore1_backLeg, 112},
      {&g.Herbivore1_tail->child(0), 113},
      {&g.Herbivore2_neck->child(0), 115},
      {&g.Herbivore3_leg1->child(0).child(0), 116},
      {&g.Herbivore3_leg2->child(0), 111},
      {&g.Carnivore1_neck->child(0), 116},
      {&g.Carnivore3_neck->child(0).child(0), 115},
      {&g.Carnivore2_tail->child(0), 111},
      {g.Carnivore1_arm1, 114},
  };
  for (const auto& [part, order] : expected) EXPECT_EQ(R(part).sortingOrder, order) << part->name();
}

TEST(GroupPool, HandsOutWhiteFiguresWithNoPendingWalk) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  // The sample mixes directly referenced parts with pieces one or two levels below them, so a
  // reset that stopped at the references would leave some dark and transparent.
  SceneObject* faded[] = {g.Catapult_Projectile, g.character2TrowableItem, &g.Carnivore1_leg1->child(0).child(0),
                          &g.PopChar3_body->child(1).child(0), g.Herbivore2_backLeg};
  for (SceneObject* part : faded) R(part).color = {0.2f, 0.2f, 0.2f, 0.0f};
  g.SetHasPointToGo(true);
  g.isCharacterGroupActive = false;
  // Clearing the flag is enough to free the group. The checks below mean nothing unless the pool
  // hands back this same object, hence the fatal assertion.
  ASSERT_EQ(world.generator().CreateCharacterGroupOrReUseAndReturn(), &g);
  for (SceneObject* part : faded) EXPECT_EQ(R(part).color, Color::White()) << part->name();
  EXPECT_FALSE(g.HasPointToGo());
}

TEST(ShowCharacter, ASurvivorGroupMadeOnAWildDinosaursObjectShowsNoRig) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  // A wild carnivore3 leaves its rig switched on, and the test clears nothing but the active flag,
  // so hiding the rig falls to the reuse and the new group's setup.
  g.CreateDinosaur(8, false);
  g.isCharacterGroupActive = false;
  ASSERT_EQ(world.generator().CreateCharacterGroupOrReUseAndReturn(), &g);
  // The argument is the weapon id, which ends up in Id_WeaponUsing; the survivors start with 20
  // health.
  g.GenerateCharacterUnit(1);
  EXPECT_FALSE(g.IsDinoVisible());
  EXPECT_TRUE(g.SurvivorChar->activeSelf());
  EXPECT_EQ(g.currentHealth, 20);
  EXPECT_EQ(g.Id_WeaponUsing, 1);
}

}  // namespace
}  // namespace fern
