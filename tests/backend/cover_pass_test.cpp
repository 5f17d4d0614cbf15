// The software renderer leaves out what later opaque pictures hide and draws stretched copies only
// over their part in view. That must never change a pixel: every frame here is drawn with the
// cover pass and without it, and the two must be identical, while the pass did leave things out.
// The pieces first: the rows read from a picture, and the mask's marking and questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "backend/sdl/sdl_cover.h"
#include "backend/sdl/sdl_platform.h"
#include "common/engine/sprite_catalog.h"

namespace fern {
namespace {

using sdl::CoverMask;
using sdl::PixelRect;
using sdl::RowSpan;

TEST(CoverMask, RowsKeepTheLongestOpaqueRunAndTheVisibleSpan) {
  // Alphas of three rows of eight pixels.
  const std::vector<std::vector<Uint32>> alphas = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 128, 255, 255, 255, 0, 255, 0},
      {255, 255, 0, 255, 255, 255, 128, 0},
  };
  std::vector<Uint32> pixels;
  for (const auto& row : alphas)
    for (Uint32 a : row) pixels.push_back(a << 24 | 0x808080);
  const std::vector<RowSpan> rows = sdl::RowSpansOf(pixels.data(), 8, 3, 8 * 4);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].solidEnd - rows[0].solidBegin, 0);
  EXPECT_EQ(rows[0].inkEnd - rows[0].inkBegin, 0);
  EXPECT_EQ(rows[1].solidBegin, 2);
  EXPECT_EQ(rows[1].solidEnd, 5);
  EXPECT_EQ(rows[1].inkBegin, 1);
  EXPECT_EQ(rows[1].inkEnd, 7);
  EXPECT_EQ(rows[2].solidBegin, 3);
  EXPECT_EQ(rows[2].solidEnd, 6);
  EXPECT_EQ(rows[2].inkBegin, 0);
  EXPECT_EQ(rows[2].inkEnd, 7);
}

TEST(CoverMask, MarksAcrossWordsAndFindsWhatIsLeft) {
  CoverMask mask;
  mask.Reset(200, 10);
  RowSpan wide;
  wide.solidBegin = 0, wide.solidEnd = 80;  // pixels 50..129 once placed at x = 50: three words
  mask.Mark(50, 2, {wide, wide});
  EXPECT_TRUE(mask.Covered(50, 2, 130, 4));
  EXPECT_FALSE(mask.Covered(49, 2, 130, 4));
  EXPECT_FALSE(mask.Covered(50, 2, 131, 4));
  EXPECT_FALSE(mask.Covered(50, 1, 130, 4));
  EXPECT_TRUE(mask.Covered(60, -5, 70, 0));  // off the frame: nothing would be drawn there

  RowSpan edge;
  edge.solidBegin = 0, edge.solidEnd = 30;  // pixels 170..199, and past the frame's edge
  mask.Mark(170, 0, {edge});
  EXPECT_TRUE(mask.Covered(170, 0, 260, 1));

  // A picture at x = 100 whose ink spans 40 pixels: on the marked rows only its last ten show.
  RowSpan ink;
  ink.inkBegin = 0, ink.inkEnd = 40;
  PixelRect part;
  ASSERT_TRUE(mask.Uncovered(100, 2, {ink, ink}, part));
  EXPECT_EQ(part.x, 30);
  EXPECT_EQ(part.y, 0);
  EXPECT_EQ(part.w, 10);
  EXPECT_EQ(part.h, 2);
  // One row higher, its first row lies on an unmarked one and shows whole.
  ASSERT_TRUE(mask.Uncovered(100, 1, {ink, ink, RowSpan{}}, part));
  EXPECT_EQ(part.x, 0);
  EXPECT_EQ(part.y, 0);
  EXPECT_EQ(part.w, 40);
  EXPECT_EQ(part.h, 2);
  EXPECT_FALSE(mask.Uncovered(60, 2, {ink, ink}, part));
}

// The frame as it stands, pixel by pixel.
std::vector<Uint32> Pixels(SdlPlatform& platform, int width, int height) {
  std::vector<Uint32> px(static_cast<std::size_t>(width) * height);
  EXPECT_EQ(SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width * 4), 0);
  return px;
}

// Draws `list` without the cover pass and with it; the pixels that differ, described.
std::string Differences(SdlPlatform& platform, const Camera& camera, const SpriteCatalog& catalog, const DrawList& list,
                        int width, int height) {
  platform.frameRenderer().SetCoverPass(false);
  platform.DrawFrame(camera, catalog, list);
  const std::vector<Uint32> full = Pixels(platform, width, height);
  platform.frameRenderer().SetCoverPass(true);
  platform.DrawFrame(camera, catalog, list);
  const std::vector<Uint32> covered = Pixels(platform, width, height);
  int count = 0;
  std::string first;
  for (std::size_t i = 0; i < full.size(); ++i)
    if (full[i] != covered[i] && count++ == 0)
      first = " first at " + std::to_string(i % width) + "," + std::to_string(i / width);
  return count == 0 ? std::string() : std::to_string(count) + " pixels" + first;
}

