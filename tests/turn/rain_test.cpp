// The weather: the rain schedule turn by turn, the look and sound that StartRain and StopRain
// switch, the rain restored from a slot file, and the thunderbolt near the selected group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/particle_system.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

constexpr int kFramesPastRealWait = 80;  // more than 1.5 s at 45 frames a second

struct RainState {
  bool willRain;
  int turnsUntilRain;
  int rainTurnsLeft;
};

class RainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(135);  // the opening fade is over
    g().turnsUntilRain = 0;
    g().rainTurnsLeft = 0;
    g().willRain = false;
    g().rainHaveThunderstorm = false;
  }
  MapGenerator& g() { return play.generator(); }
  Camera& camera() { return play.engine().camera(); }
  void Set(int turn, RainState s) {
    g().turnCounter = turn;
    g().willRain = s.willRain;
    g().turnsUntilRain = s.turnsUntilRain;
    g().rainTurnsLeft = s.rainTurnsLeft;
  }
  RainState State() { return {g().willRain, g().turnsUntilRain, g().rainTurnsLeft}; }
  // The scene has no rain effect nor icon of its own: the test gives them.
  ParticleSystem& GiveRainLook() {
    SceneObject& effect = play.engine().CreateObject("rainEffect");
    effect.SetActive(false);
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
    particles.loop = false;
    g().rainRadioactiveEffect = &effect;
    SceneObject& icon = play.engine().CreateObject("rainIcon");
    icon.SetActive(false);
    play.manager().RainRadInfoIcon = &icon;
    return particles;
  }

  PlayScene play{7};
};

// One CheckForRain from a given state, on the branches that draw nothing.
TEST_F(RainTest, OneTurnOfTheScheduleWithoutDraws) {
  struct Case {
    const char* name;
    int turn;
    RainState before;
    RainState after;
  };
  const Case cases[] = {
      {"dry, not a rain turn", 113, {false, 0, 0}, {false, 0, 0}},
      {"scheduled counts down", 113, {true, 3, 0}, {true, 2, 0}},
      {"raining counts down", 113, {false, 0, 5}, {false, 0, 4}},
      {"raining on a rain turn draws nothing", 224, {false, 0, 3}, {false, 0, 2}},
      {"turn 0 while raining", 0, {false, 0, 1}, {false, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.turn, c.before);
    Random before = play.engine().random();
    g().CheckForRain();
    const RainState s = State();
    EXPECT_EQ(s.willRain, c.after.willRain);
    EXPECT_EQ(s.turnsUntilRain, c.after.turnsUntilRain);
    EXPECT_EQ(s.rainTurnsLeft, c.after.rainTurnsLeft);
    EXPECT_EQ(before.RangeInclusive(0, 1 << 30), play.engine().random().RangeInclusive(0, 1 << 30));
  }
}

// Every 112th turn without rain: a draw of 1/2 schedules a rain 3..29 turns ahead (or again, over
// a rain already scheduled, whose countdown waits that turn); no other turn draws.
TEST_F(RainTest, RainTurnSchedulesHalfTheTime) {
  int scheduled = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    play.engine().random().Seed(seed);
    Set(112 * static_cast<int>(1 + seed % 3), {false, 0, 0});
    g().CheckForRain();
    if (g().willRain) {
      ++scheduled;
      EXPECT_GE(g().turnsUntilRain, 3);
      EXPECT_LE(g().turnsUntilRain, 29);
    } else {
      EXPECT_EQ(g().turnsUntilRain, 0);
    }
    EXPECT_EQ(g().rainTurnsLeft, 0);
  }
  EXPECT_GT(scheduled, 70);
  EXPECT_LT(scheduled, 130);

  // A rain already scheduled: rescheduled or left as it was, never counted down.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    play.engine().random().Seed(seed);
    Set(112, {true, 2, 0});
    g().CheckForRain();
    EXPECT_TRUE(g().willRain);
    EXPECT_TRUE(g().turnsUntilRain == 2 || g().turnsUntilRain >= 3);
  }
}

