#pragma once
// UiText: a text of the interface, with the rich-text colour tags (rich_text.h), drawn inside its
// rectangle with its alignment, wrapped at the rectangle's width when `wrap` is set. The font size
// is in canvas units. Texts do not take the pointer unless `raycastTarget` is set.
#include <string>

#include "common/engine/color_target.h"
#include "common/engine/component.h"
#include "common/engine/draw_list.h"
#include "common/engine/math.h"

namespace fern {

class UiText : public ComponentOf<UiText>, public ColorTarget {
 public:
  std::string text;
  float fontSize = 24;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool raycastTarget = false;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

 private:
  friend class UiLayout;
  // The last measure, kept while the text, size and wrap width stay: layout asks several times a
  // frame and texts rarely change.
  struct Measured {
    std::string text;
    float fontSize = -1, wrapWidth = -1;
    int measureGeneration = -1;  // which measure function made it (UiSystem::SetTextMeasure)
    Vec2 size;
  };
  mutable Measured measured_;
};

}  // namespace fern
