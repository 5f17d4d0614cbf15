// The new turn as the player sees it: night by turn, the night overlay's levels, the autosave
// interval codes, and what RefreshTurnCounter shows and switches.
#include <gtest/gtest.h>

#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "support/camp_world.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::CampWorld;

// Turns an overlay level, 0 to 8, into an alpha. The steps are uneven: 8 apart up to level 4,
// wider after that, so A(4) is 32 / 255 but A(5) is 48 / 255.
constexpr float A(int level) {
  constexpr float levels[] = {0, 8, 16, 24, 32, 48, 64, 82, 96};
  return levels[level] / 255.0f;
}

TEST(TurnCounter, NightFollowsTheTurnInACycleOf48) {
  CampWorld camp(5);
  struct Case {
    int turn;
    bool night;
  };
  // The first night runs from 43 to 59 and the second from 92 to 107. The ends are 48 turns apart,
  // but the starts are 49 apart: 91, which is 43 + 48, is still day.
  const std::vector<Case> cases = {{1, false},  {42, false}, {43, true}, {47, true}, {48, true},
                                   {59, true},  {60, false}, {91, false}, {92, true}, {107, true},
                                   {108, false}};
  for (const Case& c : cases) {
    camp.generator().turnCounter = c.turn;
    EXPECT_EQ(camp.manager().IsNightTime(), c.night) << "turn " << c.turn;
  }
  camp.manager().dayNightCycle = false;
  // Turn 50 lies inside the first night, so only the switched-off cycle can make the answer false.
  camp.generator().turnCounter = 50;
  EXPECT_FALSE(camp.manager().IsNightTime()) << "no night without the cycle";
}

TEST(TurnCounter, TheOverlayDeepensAheadOfTheNightAndLightensAfterIt) {
  struct Case {
    int turn;
    float alpha;  // below 0: left as it is
  };
  // The first rise starts at turn 40 and reaches level 8 at 47. Later rises start where the turn
  // modulo 48 is 41: 89 gives level 1, and 1006 = 20 * 48 + 46 gives level 6, while 1000 leaves 40
  // and is still clear. Before the first rise the result is negative, meaning "do not touch the
  // overlay", which differs from the 0 of a full day.
  const std::vector<Case> cases = {
      {1, -1},     {39, -1},    {40, A(1)}, {44, A(5)}, {47, A(8)}, {48, A(8)}, {55, A(8)},
      {56, A(7)},  {62, A(1)},  {63, 0},    {88, 0},    {89, A(1)}, {95, A(7)}, {96, A(8)},
      {1000, 0}, {1006, A(6)}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GameManager::NightOverlayAlpha(c.turn), c.alpha) << "turn " << c.turn;
}

TEST(TurnCounter, AutosaveCodesGiveTheirIntervalAndLabel) {
  struct Case {
    int code;
    int interval;
    const char* label;
  };
  // Codes outside 0 to 4 have an empty label but not one common interval: 7 still gives 10 turns,
  // whereas -3 gives 0, the same as OFF.
  const std::vector<Case> cases = {{0, 0, "OFF"}, {1, 10, "10"}, {2, 25, "25"}, {3, 50, "50"},
                                   {4, 100, "100"}, {7, 10, ""}, {-3, 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameManager::AutoSaveInterval(c.code), c.interval) << "code " << c.code;
    // Labels are C strings, so their characters have to be compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(GameManager::AutoSaveLabel(c.code), c.label) << "code " << c.code;
  }
}

TEST(TurnCounter, ANewTurnShowsTheNightAndSetsTheOverlay) {
  CampWorld camp(5);
  camp.Words({{"turnsCurrent", "Turn "}});
  GameManager& hub = camp.manager();
  SceneObject* overlay = camp.generator().NightSpriteGame;
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(hub.NightInfoIcon, nullptr);
  auto colour = [&] { return overlay->GetComponent<SpriteRenderer>()->color; };

  // The turn is set in both places because IsNightTime reads the generator's counter while the
  // refresh takes its turn as an argument; the two must agree.
  camp.generator().turnCounter = 42;
  hub.RefreshTurnCounter(42);
  EXPECT_FALSE(hub.NightInfoIcon->activeSelf());
  EXPECT_TRUE(overlay->activeSelf());
  // Level 3 at turn 42 (40 is level 1): the overlay is already darkening while the night icon
  // waits for turn 43.
  EXPECT_FLOAT_EQ(colour().a, A(3));
  EXPECT_FLOAT_EQ(colour().b, 32.0f / 255.0f);
  EXPECT_EQ(testing::TextAt(hub.ButtonNextTurn, {1}), "Turn 42");

  camp.generator().turnCounter = 43;
  hub.RefreshTurnCounter(43);
  EXPECT_TRUE(hub.NightInfoIcon->activeSelf());
  EXPECT_FLOAT_EQ(colour().a, A(4));

  // Full day: the overlay is clear and not drawn.
  camp.generator().turnCounter = 70;
  hub.RefreshTurnCounter(70);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(hub.NightInfoIcon->activeSelf());

  // Without the cycle the overlay keeps its last value and the icon stays hidden.
  hub.dayNightCycle = false;
  // With the cycle on, turn 96 would be night at level 8. The overlay staying off, as turn 70 left
  // it, shows that the refresh did not touch it.
  camp.generator().turnCounter = 96;
  hub.RefreshTurnCounter(96);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(hub.NightInfoIcon->activeSelf());
}

TEST(TurnCounter, TheAmbientLoopSwitchesOnlyFromTheOneThatPlays) {
  CampWorld camp(5);
  GameManager& hub = camp.manager();
  ASSERT_NE(hub.ambientJurassicSound, nullptr);
  ASSERT_NE(hub.ambientJurassicNightSound, nullptr);
  // The starting state is set by hand, day loop playing and night loop silent, because the switch
  // depends on which loop is playing when the night begins.
  hub.ambientJurassicNightSound->Stop();
  hub.ambientJurassicSound->Play();
  camp.generator().turnCounter = 43;
  hub.RefreshTurnCounter(43);
  camp.play().AdvanceFrames(120);  // both 2 s fades are over
  EXPECT_FALSE(hub.ambientJurassicSound->isPlaying());
  EXPECT_TRUE(hub.ambientJurassicNightSound->isPlaying());

  // A stopped night loop at daybreak stays stopped, and the day loop does not start.
  hub.ambientJurassicNightSound->Stop();
  // Turn 60 is the first day turn after the night. With the night loop silent there is nothing to
  // switch from, so neither loop may be playing afterwards.
  camp.generator().turnCounter = 60;
  hub.RefreshTurnCounter(60);
  camp.play().AdvanceFrames(120);
  EXPECT_FALSE(hub.ambientJurassicSound->isPlaying());
  EXPECT_FALSE(hub.ambientJurassicNightSound->isPlaying());
}

}  // namespace
}  // namespace fern
