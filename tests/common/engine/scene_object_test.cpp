/*
 * Drives scene objects through a headless game and checks when component hooks run, how copies are
 * made, how destruction is deferred, and how tags, transforms and sibling order behave. Several
 * tests attach Recorder components that write into the fixture's log and compare it with an exact
 * list, so both the hooks and their order are pinned. Changes of activation show in the log at
 * once, while start, update and the removal that follows Destroy need AdvanceFrames. Where the
 * setup itself logs, the log is cleared before the step under test.
 */
#include "common/engine/scene_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/sprite_renderer.h"
#include "support/headless_game.h"

namespace fern {
namespace {

using Log = std::vector<std::string>;

// Records every hook it gets as "<label>.<hook>".
struct Recorder : ComponentOf<Recorder> {
  // Null in a default-made Recorder, where Note then does nothing. A copy made by Instantiate
  // carries the template's pointer and label, so both write to the same log under the same name.
  Log* log = nullptr;
  std::string label;
  int value = 0;
  Recorder() = default;
  Recorder(Log* l, std::string name) : log(l), label(std::move(name)) {}
  void Note(const char* hook) {
    if (log) log->push_back(label + "." + hook);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Keeps the entries that end in the suffix, in their logged order. The size test comes first
// because the subtraction is unsigned: for "a.update" and ".update" the compare starts at 8 - 7 =
// 1, while a shorter entry would wrap round.
Log Only(const Log& log, const std::string& suffix) {
  Log out;
  for (auto& l : log)
    if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(l);
  return out;
}

class SceneObjectTest : public ::testing::Test {
 protected:
  Log log;  // before the game: the hooks of its teardown still write here
  testing::HeadlessGame game;
  Engine& engine = game.engine();
};

TEST_F(SceneObjectTest, UpdatesRunInCreationOrderWhateverTheHierarchy) {
  SceneObject& late = engine.CreateObject("late");
  SceneObject& root = engine.CreateObject("root");
  SceneObject& child = engine.CreateObject("child", &root);
  // Components go on in an order that matches neither the creation of the objects nor the tree, so
  // the expected a, b, c, d follows from the order of the AddComponent calls.
  child.AddComponent<Recorder>(&log, "a");
  late.AddComponent<Recorder>(&log, "b");
  root.AddComponent<Recorder>(&log, "c");
  child.AddComponent<Recorder>(&log, "d");
  game.AdvanceFrames(2);
  EXPECT_EQ(Only(log, ".update"), (Log{"a.update", "b.update", "c.update", "d.update", "a.update",
                                       "b.update", "c.update", "d.update"}));
}

TEST_F(SceneObjectTest, AddComponentOnALiveObjectAwakesAtOnceAndStartsBeforeTheFirstUpdate) {
  SceneObject& o = engine.CreateObject("o");
  o.AddComponent<Recorder>(&log, "r");
  EXPECT_EQ(log, (Log{"r.awake", "r.enable"}));
  game.AdvanceFrames(2);
  EXPECT_EQ(log, (Log{"r.awake", "r.enable", "r.start", "r.update", "r.update"}));
}

TEST_F(SceneObjectTest, StartWaitsUntilTheComponentIsActiveAndEnabled) {
  SceneObject& o = engine.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(&log, "r");
  // Switched off before the first frame, so awake and enable have run but start is still owed.
  r.SetEnabled(false);
  game.AdvanceFrames(2);
  EXPECT_TRUE(Only(log, ".start").empty());
  r.SetEnabled(true);
  game.AdvanceFrames(1);
  EXPECT_EQ(Only(log, ".start").size(), 1u);
  EXPECT_EQ(Only(log, ".update").size(), 1u);
}

TEST_F(SceneObjectTest, HierarchyActivationRunsEnableAndDisableOnWhatItAffects) {
  SceneObject& root = engine.CreateObject("root");
  SceneObject& child = engine.CreateObject("child", &root);
  SceneObject& off = engine.CreateObject("off", &root);
  child.AddComponent<Recorder>(&log, "child");
  off.SetActive(false);
  off.AddComponent<Recorder>(&log, "off");  // asleep: its object is inactive
  log.clear();

  // Reports child alone, since off was already inactive by its own flag and its component has not
  // awoken yet. The child's own flag stays true; what changes is activeInHierarchy.
  root.SetActive(false);
  EXPECT_EQ(log, (Log{"child.disable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  log.clear();

  off.SetActive(true);  // its parent is still inactive: nothing changes for it
  EXPECT_TRUE(log.empty());
  // The two children differ here: child awoke when its component was added and just gets enable,
  // while off becomes active for the first time and gets awake before it.
  root.SetActive(true);
  EXPECT_EQ(log, (Log{"child.enable", "off.awake", "off.enable"}));
  log.clear();

  // Both owed starts run before either update. The disables are logged by the SetActive below, and
  // the frame after it adds nothing, as neither object is active.
  game.AdvanceFrames(1);
  root.SetActive(false);
  game.AdvanceFrames(1);
  EXPECT_EQ(log, (Log{"child.start", "off.start", "child.update", "off.update", "child.disable", "off.disable"}));
}

TEST_F(SceneObjectTest, InstantiateIsADeepCopyKeepingFieldValuesAndAwakesAtOnce) {
  SceneObject& prefab = engine.CreateObject("Figure");
  prefab.SetTag("figure");
  prefab.SetLocalPosition({1, 2, 3});
  prefab.SetLocalScale({2, 2, 1});
  auto& body = prefab.AddComponent<Recorder>(&log, "body");
  body.value = 42;
  SceneObject& arm = engine.CreateObject("Arm", &prefab);
  arm.SetLocalEulerAngles({0, 0, 30});
  arm.AddComponent<Recorder>(&log, "arm").value = 7;
  SceneObject& hidden = engine.CreateObject("Hidden", &prefab);
  hidden.SetActive(false);
  auto& disabled = hidden.AddComponent<Recorder>(&log, "hidden");
  disabled.SetEnabled(false);
  log.clear();

  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& copy = engine.Instantiate(prefab, &parent);
  // These lines come from the copies, which share the template's log and labels; the template's
  // own were cleared above. The parent's component runs awake and enable before the child's, and
  // hidden is missing because its object is inactive.
  EXPECT_EQ(log, (Log{"body.awake", "body.enable", "arm.awake", "arm.enable"}));

  EXPECT_NE(&copy, &prefab);
  EXPECT_EQ(copy.parent(), &parent);
  EXPECT_EQ(copy.name(), "Figure");
  EXPECT_EQ(copy.tag(), "figure");
  EXPECT_EQ(copy.localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(copy.localScale(), (Vec3{2, 2, 1}));
  ASSERT_EQ(copy.childCount(), 2u);
  EXPECT_EQ(copy.child(0).name(), "Arm");
  EXPECT_EQ(copy.child(0).localEulerAngles().z, 30);
  EXPECT_FALSE(copy.child(1).activeSelf());
  auto* copiedBody = copy.GetComponent<Recorder>();
  ASSERT_NE(copiedBody, nullptr);
  EXPECT_NE(copiedBody, &body);
  EXPECT_EQ(copiedBody->value, 42);
  EXPECT_EQ(&copiedBody->object(), &copy);
  EXPECT_EQ(copy.child(0).GetComponent<Recorder>()->value, 7);
  EXPECT_FALSE(copy.child(1).GetComponent<Recorder>()->enabled());

  // The copy's life is its own.
  copiedBody->value = 1;
  EXPECT_EQ(body.value, 42);
  engine.Destroy(copy);
  game.AdvanceFrames(1);
  EXPECT_EQ(prefab.childCount(), 2u);
  EXPECT_EQ(parent.childCount(), 0u);
}

// A figure keeps pointers to its own parts; a copy's pointers must lead to the copy's parts.
struct Rig : ComponentOf<Rig> {
  SceneObject* arm = nullptr;
  SpriteRenderer* armSprite = nullptr;
  // Points at the ColorTarget base of a SpriteRenderer, whose address may differ from that of the
  // renderer, so the map has to cope with a pointer to a base.
  ColorTarget* tint = nullptr;
  SceneObject* outside = nullptr;
  SceneObject* armSeenInAwake = nullptr;
  void OnCloned(const CloneMap& map) override {
    arm = map(arm);
    armSprite = map(armSprite);
    tint = map(tint);
    outside = map(outside);
  }
  void Awake() override { armSeenInAwake = arm; }
};

TEST_F(SceneObjectTest, InstantiateRepointsReferencesIntoTheTemplateBeforeAwake) {
  SceneObject& world = engine.CreateObject("world");
  SceneObject& prefab = engine.CreateObject("prefab");
  SceneObject& arm = engine.CreateObject("arm", &prefab);
  auto& sprite = arm.AddComponent<SpriteRenderer>();
  // The template's own Awake runs here, before the pointers are set, so its armSeenInAwake stays
  // null. The copy's value must therefore come from the copy's own Awake.
  auto& rig = prefab.AddComponent<Rig>();
  rig.arm = &arm;
  rig.armSprite = &sprite;
  rig.tint = &sprite;
  rig.outside = &world;

  SceneObject& copy = engine.Instantiate(prefab);
  const Rig& r = *copy.GetComponent<Rig>();
  SceneObject& copiedArm = copy.child(0);
  EXPECT_EQ(r.arm, &copiedArm);
  // Would be the template's arm if the copy awoke before OnCloned had run.
  EXPECT_EQ(r.armSeenInAwake, &copiedArm);
  EXPECT_EQ(r.armSprite, copiedArm.GetComponent<SpriteRenderer>());
  EXPECT_EQ(r.tint, static_cast<ColorTarget*>(copiedArm.GetComponent<SpriteRenderer>()));
  EXPECT_EQ(r.outside, &world);
  EXPECT_EQ(rig.arm, &arm);  // the template keeps its own
}

// Every part of a larger template, and every sprite on it, maps to its own copy.
struct Roster : ComponentOf<Roster> {
  std::vector<SceneObject*> parts;
  std::vector<SpriteRenderer*> sprites;
  void OnCloned(const CloneMap& map) override {
    // Taken by reference so that the mapped pointer is written back into the vector; until then
    // the copied vector still holds the template's pointers.
    for (auto*& p : parts) p = map(p);
    for (auto*& s : sprites) s = map(s);
  }
};

// Large enough (61 objects, 31 components) that the copy's lists are searched sorted, where the
// rig above is searched in order.
TEST_F(SceneObjectTest, InstantiateRepointsEveryPartOfALargerTree) {
  constexpr int kParts = 30;
  SceneObject& prefab = engine.CreateObject("prefab");
  auto& roster = prefab.AddComponent<Roster>();
  // Each turn adds two objects and one sprite: 1 + 30 * 2 = 61 objects, and with the roster 1 + 30
  // = 31 components.
  for (int i = 0; i < kParts; ++i) {
    SceneObject& part = engine.CreateObject("part", &prefab);
    SceneObject& tip = engine.CreateObject("tip", &part);
    // The tip goes in before its part, the reverse of their creation, so entry 2 * i is a tip and
    // 2 * i + 1 its part: for i = 3, entries 6 and 7.
    roster.parts.push_back(&tip);
    roster.parts.push_back(&part);
    roster.sprites.push_back(&tip.AddComponent<SpriteRenderer>());
  }
  const SceneObject& copy = engine.Instantiate(prefab);
  const Roster& r = *copy.GetComponent<Roster>();
  for (std::size_t i = 0; i < kParts; ++i) {
    SceneObject& part = copy.child(i);
    EXPECT_EQ(r.parts[2 * i], &part.child(0));
    EXPECT_EQ(r.parts[2 * i + 1], &part);
    EXPECT_EQ(r.sprites[i], part.child(0).GetComponent<SpriteRenderer>());
  }
}

// A small tree, whose lists are searched in order from where the last search stopped: parts asked
// for backwards, twice, and with an outside object between them all come back as their copies.
TEST_F(SceneObjectTest, InstantiateRepointsASmallTreeAskedInAnyOrder) {
  SceneObject& world = engine.CreateObject("world");
  SceneObject& prefab = engine.CreateObject("prefab");
  auto& roster = prefab.AddComponent<Roster>();
  std::vector<SceneObject*> parts;
  for (int i = 0; i < 5; ++i) {
    parts.push_back(&engine.CreateObject("part", &prefab));
    roster.sprites.push_back(&parts.back()->AddComponent<SpriteRenderer>());
  }
  // Entries 0 to 4 hold parts 4 down to 0, entry 5 the outside object, and entries 6 to 11 a mixed
  // order in which part 2 comes up twice.
  for (int i = 4; i >= 0; --i) roster.parts.push_back(parts[static_cast<std::size_t>(i)]);
  roster.parts.push_back(&world);
  for (int i : {2, 0, 4, 2, 3, 1}) roster.parts.push_back(parts[static_cast<std::size_t>(i)]);
  std::reverse(roster.sprites.begin(), roster.sprites.end());

  const SceneObject& copy = engine.Instantiate(prefab);
  const Roster& r = *copy.GetComponent<Roster>();
  // The child index expected at each entry of r.parts; 99 marks the place of world, which must
  // come back as itself.
  const std::vector<std::size_t> asked{4, 3, 2, 1, 0, 99, 2, 0, 4, 2, 3, 1};
  ASSERT_EQ(r.parts.size(), asked.size());
  for (std::size_t k = 0; k < asked.size(); ++k)
    EXPECT_EQ(r.parts[k], asked[k] == 99 ? &world : &copy.child(asked[k])) << "ask " << k;
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(r.sprites[k], copy.child(4 - k).GetComponent<SpriteRenderer>()) << "sprite " << k;
}

// Copies made one after another follow the template as it stands at each: a child or a component
// added, a child destroyed (not yet removed), and a copy placed inside the template itself.
TEST_F(SceneObjectTest, EachCopyFollowsTheTemplateAsItStandsThen) {
  SceneObject& prefab = engine.CreateObject("prefab");
  engine.CreateObject("arm", &prefab);
  // Spells out a copy's children as name plus component count, so "arm0 leg1 " is an arm without
  // components and a leg with one.
  const auto shape = [](const SceneObject& copy) {
    std::string out;
    for (std::size_t i = 0; i < copy.childCount(); ++i)
      out += copy.child(i).name() + std::to_string(copy.child(i).components().size()) + " ";
    return out;
  };
  EXPECT_EQ(shape(engine.Instantiate(prefab)), "arm0 ");
  engine.CreateObject("leg", &prefab);
  EXPECT_EQ(shape(engine.Instantiate(prefab)), "arm0 leg0 ");
  prefab.child(1).AddComponent<SpriteRenderer>();
  EXPECT_EQ(shape(engine.Instantiate(prefab)), "arm0 leg1 ");
  // Marks the arm, which stays in the tree until the frame ends; the next copy already leaves it
  // out.
  engine.Destroy(prefab.child(0));
  EXPECT_EQ(shape(engine.Instantiate(prefab)), "leg1 ");
  game.AdvanceFrames(1);
  // Placed under its own template, yet made from the template as it was before: inner holds the
  // leg and no copy of itself.
  SceneObject& inner = engine.Instantiate(prefab, &prefab);
  EXPECT_EQ(shape(inner), "leg1 ");
  // Now the template holds leg and inner, so outer gets a leg and a "prefab" without components.
  // The one child counted below is that inner copy's leg.
  const SceneObject& outer = engine.Instantiate(prefab, &prefab);
  EXPECT_EQ(shape(outer), "leg1 prefab0 ");
  EXPECT_EQ(outer.child(1).childCount(), 1u);
}

// A copy is made in one piece of memory; its parts still live their own lives: a part moved out
// of the copy outlives it, a part grows its lists past the room the copy gave it, and each goes
// when it is destroyed (the sanitizer build reads freed parts and leaks as failures).
TEST_F(SceneObjectTest, PartsOfACopyOutliveItWhereverTheyMove) {
  SceneObject& prefab = engine.CreateObject("prefab");
  prefab.SetActive(false);
  prefab.AddComponent<Recorder>(&log, "body");
  SceneObject& arm = engine.CreateObject("arm", &prefab);
  arm.AddComponent<Recorder>(&log, "arm").value = 7;
  engine.CreateObject("hand", &arm).AddComponent<SpriteRenderer>();

  SceneObject& copy = engine.Instantiate(prefab);
  copy.SetActive(true);
  SceneObject& copiedArm = copy.child(0);
  SceneObject& elsewhere = engine.CreateObject("elsewhere");
  copiedArm.SetParent(&elsewhere);
  copiedArm.AddComponent<Recorder>(&log, "extra").value = 9;   // past the copy's room
  engine.CreateObject("finger", &copiedArm.child(0));          // a list the copy left empty
  engine.CreateObject("thumb", &copy);
  // The arm has left for elsewhere by now, so this takes the body and the thumb but not the arm,
  // its hand or the finger.
  engine.Destroy(copy);
  game.AdvanceFrames(1);
  log.clear();

  ASSERT_EQ(elsewhere.childCount(), 1u);
  EXPECT_EQ(copiedArm.components().size(), 2u);
  EXPECT_EQ(copiedArm.GetComponent<Recorder>()->value, 7);
  EXPECT_EQ(copiedArm.child(0).child(0).name(), "finger");
  game.AdvanceFrames(1);
  EXPECT_EQ(log, (Log{"arm.update", "extra.update"}));
  log.clear();
  engine.Destroy(elsewhere);
  game.AdvanceFrames(1);
  // Both disables come before the first destroy, and within each pass the two Recorders keep the
  // order in which they were added.
  EXPECT_EQ(log, (Log{"arm.disable", "extra.disable", "arm.destroy", "extra.destroy"}));
}

// A closing hook may make objects under its own doomed object while the scene is left; they go
// with it.
TEST_F(SceneObjectTest, ObjectsMadeByAClosingHookGoWithTheScene) {
  struct Spawner : ComponentOf<Spawner> {
    // Runs while its object is being removed and hangs a new child with a component on it, so the
    // tree grows during the clean-up.
    void OnDestroy() override { engine().CreateObject("late", &object()).AddComponent<SpriteRenderer>(); }
  };
  engine.RegisterScene("one", [](Engine& e) {
    SceneObject& prefab = e.CreateObject("prefab");
    prefab.AddComponent<Spawner>();
    e.CreateObject("part", &prefab);
    // With the template this makes four roots, each with its own Spawner, so four late objects
    // appear on leaving the scene.
    for (int i = 0; i < 3; ++i) e.Instantiate(prefab);
  });
  engine.RegisterScene("two", [](Engine&) {});
  engine.LoadScene("one");
  game.AdvanceFrames(1);
  // No frame follows: the count is read straight after the call, so the old scene must be gone
  // when LoadScene returns.
  engine.LoadScene("two");
  EXPECT_EQ(engine.rootCount(), 0u);
}

TEST_F(SceneObjectTest, AnInactiveTemplateAndItsCopiesSleepUntilActivated) {
  SceneObject& prefab = engine.CreateObject("prefab");
  prefab.SetActive(false);
  prefab.AddComponent<Recorder>(&log, "p");
  SceneObject& copy = engine.Instantiate(prefab);
  game.AdvanceFrames(1);
  EXPECT_TRUE(log.empty());
  copy.SetActive(true);
  EXPECT_EQ(log, (Log{"p.awake", "p.enable"}));
}

TEST_F(SceneObjectTest, DestroyTakesEffectAtTheEndOfTheFrameWithItsChildren) {
  SceneObject& root = engine.CreateObject("root");
  SceneObject& child = engine.CreateObject("child", &root);
  root.AddComponent<Recorder>(&log, "root");
  child.AddComponent<Recorder>(&log, "child");
  game.AdvanceFrames(1);
  log.clear();

  engine.Destroy(root);
  EXPECT_TRUE(root.isDestroyed());
  EXPECT_TRUE(child.isDestroyed());
  EXPECT_EQ(engine.rootCount(), 1u);  // still there until the frame ends
  EXPECT_TRUE(log.empty());
  engine.Destroy(child);  // a second call changes nothing
  game.AdvanceFrames(1);
  // No update shows up, so a destroyed object is skipped in the frame that removes it. Closing
  // runs in two passes, disable for parent and child, then destroy for both.
  EXPECT_EQ(log, (Log{"root.disable", "child.disable", "root.destroy", "child.destroy"}));
  EXPECT_EQ(engine.rootCount(), 0u);
}

TEST_F(SceneObjectTest, FindWithTagGivesTheFirstActiveObjectInCreationOrder) {
  SceneObject& off = engine.CreateObject("off");
  off.SetTag("generator");
  off.SetActive(false);
  SceneObject& holder = engine.CreateObject("holder");
  SceneObject& first = engine.CreateObject("first", &holder);
  first.SetTag("generator");
  SceneObject& second = engine.CreateObject("second");
  second.SetTag("generator");
  // Past the end of the roots, so holder, with first below it, goes behind second in the
  // hierarchy; first is still found before second because it was created earlier.
  holder.SetSiblingIndex(5);  // hierarchy order does not matter
  EXPECT_EQ(engine.FindWithTag("generator"), &first);
  EXPECT_EQ(engine.FindAllWithTag("generator"), (std::vector<SceneObject*>{&first, &second}));
  EXPECT_EQ(engine.FindWithTag("manager"), nullptr);
  engine.Destroy(first);
  EXPECT_EQ(engine.FindWithTag("generator"), &second);

  // Tags given late, changed, copied, and kept across the frame's clean-up of removed objects.
  game.AdvanceFrames(1);
  off.SetActive(true);
  EXPECT_EQ(engine.FindWithTag("generator"), &off);
  // Back and forth with no frame between: the last tag counts, and generator must not still list
  // off.
  off.SetTag("manager");
  off.SetTag("generator");
  off.SetTag("manager");
  EXPECT_EQ(engine.FindAllWithTag("generator"), (std::vector<SceneObject*>{&second}));
  EXPECT_EQ(engine.FindWithTag("manager"), &off);
  SceneObject& copy = engine.Instantiate(off);
  holder.SetTag("generator");  // older than second: found first
  EXPECT_EQ(engine.FindAllWithTag("generator"), (std::vector<SceneObject*>{&holder, &second}));
  EXPECT_EQ(engine.FindAllWithTag("manager"), (std::vector<SceneObject*>{&off, &copy}));
  engine.Destroy(off);
  game.AdvanceFrames(1);
  EXPECT_EQ(engine.FindAllWithTag("manager"), (std::vector<SceneObject*>{&copy}));
  EXPECT_EQ(engine.FindAllWithTag("generator"), (std::vector<SceneObject*>{&holder, &second}));
}

// Transforms compose position, z rotation and scale of the parents.
TEST_F(SceneObjectTest, WorldTransformComposesTheParents) {
  SceneObject& root = engine.CreateObject("root");
  root.SetLocalPosition({10, 0, 0});
  root.SetLocalEulerAngles({0, 0, 90});
  root.SetLocalScale({2, 2, 1});
  SceneObject& child = engine.CreateObject("child", &root);
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalEulerAngles({0, 0, 45});

  auto near = [](Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(child.position(), {10, 2, 0}));  // (1,0) scaled by 2, turned a quarter
  EXPECT_FLOAT_EQ(child.worldRotationZ(), 135);
  EXPECT_EQ(child.lossyScale(), (Vec3{2, 2, 1}));
  // Scale 2 and a turn of 90 + 45 = 135 degrees send (1,0) to 2 * (cos 135, sin 135) = (-1.414,
  // 1.414), added to the child's position.
  EXPECT_TRUE(near(child.TransformPoint({1, 0, 0}), Vec3{10, 2, 0} + Vec3{-1.41421f, 1.41421f, 0}));
  EXPECT_TRUE(near(child.InverseTransformPoint(child.TransformPoint({0.3f, -0.7f, 0})), {0.3f, -0.7f, 0}));

  // Works back through the parent: (4,5) - (10,0) = (-6,5), turned by -90 degrees gives (5,6),
  // halved gives (2.5,3).
  child.SetPosition({4, 5, 0});
  EXPECT_TRUE(near(child.position(), {4, 5, 0}));
  EXPECT_TRUE(near(child.localPosition(), {2.5f, 3, 0}));

  // A half turn about y mirrors the parts of a figure.
  SceneObject& figure = engine.CreateObject("figure");
  figure.SetLocalEulerAngles({0, 180, 0});
  SceneObject& hand = engine.CreateObject("hand", &figure);
  hand.SetLocalPosition({1, 1, 0});
  EXPECT_TRUE(near(hand.position(), {-1, 1, 0}));
}

TEST_F(SceneObjectTest, SetParentCanKeepTheWorldPlacement) {
  SceneObject& a = engine.CreateObject("a");
  a.SetLocalPosition({5, 5, 0});
  a.SetLocalScale({2, 2, 1});
  SceneObject& b = engine.CreateObject("b");
  b.SetLocalPosition({1, 1, 0});

  // Keeping the world place means new local values: (1 - 5) / 2 = -2 on both axes, and a local
  // scale of a half to cancel the parent's 2.
  b.SetParent(&a, true);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_TRUE(Vec3::Distance(b.position(), {1, 1, 0}) < 1e-5f);
  EXPECT_EQ(b.lossyScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(engine.rootCount(), 1u);

  // With false the local numbers stay as they are, so the (-2,-2) worked out under a becomes the
  // position at the root.
  b.SetParent(nullptr, false);
  EXPECT_EQ(b.localPosition(), (Vec3{-2, -2, 0}));
  EXPECT_EQ(engine.rootCount(), 2u);

  a.SetParent(&a);  // refused
  EXPECT_EQ(a.parent(), nullptr);

  // Moving under an inactive parent is a change of activation like any other.
  b.AddComponent<Recorder>(&log, "b");
  a.SetActive(false);
  log.clear();
  b.SetParent(&a);
  EXPECT_EQ(log, (Log{"b.disable"}));
  b.SetParent(nullptr);
  EXPECT_EQ(log, (Log{"b.disable", "b.enable"}));
}

TEST_F(SceneObjectTest, SiblingIndexOrdersTheChildren) {
  SceneObject& p = engine.CreateObject("p");
  for (const char* n : {"a", "b", "c"}) engine.CreateObject(n, &p);
  p.child(2).SetSiblingIndex(0);
  EXPECT_EQ(p.child(0).name(), "c");
  EXPECT_EQ(p.child(1).name(), "a");
  EXPECT_EQ(p.child(0).siblingIndex(), 0u);
  // Moves c from the front back to the end, giving a, b, c, so b is at index 1 again.
  p.child(0).SetSiblingIndex(99);  // past the end: last
  EXPECT_EQ(p.child(2).name(), "c");
  EXPECT_EQ(p.FindChild("b"), &p.child(1));
  EXPECT_EQ(p.FindChild("z"), nullptr);
}

TEST_F(SceneObjectTest, DeactivatingAParentDoesNotDisableAnInactiveChildTwice) {
  SceneObject& p = engine.CreateObject("p");
  SceneObject& c = engine.CreateObject("c", &p);
  auto& r = c.AddComponent<Recorder>(&log, "c");
  // The component is off by its own flag while its object stays active, so toggling the parent
  // must give neither disable nor enable.
  r.SetEnabled(false);
  log.clear();
  p.SetActive(false);
  p.SetActive(true);
  EXPECT_TRUE(log.empty());
  r.SetEnabled(true);
  EXPECT_EQ(log, (Log{"c.enable"}));
}

}  // namespace
}  // namespace fern
