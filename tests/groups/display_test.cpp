// The group template's sub-objects as a copy binds them, the figure set each kind shows, the
// sprites the figures wear, the sorting stack and the pool's colour reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "support/group_world.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::GroupWorld;
using testing::PlayGroups;
using testing::PlayScene;
using Control = CharacterObject::TypeOfCharacterObject;

// Returns a live reference, so the tests use it to plant sprites and colours as well as to read
// them. The component pointer is dereferenced unchecked: pass only objects that carry a
// SpriteRenderer.
SpriteRenderer& R(SceneObject* o) { return *o->GetComponent<SpriteRenderer>(); }
std::string SpriteName(SceneObject* o) { return R(o).sprite.name(); }

// Walks up the parent chain starting at o itself, so an object counts as being under itself. A
// null o gives false, which is why callers must check for null separately before trusting a false
// result.
bool Under(const SceneObject* o, const SceneObject& root) {
  for (; o != nullptr; o = o->parent())
    if (o == &root) return true;
  return false;
}

// Guards against a copy whose fields still point into the prefab. Such a field is non-null and
// looks valid, yet changing it would alter the template instead of the group, so each reference is
// tested against both trees.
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
    // Has to come first and be fatal: Under returns false for null, so the check against the
    // prefab below would pass for an unbound field.
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(Under(ref, group.object()));
    EXPECT_FALSE(Under(ref, *world.generator().characterPrefab));
  }
  // The rig layouts the sorting stack reads: heads under the necks but herbivore1's, lower pieces.
  EXPECT_EQ(group.Herbivore1_neck->childCount(), 0u);
  // These counts are preconditions of the StacksEveryPartFromTheCellsOrder test, which reaches the
  // same pieces by child index. A changed rig layout shows up here as a wrong count rather than
  // there as a wrong order.
  EXPECT_EQ(group.Herbivore2_neck->childCount(), 1u);
  EXPECT_EQ(group.Carnivore2_neck->child(0).childCount(), 1u);
  EXPECT_EQ(group.Carnivore1_leg1->child(0).childCount(), 1u);
  EXPECT_EQ(group.PopChar2_body->child(1).childCount(), 1u);
}

// One row holds the five fields ShowCharacter is driven by, then the single root expected to be
// on. Roots are matched by object name, so shownRoot must equal the name in the template exactly.
struct ShowCase {
  const char* what;
  Control control;
  bool pop, catapult, dino;
  // Written to typeOfDinosaurCharacter, where several kinds can share a rig: kind 3 expects
  // Herbivore2 and kind 5 Herbivore3, while 6, 7 and 8 expect the three carnivores. Kind 9 has no
  // rig, so nothing may be shown.
  int kind;
  const char* shownRoot;  // nullptr: nothing shown
  // Set only in rows that expect a dinosaur rig, so it doubles as the expected answer of
  // IsDinoVisible. The suffix separates wild from tamed: kind 8 wears carnivore3Body_0 when wild
  // and carnivore3Body_1 when tamed.
  const char* bodySprite;
};

// Writes the fields directly instead of calling the Generate and Create methods, so only the
// choice made by ShowCharacter is under test. The survivors row carries kind 6 on purpose: without
// isDino a leftover kind must not bring up the raptor.
TEST(ShowCharacter, OneFigureSetByControlAndKind) {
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
    // With all nine roots on, ShowCharacter has to switch the other eight off itself. Had they
    // started hidden, a root it forgot to hide would go unnoticed.
    for (SceneObject* root : roots) root->SetActive(true);  // whatever the last life showed
    group.typeOfCharacterControl = c.control;
    group.isPopChar = c.pop;
    group.isCatapult = c.catapult;
    group.isDino = c.dino;
    group.typeOfDinosaurCharacter = c.kind;
    group.ShowCharacter();
    // The null test must stay on the left of the &&, because comparing a std::string with a null
    // const char* is undefined. For rows without a root the expected value is then false for all
    // nine.
    for (SceneObject* root : roots)
      EXPECT_EQ(root->activeSelf(), c.shownRoot != nullptr && root->name() == c.shownRoot) << root->name();
    if (c.bodySprite != nullptr) {
      // Builds the body's name from the root's, for example "Herbivore2" gives "Herbivore2_body".
      // Every row with a bodySprite also has a shownRoot, so the string is never built from null.
      EXPECT_EQ(SpriteName(group.object().FindChild(c.shownRoot)->FindChild(std::string(c.shownRoot) + "_body")),
                c.bodySprite);
    }
    EXPECT_EQ(group.IsDinoVisible(), c.bodySprite != nullptr);
  }
}

