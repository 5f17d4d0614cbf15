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

#include "backend/offscreen_play.h"
#include "backend/sdl/sdl_platform.h"
#include "common/engine/sprite_catalog.h"

namespace fern {
namespace {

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
    // Clear pictures (a transparent stand-in) are left out.
    if (info->color.a > 0) sprites.emplace_back(name, info);
  }
  std::sort(sprites.begin(), sprites.end());
  const int rows = (static_cast<int>(sprites.size()) + kColumns - 1) / kColumns;
  const int slotPixels = static_cast<int>(kSlot * kPixelsPerUnit);

  const SdlPlatformOptions options = testing::OffscreenOptions(kColumns * slotPixels, rows * slotPixels);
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

// With FERN_CONTACT_SHEET set, also a sheet of whole groups put together from their parts at the
// group template's part positions (map units from the figure's feet), at twice the map's zoom: the
// survivors with each weapon, villagers, both catapults and every dinosaur wild (top) and tamed.
TEST(ArtContactSheetTest, GroupsAssembledFromTheirParts) {
  const char* out = std::getenv("FERN_CONTACT_SHEET");
  if (!out) GTEST_SKIP() << "no sheet asked for";
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json"));
  struct Placed { std::string name; Vec2 at; int order; };
  std::vector<Placed> parts;
  auto survivors = [&](Vec2 o, int weapon) {
    const float xs[3] = {-28, 0, 28}, ys[3] = {0, 10, 0};
    for (int n = 0; n < 3; ++n) {
      const int face = (weapon * 5 + n * 6) % 14;
      const std::string sex = face < 7 ? "male" : "female";
      const std::string body = sex + "Body_" + std::to_string(face % 7);
      const Vec2 p{o.x + xs[n], o.y + ys[n]};
      const int b = 10 * (n + 1) - (n == 1 ? 20 : 0);
      parts.push_back({sex + "RightArm_0", {p.x + 7, p.y + 32}, b + 1});
      parts.push_back({sex + "RightForeArm_0", {p.x + 9, p.y + 24}, b + 2});
      parts.push_back({body, p, b + 3});
      parts.push_back({"weapon_" + std::to_string(weapon), {p.x + 13, p.y + 22}, b + 5});
      parts.push_back({sex + "LeftArm_0", {p.x - 7, p.y + 32}, b + 6});
      parts.push_back({sex + "LeftForeArm_0", {p.x - 9, p.y + 24}, b + 7});
    }
  };
  for (int w = 0; w < 11; ++w) survivors({70.0f + (w % 6) * 120.0f, -90.0f - (w / 6) * 90.0f}, w);
  parts.push_back({"catapult_0", {70, -270 + 25}, 13});
  parts.push_back({"projectile_2", {82, -270 + 50}, 16});
  parts.push_back({"catapult_1", {190, -270 + 25}, 13});
  // Villagers: five bodies whose arms are the body's children, the forearms the arms' children.
  auto villagers = [&](Vec2 o, int firstFace) {
    const Vec2 places[5] = {{-30, 8}, {0, 12}, {30, 8}, {-15, -10}, {15, -10}};
    for (int k = 0; k < 5; ++k) {
      const int face = (firstFace + 3 * k) % 14;
      const std::string sex = face < 7 ? "male" : "female";
      const Vec2 p{o.x + places[k].x, o.y + places[k].y};
      const int b = 4 * (k + 1) + 8 + (places[k].y < 0 ? 100 : 0);
      parts.push_back({sex + "Body_" + std::to_string(face % 7), p, b});
      parts.push_back({sex + "LeftArm_0", {p.x - 6, p.y + 30}, b + 1});
      parts.push_back({sex + "LeftForeArm_0", {p.x - 8, p.y + 23}, b + 2});
      parts.push_back({sex + "RightArm_0", {p.x + 6, p.y + 30}, b - 1});
      parts.push_back({sex + "RightForeArm_0", {p.x + 8, p.y + 23}, b + 1});
    }
  };
  villagers({330, -270}, 0);
  villagers({450, -270}, 8);
  parts.push_back({"selectionRing", {570, -272}, 0});
  survivors({570, -270}, 8);
  const char* kinds[6] = {"herbivore1", "herbivore2", "herbivore3", "carnivore1", "carnivore2", "carnivore3"};
  for (int k = 0; k < 6; ++k)
    for (int t = 0; t < 2; ++t) {
      const Vec2 o{70.0f + k * 120.0f, -390.0f - t * 100.0f};
      const std::string kind = kinds[k];
      parts.push_back({kind + "Body_" + std::to_string(t), o, 13});
      const Vec2 head = k == 0 ? Vec2{30, 20} : Vec2{33, 21};
      parts.push_back({kind + "Head_" + std::to_string(t), {o.x + head.x, o.y + head.y}, 15});
    }
  // The markers over a group, in a row: class icons, weapon icons, job icons, rising icons, the
  // balloon with its icons, the skull and the sleep marks.
  std::vector<std::string> markers;
  for (int i = 0; i < 6; ++i) markers.push_back("groupIcon_" + std::to_string(i));
  for (int i = 0; i < 6; ++i) markers.push_back("weaponSmallIcon_" + std::to_string(i));
  for (int i = 0; i < 5; ++i) markers.push_back("actionIcon_" + std::to_string(i));
  for (int i = 0; i < 4; ++i) markers.push_back("resourceIcon_" + std::to_string(i));
  for (const char* name : {"valueIcon_0", "speechBalloon", "speechIcon_0", "speechIcon_1", "deathSkull", "sleepingEffect"})
    markers.push_back(name);
  for (std::size_t i = 0; i < markers.size(); ++i)
    parts.push_back({markers[i], {30.0f + static_cast<float>(i % 14) * 50.0f, -570.0f - static_cast<float>(i / 14) * 45.0f}, 40});
  std::stable_sort(parts.begin(), parts.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });

