#pragma once
// TextMesh: a text shown in the world at its object's position (hit numbers, building labels,
// floating messages), ordered with the sprites by sorting layer, then sorting order.
//
// The text may carry the rich-text colour tags of rich_text.h and "\n" line breaks; `color` is the
// colour outside any tag and its alpha fades the whole text (tweens and fades drive it through
// ColorTarget). `fontSize` is the height of a line in world units at scale 1; the object's world
// scale multiplies it, so scaling the object scales the text. The text is laid out inside a box of
// `boxSize` world units centred on the object (a zero box: the lines are placed about the object's
// position), aligned left, centred or right; with `wrap` set, lines break at the box width.
// Drawn by the WorldDrawSystem (world_draw_system.h).
#include <string>
#include <utility>

#include "common/engine/color_target.h"
#include "common/engine/component.h"
#include "common/engine/draw_list.h"
#include "common/engine/math.h"
#include "common/engine/sorting_layer.h"

namespace fern {

class TextMesh : public ComponentOf<TextMesh>, public ColorTarget, public SortingLayered {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 0.5f;
  TextAlign align = TextAlign::Center;
  Vec2 boxSize{0, 0};
  bool wrap = false;
  int sortingOrder = 0;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace fern
