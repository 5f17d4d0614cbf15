// What a group floats over its head, on the headless clock (45 frames a second): hit numbers and
// messages from the floating-text pool, icons with a value that rise and fade here, the speech
// balloon; their timings, their pooled objects' return, and their reuse while others still run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

// Starts what a group shows over its head on a real group of a new game and steps the scene frame
// by frame. The tests call the group's Set methods, then look in the generator's two pools, or at
// the group's own balloon, for what became active. Time passes through AdvanceFrames alone, so
// durations are whole frames: 3 s is 135. A finished text or icon goes inactive but stays in its
// list, so a test that expects a single active one must first let the earlier ones end.
constexpr int kFramesPerSecond = 45;
constexpr Color kRed{1, 0, 0, 1};

// GoogleTest builds a new fixture for each test, so no text, icon or changed group carries over
// from one test to the next.
class FloatingTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    const auto groups = play.generator().ReturnListOfPlayerCharacterGroups();
    // front() on an empty vector is undefined, and a fatal failure here also keeps the test body
    // from running with a null group.
    ASSERT_FALSE(groups.empty());
    group = groups.front();
  }

  MapGenerator& generator() { return play.generator(); }
  // Returned by reference, so a size read after a call already includes the objects that call
  // added.
  std::vector<SceneObject*>& texts() { return generator().hitValuesList; }
  std::vector<SceneObject*>& icons() { return generator().ResourceIconValuesList; }
  // Counts the running objects, while the list's size counts the idle ones too; comparing the two
  // tells reuse from growth.
  static int ActiveCount(const std::vector<SceneObject*>& pool) {
    int n = 0;
    for (const SceneObject* o : pool) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  // The one active object of a pool (none: a failure).
  static SceneObject* TheActive(const std::vector<SceneObject*>& pool) {
    SceneObject* found = nullptr;
    for (SceneObject* o : pool)
      if (o->activeSelf()) {
        // A second active object is a non-fatal failure: the scan goes on and the last one found
        // is returned.
        EXPECT_EQ(found, nullptr) << "more than one active";
        found = o;
      }
    return found;
  }
  // Frames run until `object` is inactive (at most `limit`).
  int FramesUntilInactive(const SceneObject& object, int limit = 400) {
    // The state is tested before the frame is run, so an object already inactive gives 0 and one
    // that ends during the 135th frame gives 135. The clock moves on for the whole scene, so a
    // later call measures what is left from there. An object that never ends gives the limit, 400
    // by default, which fails the caller's comparison instead of hanging the test.
    for (int frames = 0; frames < limit; ++frames) {
      if (!object.activeSelf()) return frames;
      play.AdvanceFrames(1);
    }
    return limit;
  }
  Vec3 GroupAt() const { return group->object().position(); }

  testing::PlayScene play{/*seed=*/5};
  CharacterObject* group = nullptr;
};

TEST_F(FloatingTextsTest, HitNumberRisesOverTheGroupAndIsBackInItsPoolAfterThreeSeconds) {
  group->SetHitNumber(37);
  SceneObject* text = TheActive(texts());
  ASSERT_NE(text, nullptr);
  const TextMesh& mesh = *text->GetComponent<TextMesh>();
  EXPECT_EQ(mesh.text, "37");
  EXPECT_EQ(mesh.color, (Color{0.74f, 0.0f, 0.08f, 1.0f}));
  EXPECT_EQ(mesh.fontSize, 25.0f);
  // Exact equality holds because no frame has run since the call: the text starts on the group at
  // double scale, and the rise and the shrinking come with the frames.
  EXPECT_EQ(text->position(), GroupAt());
  EXPECT_EQ(text->localScale(), (Vec3{2, 2, 1}));

  play.AdvanceFrames(2 * kFramesPerSecond);  // 2 s: on its way up, not yet fading
  EXPECT_EQ(text->localScale(), (Vec3{1, 1, 1}));
  EXPECT_GT(text->position().y, GroupAt().y + 20.0f);
  EXPECT_LT(text->position().y, GroupAt().y + 60.0f);
  EXPECT_EQ(mesh.color.a, 1.0f);
  // 45 / 2 is 22 in integers, so 112 frames have run by now and 135 - 112 = 23 are left for the
  // count below.
  play.AdvanceFrames(kFramesPerSecond / 2);  // 2.49 s
  EXPECT_GT(mesh.color.a, 0.0f);
  EXPECT_LT(mesh.color.a, 0.6f);
  const int ran = 2 * kFramesPerSecond + kFramesPerSecond / 2;
  EXPECT_EQ(FramesUntilInactive(*text), 3 * kFramesPerSecond - ran) << "3 s in all (135 frames)";
  EXPECT_NEAR(text->position().y, GroupAt().y + 60.0f, 0.01f);
}

