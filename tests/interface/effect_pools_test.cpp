// The pools of effects, floating texts and resource icons: first free object in list order, else a
// new copy appended; effects retire themselves; the floating text's life; the group-pool scans.
#include <gtest/gtest.h>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/text_on_character_script.h"
#include "support/sites_scene.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;

// Checks how pooled objects are handed out, shown, retired and handed out again, using a scene
// whose clock the tests advance by hand. Playing an effect places and shows it at once, while the
// Return calls leave showing it to the caller. An object counts as free once it is inactive, so a
// test that wants reuse must first let time run out or hide the object. List sizes tell reuse from
// a new copy, and list order tells which free object was picked. Groups differ in that they carry
// an active flag beside their object's own state.
class EffectPoolTest : public ::testing::Test {
 protected:
  SitesScene scene{1, 0};
  // Bound to the scene declared above it; members are initialised in declaration order, so the
  // scene has to stay first.
  MapGenerator& generator = scene.generator();
  const HexPoint a{1, 2};
  const HexPoint b{-3, 1};

  Vec3 At(HexPoint p) { return generator.CellWorldPosition(p); }
};

TEST_F(EffectPoolTest, EveryKindHasATemplateButNone) {
  for (int kind = 0; kind < kEffectKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const auto [prefab, list] = generator.EffectPool(kind);
    if (kind == Code(EffectKind::None)) {
      EXPECT_EQ(prefab, nullptr);
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(prefab->activeSelf()) << "a new copy waits in its pool";
    generator.PlayEffect(a, kind);
    // Exactly one entry per kind also shows that no two kinds share a list: the earlier effect
    // would still be busy and a second copy would be added.
    ASSERT_EQ(list->size(), 1u);
    SceneObject& effect = *list->front();
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(effect.parent(), nullptr);
    EXPECT_EQ(effect.position(), At(a));
    // Kinds 11 and 21 are tilted about x by 45 and 95 degrees; the others lie unrotated.
    const float turn = kind == 11 ? 45.0f : kind == 21 ? 95.0f : 0.0f;
    EXPECT_EQ(effect.localEulerAngles(), (Vec3{turn, 0.0f, 0.0f}));
  }
  EXPECT_EQ(generator.listofDeadDinos.size(), 1u) << "the carcass pool is the carcass list";
}

TEST_F(EffectPoolTest, NoneAndUnknownKindsShowNothing) {
  for (int kind : {13, -1, 22, 99}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(generator.HasAnEffectInactive(kind));
    EXPECT_EQ(generator.InstantiateNewEffect(a, kind), nullptr);
    EXPECT_EQ(generator.ReturnEffectInactive(a, kind), nullptr);
    // Nothing is checked after these two calls: both forms of the request just have to return
    // without a pool to draw from.
    generator.PlayEffect(a, kind);
    generator.PlayEffect(a, kind, {0, 20, 0});
  }
}

TEST_F(EffectPoolTest, RequestsTakeTheFirstFreeObjectElseAppendACopy) {
  const int kind = Code(EffectKind::ConstructionSmoke);
  // A reference, so the sizes read below follow the pool as it grows.
  auto& list = *generator.EffectPool(kind).second;
  generator.PlayEffect(a, kind);
  generator.PlayEffect(b, kind, {0, 30, 0});  // same frame: the first is busy
  ASSERT_EQ(list.size(), 2u);
  // The offset is added to the cell's position, here 30 units up in y.
  EXPECT_EQ(list[1]->position(), (At(b) + Vec3{0, 30, 0}));

  // The lifetime comes from the scene's values, with a tenth of a second added to pass its end.
  scene.AdvanceSeconds(scene.values().effects[11].seconds + 0.1f);
  EXPECT_FALSE(list[0]->activeSelf()) << "an effect retires itself";
  EXPECT_FALSE(list[1]->activeSelf());
  ASSERT_TRUE(generator.HasAnEffectInactive(kind));

  // Both objects are free now: the request for b takes entry 0, the first for a takes entry 1, and
  // the second for a finds none and appends entry 2.
  generator.PlayEffect(b, kind);
  generator.PlayEffect(a, kind);
  generator.PlayEffect(a, kind);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->position(), At(b)) << "the first free object, moved to the new cell";
  EXPECT_EQ(list[0]->localEulerAngles(), (Vec3{45, 0, 0})) << "its rotation stays its kind's";
  EXPECT_EQ(list[1]->position(), At(a));
  EXPECT_TRUE(list[2]->activeSelf());
}

