// What the player sees over the first group when it speaks: the whole play scene drawn by the real
// renderer, before and while a hit number, a message, a food icon, a health icon and a fish
// balloon float over the group. The hit number's dark red must show up around the group.
// With FERN_FLOATING_SHOT=/path/shot.png the frame is also saved, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Pixels within `radius` of `centre` close to the hit numbers' colour (0.74, 0, 0.08).
int HitRedPixels(OffscreenPlay& play, Vec2 centre, int radius) {
  play.DrawFrame();
  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  if (SDL_RenderReadPixels(play.platform().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4) != 0) return -1;
  int count = 0;
  for (int y = std::max(0, static_cast<int>(centre.y) - radius); y < std::min(kHeight, static_cast<int>(centre.y) + radius); ++y)
    for (int x = std::max(0, static_cast<int>(centre.x) - radius); x < std::min(kWidth, static_cast<int>(centre.x) + radius); ++x) {
      const Uint32 p = px[static_cast<std::size_t>(y) * kWidth + x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      count += (r > 150 && r < 230 && g < 40 && b < 60) ? 1 : 0;
    }
  return count;
}

TEST(FloatingTextsScreenTest, TheFirstGroupsFloatingTextsAreDrawnOverIt) {
  {
    OffscreenPlay play(kWidth, kHeight, [](KeyValueStore& files) {
      files.SaveBool("settings.txt", "hasTutorialTooltips", false);  // no tutorial page over the group
    });
    Engine& engine = play.engine();
    engine.RunFrames(3 * 45);  // the opening fade is over

    auto* generator = play.generator();
    ASSERT_NE(generator, nullptr);
    const auto groups = generator->ReturnListOfPlayerCharacterGroups();
    ASSERT_FALSE(groups.empty());
    CharacterObject& group = *groups.front();
    // The texts rise from the group's feet: look from there to a cell above it.
    const Vec3 feet = group.object().position();
    const Vec2 screen = engine.camera().WorldToScreen(feet + Vec3{0, 40, 0});
    const int radius = 120;
    const int before = HitRedPixels(play, screen, radius);

    group.SetHitNumber(42);
    group.SetText("looted", Color::White(), 0.0f);
    group.SetResourceAnimation(0, 12);
    group.SetAnimationIconAndValueOnChar(0, 3);
    group.SetSpeechBalon(static_cast<int>(SpeechBalloonIcon::Fish));
    engine.RunFrames(20);
    const int during = HitRedPixels(play, screen, radius);
    play.Shoot("FERN_FLOATING_SHOT");
    EXPECT_GT(during, before + 20) << "the hit number shows in its colour over the group";

    engine.RunFrames(4 * 45);  // all of it is gone again
    EXPECT_LE(HitRedPixels(play, screen, radius), before + 5);
  }
}

}  // namespace
}  // namespace fern