// A whole rain on a seeded generator, turn by turn from the scheduling turn: dry until the
// scheduled turn, raining with the look on for rainTurnsLeft turns from the turn it starts, then
// dry again with the look off.
TEST_F(RainTest, ScheduleWalkedTurnByTurn) {
  // A seed whose draw at the rain turn schedules. Frames draw from the shared generator too, so
  // the rain's own draws are read where they land: the wait at the rain turn, the length and the
  // thunderstorm at the start.
  GiveRainLook();
  for (std::uint64_t seed = 1; !g().willRain; ++seed) {
    play.engine().random().Seed(seed);
    Set(112, {false, 0, 0});
    g().CheckForRain();
  }
  const int start = 112 + g().turnsUntilRain;
  int end = start + 27;  // the first dry turn, known once the rain starts
  bool storm = false;
  for (int turn = 113; turn <= end + 2; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    g().turnCounter = turn;
    g().CheckForRain();
    if (turn == start) {
      ASSERT_GE(g().rainTurnsLeft, 12);
      ASSERT_LE(g().rainTurnsLeft, 27);
      end = start + g().rainTurnsLeft;
      storm = g().rainHaveThunderstorm;
    }
    const bool raining = turn >= start && turn < end;
    EXPECT_EQ(g().willRain, turn < start);
    EXPECT_EQ(g().rainTurnsLeft > 0, raining);
    if (turn < start) {
      EXPECT_EQ(g().turnsUntilRain, start - turn);
    }
    if (raining) {
      EXPECT_EQ(g().rainTurnsLeft, end - turn);
    }
    play.AdvanceFrames(kFramesPastRealWait);
    EXPECT_EQ(camera().rainOverlay, raining);
    EXPECT_EQ(play.manager().RainRadInfoIcon->activeSelf(), raining);
    EXPECT_FLOAT_EQ(camera().stormFlash, raining && storm ? 0.6f : 0.0f);
  }
}

TEST_F(RainTest, StartAndStopSwitchTheLookAndSound) {
  ParticleSystem& particles = GiveRainLook();
  GameManager& m = play.manager();
  g().StartCoroutine(g().StartRain(true));
  // At once: the icon, the looping particles and the rain loop; the overlay after 1.5 s.
  EXPECT_TRUE(m.RainRadInfoIcon->activeSelf());
  EXPECT_TRUE(g().rainRadioactiveEffect->activeSelf());
  EXPECT_TRUE(particles.loop);
  ASSERT_NE(m.rainSound, nullptr);
  EXPECT_TRUE(m.rainSound->isPlaying());
  EXPECT_FALSE(camera().rainOverlay);
  play.AdvanceFrames(kFramesPastRealWait);
  EXPECT_TRUE(camera().rainOverlay);
  EXPECT_FLOAT_EQ(camera().stormFlash, 0.6f);
  ASSERT_NE(m.rainWithThunderstormSound, nullptr);
  EXPECT_TRUE(m.rainWithThunderstormSound->isPlaying());
  play.AdvanceFrames(1);
  EXPECT_TRUE(play.game().platform().lastDrawList().rain);

  // Stopping leaves the schedule alone; the drops falling finish on an active object.
  g().rainTurnsLeft = 4;
  g().StopRainFunction();
  EXPECT_EQ(g().rainTurnsLeft, 4);
  EXPECT_FALSE(m.RainRadInfoIcon->activeSelf());
  EXPECT_FALSE(particles.loop);
  EXPECT_TRUE(g().rainRadioactiveEffect->activeSelf());
  EXPECT_FALSE(camera().rainOverlay);
  EXPECT_FLOAT_EQ(camera().stormFlash, 0.0f);
  play.AdvanceFrames(4 * 45);
  EXPECT_FALSE(m.rainSound->isPlaying());
  EXPECT_FALSE(m.rainWithThunderstormSound->isPlaying());

  // Raining again after a stop restarts the particles of the still active object.
  g().StartCoroutine(g().StartRain(false));
  EXPECT_TRUE(particles.loop);
  EXPECT_TRUE(particles.isPlaying());
  play.AdvanceFrames(kFramesPastRealWait);
  EXPECT_TRUE(camera().rainOverlay);
  EXPECT_FLOAT_EQ(camera().stormFlash, 0.0f);
}

