#pragma once
// RowLayout: places its active children one after another, horizontally (left to right) or
// vertically (top to bottom), with `spacing` between them and `padding` inside its rectangle.
// `childAlignment` places the row inside the rectangle (along the row) and each child across it.
// A child's size is its own (its RectTransform's sizeDelta, or what it measures when
// `controlChildSize` is set: a text's size at its font, a fitted row's content); `expandChildCross`
// stretches every child across the row (a column of texts as wide as the panel). With `fitWidth` /
// `fitHeight` the layout's own rectangle takes the size of its content (a tooltip panel that fits
// its texts), keeping its pivot where it is.
//
// Layout runs before drawing every frame; ForceLayout lays out the whole interface at once, for the
// game's code that must read a size in the same frame it changed a text.
#include "common/engine/component.h"

namespace fern {

enum class LayoutAxis { Horizontal, Vertical };
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class RowLayout : public ComponentOf<RowLayout> {
 public:
  LayoutAxis axis = LayoutAxis::Horizontal;
  float spacing = 0;
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool controlChildSize = false;
  bool expandChildCross = false;
  bool fitWidth = false;
  bool fitHeight = false;

  void ForceLayout();  // lays out every canvas of this engine now
};

// Children that a RowLayout leaves where their anchors put them.
class IgnoreLayout : public ComponentOf<IgnoreLayout> {};

}  // namespace fern
