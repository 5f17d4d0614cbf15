// The night as the player sees it: the whole play scene drawn by the real renderer by day, then on
// the darkest night turn, with the night icon beside the next-turn button and the map under the
// night overlay. With FERN_NIGHT_SHOT=/path/prefix the frames are saved (prefix-day.png,
// prefix-night.png) for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Brightness {
  double red = 0, green = 0, blue = 0;
};

// The mean colour of the map's middle (the interface is at the edges).
Brightness MapMiddle(OffscreenPlay& play) {
  play.DrawFrame();
  SDL_Rect middle{kWidth / 4, kHeight / 4, kWidth / 2, kHeight / 2};
  std::vector<Uint32> px(static_cast<std::size_t>(middle.w) * middle.h);
  Brightness b;
  if (SDL_RenderReadPixels(play.platform().renderer(), &middle, SDL_PIXELFORMAT_ARGB8888, px.data(), middle.w * 4) != 0)
    return b;
  for (Uint32 p : px) {
    b.red += (p >> 16) & 0xFF;
    b.green += (p >> 8) & 0xFF;
    b.blue += p & 0xFF;
  }
  const double n = static_cast<double>(px.size());
  return {b.red / n, b.green / n, b.blue / n};
}

TEST(NightScreenTest, TheDarkestNightDimsTheMapAndShowsTheMoon) {
  OffscreenPlay play(kWidth, kHeight);
  play.engine().RunFrames(3 * OffscreenPlay::kFramesPerSecond + 2);  // the opening fade is over
  GameManager* hub = play.manager();
  MapGenerator* world = play.generator();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(world, nullptr);
  const Brightness day = MapMiddle(play);
  play.Shoot("FERN_NIGHT_SHOT", "-day.png");

  world->turnCounter = 48;
  hub->RefreshTurnCounter(48);
  play.engine().RunFrames(2);
  ASSERT_TRUE(hub->NightInfoIcon->activeSelf());
  const Brightness night = MapMiddle(play);
  play.Shoot("FERN_NIGHT_SHOT", "-night.png");

  // The overlay is (0, 0, 32/255) at 96/255: red and green fall by more than a third, blue less.
  EXPECT_LT(night.red, day.red * 0.7);
  EXPECT_LT(night.green, day.green * 0.7);
  EXPECT_GT(night.blue / day.blue, night.red / day.red) << "the night is blue";
  const UiRect icon = testing::ScreenRectOf(hub->NightInfoIcon);
  EXPECT_GT(icon.w, 0.0f);
  EXPECT_LE(icon.x + icon.w, kWidth + 0.5f);
  EXPECT_GE(icon.y, 0.0f);
}

}  // namespace
}  // namespace fern
