// Adjacent ground hexes must tile the screen: no background pixel may show between two cells, at
// any zoom or camera position. The software renderer draws an upright opaque hex as a band and two
// cap triangles with whole-pixel corners, and a neighbour computes the same shared corner from its
// own centre, a float or two apart; a corner that lands on a different pixel in the two cells opens
// a one-pixel seam along a whole row. So a patch of cells is drawn at many sub-pixel camera offsets
// and zooms, with and without the batch being split between rows, and every pixel whose centre lies
// in an inner cell (all of whose neighbours are drawn) must be ground.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "backend/sdl/sdl_platform.h"
#include "common/engine/sprite_catalog.h"
#include "common/hex/hex_layout.h"

namespace fern {
namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kRadius = 4;  // cells with |x|, |y|, |x + y| <= kRadius; the ring at kRadius is the edge
constexpr Uint32 kBackground = 0xFF00FF;
constexpr const char* kGround[] = {"g0", "g1", "g2"};  // three colours, so neighbours differ

struct Case {
  const char* what;
  float pixelsPerUnit;
  float cellWidth, cellHeight;  // the game's ground hex is 100 x 115.47 units
  HexPoint origin;              // the patch's middle cell, far from the map's origin for the game
  Vec2 centre;                  // camera position in world units
  bool splitRows;               // a non-ground shape between rows ends each batch
};

SpriteCatalog GroundCatalog() {
  const auto manifest = std::filesystem::temp_directory_path() / "fern_hex_seam_manifest.json";
  std::ofstream(manifest) << R"({ "sprites": {
      "g0": { "shape": "hex", "color": "#7DA955", "size": [100.0, 115.47] },
      "g1": { "shape": "hex", "color": "#B0915E", "size": [100.0, 115.47] },
      "g2": { "shape": "hex", "color": "#82AD59", "size": [100.0, 115.47] },
      "mark": { "shape": "rect", "color": "#FFFFFF", "size": [1.0, 1.0] } } })";
  SpriteCatalog catalog;
  catalog.Load(manifest);
  std::filesystem::remove(manifest);
  return catalog;
}

bool Inner(HexPoint p, HexPoint origin) {
  const int x = p.x - origin.x, y = p.y - origin.y;
  return std::abs(x) < kRadius && std::abs(y) < kRadius && std::abs(x + y) < kRadius;
}

// The background pixels inside the inner cells; the first one found is described in `where`.
int Holes(SdlPlatform& platform, const SpriteCatalog& catalog, const Case& c, std::string& where) {
  const HexLayout layout{c.cellWidth, c.cellHeight};
  DrawList list;
  for (int y = -kRadius; y <= kRadius; ++y) {
    for (int x = -kRadius; x <= kRadius; ++x) {
      if (std::abs(x + y) > kRadius) continue;
      DrawItem item;
      item.sprite = Sprite::Named(kGround[((x - y) % 3 + 3) % 3]);
      item.center = layout.PointToPosition({c.origin.x + x, c.origin.y + y});
      item.size = {c.cellWidth, c.cellHeight};
      list.items.push_back(item);
    }
    if (c.splitRows) {
      DrawItem mark;  // far off the patch, but it still closes the run of ground hexes
      mark.kind = DrawKind::Rect;
      mark.center = {c.centre.x + 1.4f * kWidth / c.pixelsPerUnit, c.centre.y};
      mark.size = {1, 1};
      mark.color = Color::White();
      list.items.push_back(mark);
    }
  }
  Camera camera;
  camera.orthographicSize = kHeight / (2 * c.pixelsPerUnit);
  camera.position = {c.centre.x, c.centre.y, -10};
  camera.background = Color::FromBytes(0xFF, 0x00, 0xFF);
  camera.SetViewport(kWidth, kHeight);
  platform.DrawFrame(camera, catalog, list);

  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  if (SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4) != 0) {
    where = "cannot read the pixels back";
    return -1;
  }
  int holes = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Vec3 world = camera.ScreenToWorld({x + 0.5f, y + 0.5f});
      if (!Inner(layout.PositionToPoint({world.x, world.y}), c.origin)) continue;
      if ((px[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFF) != kBackground) continue;
      if (holes++ == 0) {
        std::ostringstream at;
        at << "first at pixel (" << x << ", " << y << ")";
        where = at.str();
      }
    }
  return holes;
}

TEST(HexSeamTest, AdjacentGroundHexesLeaveNoGap) {
  const SdlPlatformOptions options = testing::OffscreenOptions(kWidth, kHeight);
  SdlPlatform platform(options);
  const SpriteCatalog catalog = GroundCatalog();

  // Zooms from a far overview to close in, among them the playing zoom, where a cell is a whole
  // number of pixels high (72 at 720 pixels) and so every row edge lands exactly on a pixel edge;
  // cells of a unit-sized catalog too (the same map scaled).
  std::vector<Case> cases;
  const HexLayout game{100.f, 115.47f};
  const HexPoint mapCentre{31, 30};
  const Vec2 mapCentreAt = game.PointToPosition(mapCentre);
  for (const float cellPixels : {26.5f, 46.2f, 72.f, 64.66f, 24.f, 36.f, 48.f, 115.47f, 158.2f})
    for (const bool split : {false, true})
      cases.push_back({"game cells", cellPixels / 115.47f, 100.f, 115.47f, mapCentre, mapCentreAt, split});
  for (const float ppu : {42.f, 56.f, 61.3f}) cases.push_back({"unit cells", ppu, 1.f, 1.1547f, {0, 0}, {0, 0}, false});

  for (const Case& base : cases) {
    // Whole-pixel and sub-pixel camera steps in both directions, so every row edge meets a pixel
    // boundary somewhere; the last ones put part of the patch at negative screen coordinates.
    for (const float pixels : {0.f, 1.f, 2.f, 3.f, 7.f, 0.5f, 0.113f, 0.226f, 0.339f, 0.452f, 0.678f, 0.791f, 0.904f,
                               1.017f, 1.33f, 1.51f, 1.77f, -1.f, -0.31f}) {
      for (const bool offPatch : {false, true}) {
        Case c = base;
        const float shift = pixels / c.pixelsPerUnit;
        c.centre = c.centre + Vec2{shift * 0.37f, shift};
        if (offPatch) c.centre = c.centre + Vec2{0.45f, -0.4f} * (kWidth / c.pixelsPerUnit);
        std::string where;
        const int holes = Holes(platform, catalog, c, where);
        EXPECT_EQ(holes, 0) << c.what << " at " << c.pixelsPerUnit << " px/unit, camera (" << c.centre.x << ", "
                            << c.centre.y << ")" << (c.splitRows ? ", runs split per row" : "") << ": " << where;
      }
    }
  }
}

}  // namespace
}  // namespace fern
