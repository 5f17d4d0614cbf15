#pragma once
// UiImage: a picture or a plain coloured panel of the interface, filling its rectangle. With no
// sprite it draws a rectangle of its colour. `fillAmount` shows that part of it, from the left
// (bars). A raycast target takes the pointer and blocks what is behind it.
#include "common/engine/color_target.h"
#include "common/engine/component.h"
#include "common/engine/sprite.h"

namespace fern {

class UiImage : public ComponentOf<UiImage>, public ColorTarget {
 public:
  Sprite sprite;
  Color color = Color::White();
  float fillAmount = 1;  // 0..1
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace fern