TEST_F(EffectPoolTest, AReturnedEffectIsPlacedButNotShown) {
  const int kind = Code(EffectKind::grabEffect);
  // The new copy is never shown, so it is still free and the next request gets the same object,
  // moved to b.
  SceneObject* made = generator.InstantiateNewEffect(a, kind);
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->activeSelf());
  SceneObject* again = generator.ReturnEffectInactive(b, kind);
  EXPECT_EQ(again, made);
  EXPECT_EQ(again->position(), At(b));
  EXPECT_FALSE(again->activeSelf());
}

TEST_F(EffectPoolTest, TheCellMarkerStaysUntilHidden) {
  generator.PlayEffect(a, Code(EffectKind::possibleCellsForAction));
  // Time alone must not retire this kind, unlike the smoke and the puddle.
  scene.AdvanceSeconds(5.0f);
  EXPECT_TRUE(generator.possibleCellsForActionList.at(0)->activeSelf());
}

TEST_F(EffectPoolTest, AnEffectPlaysWholeAgainWhenReused) {
  const int kind = Code(EffectKind::BloodPuddleAfterDeath);
  generator.PlayEffect(a, kind);
  SceneObject& puddle = *generator.BloodPuddleAfterDeathList.at(0);
  // At 0.8 of its lifetime the puddle is partly transparent. One more full lifetime brings it to
  // 1.8, well past the end.
  scene.AdvanceSeconds(scene.values().effects[10].seconds * 0.8f);
  EXPECT_LT(puddle.GetComponent<SpriteRenderer>()->color.a, 1.0f) << "fading";
  scene.AdvanceSeconds(scene.values().effects[10].seconds);
  ASSERT_FALSE(puddle.activeSelf());
  generator.PlayEffect(b, kind);
  // Reuse has to restore full opacity, or the puddle would come back as faded as it was when it
  // retired.
  EXPECT_EQ(puddle.GetComponent<SpriteRenderer>()->color.a, 1.0f);
  EXPECT_EQ(generator.BloodPuddleAfterDeathList.size(), 1u);
}

TEST_F(EffectPoolTest, FloatingTextLifeAndReuse) {
  SceneObject& anchor = scene.engine().CreateObject("group");
  anchor.SetPosition({100, 50, 0});
  SceneObject* first = generator.ReturnHitValueEffect(a);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "the requester shows it";
  EXPECT_EQ(first->position(), At(a));
  first->GetComponent<TextMesh>()->text = "12";
  // Starting the animation shows the text, doubles its scale and moves it from the cell to the
  // anchor, so the position given at the request no longer counts.
  first->GetComponent<TextOnCharacterScript>()->SetTextAnimation(anchor, {0.74f, 0, 0.08f, 1}, 25);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(first->position(), anchor.position());
  EXPECT_EQ(first->GetComponent<TextMesh>()->fontSize, 25.0f);

  scene.AdvanceSeconds(1.0f);
  SceneObject* second = generator.ReturnHitValueEffect(b);
  EXPECT_NE(second, first) << "still in use";
  second->GetComponent<TextOnCharacterScript>()->SetTextAnimation(anchor, Color::White(), 20);
  // After one second the scale has shrunk from 2 to 1, but the fade has not begun.
  EXPECT_EQ(first->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(first->GetComponent<TextMesh>()->color.a, 1.0f);

  scene.AdvanceSeconds(1.5f);  // 2.5 s: fading
  const float fading = first->GetComponent<TextMesh>()->color.a;
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 1.0f);
  // A wide tolerance, since the text may still be moving: anything from 30 to 90 above the anchor
  // passes.
  EXPECT_NEAR(first->position().y, anchor.position().y + 60.0f * 1.0f, 30.0f);

  scene.AdvanceSeconds(0.6f);  // 3.1 s
  EXPECT_FALSE(first->activeSelf());
  // The rise ends 60 above the anchor, which is y = 110 here.
  EXPECT_NEAR(first->position().y, anchor.position().y + 60.0f, 0.01f);
  EXPECT_LT(first->GetComponent<TextMesh>()->color.a, 0.2f);
  // The second text started at 1.0 s, so at 4.1 s it has also run for 3.1 s and is gone.
  scene.AdvanceSeconds(1.0f);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(generator.hitValuesList.size(), 2u);
  // Reuse does not move the text to b: it keeps its old height until a new animation places it.
  EXPECT_EQ(generator.ReturnHitValueEffect(b), first) << "first free in list order, untouched";
  EXPECT_EQ(first->position().y, anchor.position().y + 60.0f);
}

