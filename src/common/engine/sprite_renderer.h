#pragma once
// SpriteRenderer: draws a sprite at its object's position, scaled by the object's world scale, in
// the world, ordered by sorting layer then sorting order. The colour (RGBA) tints the picture and
// is read back by the game (the sight rule reads the red component of a cell's ground).
#include <string>

#include "common/engine/color_target.h"
#include "common/engine/component.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite.h"

namespace fern {

class SpriteRenderer : public ComponentOf<SpriteRenderer>, public ColorTarget, public SortingLayered {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace fern
