#include "common/engine/particle_system.h"

#include <gtest/gtest.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/test_platform.h"

namespace fern {
namespace {

using fern::testing::TestPlatform;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // 10 particles a second over 1 s cycles, each living 0.5 s; idle until played.
  ParticleSystem& Emitter() {
    SceneObject& o = engine_.CreateObject("effect");
    o.SetActive(false);  // so the settings are in place before it first becomes active
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnEnable = false;
    ps.duration = 1;
    ps.ratePerSecond = 10;
    ps.lifetime = 0.5f;
    o.SetActive(true);
    return ps;
  }
  static void Run(ParticleSystem& ps, float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) ps.Simulate(step);
  }

  TestPlatform platform_;
  Engine engine_{platform_, EngineConfig{1, 0.05}};
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  ParticleSystem& ps = Emitter();
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  Run(ps, 0.3f);
  EXPECT_EQ(ps.particles().size(), 3u);
  Run(ps, 0.7f);  // a steady state: half a second of particles
  EXPECT_NEAR(static_cast<double>(ps.particles().size()), 5, 1);
  for (const auto& p : ps.particles()) EXPECT_LT(p.age, 0.5f);
  EXPECT_TRUE(ps.isEmitting());  // it loops
}

TEST_F(ParticleSystemTest, StopLoopingFinishesTheCycleThenTheParticles) {
  ParticleSystem& ps = Emitter();
  ps.Play();
  Run(ps, 1.4f);   // into the second cycle
  ps.loop = false;  // the rain stops: this cycle ends, the drops already falling land
  Run(ps, 0.5f);
  EXPECT_TRUE(ps.isEmitting());
  Run(ps, 0.15f);  // the cycle ended at 2.0 s
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.particles().empty());
  const std::size_t before = ps.particles().size();
  Run(ps, 0.2f);
  EXPECT_LT(ps.particles().size(), before);  // none are added
  Run(ps, 0.3f);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesFinishStopClearsThem) {
  ParticleSystem& ps = Emitter();
  ps.Play();
  Run(ps, 0.4f);
  ps.StopEmitting();
  EXPECT_TRUE(ps.isPlaying());
  Run(ps, 0.6f);
  EXPECT_FALSE(ps.isPlaying());

  ps.Play();
  Run(ps, 0.4f);
  ps.Stop();
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, BurstsCapFadeAndMotion) {
  ParticleSystem& ps = Emitter();
  ps.object().SetLocalPosition({3, 4, 0});
  ps.ratePerSecond = 0;
  ps.burst = 8;
  ps.maxParticles = 5;
  ps.speed = 2;
  ps.directionDegrees = -90;  // straight down
  ps.spreadDegrees = 0;
  ps.startColor = {1, 0.5f, 0, 0.8f};
  ps.Play();
  ASSERT_EQ(ps.particles().size(), 5u);
  ps.Simulate(0.25f);
  for (const auto& p : ps.particles()) {
    EXPECT_NEAR(p.position.x, 3, 1e-5);
    EXPECT_NEAR(p.position.y, 3.5f, 1e-5);
    EXPECT_NEAR(ps.ColorOf(p).a, 0.4f, 1e-5);  // half its life: half its alpha
    EXPECT_EQ(ps.ColorOf(p).g, 0.5f);
  }
}

TEST_F(ParticleSystemTest, PlaysOnEnableRunsWithTheFramesAndCanDeactivateWhenDone) {
  SceneObject& effect = engine_.CreateObject("fire");
  effect.SetActive(false);
  auto& ps = effect.AddComponent<ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.2f;
  ps.ratePerSecond = 20;
  ps.lifetime = 0.3f;
  ps.deactivateWhenDone = true;
  effect.SetActive(true);  // playOnEnable is the default
  EXPECT_TRUE(ps.isEmitting());
  engine_.RunFrames(2);
  EXPECT_FALSE(ps.particles().empty());
  EXPECT_TRUE(engine_.RunUntil([&] { return !effect.activeSelf(); }, 40));
  EXPECT_FALSE(ps.isPlaying());

  // A copy (a pooled effect) starts with nothing of the original's run.
  ps.playOnEnable = false;
  effect.SetActive(true);
  ps.Play();
  ps.Simulate(0.1f);
  SceneObject& copy = engine_.Instantiate(effect);
  EXPECT_TRUE(copy.GetComponent<ParticleSystem>()->particles().empty());
  EXPECT_FALSE(copy.GetComponent<ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace fern
