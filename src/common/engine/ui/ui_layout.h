#pragma once
// UiLayout: works out the rectangles of one canvas's elements (see rect_transform.h, row_layout.h,
// scroll_view.h). Used by the UiSystem; not for the game's code.
#include <unordered_map>
#include <vector>

#include "common/engine/draw_list.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/ui_system.h"

namespace fern {

class Canvas;
class RowLayout;
class SceneObject;
class Screen;

// Canvas-unit to canvas-unit mapping: scale then move (the interface does not rotate).
struct UiAffine {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  UiAffine Then(const UiAffine& inner) const {  // this after inner
    return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
  }
  static UiAffine Move(Vec2 t) { return {1, 1, t.x, t.y}; }
  static UiAffine Scale(Vec2 s) { return {s.x, s.y, 0, 0}; }
};

// Pixels (top-left origin) of a canvas rectangle.
UiRect CanvasToScreen(const UiRect& r, float scale, float screenHeight);
Vec2 ScreenToCanvas(Vec2 pixels, float scale, float screenHeight);
ClipRect IntersectClip(const ClipRect& a, const ClipRect& b);
bool InsideClip(const ClipRect& clip, Vec2 pixels);

class UiLayout {
 public:
  UiLayout(const Screen& screen, const TextMeasure& measure, int measureGeneration)
      : screen_(screen), measure_(measure), measureGeneration_(measureGeneration) {}
  void LayoutCanvas(Canvas& canvas);

 private:
  void Prepare(SceneObject& o);
  UiRect LocalRect(SceneObject& o, Vec2 parentSize) const;
  Vec2 Measure(SceneObject& o, Vec2 available) const;
  Vec2 RowContentSize(SceneObject& o, const RowLayout& row, Vec2 size) const;
  Vec2 RowChildSize(SceneObject& child, const RowLayout& row, Vec2 inner) const;
  std::vector<std::pair<SceneObject*, UiRect>> PlaceRow(SceneObject& o, const RowLayout& row, Vec2 size) const;
  void Place(SceneObject& o, UiRect local, const UiAffine& parentToCanvas, ClipRect clip, bool root);
  void PlaceChildren(SceneObject& o, Vec2 size, const UiAffine& toCanvas, ClipRect clip);

  const Screen& screen_;
  const TextMeasure& measure_;
  int measureGeneration_;
  float scale_ = 1;
};

// A canvas inside another canvas is an interface of its own: the outer one's layout, raycast and
// drawing stop at it.
bool IsCanvasRoot(const SceneObject& o);
// The row layout that arranges `o`'s children, when active.
RowLayout* ActiveRowLayout(const SceneObject& o);
bool TakesPartInRow(const SceneObject& child);
// Depth first, `o` itself first; nullptr when none has that name.
SceneObject* FindDescendant(SceneObject& o, std::string_view name);

}  // namespace fern