// Pins where the head sprite lands in the two layouts: Herbivore1's neck has no child and wears
// the head itself, while Carnivore2's head is the neck's first child. The second CreateDinosaur
// call reuses the same group, so it also covers a change of rig.
TEST(ShowCharacter, HeadsGoOnTheNeckOfHerbivore1AndUnderItOtherwise) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.CreateDinosaur(1, false);
  EXPECT_EQ(SpriteName(group.Herbivore1_neck), "herbivore1Head_0");
  group.CreateDinosaur(7, false);
  EXPECT_EQ(SpriteName(&group.Carnivore2_neck->child(0)), "carnivore2Head_0");
}

// Faces 0 to 6 select the male bodies by their own number, and 7 to 13 the female ones after
// subtracting 7: face 7 gives femaleBody_0, 6 gives maleBody_6 and 13 gives femaleBody_6. Only the
// body varies with the face; the arm pieces checked stay at index 0 of their sex.
TEST(RefreshCharacterPieceDisplaying, FacesPickMaleOrFemaleTables) {
  GroupWorld world;
  CharacterObject& group = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  group.GenerateCharacterUnit(8);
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
  // Face 0 would draw maleBody_0, so finding femaleBody_0 afterwards proves that the body was
  // skipped and not merely redrawn the same. The weapon id changes in the same step to show that
  // weapons are drawn regardless of health.
  group.SetChar1Front(0);
  group.Id_WeaponUsing = 2;
  group.RefreshCharacterPieceDisplaying();
  EXPECT_EQ(SpriteName(group.character1Body), "femaleBody_0");
  EXPECT_EQ(SpriteName(group.character1Weapon), "weapon_2");
}