TEST_F(FloatingTextsTest, TenHitNumbersTakeTenTextsAndTheNextTenReuseThem) {
  const std::size_t before = texts().size();
  for (int i = 0; i < 10; ++i) group->SetHitNumber(i + 1);
  EXPECT_EQ(ActiveCount(texts()), 10);
  // All ten start in the same frame, so none is free again for the next: a pool of 4 would grow to
  // 10, and one of 12 would stay at 12.
  EXPECT_EQ(texts().size(), std::max<std::size_t>(before, 10));
  std::vector<std::string> shown;
  for (SceneObject* o : texts())
    if (o->activeSelf()) shown.push_back(o->GetComponent<TextMesh>()->text);
  // The list is read in pool order, so this also requires that the texts were taken in the order
  // of the calls.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

  play.AdvanceFrames(3 * kFramesPerSecond);
  EXPECT_EQ(ActiveCount(texts()), 0) << "all faded and returned";
  // Taken after the first ten have ended, so an object that went inactive without becoming free
  // for reuse would show as growth below.
  const std::size_t pool = texts().size();
  for (int i = 0; i < 10; ++i) group->SetHitNumber(50);
  EXPECT_EQ(ActiveCount(texts()), 10);
  EXPECT_EQ(texts().size(), pool) << "reused, none made";
}

TEST_F(FloatingTextsTest, ATextStartedWhileAnotherRunsTakesASecondObject) {
  group->SetHitNumber(12);
  SceneObject* first = TheActive(texts());
  ASSERT_NE(first, nullptr);
  play.AdvanceFrames(kFramesPerSecond);
  group->SetText("looted", Color::White(), 0.0f);
  ASSERT_EQ(ActiveCount(texts()), 2);
  SceneObject* second = nullptr;
  for (SceneObject* o : texts())
    if (o->activeSelf() && o != first) second = o;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetComponent<TextMesh>()->text, "12") << "the running text is left alone";
  EXPECT_EQ(second->GetComponent<TextMesh>()->text, "looted");

  // Each keeps its own three seconds.
  EXPECT_EQ(FramesUntilInactive(*first), 2 * kFramesPerSecond);
  EXPECT_TRUE(second->activeSelf());
  // Measuring the first text ran 90 frames that the second lived through as well, so 135 - 90 = 45
  // are left for it.
  EXPECT_EQ(FramesUntilInactive(*second), kFramesPerSecond);
}

TEST_F(FloatingTextsTest, MessagesShowAfterTheirWait) {
  struct Case {
    float wait;
    int framesBeforeShown;
  };
  // A zero or negative wait shows the text within the call itself, with no frame run. With 1 s it
  // is still absent after 44 frames and there on the 45th, exactly at the group's position, so its
  // rise counts from its appearance and not from the call.
  for (const Case c : {Case{0.0f, 0}, Case{-1.0f, 0}, Case{1.0f, kFramesPerSecond}}) {
    SCOPED_TRACE(c.wait);
    play.AdvanceFrames(4 * kFramesPerSecond);  // the last case's text is gone
    ASSERT_EQ(ActiveCount(texts()), 0);
    group->SetText("notEnoughAP", kRed, c.wait);
    if (c.framesBeforeShown > 0) {
      play.AdvanceFrames(c.framesBeforeShown - 1);
      EXPECT_EQ(ActiveCount(texts()), 0) << "still waiting";
      play.AdvanceFrames(1);
    }
    SceneObject* text = TheActive(texts());
    ASSERT_NE(text, nullptr);
    const TextMesh& mesh = *text->GetComponent<TextMesh>();
    EXPECT_EQ(mesh.text, "notEnoughAP");
    EXPECT_EQ(mesh.color, kRed);
    EXPECT_EQ(mesh.fontSize, 20.0f);
    EXPECT_EQ(text->position(), GroupAt());
  }
}