TEST_F(EffectPoolTest, ResourceIconsReuse) {
  SceneObject* icon = generator.ReturnResourceIconValueEffect(a);
  ASSERT_NE(icon, nullptr);
  ASSERT_GE(icon->childCount(), 1u);
  EXPECT_NE(icon->child(0).GetComponent<TextMesh>(), nullptr);
  EXPECT_NE(icon->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_FALSE(icon->activeSelf()) << "the requester shows it";
  EXPECT_EQ(icon->position(), At(a));
  // Handing an icon out does not reserve it; it stays free until the caller shows it.
  icon->SetActive(true);
  EXPECT_FALSE(generator.HasAnInactiveResourceIconValue());
  SceneObject* other = generator.ReturnResourceIconValueEffect(b);
  EXPECT_NE(other, icon);
  other->SetActive(true);
  icon->SetActive(false);
  EXPECT_TRUE(generator.HasAnInactiveResourceIconValue());
  EXPECT_EQ(generator.ReturnResourceIconValueEffect(b), icon) << "the first inactive one, untouched";
  // The icon was requested for b but remains at a, so a caller reusing one has to place it itself.
  EXPECT_EQ(icon->position(), At(a));
  EXPECT_EQ(generator.ResourceIconValuesList.size(), 2u);
}

TEST_F(EffectPoolTest, GroupPoolScans) {
  // With no groups yet, the scan reports none free and returns null.
  EXPECT_FALSE(generator.NoActivatedCharacterGroups());
  EXPECT_EQ(generator.ReturnNoActivatedCharacterGroups(), nullptr);
  CharacterObject* made = generator.CreateCharacterGroupOrReUseAndReturnButInvisible();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isCharacterGroupActive);
  // A new group is already flagged active, but it is parked far to the left at x = -2000.
  EXPECT_EQ(made->object().position(), (Vec3{-2000, 0, 0}));
  EXPECT_EQ(made->object().localEulerAngles().x, -35.0f);
  CharacterObject* second = generator.CreateCharacterGroupOrReUseAndReturnButInvisible();
  ASSERT_EQ(generator.listOfCharacterGroups.size(), 2u);

  // The two groups are released differently: second loses its flag and its object is switched off,
  // while made loses only its flag.
  second->isCharacterGroupActive = false;
  second->object().SetActive(false);
  made->isCharacterGroupActive = false;
  second->intVar1 = 42;
  EXPECT_TRUE(generator.NoActivatedCharacterGroups());
  EXPECT_EQ(generator.ReturnNoActivatedCharacterGroups(), made) << "first in list order";
  // The flag alone made the previous scan pick made. This one returns second, whose object is off
  // too, and turns both its flag and its object back on.
  CharacterObject* reused = generator.ReturnNoActivatedCharacterGroupsButInvisible();
  EXPECT_EQ(reused, second);
  EXPECT_TRUE(second->object().activeSelf());
  EXPECT_TRUE(second->isCharacterGroupActive);
  EXPECT_EQ(second->intVar1, 42) << "a reused group keeps its previous life's fields";
  EXPECT_EQ(generator.listOfCharacterGroups.size(), 2u);
}

}  // namespace
}  // namespace fern
