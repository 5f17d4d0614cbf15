// Every picture of content/art drawn through the real renderer: each sprite of the manifest must
// put visible pixels on screen at map zoom (a file that SDL_image cannot read, an empty SVG or a
// glyph the emoji font lacks shows as an empty slot here).
// With FERN_CONTACT_SHEET=/path/sheet.png the same grid is also saved over the map's grass, each
// slot labelled with its sprite name, for a person to look the art over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/sdl/sdl_platform.h"
#include "common/engine/sprite_catalog.h"

namespace fern {
namespace {

const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return true;
}();

constexpr int kColumns = 14;
constexpr float kSlot = 160;          // map units per slot: a cell is 100 wide
constexpr float kPixelsPerUnit = 0.56f;  // about the map's default zoom: 56 pixels a cell

TEST(ArtContactSheetTest, EveryManifestSpriteDrawsSomething) {
  const std::filesystem::path manifest = std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json";
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Load(manifest));
  std::ifstream in(manifest);
  const nlohmann::json names = nlohmann::json::parse(in)["sprites"];
  std::vector<std::pair<std::string, const SpriteInfo*>> sprites;
  for (const auto& [name, entry] : names.items()) {
    const SpriteInfo* info = catalog.Find(Sprite::Named(name));
    ASSERT_NE(info, nullptr) << name;
    // The empty parts (a figure drawn whole leaves its separate arm and head parts clear).
    if (info->color.a > 0) sprites.emplace_back(name, info);
  }
  std::sort(sprites.begin(), sprites.end());
  const int rows = (static_cast<int>(sprites.size()) + kColumns - 1) / kColumns;
  const int slotPixels = static_cast<int>(kSlot * kPixelsPerUnit);

  SdlPlatformOptions options;
  options.width = kColumns * slotPixels;
  options.height = rows * slotPixels;
  options.vSync = false;
  options.resizable = false;
  SdlPlatform platform(options);
  Camera camera;
  camera.orthographicSize = options.height / (2 * kPixelsPerUnit);
  camera.position = {options.width / (2 * kPixelsPerUnit), -options.height / (2 * kPixelsPerUnit), -10};
  // A background no picture uses, so dark outlines count too.
  camera.background = Color::FromBytes(0xFF, 0x00, 0xFF);

  auto slotCentre = [&](int k) {
    return Vec2{(k % kColumns + 0.5f) * kSlot, -(k / kColumns + 0.45f) * kSlot};
  };
  auto build = [&](bool sheet) {
    DrawList list;
    for (int k = 0; k < static_cast<int>(sprites.size()); ++k) {
      const Vec2 c = slotCentre(k);
      if (sheet) {
        DrawItem ground;
        ground.sprite = Sprite::Named("cellGround");
        ground.center = c;
        ground.size = catalog.SizeOf(ground.sprite);
        ground.color = Color::White();
        list.items.push_back(ground);
      }
      DrawItem item;
      item.sprite = Sprite::Named(sprites[k].first);
      item.size = sprites[k].second->size;
      // A unit shape ("square", a bar) is meant to be scaled by its user: shown at a readable size.
      if (std::max(item.size.x, item.size.y) < 10) item.size = item.size * (60 / std::max(item.size.x, item.size.y));
      const Vec2 pivot = sprites[k].second->pivot;
      item.center = {c.x + (0.5f - pivot.x) * item.size.x, c.y + (0.5f - pivot.y) * item.size.y};
      item.color = Color::White();
      list.items.push_back(item);
      if (sheet) {
        DrawItem label;
        label.kind = DrawKind::Text;
        label.text = sprites[k].first;
        label.fontSize = 17;
        label.center = {c.x, c.y - kSlot * 0.47f};
        label.size = {kSlot, 25};
        label.color = Color::White();
        list.items.push_back(label);
      }
    }
    return list;
  };

  // Each slot on the plain background must show something.
  platform.DrawFrame(camera, catalog, build(false));
  std::vector<Uint32> px(static_cast<std::size_t>(options.width) * options.height);
  ASSERT_EQ(SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), options.width * 4), 0);
  for (int k = 0; k < static_cast<int>(sprites.size()); ++k) {
    const int x0 = (k % kColumns) * slotPixels, y0 = (k / kColumns) * slotPixels;
    int lit = 0;
    for (int y = y0; y < y0 + slotPixels; ++y)
      for (int x = x0; x < x0 + slotPixels; ++x) lit += (px[static_cast<std::size_t>(y) * options.width + x] & 0xFFFFFF) != 0xFF00FF;
    EXPECT_GT(lit, 12) << sprites[k].first << " draws nothing";
  }

  if (const char* out = std::getenv("FERN_CONTACT_SHEET")) {
    camera.background = Color::FromBytes(0x1E, 0x2A, 0x22);
    platform.DrawFrame(camera, catalog, build(true));
    EXPECT_TRUE(platform.SaveScreenshot(out));
  }
}

}  // namespace
}  // namespace fern