// Checks each listed part as an offset from the order passed in. The expected list is built by
// arithmetic from 100, then compared in one loop, so a mismatch is reported with the name of the
// part.
TEST(SetSortingLayer, StacksEveryPartFromTheCellsOrder) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  const auto order = [](SceneObject* part) { return R(part).sortingOrder; };
  // Collects the current orders of the eight parts that SetSortingLayer must leave alone. It reads
  // them afresh on each call, so the same lambda serves for the before and after snapshots.
  const auto kept = [&] {
    return std::vector<int>{order(g.character2Base), order(g.character3Base), order(g.character1TrowableItem),
                            order(g.character3Projectile), order(g.DeathSkullImage), order(g.charHealthDisplay),
                            order(g.SleepingEffect), order(g.speechBalon)};
  };
  // Must be taken before the first SetSortingLayer call; taken later, it would compare already
  // changed orders with themselves.
  const std::vector<int> templateOrders = kept();
  g.SetSortingLayer(100);

  // Parts that occur once: the ring sorts at +9, just under the first figure's base at +10, and
  // the catapult's projectile at +16, above its body at +13.
  std::vector<std::pair<SceneObject*, int>> expected = {
      {&g.characterSelection->child(0), 109}, {g.character1Base, 110},
      {g.Catapult_body, 113}, {g.Catapult_Projectile, 116}};
  // Survivor figure n from 10n + 1 to 10n + 7, the hand beside the left arm.
  struct Figure { SceneObject *rightArm, *rightForearm, *body, *weapon, *leftArm, *hand, *leftForearm; };
  const Figure figures[3] = {
      {g.character1RightArm, g.character1RightForearm, g.character1Body, g.character1Weapon, g.character1leftArm,
       g.character1HandGrab, g.character1leftForearm},
      {g.character2RightArm, g.character2RightForearm, g.character2Body, g.character2Weapon, g.character2leftArm,
       g.character2HandGrab, g.character2leftForearm},
      {g.character3RightArm, g.character3RightForearm, g.character3Body, g.character3Weapon, g.character3leftArm,
       g.character3HandGrab, g.character3leftForearm}};
  // Each figure gets its own band of ten, so whole figures overlap without their limbs
  // interleaving: figure 1 uses 111 to 117 and figure 2 121 to 127. For figure 3, b is 130 and the
  // left forearm lands on 137.
  for (int n = 1; n <= 3; ++n) {
    const Figure& f = figures[n - 1];
    const int b = 100 + 10 * n;
    // The first element is spelled std::pair so that the list has a type to deduce; the braced
    // elements after it convert to that type. Dropping it would stop the loop from compiling.
    for (auto [part, offset] : {std::pair{f.rightArm, 1}, {f.rightForearm, 2}, {f.body, 3}, {f.weapon, 5},
                                {f.leftArm, 6}, {f.hand, 6}, {f.leftForearm, 7}})
      expected.emplace_back(part, b + offset);
  }
  // Villager body k at B = 4k + 8: left arm and forearm above it, the right arm below.
  SceneObject* bodies[5] = {g.PopChar1_body, g.PopChar2_body, g.PopChar3_body, g.PopChar4_body, g.PopChar5_body};
  // Child 0 of a body is the left arm and child 1 the right, each with its forearm as its own
  // child 0. Villager 1 has b = 112 and fills 111 to 114, villager 2 has b = 116 and fills 115 to
  // 118, so a step of four is just enough to keep neighbours apart.
  for (int k = 1; k <= 5; ++k) {
    SceneObject* body = bodies[k - 1];
    const int b = 100 + 4 * k + 8;
    expected.insert(expected.end(), {{body, b}, {&body->child(0), b + 1}, {&body->child(0).child(0), b + 2},
                                     {&body->child(1), b - 1}, {&body->child(1).child(0), b + 1}});
  }
  // These two rigs share one layout apart from the head. The lower leg and tail pieces return to
  // the body's 113, beneath their upper parts at 114, and the back leg goes behind the body at
  // 112.
  for (auto [neck, tail, leg1, leg2, body, backLeg] :
       {std::tuple{g.Herbivore1_neck, g.Herbivore1_tail, g.Herbivore1_leg1, g.Herbivore1_leg2, g.Herbivore1_body,
                   g.Herbivore1_backLeg},
        std::tuple{g.Herbivore2_neck, g.Herbivore2_tail, g.Herbivore2_leg1, g.Herbivore2_leg2, g.Herbivore2_body,
                   g.Herbivore2_backLeg}})
    expected.insert(expected.end(), {{body, 113}, {neck, 114}, {tail, 114}, {&tail->child(0), 113}, {leg1, 114},
                                     {&leg1->child(0), 113}, {leg2, 114}, {&leg2->child(0), 113}, {backLeg, 112}});
  // Kept out of the shared loop because Herbivore1's neck has no child to index.
  expected.emplace_back(&g.Herbivore2_neck->child(0), 115);
  // This rig has its own depth order: leg1 rises from 114 to 116 going down the limb, in front of
  // the body at 113, while leg2 falls from 112 to 111 behind it. The arms are split the same way,
  // 114 in front and 112 behind.
  expected.insert(expected.end(),
                  {{g.Herbivore3_body, 113}, {g.Herbivore3_neck, 114}, {&g.Herbivore3_neck->child(0), 115},
                   {g.Herbivore3_tail, 114}, {&g.Herbivore3_tail->child(0), 113}, {g.Herbivore3_leg1, 114},
                   {&g.Herbivore3_leg1->child(0), 115}, {&g.Herbivore3_leg1->child(0).child(0), 116},
                   {g.Herbivore3_leg2, 112}, {&g.Herbivore3_leg2->child(0), 111}, {g.Herbivore3_arm1, 114},
                   {g.Herbivore3_arm2, 112}});
  // On the carnivores the neck's child sorts above its own child, 116 against 115, so depth in the
  // hierarchy does not give the drawing order here. The other pieces keep one leg in front of the
  // body and the other leg and the tail behind it.
  for (auto [body, neck, tail, leg1, leg2] :
       {std::tuple{g.Carnivore1_body, g.Carnivore1_neck, g.Carnivore1_tail, g.Carnivore1_leg1, g.Carnivore1_leg2},
        std::tuple{g.Carnivore2_body, g.Carnivore2_neck, g.Carnivore2_tail, g.Carnivore2_leg1, g.Carnivore2_leg2},
        std::tuple{g.Carnivore3_body, g.Carnivore3_neck, g.Carnivore3_tail, g.Carnivore3_leg1, g.Carnivore3_leg2}})
    expected.insert(expected.end(),
                    {{body, 113}, {neck, 114}, {&neck->child(0), 116}, {&neck->child(0).child(0), 115}, {tail, 112},
                     {&tail->child(0), 111}, {leg1, 114}, {&leg1->child(0), 115}, {&leg1->child(0).child(0), 116},
                     {leg2, 112}, {&leg2->child(0), 111}});
  // Carnivore1 is the only carnivore with arms in the expected list, so they are added outside the
  // shared loop.
  expected.insert(expected.end(), {{g.Carnivore1_arm1, 114}, {g.Carnivore1_arm2, 112}});

  for (const auto& [part, want] : expected) EXPECT_EQ(order(part), want) << part->name();
  // The examples as a player would check them.
  EXPECT_EQ(order(g.character1Body), 113);
  // Traced by hand instead of through the loop's formula, so an error in the arithmetic above
  // cannot hide itself: 100 + 10 * 3 + 7 is 137. Likewise villager 5 below is 100 + 4 * 5 + 8 =
  // 128.
  EXPECT_EQ(order(g.character3leftForearm), 137);
  EXPECT_EQ(order(g.PopChar5_body), 128);
  EXPECT_EQ(order(&g.characterSelection->child(0)), 109);
  // The other figures' bases, the throwables, the thrown objects and the markers keep the template's.
  EXPECT_EQ(kept(), templateOrders);
  // A push-back sorts from 10 above its cell: the whole stack moves with it.
  g.SetSortingLayer(110);
  // The new order replaces the old one: 110 + 30 + 7 is 147. Adding 110 to the 137 already stored
  // would give 247.
  EXPECT_EQ(order(g.character3leftForearm), 147);
}

