// The software renderer draws a long still run of pictures on one layer (the fog over the whole
// map) from one picture of the run, and mends that picture where the run changes. It must look as
// drawing each picture does: every frame here is drawn by a renderer with the layer pass and by one
// without it, and no channel of any pixel may differ by more than the rounding of the blends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "backend/sdl/sdl_layer.h"
#include "backend/sdl/sdl_platform.h"
#include "common/engine/sprite_catalog.h"

namespace fern {
namespace {

constexpr int kTolerance = 6;  // levels of a channel: the blends round, a few translucent ones on one pixel

std::vector<Uint32> Pixels(SdlPlatform& platform, int width, int height) {
  std::vector<Uint32> px(static_cast<std::size_t>(width) * height);
  EXPECT_EQ(SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width * 4), 0);
  return px;
}

int ChannelDifference(Uint32 a, Uint32 b) {
  int most = 0;
  for (const int shift : {0, 8, 16})
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

// One renderer with the layer pass and one without, drawing the same frames.
struct TwoRenderers {
  int width, height;
  SdlPlatform& with;
  SdlPlatform without;
  std::size_t layered = 0;  // items the last frame drew as the layer's picture

  TwoRenderers(SdlPlatform& withLayer, int w, int h, std::size_t minItems)
      : width(w), height(h), with(withLayer), without(testing::OffscreenOptions(w, h)) {
    with.frameRenderer().SetLayerPass(true, minItems);
    without.frameRenderer().SetLayerPass(false);
  }

  // Draws the frame on both; "" when they agree (but within `border` pixels of the frame's left
  // and top edges), else how they differ.
  std::string Draw(const Camera& camera, const SpriteCatalog& catalog, const DrawList& list, int border = 0) {
    with.DrawFrame(camera, catalog, list);
    layered = with.frameRenderer().lastLayerItems();
    without.DrawFrame(camera, catalog, list);
    const std::vector<Uint32> a = Pixels(with, width, height), b = Pixels(without, width, height);
    int worst = 0, count = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (const int d = ChannelDifference(a[i], b[i]);
          d > kTolerance && static_cast<int>(i % width) >= border && static_cast<int>(i / width) >= border) {
        if (d > worst) worst = d, at = i;
        ++count;
      }
    if (count == 0) return {};
    return std::to_string(count) + " pixels, worst " + std::to_string(worst) + " at " + std::to_string(at % width) + "," +
           std::to_string(at / width);
  }
};

// A field of clouds over dark ground, some fading, some mirrored, seen from off-grid positions.
DrawList CloudField(const SpriteCatalog& catalog) {
  DrawList list;
  auto add = [&](const char* name, Vec2 at, Color color, int rank) {
    DrawItem d;
    d.sprite = Sprite::Named(name);
    d.center = at;
    d.size = catalog.Find(d.sprite)->size;
    d.color = color;
    d.sortingLayerRank = rank;
    list.items.push_back(d);
  };
  int n = 0;
  for (int row = -6; row <= 6; ++row)
    for (int col = -8; col <= 8; ++col, ++n) {
      const Vec2 at{col * 100.f + (row % 2 != 0 ? 50.f : 0.f), row * 86.6f};
      add("cellGround", at, Color{0.3f, 0.4f, 0.2f, 1}, 0);
      if (n % 3 == 0) add("tree_0", {at.x - 10, at.y + 30}, Color::White(), 1);
    }
  n = 0;
  for (int row = -6; row <= 6; ++row)
    for (int col = -8; col <= 8; ++col, ++n) {
      const Vec2 at{col * 100.f + (row % 2 != 0 ? 50.f : 0.f), row * 86.6f + 10};
      add(("fog_" + std::to_string(n % 4)).c_str(), at, Color{1, 1, 1, n % 7 == 3 ? 0.5f : 1.f}, 2);
      list.items.back().flipX = n % 5 == 1;
    }
  return list;
}

TEST(LayerPass, CloudFieldLooksTheSameStillChangingAndPanned) {
  constexpr int kWidth = 320, kHeight = 240;
  SdlPlatform platform(testing::OffscreenOptions(kWidth, kHeight));
  SpriteCatalog catalog;
  catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
  TwoRenderers both(platform, kWidth, kHeight, 100);
  DrawList list = CloudField(catalog);
  Camera camera;
  camera.orthographicSize = 700;
  camera.position = {13.7f, -8.2f, -10};

  // The first frame of a run is drawn item by item, the second from its picture.
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.layered, 0u);
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.layered, 221u);

  // Clouds swell, fade and change their look: the picture is mended there.
  const std::size_t firstCloud = list.items.size() - 221;
  for (std::size_t k : {firstCloud + 3, firstCloud + 40, firstCloud + 41, firstCloud + 150}) {
    list.items[k].size = list.items[k].size * 1.06f;
    list.items[k].color.a = 0.7f;
    list.items[k].flipX = !list.items[k].flipX;
    SCOPED_TRACE("changed cloud " + std::to_string(k));
    EXPECT_EQ(both.Draw(camera, catalog, list), "");
    EXPECT_EQ(both.layered, 221u);
  }

  // The camera pans by whole pixels and the picture moves along; the renderer rounds positions
  // toward zero, so a picture across the left or top edge may sit a pixel off. Then by a fraction
  // of a pixel, where any picture may: only that the layer stays in use is asked.
  const float unit = 2 * camera.orthographicSize / kHeight;
  camera.position.x += 17 * unit;
  camera.position.y -= 5 * unit;
  EXPECT_EQ(both.Draw(camera, catalog, list, 24), "");
  EXPECT_EQ(both.layered, 221u);
  camera.position.x += 0.4f * unit;
  both.Draw(camera, catalog, list);
  EXPECT_EQ(both.layered, 221u);

  // The grey filter, large pictures (zoomed in) and a run shorter than the pass takes are drawn
  // item by item.
  Camera close = camera;
  close.orthographicSize = 150;
  EXPECT_EQ(both.Draw(close, catalog, list), "");
  EXPECT_EQ(both.Draw(close, catalog, list), "");
  EXPECT_EQ(both.layered, 0u);
  list.grayscale = 0.5f;
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.layered, 0u);
  list.grayscale = 0;
  list.items.resize(firstCloud + 50);
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.Draw(camera, catalog, list), "");
  EXPECT_EQ(both.layered, 0u);
}

// The real play scene over the whole map, its clouds swelling frame after frame (once the camera
// has come to rest at the new zoom).
TEST(LayerPass, WholeMapFogLooksTheSame) {
  constexpr int kWidth = 1280, kHeight = 720;
  testing::OffscreenPlay play(kWidth, kHeight);
  TwoRenderers both(play.platform(), kWidth, kHeight, sdl::RunLayer::kMinItems);
  play.engine().RunFrames(3 * testing::OffscreenPlay::kFramesPerSecond + 2);
  play.engine().camera().orthographicSize = 3300;
  play.engine().RunFrames(4 * testing::OffscreenPlay::kFramesPerSecond);
  std::size_t layered = 0;
  for (int frame = 0; frame < 12; ++frame) {
    play.engine().RunFrames(2);  // the clouds swell meanwhile
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(both.Draw(play.engine().camera(), play.engine().sprites(), play.engine().lastDrawList()), "");
    layered = std::max(layered, both.layered);
  }
  EXPECT_GT(layered, 1000u);
}

}  // namespace
}  // namespace fern
