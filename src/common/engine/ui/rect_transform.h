#pragma once
// RectTransform: where an interface element sits inside its parent's rectangle. Interface
// coordinates are canvas units with y UP and the origin at the canvas's bottom-left corner (as in
// the world); one unit is one pixel times the canvas's scale. The screen rectangle the layout
// works out is in pixels with the origin top-left and y down, like every other screen position.
//
// The rectangle: the anchors pick two points of the parent's rectangle (0..1 from its bottom-left);
// with equal anchors the element is `sizeDelta` big, with its pivot (0..1 of its own size) at the
// anchor point plus `anchoredPosition`; with spread anchors its size is the spread plus `sizeDelta`.
// A row layout or scroll view above may place it instead (row_layout.h, scroll_view.h).
// The object's own transform applies on top, for tweens: localPosition moves it (canvas units) and
// localScale scales it and its children about its pivot.
//
// An object under a canvas without a RectTransform fills its parent's rectangle.
#include "common/engine/component.h"
#include "common/engine/draw_list.h"
#include "common/engine/math.h"

namespace fern {

// A rectangle in canvas units: bottom-left corner and size, y up.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool operator==(const UiRect&) const = default;
};

class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Shorthands.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {}; anchoredPosition = {}; }

  // After layout (the UiSystem's BeforeDraw or a forced layout):
  bool laidOut() const { return laidOut_; }
  UiRect rect() const { return canvasRect_; }     // canvas units, with the scales of it and above
  Vec2 layoutSize() const { return layoutSize_; } // its own size before any scale
  UiRect screenRect() const;                      // pixels, x/y the top-left corner
  ClipRect clip() const { return clip_; }          // the viewport it is drawn in (w 0: none)
  float canvasScale() const { return canvasScale_; }

 private:
  friend class UiLayout;
  bool laidOut_ = false;
  UiRect canvasRect_;
  Vec2 layoutSize_;
  ClipRect clip_;
  float canvasScale_ = 1;
  float screenHeight_ = 0;
};

}  // namespace fern