  constexpr float kZoom = 1.2f;
  const SdlPlatformOptions options = testing::OffscreenOptions(static_cast<int>(740 * kZoom), static_cast<int>(640 * kZoom));
  SdlPlatform platform(options);
  Camera camera;
  camera.orthographicSize = options.height / (2 * kZoom);
  camera.position = {options.width / (2 * kZoom), -options.height / (2 * kZoom), -10};
  camera.background = Color::FromBytes(0x7D, 0xA9, 0x55);
  DrawList list;
  for (const Placed& p : parts) {
    const SpriteInfo* info = catalog.Find(Sprite::Named(p.name));
    ASSERT_NE(info, nullptr) << p.name;
    DrawItem item;
    item.sprite = Sprite::Named(p.name);
    item.size = info->size;
    item.center = {p.at.x + (0.5f - info->pivot.x) * item.size.x, p.at.y + (0.5f - info->pivot.y) * item.size.y};
    item.color = Color::White();
    list.items.push_back(item);
  }
  platform.DrawFrame(camera, catalog, list);
  std::string path = out;
  path = path.substr(0, path.rfind('.')) + "-groups.png";
  EXPECT_TRUE(platform.SaveScreenshot(path));
}

// With FERN_CONTACT_SHEET set, also `<sheet>-camp.png`: every building on a grass cell at the
// map's usual zoom, placed as the location template places its parts (the building's foot on the
// cell's centre, the construction marker 14 units up, the fireplace at the cave's foot or 19.4
// units up on a house, the kind icon and health bar 34 units up at a third of their size), then
// the kind icons at their label size and the interface pictures on a dark panel.
TEST(ArtContactSheetTest, CampBuildingsOnTheirCells) {
  const char* out = std::getenv("FERN_CONTACT_SHEET");
  if (!out) GTEST_SKIP() << "no sheet asked for";
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json"));
  struct Overlay { std::string name; Vec2 at; float scale; };
  struct Slot { std::string label; std::vector<Overlay> parts; };
  const Overlay construction{"constructionSmoke", {0, 14}, 1};
  const auto display = [](int kind) {
    return std::vector<Overlay>{{"locationIcon_" + std::to_string(kind), {-21, 34}, 0.3f}, {"healthBar", {0, 34}, 0.3f}};
  };
  const auto with = [](std::vector<Overlay> a, const std::vector<Overlay>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::vector<Slot>> rows = {
      {{"cave", with({{"house_0", {}, 1}}, display(0))},
       {"cave+fire", {{"house_0", {}, 1}, {"fireplace", {}, 1}}},
       {"house_1", with({{"house_1", {}, 1}}, display(0))},
       {"house_1+fire", {{"house_1", {}, 1}, {"fireplace", {0, 19.4f}, 1}}},
       {"house_2", {{"house_2", {}, 1}, {"fireplace", {0, 19.4f}, 1}}},
       {"house_3", {{"house_3", {}, 1}, {"fireplace", {0, 19.4f}, 1}}},
       {"house_2 building", {{"house_2", {}, 1}, construction}},
       {"house_3 upgrading", {{"house_3", {}, 1}, construction}}},
      {{"spikedWall_0", with({{"spikedWall_0", {}, 1}}, display(1))},
       {"spikedWall_1", {{"spikedWall_1", {}, 1}}},
       {"workshop_0", with({{"workshop_0", {}, 1}}, display(2))},
       {"huntingStone_0", {{"huntingStone_0", {}, 1}}},
       {"huntingStone_1", {{"huntingStone_1", {}, 1}}},
       {"ritualStone_0", {{"ritualStone_0", {}, 1}}},
       {"watchTower_0", {{"watchTower_0", {}, 1}}},
       {"tower building", {{"watchTower_0", {}, 1}, construction}}},
      {{"farm_0", {{"farm_0", {}, 1}}},
       {"farm_1", with({{"farm_1", {}, 1}}, display(6))},
       {"beastPit_0", {{"beastPit_0", {}, 1}}},
       {"machineryWorkshop_0", {{"machineryWorkshop_0", {}, 1}}},
       {"temple_0", {{"temple_0", {}, 1}}},
       {"temple building", {{"temple_0", {}, 1}, construction}},
       {"farm building", {{"farm_0", {}, 1}, construction}},
       {"selected", {{"workshop_0", {}, 1}, {"selectedBuilding", {}, 1}}}},
  };
  constexpr float kPitch = 130, kRowPitch = 190, kZoom = 0.8f;  // about the map's zoom at the start
  std::vector<std::string> ui;
  for (int i = 0; i < 13; ++i) ui.push_back("buildingsUI_" + std::to_string(i));
  for (int i = 0; i < 13; ++i) ui.push_back("technology_" + std::to_string(i));
  for (int i = 0; i < 7; ++i) ui.push_back("topBarIcon_" + std::to_string(i));
  for (const char* name : {"techTreeButton", "doneMark", "lockMark"}) ui.push_back(name);
  for (int i = 0; i < 10; ++i) ui.push_back("locationIcon_" + std::to_string(i));

  const float width = 8 * kPitch, uiTop = -3 * kRowPitch - 10, uiSize = 56, uiPitch = 64;
  const int uiPerRow = static_cast<int>(width / uiPitch);
  const int uiRows = (static_cast<int>(ui.size()) + uiPerRow - 1) / uiPerRow;
  const float uiHeight = static_cast<float>(uiRows) * uiPitch + 16;
  const float height = -uiTop + uiHeight + 10;
  const SdlPlatformOptions options = testing::OffscreenOptions(static_cast<int>(width * kZoom), static_cast<int>(height * kZoom));
  SdlPlatform platform(options);
  Camera camera;
  camera.orthographicSize = options.height / (2 * kZoom);
  camera.position = {options.width / (2 * kZoom), -options.height / (2 * kZoom), -10};
  camera.background = Color::FromBytes(0x1E, 0x2A, 0x22);

  DrawList list;
  auto place = [&](const std::string& name, Vec2 at, float scale, Vec2 size = {}) {
    const SpriteInfo* info = catalog.Find(Sprite::Named(name));
    ASSERT_NE(info, nullptr) << name;
    DrawItem item;
    item.sprite = Sprite::Named(name);
    item.size = size.x > 0 ? size : info->size * scale;
    if (name == "healthBar") item.size = {100 * scale, 10 * scale};
    item.center = {at.x + (0.5f - info->pivot.x) * item.size.x, at.y + (0.5f - info->pivot.y) * item.size.y};
    item.color = name == "healthBar" ? Color{0.2f, 0.8f, 0.25f, 1.0f} : Color::White();
    list.items.push_back(item);
  };
  auto label = [&](const std::string& text, Vec2 at) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.text = text;
    item.fontSize = 14;
    item.center = at;
    item.size = {kPitch, 20};
    item.color = Color::White();
    list.items.push_back(item);
  };
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const Vec2 cell{(static_cast<float>(c) + 0.5f) * kPitch, -(static_cast<float>(r) + 0.62f) * kRowPitch};
      place("cellGround", cell, 1);
      place("cellOutline", cell, 1);
      for (const Overlay& part : rows[r][c].parts) place(part.name, {cell.x + part.at.x, cell.y + part.at.y}, part.scale);
      label(rows[r][c].label, {cell.x, cell.y - 72});
    }
  DrawItem panel;
  panel.sprite = Sprite::Named("panelFrame");
  panel.center = {width / 2, uiTop - uiHeight / 2};
  panel.size = {width - 8, uiHeight};
  panel.color = Color::White();
  list.items.push_back(panel);
  for (std::size_t i = 0; i < ui.size(); ++i) {
    const int k = static_cast<int>(i);
    const Vec2 at{(k % uiPerRow + 0.5f) * uiPitch, uiTop - 8 - (k / uiPerRow + 0.5f) * uiPitch};
    // interface pictures are drawn at their panel's size; the kind icons at their own
    place(ui[i], at, 1, ui[i].rfind("locationIcon", 0) == 0 ? Vec2{} : Vec2{uiSize, uiSize});
  }
  platform.DrawFrame(camera, catalog, list);
  std::string path = out;
  path = path.substr(0, path.rfind('.')) + "-camp.png";
  EXPECT_TRUE(platform.SaveScreenshot(path));
}

}  // namespace
}  // namespace fern