TEST_F(RainTest, LoadRestoresTheStoredRain) {
  KeyValueStore& files = play.files();
  const std::string& slot = play.manager().GetSaveGameFile();
  ASSERT_FALSE(slot.empty());
  files.SaveInt(slot, "rainTurnsLeft", 5);
  files.SaveBool(slot, "rainHaveThunderstorm", true);
  files.SaveBool(slot, "willRain", false);
  g().turnsUntilRain = 9;  // no key: kept
  g().LoadAndCheckForRain();
  EXPECT_EQ(g().rainTurnsLeft, 5);
  EXPECT_TRUE(g().rainHaveThunderstorm);
  EXPECT_FALSE(g().willRain);
  EXPECT_EQ(g().turnsUntilRain, 9);
  play.AdvanceFrames(kFramesPastRealWait);
  EXPECT_TRUE(camera().rainOverlay);
  EXPECT_FLOAT_EQ(camera().stormFlash, 0.6f);
}

TEST_F(RainTest, LoadOfADryGameStartsNoRain) {
  KeyValueStore& files = play.files();
  const std::string& slot = play.manager().GetSaveGameFile();
  files.SaveInt(slot, "rainTurnsLeft", 0);
  files.SaveBool(slot, "willRain", true);
  files.SaveInt(slot, "turnsUntilRain", 12);
  g().LoadAndCheckForRain();
  EXPECT_TRUE(g().willRain);
  EXPECT_EQ(g().turnsUntilRain, 12);
  play.AdvanceFrames(kFramesPastRealWait);
  EXPECT_FALSE(camera().rainOverlay);
}

int ActiveThunderbolts(const MapGenerator& g) {
  return static_cast<int>(std::count_if(g.thunderboltEffectsList.begin(), g.thunderboltEffectsList.end(),
                                        [](const SceneObject* e) { return e->activeSelf(); }));
}

TEST_F(RainTest, ThunderboltFallsNearTheSelectedGroup) {
  PlayGroups groups(play);
  g().selectedCharacterGroup = nullptr;
  Random before = play.engine().random();
  g().StruckWithThunderbolt();
  EXPECT_EQ(ActiveThunderbolts(g()), 0);
  EXPECT_EQ(before.RangeInclusive(0, 1 << 30), play.engine().random().RangeInclusive(0, 1 << 30));

  CharacterObject& band = groups.Make(GroupMade::Survivors, {2, -1});
  g().selectedCharacterGroup = &band;
  for (int strike = 0; strike < 5; ++strike) {
    g().StruckWithThunderbolt();
    const auto lit = std::find_if(g().thunderboltEffectsList.begin(), g().thunderboltEffectsList.end(),
                                  [](const SceneObject* e) { return e->activeSelf(); });
    ASSERT_NE(lit, g().thunderboltEffectsList.end());
    const Vec3 at = (*lit)->position();
    bool near = false;
    for (int dx = -7; dx <= 7; ++dx)
      for (int dy = -7; dy <= 7; ++dy) {
        const HexPoint p = band.myPoint + HexPoint{dx, dy};
        const Vec3 cell = g().CellWorldPosition(p);
        if (Distance(p, band.myPoint) <= 7 && g().CellAt(p) != nullptr && std::abs(cell.x - at.x) < 1e-3f &&
            std::abs(cell.y - at.y) < 1e-3f)
          near = true;
      }
    EXPECT_TRUE(near);
    for (SceneObject* e : g().thunderboltEffectsList) e->SetActive(false);
  }
  EXPECT_TRUE(band.isCharacterGroupActive);
}

}  // namespace
}  // namespace fern
