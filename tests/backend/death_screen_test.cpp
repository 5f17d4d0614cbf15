// What the player sees when the camp's last group falls with nobody at home: the whole play scene
// drawn by the real renderer, the group's job icon, the skull over the fallen group, then the
// screen gone to black with its words and the way back to the menu.
// With FERN_DEATH_SHOT=/path/prefix the frames are also saved (prefix-job.png, prefix-skull.png,
// prefix-lost.png), for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;

// The share of the frame's pixels that are (nearly) black.
double BlackShare(OffscreenPlay& play) {
  play.DrawFrame();
  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  if (SDL_RenderReadPixels(play.platform().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4) != 0)
    return -1;
  std::size_t black = 0;
  for (Uint32 p : px) black += (((p >> 16) & 0xFF) < 12 && ((p >> 8) & 0xFF) < 12 && (p & 0xFF) < 12) ? 1 : 0;
  return static_cast<double>(black) / static_cast<double>(px.size());
}

TEST(DeathScreenTest, TheLastGroupFallsAndTheScreenGoesToBlack) {
  {
    OffscreenPlay play(kWidth, kHeight);
    Engine& engine = play.engine();
    engine.RunFrames(3 * kFramesPerSecond + 2);  // the opening fade is over

    auto* generator = play.generator();
    auto* manager = play.manager();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(manager, nullptr);
    const auto groups = generator->ReturnListOfPlayerCharacterGroups();
    ASSERT_EQ(groups.size(), 1u);
    for (Location* home : generator->listOfPlayerLocations) home->currentPop = 0;
    const double before = BlackShare(play);

    CharacterObject& group = *groups.front();
    group.SetCollectingWood();  // the job icon over the group
    engine.RunFrames(2);
    EXPECT_TRUE(group.characterActionCollectVisible->activeSelf());
    play.Shoot("FERN_DEATH_SHOT", "-job.png");

    group.GetHitCharacter(25);
    group.CheckAfterAction();
    engine.RunFrames(8);
    EXPECT_TRUE(group.DeathSkullImage->activeSelf());
    play.Shoot("FERN_DEATH_SHOT", "-skull.png");

    engine.RunFrames(5 * kFramesPerSecond + 20);  // 1 s to the end of the group, 4.5 s of the screen
    EXPECT_TRUE(manager->isLose);
    EXPECT_TRUE(manager->BlackFader->child(1).activeSelf());
    play.Shoot("FERN_DEATH_SHOT", "-lost.png");
    EXPECT_GT(BlackShare(play), std::max(0.85, before)) << "the lose screen covers the map";
  }
}

}  // namespace
}  // namespace fern