// A reused group must not carry over a fade or a destination from its previous life. The sample
// mixes thrown items, upper parts and deeply nested pieces, so a reset that covered only the
// direct children would fail.
TEST(GroupPool, HandsOutWhiteFiguresWithNoPendingWalk) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  SceneObject* faded[] = {g.Catapult_Projectile, g.character2TrowableItem, &g.Carnivore1_leg1->child(0).child(0),
                          &g.PopChar3_body->child(1).child(0), g.Herbivore2_backLeg};
  for (SceneObject* part : faded) R(part).color = {0.2f, 0.2f, 0.2f, 0.0f};
  g.SetHasPointToGo(true);
  // Clearing this flag is what releases the group to the pool. The next line is fatal because the
  // checks after it mean something only if the very same object came back.
  g.isCharacterGroupActive = false;
  ASSERT_EQ(world.generator().CreateCharacterGroupOrReUseAndReturn(), &g);
  for (SceneObject* part : faded) EXPECT_EQ(R(part).color, Color::White()) << part->name();
  EXPECT_FALSE(g.HasPointToGo());
}

// The object still holds kind 8 and a visible Carnivore3 from its first life, so
// GenerateCharacterUnit has to undo that state. Without the pointer check a freshly made copy
// would pass trivially.
TEST(ShowCharacter, ASurvivorGroupMadeOnAWildDinosaursObjectShowsNoRig) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  g.CreateDinosaur(8, false);
  g.isCharacterGroupActive = false;
  ASSERT_EQ(world.generator().CreateCharacterGroupOrReUseAndReturn(), &g);
  g.GenerateCharacterUnit(1);
  EXPECT_FALSE(g.IsDinoVisible());
  EXPECT_TRUE(g.SurvivorChar->activeSelf());
  EXPECT_EQ(g.currentHealth, 20);
  EXPECT_EQ(g.Id_WeaponUsing, 1);
}

// The tamed rig is shown in addition to the catapult, not instead of it. Kind 4 resolves to
// Herbivore3, and the suffix _1 shows that the tamed sprites were chosen; anyone turning
// ShowCharacter into a strict either-or choice breaks this case.
TEST(ShowCharacter, ACatapultFlaggedTamedAlsoShowsTheTamedRig) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  g.GenerateCharacterCatapult();
  g.isDino = true;
  g.typeOfDinosaurCharacter = 4;
  g.ShowCharacter();
  EXPECT_TRUE(g.CatapultChar->activeSelf());
  EXPECT_TRUE(g.Herbivore3->activeSelf());
  EXPECT_EQ(SpriteName(g.Herbivore3_body), "herbivore3Body_1");
  EXPECT_FALSE(g.SurvivorChar->activeSelf());
}

// Records that hiding is partial: callers cannot rely on HideCharacter to clear villagers,
// catapult, speech balloon or ring. Everything in both lists is switched on first, so the
// untouched half proves that nothing was turned off.
TEST(HideCharacter, HidesTheFiguresAndMarkerButNotTheVillagersCatapultOrRing) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  SceneObject* hidden[] = {g.SurvivorChar, g.Herbivore1, g.Herbivore2, g.Herbivore3, g.Carnivore1, g.Carnivore2,
                           g.Carnivore3, g.DisplayHealth, g.charClassAndHealthDisplay, g.SleepingEffect};
  SceneObject* untouched[] = {g.PopChar, g.CatapultChar, g.characterActionCollectVisible, g.speechBalon,
                              g.characterSelection};
  for (SceneObject* o : hidden) o->SetActive(true);
  for (SceneObject* o : untouched) o->SetActive(true);
  g.HideCharacter();
  for (SceneObject* o : hidden) EXPECT_FALSE(o->activeSelf()) << o->name();
  for (SceneObject* o : untouched) EXPECT_TRUE(o->activeSelf()) << o->name();
}