// A patch of the map under fog: ground hexes (on some cells a second layer of ground over the
// first), trees on them, some mirrored, and clouds over all, some clouds fading, one turned and
// one mirrored, seen at the game's zooms from off-grid camera positions
// (so copies land on negative, fractional positions) and under the grey filter.
TEST(CoverPass, FogOverTreesLooksTheSameWithAndWithoutIt) {
  constexpr int kWidth = 320, kHeight = 240;
  SdlPlatform platform(testing::OffscreenOptions(kWidth, kHeight));
  SpriteCatalog catalog;
  catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");

  DrawList ground, layers, trees, fog;
  auto item = [&](DrawList& into, const char* name, Vec2 at, Color color) {
    DrawItem d;
    d.sprite = Sprite::Named(name);
    d.center = at;
    d.size = catalog.Find(d.sprite)->size;
    d.color = color;
    into.items.push_back(d);
    return &into.items.back();
  };
  int n = 0;
  for (int row = -4; row <= 4; ++row)
    for (int col = -5; col <= 5; ++col, ++n) {
      const Vec2 at{col * 100.f + (row % 2 != 0 ? 50.f : 0.f), row * 86.6f};
      item(ground, "cellGround", at, Color::White());
      if (n % 2 == 0) item(layers, "ground_0", at, Color::White());
      item(trees, n % 3 == 0 ? "tree_1" : "tree_0", {at.x - 10, at.y + 30}, Color{0.6f, 0.6f, 0.7f, 1})->flipX = n % 5 < 2;
      DrawItem* cloud = item(fog, ("fog_" + std::to_string(n % 4)).c_str(), {at.x, at.y + 10},
                             Color{1, 1, 1, n % 7 == 3 ? 0.5f : 1.f});  // every seventh is fading
      if (n == 40) cloud->rotationDegrees = 20;
      if (n == 41) cloud->flipX = true;
      if (n == 42) cloud->size = cloud->size * 1.1f;  // a swelling one
    }
  DrawList list;
  for (const DrawList* part : {&ground, &layers, &trees, &fog}) list.items.insert(list.items.end(), part->items.begin(), part->items.end());

  sdl::SdlRenderer::CoverStats total;
  for (const float size : {800.f, 450.f, 200.f})
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{37.3f, -21.7f}, Vec2{-263.9f, 151.1f}})
      for (const float grey : {0.f, 0.5f, 1.f}) {
        Camera camera;
        camera.orthographicSize = size;
        camera.position = {offset.x, offset.y, -10};
        list.grayscale = grey;
        SCOPED_TRACE("size " + std::to_string(size) + " offset " + std::to_string(offset.x) + " grey " + std::to_string(grey));
        EXPECT_EQ(Differences(platform, camera, catalog, list, kWidth, kHeight), "");
        const auto stats = platform.frameRenderer().lastCoverStats();
        total.hidden += stats.hidden;
        total.cut += stats.cut;
      }
  EXPECT_GT(total.hidden, 0);
  EXPECT_GT(total.cut, 0);
}

// Stretched copies are mirrored and tinted once, where SDL would mirror and modulate each draw: a
// mirrored cloud is the plain one read backwards, and a tinted one has the plain one's colours
// times the tint where it is opaque.
TEST(CoverPass, MirroredAndTintedCopiesMatchThePlainPicture) {
  constexpr int kSize = 200;
  SdlPlatform platform(testing::OffscreenOptions(kSize, kSize));
  SpriteCatalog catalog;
  catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
  Camera camera;
  camera.orthographicSize = kSize / 2.f;  // one pixel a unit: the 128 x 140 cloud lands on (36, 30)
  camera.position = {0, 0, -10};
  auto shot = [&](bool flipX, bool flipY, Color color) {
    DrawList list;
    DrawItem cloud;
    cloud.sprite = Sprite::Named("fog_0");
    cloud.size = catalog.Find(cloud.sprite)->size;
    cloud.flipX = flipX;
    cloud.flipY = flipY;
    cloud.color = color;
    list.items.push_back(cloud);
    platform.DrawFrame(camera, catalog, list);
    return Pixels(platform, kSize, kSize);
  };
  const std::vector<Uint32> plain = shot(false, false, Color::White());
  const std::vector<Uint32> mirroredX = shot(true, false, Color::White());
  const std::vector<Uint32> mirroredY = shot(false, true, Color::White());
  int differ = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 128; ++x) {
      const Uint32 p = plain[(30 + y) * kSize + 36 + x];
      differ += mirroredX[(30 + y) * kSize + 36 + 127 - x] != p;
      differ += mirroredY[(30 + 139 - y) * kSize + 36 + x] != p;
    }
  EXPECT_EQ(differ, 0);

  const std::vector<Uint32> tinted = shot(false, false, Color{0.5f, 0.25f, 1, 1});
  const Uint32 p = plain[100 * kSize + 100], t = tinted[100 * kSize + 100];  // inside the cloud
  EXPECT_EQ((t >> 16) & 0xFF, ((p >> 16) & 0xFF) * 128 / 255);
  EXPECT_EQ((t >> 8) & 0xFF, ((p >> 8) & 0xFF) * 64 / 255);
  EXPECT_EQ(t & 0xFF, p & 0xFF);
}

// The real play scene, fog, camp and groups, at the widest zoom and the starting one.
TEST(CoverPass, PlaySceneLooksTheSameWithAndWithoutIt) {
  constexpr int kWidth = 1280, kHeight = 720;
  testing::OffscreenPlay play(kWidth, kHeight);
  play.engine().RunFrames(3 * testing::OffscreenPlay::kFramesPerSecond + 2);
  for (const float size : {800.f, 400.f}) {
    play.engine().camera().orthographicSize = size;
    play.engine().RunFrame();
    SCOPED_TRACE("size " + std::to_string(size));
    EXPECT_EQ(Differences(play.platform(), play.engine().camera(), play.engine().sprites(), play.engine().lastDrawList(),
                          kWidth, kHeight),
              "");
    EXPECT_GT(play.platform().frameRenderer().lastCoverStats().hidden, 0);
  }
}

}  // namespace
}  // namespace fern
