#pragma once
// DrawList: what one frame shows, in drawing order, built by the engine from the scene and handed to
// the platform's renderer. World items come first (sorted by sorting layer, then order, then the
// order they were met in the scene), then the UI canvas items in hierarchy order.
// The headless platform keeps the last list, so tests can read what would be on screen.
#include <string_view>
#include <vector>

#include "common/engine/math.h"
#include "common/engine/sprite.h"

namespace fern {

enum class DrawKind { Sprite, Text, Rect };
enum class TextAlign { Left, Center, Right };

struct ClipRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels; w == 0 means no clipping
};

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  bool screenSpace = false;  // true: pixels, origin top-left, y down; false: world units, y up
  Sprite sprite;             // Sprite items (and the optional background of a Rect)
  Vec2 center;               // centre of the item's box
  Vec2 size;                 // full box size (after scale)
  float rotationDegrees = 0; // counter-clockwise in world space
  Color color;               // tint and alpha (multiplies the picture)
  bool flipX = false, flipY = false;
  float fillAmount = 1;      // UI images: the part shown, filled from the left
  // Text items: the text with its rich-text tags (see rich_text.h), size in pixels at scale 1
  // (world texts: in world units), alignment inside the box, wrapping at the box width when set.
  std::string_view text;
  float fontSize = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  ClipRect clip;
  // Sort key for world items: rank of the sorting layer, then the order within it.
  int sortingLayerRank = 0;
  int sortingOrder = 0;
};

struct DrawList {
  std::vector<DrawItem> items;
  float grayscale = 0;       // camera filter strength 0..1
  bool rain = false;         // rain overlay
  float stormFlash = 0;      // 0..1 white flash over the view
  void Clear() { items.clear(); grayscale = 0; rain = false; stormFlash = 0; }
};

}  // namespace fern