// The valid range is 0 to 13. Face -3 becomes 0 and draws maleBody_0; 14, the first value past the
// end, and 1000 both become 13 and draw femaleBody_6, since 13 - 7 is 6.
TEST(RefreshCharacterPieceDisplaying, FacesOutsideTheTableAreClampedToIt) {
  GroupWorld world;
  CharacterObject& band = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  band.GenerateCharacterUnit(0);
  band.SetChar1Front(-3);
  band.SetChar2Front(14);
  band.SetChar3Front(1000);
  band.RefreshCharacterPieceDisplaying();
  EXPECT_EQ(SpriteName(band.character1Body), "maleBody_0");
  EXPECT_EQ(SpriteName(band.character1RightForearm), "maleRightForeArm_0");
  EXPECT_EQ(SpriteName(band.character2Body), "femaleBody_6");
  EXPECT_EQ(SpriteName(band.character2leftArm), "femaleLeftArm_0");
  EXPECT_EQ(SpriteName(band.character3Body), "femaleBody_6");
  EXPECT_EQ(band.GetCharFront(1), 0);  // every other reader gets the clamped face too
  EXPECT_EQ(band.GetCharFront(3), 13);

  // Villagers use other setters and other sprite objects than the survivor figures, so the clamp
  // is checked on them separately, down to the right forearm at child 1, child 0.
  CharacterObject& villagers = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  villagers.GenerateCharacterPopUnit(5);
  villagers.SetChar4Front(-1);
  villagers.SetChar5Front(99);
  villagers.RefreshCharacterPieceDisplaying();
  EXPECT_EQ(SpriteName(villagers.PopChar4_body), "maleBody_0");
  EXPECT_EQ(SpriteName(villagers.PopChar5_body), "femaleBody_6");
  EXPECT_EQ(SpriteName(&villagers.PopChar5_body->child(1).child(0)), "femaleRightForeArm_0");
}

TEST(SetNewWeapon, PutsTheWeaponInEveryHandButLeavesTheClassIcon) {
  GroupWorld world;
  CharacterObject& g = *world.generator().CreateCharacterGroupOrReUseAndReturn();
  g.GenerateCharacterUnit(0);
  // Copied after the group is generated and before the change of weapon. The icon belongs to the
  // marker, which RefreshActionPointsUI redraws, so after SetNewWeapon alone it still shows the
  // earlier class.
  const std::string icon = SpriteName(g.charClassDisplay);
  g.SetNewWeapon(10);
  EXPECT_EQ(g.Id_WeaponUsing, 10);
  for (SceneObject* w : {g.character1Weapon, g.character2Weapon, g.character3Weapon}) EXPECT_EQ(SpriteName(w), "weapon_10");
  EXPECT_EQ(SpriteName(g.charClassDisplay), icon);
  // The id is stored even though there is no sprite for it, so Id_WeaponUsing and the drawn weapon
  // can disagree: 11 against weapon_10. Code that indexes by the id has to check its range.
  g.SetNewWeapon(11);  // no such weapon: the hands keep theirs
  EXPECT_EQ(g.Id_WeaponUsing, 11);
  EXPECT_EQ(SpriteName(g.character2Weapon), "weapon_10");
}

// ===== The marker, in a whole game (the hub holds the weapon icons and the snores) =====

const Color kGrey{96.0f / 255.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1.0f};
// Expected for non-player groups whatever their action points: the spent club row has zero points
// and is still dark red, not grey.
const Color kDarkRed{0.55f, 0.0f, 0.0f, 1.0f};

struct MarkerCase {
  const char* what;
  GroupMade made;
  // Read by the kind of group: a weapon id for player and non-player survivors, a dinosaur kind
  // for wild and tamed dinosaurs. The population and catapult rows pass 0.
  int weaponOrKind;
  int actionPoints;
  const char* icon;  // the class icon afterwards ("kept": the one it had)
  Color tint;
};

