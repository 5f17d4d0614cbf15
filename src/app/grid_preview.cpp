#include "app/grid_preview.h"

#include <algorithm>
#include <string>

#include "common/engine/sprite_renderer.h"
#include "common/hex/hex_grid.h"
#include "common/hex/hex_layout.h"

namespace fern {
namespace {

constexpr int kStandardSide = 33;
// A soft meadow green, varied a little per cell so the grid reads as ground rather than a pattern.
constexpr Color kGround = Color::FromBytes(0x86, 0xA9, 0x5E);
constexpr Color kBackground = Color::FromBytes(0x1E, 0x2A, 0x22);

void BuildGrid(Engine& engine) {
  const Sprite ground = Sprite::Named("hex_ground");
  const Sprite outline = Sprite::Named("hex_outline");
  const Vec2 cell = engine.sprites().SizeOf(ground);
  const HexLayout layout{cell.x, cell.y};
  const HexGridShape shape(kStandardSide);

  SceneObject& map = engine.CreateObject("Map");
  float maxX = 0, maxY = 0;
  for (CellNumber n = 0; n < shape.Count(); ++n) {
    const HexPoint p = shape.PointOf(n);
    const Vec2 at = layout.PointToPosition(p);
    maxX = std::max(maxX, std::abs(at.x));
    maxY = std::max(maxY, std::abs(at.y));
    SceneObject& cellObject = engine.CreateObject("Cell " + std::to_string(n), &map);
    cellObject.SetLocalPosition({at.x, at.y, 0});
    auto& g = cellObject.AddComponent<SpriteRenderer>();
    g.sprite = ground;
    const float shade = 0.96f + 0.04f * static_cast<float>(((p.x * 7 + p.y * 13) % 5 + 5) % 5) / 4.f;
    g.color = {kGround.r * shade, kGround.g * shade, kGround.b * shade, 1};
    SceneObject& edge = engine.CreateObject("Outline", &cellObject);
    auto& o = edge.AddComponent<SpriteRenderer>();
    o.sprite = outline;
    o.sortingOrder = 1;
    o.color = {1, 1, 1, 0.6f};  // a soft dark seam between cells rather than a hard black line
  }
  // Fit the whole map, with a small margin, whatever the window's shape.
  Camera& camera = engine.camera();
  const float aspect = static_cast<float>(camera.viewportWidth()) / std::max(1, camera.viewportHeight());
  const float halfHeight = maxY + cell.y * 0.5f;
  const float halfWidth = maxX + cell.x * 0.5f;
  camera.position = {0, 0, -10};
  camera.orthographicSize = 1.04f * std::max(halfHeight, halfWidth / aspect);
  camera.background = kBackground;
}

}  // namespace

void RegisterGridPreview(Engine& engine) { engine.RegisterScene(kGridPreviewScene, BuildGrid); }

}  // namespace fern