TEST_F(FloatingTextsTest, IconsCarryTheirKindsPictureAndASignedValue) {
  struct Case {
    bool health;
    int kind;
    int value;
    const char* text;
  };
  // Zero gets a plus sign, and a negative number brings its own minus. Kinds 0 to 3 index the four
  // resource sprites, while the health row reads a separate table with a single entry.
  const Case cases[] = {
      {false, 0, -5, "-5"}, {false, 1, 0, "+0"}, {false, 2, 12, "+12"}, {false, 3, 7, "+7"}, {true, 0, 3, "+3"},
  };
  const GameManager& manager = play.manager();
  ASSERT_EQ(manager.resourceInGameShowSprites.size(), 4u);
  ASSERT_EQ(manager.typeOfIconAndValue.size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.health) group->SetAnimationIconAndValueOnChar(c.kind, c.value);
    else group->SetResourceAnimation(c.kind, c.value);
    SceneObject* icon = TheActive(icons());
    ASSERT_NE(icon, nullptr);
    const Sprite expected = c.health ? manager.typeOfIconAndValue[0] : manager.resourceInGameShowSprites[c.kind];
    EXPECT_EQ(icon->GetComponent<SpriteRenderer>()->sprite, expected);
    EXPECT_EQ(icon->GetComponent<SpriteRenderer>()->color, Color::White());
    const TextMesh& value = *icon->child(0).GetComponent<TextMesh>();
    EXPECT_EQ(value.text, c.text);
    EXPECT_EQ(value.color, Color::White());
    // Running the icon to its end also prepares the next case: without it two icons would be
    // active and the pool would grow past one.
    EXPECT_EQ(FramesUntilInactive(*icon), 2 * kFramesPerSecond) << "gone 2 s after it appeared";
  }
  EXPECT_EQ(icons().size(), 1u) << "one icon at a time: always the same object";
}

TEST_F(FloatingTextsTest, AnIconRisesForTwoSecondsAndFadesInTheSecond) {
  group->SetResourceAnimation(1, 8);
  SceneObject* icon = TheActive(icons());
  ASSERT_NE(icon, nullptr);
  const SpriteRenderer& sprite = *icon->GetComponent<SpriteRenderer>();
  const TextMesh& value = *icon->child(0).GetComponent<TextMesh>();
  const Vec3 at = GroupAt();
  EXPECT_EQ(icon->position(), at + Vec3(-13, -13, 0));

  play.AdvanceFrames(kFramesPerSecond);  // 1 s: half way up, still opaque
  // The path leads from 13 below the group's position to 25 above it, 38 in all, so half way is
  // -13 + 19 = 6.
  EXPECT_NEAR(icon->position().y, at.y + 6.0f, 0.5f);
  EXPECT_EQ(icon->position().x, at.x - 13.0f);
  EXPECT_EQ(sprite.color.a, 1.0f);
  EXPECT_EQ(value.color.a, 1.0f);

  play.AdvanceFrames(kFramesPerSecond / 2);  // 1.5 s: half faded, sprite and text together
  // 45 + 22 = 67 frames have run, about 1.49 s, so a fade through the second second stands near
  // 0.51; the tolerance covers the half frame lost in 45 / 2.
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
  EXPECT_NEAR(value.color.a, 0.5f, 0.05f);

  play.AdvanceFrames(kFramesPerSecond / 2 + 1);  // just past 2 s
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_NEAR(icon->position().y, at.y + 25.0f, 0.01f);
  EXPECT_LT(value.color.a, 0.1f);

  // The next icon is the same object, whole again.
  play.AdvanceFrames(3);
  group->SetResourceAnimation(0, 4);
  EXPECT_EQ(TheActive(icons()), icon);
  // The references taken in the first life still point at the same components, so they show that
  // the new start resets both colours.
  EXPECT_EQ(sprite.color, Color::White());
  EXPECT_EQ(value.color, Color::White());
  // A fade left over from the first life would lower the alpha in these frames, which the check
  // straight after the call could not show.
  play.AdvanceFrames(2);
  EXPECT_EQ(value.color.a, 1.0f) << "no fade of the last life reaches the new one";
}

TEST_F(FloatingTextsTest, IconsStartedTogetherOverlapAndEachTakesItsOwn) {
  group->SetResourceAnimation(0, 20);
  group->SetResourceAnimation(1, 20);
  ASSERT_EQ(ActiveCount(icons()), 2);
  // Indexing relies on the two icons being the first objects of the pool.
  EXPECT_EQ(icons()[0]->position(), icons()[1]->position());
  play.AdvanceFrames(kFramesPerSecond);
  EXPECT_EQ(icons()[0]->position(), icons()[1]->position()) << "same path";
  group->SetAnimationIconAndValueOnChar(0, 5);  // while both still run
  EXPECT_EQ(ActiveCount(icons()), 3);
  // The first two have now run 91 frames, past their 90, and the third has run 46.
  play.AdvanceFrames(kFramesPerSecond + 1);
  EXPECT_EQ(ActiveCount(icons()), 1) << "the first two are back, the third runs on";
  group->SetResourceAnimation(2, 1);
  EXPECT_EQ(icons().size(), 3u) << "a free one was taken";
}