// Several weapons share an icon, such as 1 and 5 or 3 and 6. An id without an icon falls back to
// groupIcon_0 for the player's survivors, but a non-player group with the knife keeps the icon it
// had. Tamed dinosaurs share one icon, and wild ones split between kinds 5 and 6.
TEST(RefreshActionPointsUI, ClassIconByControlKindAndWeapon) {
  const MarkerCase cases[] = {
      {"knife", GroupMade::Survivors, 0, 2, "groupIcon_0", Color::White()},
      {"axe", GroupMade::Survivors, 1, 2, "weaponSmallIcon_1", Color::White()},
      {"boomerang", GroupMade::Survivors, 2, 2, "weaponSmallIcon_2", Color::White()},
      {"spear", GroupMade::Survivors, 3, 2, "weaponSmallIcon_0", Color::White()},
      {"club", GroupMade::Survivors, 4, 2, "weaponSmallIcon_5", Color::White()},
      {"great axe", GroupMade::Survivors, 5, 2, "weaponSmallIcon_1", Color::White()},
      {"long spear", GroupMade::Survivors, 6, 2, "weaponSmallIcon_0", Color::White()},
      {"great club", GroupMade::Survivors, 7, 2, "weaponSmallIcon_5", Color::White()},
      {"bow", GroupMade::Survivors, 8, 2, "weaponSmallIcon_4", Color::White()},
      {"pickaxe", GroupMade::Survivors, 9, 2, "weaponSmallIcon_3", Color::White()},
      {"great pickaxe", GroupMade::Survivors, 10, 2, "weaponSmallIcon_3", Color::White()},
      {"no such weapon", GroupMade::Survivors, 11, 2, "groupIcon_0", Color::White()},
      {"bow, no action points", GroupMade::Survivors, 8, 0, "weaponSmallIcon_4", kGrey},
      {"knife, below zero points", GroupMade::Survivors, 0, -1, "groupIcon_0", kGrey},
      {"population", GroupMade::Population, 0, 2, "groupIcon_3", Color::White()},
      {"catapult", GroupMade::Catapult, 0, 1, "groupIcon_0", Color::White()},
      {"tamed carnivore3", GroupMade::TamedDinosaur, 8, 1, "locationIcon_7", Color::White()},
      {"tamed herbivore1, spent", GroupMade::TamedDinosaur, 0, 0, "locationIcon_7", kGrey},
      {"non-player bow", GroupMade::NpcSurvivors, 8, 2, "weaponSmallIcon_4", kDarkRed},
      {"non-player club, spent", GroupMade::NpcSurvivors, 4, 0, "weaponSmallIcon_5", kDarkRed},
      {"non-player knife", GroupMade::NpcSurvivors, 0, 2, "kept", kDarkRed},
      {"wild herbivore2", GroupMade::WildDinosaur, 2, 1, "groupIcon_1", Color{0.1f, 0.2f, 0.3f, 1.0f}},
      {"wild herbivore3", GroupMade::WildDinosaur, 5, 1, "groupIcon_1", Color{0.1f, 0.2f, 0.3f, 1.0f}},
      {"wild raptor", GroupMade::WildDinosaur, 6, 3, "groupIcon_2", Color{0.1f, 0.2f, 0.3f, 1.0f}},
      {"wild carnivore3", GroupMade::WildDinosaur, 8, 1, "groupIcon_2", Color{0.1f, 0.2f, 0.3f, 1.0f}},
  };
  PlayScene play(5);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterObject& g = groups.Make(c.made, {3, -3}, c.weaponOrKind);
    // SetNewWeapon stores the id unchecked, which lets the row with weapon 11 reach the refresh.
    if (c.made == GroupMade::Survivors || c.made == GroupMade::NpcSurvivors) g.SetNewWeapon(c.weaponOrKind);
    // A sprite name and a colour that no refresh would choose, so an icon or tint left alone can
    // be told from one written again with an ordinary value.
    R(g.charClassDisplay).sprite = Sprite::Named("kept");
    R(g.charClassDisplay).color = {0.1f, 0.2f, 0.3f, 1.0f};  // dinosaurs keep the colour they had
    g.actionPoints = c.actionPoints;
    g.RefreshActionPointsUI();
    EXPECT_EQ(SpriteName(g.charClassDisplay), c.icon);
    EXPECT_EQ(R(g.charClassDisplay).color, c.tint);
    EXPECT_TRUE(g.charClassAndHealthDisplay->activeSelf());
    // The health number is reserved for wild dinosaurs; the marker itself is on in every row.
    EXPECT_EQ(g.DisplayHealth->activeSelf(), c.made == GroupMade::WildDinosaur);
    g.isCharacterGroupActive = false;  // the next case may take the object again
  }
}

struct BarCase {
  const char* what;
  GroupMade made;
  int kind;
  // maxHealth counts only in the dinosaur rows. The survivor, catapult and non-player rows set it
  // to 0 and still expect a partly filled bar, so their maximum must come from elsewhere.
  int health, maxHealth;
  // The two entries raise the survivors' maximum from 20 to 30, which is why 15 health fills half
  // the bar.
  std::vector<int> perks;
  // The bar's x scale is a percentage: 250 of 400 gives 62.5.
  float barX;
  int healthAfter;
};

