#include "common/engine/animator.h"

#include <gtest/gtest.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/test_folder.h"
#include "common/engine/test_platform.h"

namespace fern {
namespace {

using fern::testing::FreshTestFolder;
using fern::testing::LogCapture;
using fern::testing::TestPlatform;
using fern::testing::WriteFile;

// Frames of 0.05 s and clips at 10 frames a second: a clip frame lasts two engine frames.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshTestFolder("fern_anim");
    WriteFile(folder_ / "manifest.json", R"({"clips": {
        "a_idle":   {"frames": ["i0", "i1", "i2"], "fps": 10, "loop": true},
        "a_attack": {"frames": ["k0", "k1"], "fps": 10, "loop": false, "next": "a_idle"},
        "a_die":    {"frames": ["d0", "d1"], "fps": 10, "loop": false}
      }})");
    ASSERT_TRUE(engine_.sprites().Load(folder_ / "manifest.json"));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A figure: a renderer and an animator whose default clip is set before it comes to life.
  SceneObject& Figure(const char* defaultClip = "a_idle") {
    SceneObject& o = engine_.CreateObject("figure");
    o.SetActive(false);
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<Animator>().defaultClip = defaultClip;
    o.SetActive(true);
    return o;
  }
  static std::string Shown(const SceneObject& o) { return o.GetComponent<SpriteRenderer>()->sprite.name(); }

  std::filesystem::path folder_;
  TestPlatform platform_;
  Engine engine_{platform_, EngineConfig{1, 0.05}};
};

TEST_F(AnimatorTest, DefaultClipPlaysOnActivationAndLoops) {
  SceneObject& o = Figure();
  auto& anim = *o.GetComponent<Animator>();
  EXPECT_EQ(anim.currentClipName(), "a_idle");
  EXPECT_EQ(Shown(o), "i0");  // at once, before any frame
  const char* expected[] = {"i0", "i1", "i1", "i2", "i2", "i0", "i0", "i1"};  // after frames 1..8
  for (const char* e : expected) {
    engine_.RunFrame();
    EXPECT_EQ(Shown(o), e) << "at " << anim.currentTime();
  }
  EXPECT_NEAR(anim.currentTime(), 0.4f, 1e-4);
  EXPECT_TRUE(anim.isPlaying());

  // Reactivating a pooled figure starts its default clip over.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(anim.currentTime(), 0);
  EXPECT_EQ(Shown(o), "i0");
}

TEST_F(AnimatorTest, PlayRestartsAndAOneShotGoesOnToItsNextClip) {
  SceneObject& o = Figure();
  auto& anim = *o.GetComponent<Animator>();
  engine_.RunFrames(3);
  anim.Play("a_attack");
  EXPECT_EQ(anim.currentClipName(), "a_attack");
  EXPECT_EQ(Shown(o), "k0");
  engine_.RunFrames(3);
  EXPECT_EQ(Shown(o), "k1");
  anim.Play("a_attack");  // the same clip again starts from its first frame
  EXPECT_EQ(anim.currentTime(), 0);
  EXPECT_EQ(Shown(o), "k0");
  engine_.RunFrames(4);  // 0.2 s: the two frames are over
  EXPECT_EQ(anim.currentClipName(), "a_idle");
  EXPECT_EQ(Shown(o), "i0");
}

TEST_F(AnimatorTest, AOneShotWithoutNextHoldsItsLastFrame) {
  SceneObject& o = Figure("a_die");
  auto& anim = *o.GetComponent<Animator>();
  engine_.RunFrames(10);
  EXPECT_EQ(Shown(o), "d1");
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(anim.currentClipName(), "a_die");
}

TEST_F(AnimatorTest, UnknownClipKeepsTheCurrentOneAndIsLoggedOnce) {
  SceneObject& a = Figure();
  SceneObject& b = Figure();
  engine_.RunFrames(2);
  LogCapture log;
  a.GetComponent<Animator>()->Play("a_missing");
  b.GetComponent<Animator>()->Play("a_missing");
  a.GetComponent<Animator>()->Play("a_missing");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(a.GetComponent<Animator>()->currentClipName(), "a_idle");
  EXPECT_EQ(Shown(a), "i1");
  engine_.RunFrames(2);
  EXPECT_EQ(Shown(a), "i2");  // still running
}

TEST_F(AnimatorTest, ClipsGivenByCodeComeFirstAndCopiesDriveTheirOwnRenderer) {
  SceneObject& o = Figure();
  auto& anim = *o.GetComponent<Animator>();
  SpriteClipInfo mine;
  mine.frames = {Sprite::Named("m0"), Sprite::Named("m1")};
  mine.framesPerSecond = 20;
  anim.AddClip("a_idle", mine);  // hides the catalog's clip of that name
  anim.Play("a_idle");
  EXPECT_EQ(Shown(o), "m0");

  SceneObject& copy = engine_.Instantiate(o);
  engine_.RunFrame();
  EXPECT_EQ(Shown(copy), "m1");
  EXPECT_EQ(Shown(o), "m1");
  copy.GetComponent<Animator>()->Play("a_die");
  EXPECT_EQ(Shown(copy), "d0");
  EXPECT_EQ(Shown(o), "m1");  // the template's renderer is not the copy's
}

}  // namespace
}  // namespace fern