TEST_F(FloatingTextsTest, TheBalloonShowsTheIconOfItsValue) {
  SceneObject& balloon = *group->speechBalon;
  ASSERT_EQ(balloon.childCount(), 3u);
  struct Case {
    int iconValue;
    int shownChild;  // -1: none
  };
  // Values 2 and 3 share the icon of value 0, and no case shows the third child. An unknown value
  // such as 7 or -1 hides all three icons but still brings the balloon up. No frame runs between
  // the cases, so a call must also hide the icon of the one before.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{7, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.iconValue);
    group->SetSpeechBalon(c.iconValue);
    EXPECT_TRUE(balloon.activeSelf());
    for (int child = 0; child < 3; ++child)
      EXPECT_EQ(balloon.child(static_cast<std::size_t>(child)).activeSelf(), child == c.shownChild) << child;
  }
}

TEST_F(FloatingTextsTest, TheBalloonStaysThreeSecondsAfterTheLastCall) {
  SceneObject& balloon = *group->speechBalon;
  group->SetSpeechBalon(0);
  EXPECT_EQ(FramesUntilInactive(balloon), 3 * kFramesPerSecond);

  group->SetSpeechBalon(1);
  play.AdvanceFrames(2 * kFramesPerSecond);
  group->SetSpeechBalon(0);  // restarts the time and replaces the icon
  // Now 140 frames after the first call and 50 after the second: a timer left from the first would
  // have hidden the balloon 5 frames ago.
  play.AdvanceFrames(kFramesPerSecond + 5);
  EXPECT_TRUE(balloon.activeSelf()) << "3 s after the first call, 1 s after the second";
  EXPECT_TRUE(balloon.child(0).activeSelf());
  EXPECT_FALSE(balloon.child(1).activeSelf());
  EXPECT_EQ(FramesUntilInactive(balloon), 2 * kFramesPerSecond - 5);
}

TEST_F(FloatingTextsTest, TheBalloonIsDrawnInFrontOfTheMapAndPulsesWhileUp) {
  SceneObject& balloon = *group->speechBalon;
  const auto* renderer = balloon.GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  group->SetSpeechBalon(1);
  play.AdvanceFrames(1);
  EXPECT_EQ(renderer->sortingOrder, 30000);
  // One above the balloon, so the icon is drawn over its background.
  EXPECT_EQ(balloon.child(1).GetComponent<SpriteRenderer>()->sortingOrder, 30001);
  EXPECT_TRUE(balloon.child(1).GetComponent<SpriteRenderer>()->sprite.valid());

  const float start = balloon.localScale().x;
  play.AdvanceFrames(10);
  const float grown = balloon.localScale().x;
  EXPECT_GT(grown, start);
  // This makes 146 frames since the call, past the 135 the balloon stays up, so the scale read
  // next is the one it was hidden with.
  play.AdvanceFrames(3 * kFramesPerSecond);
  ASSERT_FALSE(balloon.activeSelf());
  const float stopped = balloon.localScale().x;
  play.AdvanceFrames(10);
  EXPECT_EQ(balloon.localScale().x, stopped) << "no pulse while hidden";
}

TEST_F(FloatingTextsTest, EverythingStartedOnAGroupThatLeavesTheMapStillEndsOnTime) {
  group->SetHitNumber(99);
  // Half a second is 22.5 frames, so the message comes up when the group has already ended, yet
  // within the first 45 frames below. It then runs 135 more, which the total of 180 covers.
  group->SetText("failed", kRed, 0.5f);
  group->SetResourceAnimation(0, 10);
  group->SetSpeechBalon(1);
  // The group ends: inactive at once, its object hidden.
  group->isCharacterGroupActive = false;
  group->object().SetActive(false);

  play.AdvanceFrames(kFramesPerSecond);
  EXPECT_EQ(ActiveCount(texts()), 2) << "the waiting message came up all the same";
  play.AdvanceFrames(3 * kFramesPerSecond);
  EXPECT_EQ(ActiveCount(texts()), 0);
  EXPECT_EQ(ActiveCount(icons()), 0);
  EXPECT_FALSE(group->speechBalon->activeSelf()) << "a reused group object carries no old balloon";
}

}  // namespace
}  // namespace fern