// Covers both ends of the division. A dinosaur with a maximum of 0 gets an empty bar, a population
// with no people a full one. Negative health is written back to the group as 0, so the refresh
// changes state as well as drawing it. A NaN would fail the scale check, as it equals nothing.
TEST(RefreshActionPointsUI, HealthBarNeverDividesByZero) {
  const BarCase cases[] = {
      {"wild at 250 of 400", GroupMade::WildDinosaur, 8, 250, 400, {}, 62.5f, 250},
      {"wild below zero", GroupMade::WildDinosaur, 6, -7, 90, {}, 0.0f, 0},
      {"wild with no maximum", GroupMade::WildDinosaur, 7, 120, 0, {}, 0.0f, 120},
      {"tamed at 100 of 400", GroupMade::TamedDinosaur, 8, 100, 400, {}, 25.0f, 100},
      {"tamed with no maximum", GroupMade::TamedDinosaur, 2, 50, 0, {}, 0.0f, 50},
      {"survivors 10 of 20", GroupMade::Survivors, 0, 10, 0, {}, 50.0f, 10},
      {"survivors with two health perks", GroupMade::Survivors, 0, 15, 0, {0, 2}, 50.0f, 15},
      {"survivors below zero", GroupMade::Survivors, 0, -4, 0, {}, 0.0f, 0},
      {"catapult 5 of 20", GroupMade::Catapult, 0, 5, 0, {}, 25.0f, 5},
      {"population at any health", GroupMade::Population, 0, 2, 0, {}, 100.0f, 2},
      {"non-player 10 of 20", GroupMade::NpcSurvivors, 0, 10, 0, {}, 50.0f, 10},
  };
  PlayScene play(6);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterObject& g = groups.Make(c.made, {-3, 2}, c.kind);
    g.currentHealth = c.health;
    g.maxHealth = c.maxHealth;
    g.GetPerkList() = c.perks;
    if (c.made == GroupMade::Population) g.currentPop = 0;  // its maximum is its people: none
    g.RefreshActionPointsUI();
    EXPECT_EQ(g.charHealthDisplay->localScale(), (Vec3{c.barX, 10.0f, 0.0f}));
    EXPECT_EQ(g.currentHealth, c.healthAfter);
    // The group goes back to the pool on the next line, and perks left in its list could raise the
    // next row's maximum.
    g.GetPerkList().clear();
    g.isCharacterGroupActive = false;
  }
}

TEST(RefreshActionPointsUI, AWildDinosaurShowsItsHealthOnlyInSight) {
  PlayScene play(7);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  CharacterObject& dino = groups.Make(GroupMade::WildDinosaur, {2, 2}, 0);
  // The text must read "0", so the clamp has to happen before the number is written.
  dino.currentHealth = -20;
  dino.RefreshActionPointsUI();
  EXPECT_EQ(dino.DisplayHealth->child(0).GetComponent<TextMesh>()->text, "0");
  EXPECT_TRUE(dino.DisplayHealth->activeSelf());

  // Out of sight: nothing is shown, but the number and the bar follow the health.
  dino.HideCharacter();
  dino.currentHealth = dino.maxHealth / 2;
  dino.RefreshActionPointsUI();
  EXPECT_FALSE(dino.DisplayHealth->activeSelf());
  EXPECT_FALSE(dino.charClassAndHealthDisplay->activeSelf());
  EXPECT_EQ(dino.DisplayHealth->child(0).GetComponent<TextMesh>()->text, std::to_string(dino.maxHealth / 2));
  // Integer halving drops half a point when the maximum is odd: 62 of 125 is 49.6 percent, hence
  // the tolerance.
  EXPECT_NEAR(dino.charHealthDisplay->localScale().x, 50.0f, 0.5f);

  // A neutral group has no marker at all.
  dino.typeOfCharacterControl = Control::neutral;
  // Stays at -5 because a neutral group is left before the clamp that turned -20 into 0 earlier in
  // this test.
  dino.currentHealth = -5;
  dino.RefreshActionPointsUI();
  EXPECT_EQ(dino.currentHealth, -5);
  EXPECT_FALSE(dino.charClassAndHealthDisplay->activeSelf());
}

struct SleepCase {
  const char* what;
  int kind;
  // Expected new plays of each clip, not totals. Carnivores snore with neither clip, yet still
  // have to show the sleeping effect.
  int largeSnores, smallSnores;
};

TEST(RefreshActionPointsUI, SleepingDinosaursInSightShowTheEffectAndSnoreOnce) {
  const SleepCase cases[] = {
      {"herbivore1", 1, 1, 0}, {"herbivore2", 2, 1, 0}, {"herbivore3", 4, 0, 1},
      {"raptor", 6, 0, 0},     {"carnivore3", 8, 0, 0},
  };
  PlayScene play(8);
  play.StartNewGame(MapSize::Small);
  GameManager& hub = play.manager();
  const auto snores = [&](const char* clip) { return play.game().audio().PlayCount(clip); };
  for (const SleepCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayGroups groups(play);
    // A snore still playing from the previous case would keep this one from starting, so both
    // sources are silenced before counting.
    hub.dinoSleeping->Stop();
    hub.dinoSleepingSmall->Stop();
    // Play counts add up over the whole game, so each case subtracts the values it started from.
    const int large = snores("dinoSleeping"), small = snores("dinoSleepingSmall");
    CharacterObject& dino = groups.Make(GroupMade::WildDinosaur, {-2, -2}, c.kind);
    dino.isSleeping = true;
    dino.RefreshActionPointsUI();
    dino.RefreshActionPointsUI();  // the snore is still playing: it does not start again
    EXPECT_TRUE(dino.SleepingEffect->activeSelf());
    EXPECT_EQ(snores("dinoSleeping") - large, c.largeSnores);
    EXPECT_EQ(snores("dinoSleepingSmall") - small, c.smallSnores);
    dino.isSleeping = false;
    dino.RefreshActionPointsUI();
    EXPECT_FALSE(dino.SleepingEffect->activeSelf());
    // Out of sight a sleeper neither shows the effect nor snores.
    dino.isSleeping = true;
    dino.HideCharacter();
    // Stopped again so that silence can come only from the dinosaur being out of sight. If the
    // clip were still running, the refresh would skip it anyway and the check would prove nothing.
    hub.dinoSleeping->Stop();
    hub.dinoSleepingSmall->Stop();
    dino.RefreshActionPointsUI();
    EXPECT_FALSE(dino.SleepingEffect->activeSelf());
    EXPECT_EQ(snores("dinoSleeping") - large, c.largeSnores);
    EXPECT_EQ(snores("dinoSleepingSmall") - small, c.smallSnores);
    dino.isSleeping = false;
  }
}

TEST(SelectCharacterGroup, RingPanelAndDestinationMarker) {
  PlayScene play(9);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  GameManager& hub = play.manager();
  SceneObject& marker = play.engine().CreateObject("hexPointToGo");
  SceneObject& panel = play.engine().CreateObject("CharacterPanel");
  // Starts hidden, so finding it active later shows that selecting the group opened it.
  panel.SetActive(false);
  hub.hexPointToGo = &marker;
  hub.CharacterPanel = &panel;

  CharacterObject& band = groups.Make(GroupMade::Survivors, {1, -4}, 8);
  band.currentPositionToGo = {3, -5};
  band.SetHasPointToGo(true);
  // Blanked so that weaponSmallIcon_4, the icon for weapon 8, can only come from a redraw during
  // the selection.
  R(band.charClassDisplay).sprite = Sprite{};
  band.SelectCharacterGroup();
  EXPECT_TRUE(band.characterSelection->activeSelf());
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(SpriteName(band.charClassDisplay), "weaponSmallIcon_4");  // the panel redrew the marker
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_EQ(marker.position(), play.generator().CellAt({3, -5})->grid->position());

  band.DeselectCharacterGroup();
  EXPECT_FALSE(band.characterSelection->activeSelf());

  // currentPositionToGo still holds {3, -5}; the flag alone decides whether the marker is shown.
  // Selecting again must also hide the marker left on by the first selection.
  band.SetHasPointToGo(false);
  band.SelectCharacterGroup();
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_TRUE(band.characterSelection->activeSelf());
}

// ===== The idle animation =====

TEST(StartDinoAnimation, ShownRigsBreatheAfterAShortWaitEvenOnADeactivatedObject) {
  PlayScene play(10);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  Engine& engine = play.engine();
  // Three dinosaurs with different rigs separate the conditions: one visible, one with its rig
  // hidden, and one whose whole object is deactivated while its rig's own flag stays on. Only the
  // hidden rig must stay still.
  CharacterObject& seen = groups.Make(GroupMade::WildDinosaur, {4, 1}, 2);
  CharacterObject& unseen = groups.Make(GroupMade::WildDinosaur, {-4, 1}, 7);
  CharacterObject& gone = groups.Make(GroupMade::WildDinosaur, {-1, 4}, 6);
  unseen.HideCharacter();
  // The group dies before the wait is over: its object goes, the routine still ends its work.
  gone.object().SetActive(false);
  Animator* animator = seen.Herbivore2_body->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // The clip is registered here so that the routine has something to play, and currentClipName can
  // then show that it started.
  animator->AddClip("herbivore2_anim", SpriteClipInfo{{Sprite::Named("herbivore2Body_0")}, 4, true, ""});

  // Nothing before 0.1 s, everything by 0.5 s.
  play.AdvanceFrames(3);
  EXPECT_FALSE(engine.tweens().IsTweening(*seen.Herbivore2_body));
  play.AdvanceFrames(21);
  EXPECT_TRUE(engine.tweens().IsTweening(*seen.Herbivore2_body));
  EXPECT_EQ(animator->currentClipName(), "herbivore2_anim");
  EXPECT_FALSE(engine.tweens().IsTweening(*unseen.Carnivore2_body));
  EXPECT_TRUE(engine.tweens().IsTweening(*gone.Carnivore1_body));

  // The breath goes up from the feet and comes back.
  float highest = 1.0f, lowestAfter = 2.0f;
  // The peak is taken over all 100 frames, but the low point only after frame 50. Sampling it from
  // the start would pick up the resting height before the first rise, and the test would pass
  // without the breath ever coming back.
  for (int f = 0; f < 100; ++f) {
    play.AdvanceFrames(1);
    const float y = seen.Herbivore2_body->localScale().y;
    highest = std::max(highest, y);
    if (f > 50) lowestAfter = std::min(lowestAfter, y);
  }
  EXPECT_GT(highest, 1.02f);
  EXPECT_LT(lowestAfter, highest - 0.02f);
}

}  // namespace
}  // namespace fern
