/*
 * Turns the anchors, row layouts and scroll offsets of one canvas's tree into rectangles that are
 * stored on the RectTransforms. LayoutCanvas makes two passes from the root: Prepare adds
 * RectTransforms and updates slider parts and field texts, then Place and PlaceChildren call each
 * other down the tree, parent first, because a child's rectangle depends on its parent's size.
 * Measure, RowChildSize and RowContentSize work out sizes without placing anything, so a fitted
 * row knows its size before its children get theirs. scale_ has to be set before Place, which
 * copies it to the RectTransforms for later pixel conversions.
 */
#include "common/engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "common/engine/scene_object.h"
#include "common/engine/screen.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/slider.h"
#include "common/engine/ui/text.h"

namespace fern {

// The top edge gives the pixel y, since pixels run downwards: at scale 2 on a screen 600 high,
// {10, 20, 100, 50} becomes {20, 600 - 140, 200, 100}, so y is 460.
UiRect CanvasToScreen(const UiRect& r, float scale, float screenHeight) {
  return {r.x * scale, screenHeight - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

Vec2 ScreenToCanvas(Vec2 pixels, float scale, float screenHeight) {
  return {pixels.x / scale, (screenHeight - pixels.y) / scale};
}

// A width of 0 means "no clipping" here, so the other rectangle is returned unchanged.
ClipRect IntersectClip(const ClipRect& a, const ClipRect& b) {
  if (a.w == 0) return b;
  if (b.w == 0) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // An empty overlap still has to clip everything, and w == 0 would mean "no clipping".
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 1e-6f, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool InsideClip(const ClipRect& clip, Vec2 p) {
  if (clip.w == 0) return true;
  return p.x >= clip.x && p.x <= clip.x + clip.w && p.y >= clip.y && p.y <= clip.y + clip.h;
}

// Uses the scale and screen height kept from the last layout; after a resize it describes the old
// screen until layout runs again.
UiRect RectTransform::screenRect() const { return CanvasToScreen(canvasRect_, canvasScale_, screenHeight_); }

// A disabled Canvas does not count, so its object is laid out as part of the canvas around it.
bool IsCanvasRoot(const SceneObject& o) {
  auto* c = o.GetComponent<Canvas>();
  return c && c->enabled();
}

RowLayout* ActiveRowLayout(const SceneObject& o) {
  auto* row = o.GetComponent<RowLayout>();
  return row && row->enabled() ? row : nullptr;
}

// RowContentSize and PlaceRow both go by this test, so a fitted row is measured with the same
// children that it places.
bool TakesPartInRow(const SceneObject& child) {
  if (!child.activeSelf() || child.isDestroyed() || IsCanvasRoot(child)) return false;
  auto* ignore = child.GetComponent<IgnoreLayout>();
  return !(ignore && ignore->enabled());
}

SceneObject* FindDescendant(SceneObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (auto* found = FindDescendant(o.child(i), name)) return found;
  return nullptr;
}

namespace {

SceneObject* ScrollContent(SceneObject& viewport, const ScrollView& sv) {
  if (auto* named = viewport.FindChild(sv.contentName)) return named;
  return viewport.childCount() > 0 ? &viewport.child(0) : nullptr;
}

// Tests that the component is there, not that it is enabled, so one that is enabled later already
// has its rectangle.
bool NeedsRect(const SceneObject& o) {
  return o.GetComponent<UiImage>() || o.GetComponent<UiText>() || o.GetComponent<Button>() ||
         o.GetComponent<Slider>() || o.GetComponent<InputField>() || o.GetComponent<ScrollView>() ||
         o.GetComponent<RowLayout>();
}

}  // namespace

// Before measuring: widgets put their parts where their state says, and every element that is seen
// or takes the pointer gets a RectTransform (filling its parent) if it was made without one.
void UiLayout::Prepare(SceneObject& o) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  auto ensureRect = [](SceneObject& e) -> RectTransform* {
    if (auto* rt = e.GetComponent<RectTransform>()) return rt;
    // Plain grouping objects stay without a RectTransform; LocalRect gives them the whole
    // rectangle of their parent.
    if (e.GetComponent<Canvas>() || !NeedsRect(e)) return nullptr;
    auto& rt = e.AddComponent<RectTransform>();
    rt.Stretch();
    return &rt;
  };
  ensureRect(o);
  if (auto* slider = o.GetComponent<Slider>()) {
    const float t = slider->normalizedValue();
    // The search starts at the slider itself, so a slider that bears the part's name finds itself;
    // the test keeps its own anchors from being overwritten.
    if (auto* fill = FindDescendant(o, slider->fillName); fill && fill != &o) {
      if (auto* rt = ensureRect(*fill)) {
        // With sizeDelta zero the anchors alone decide the size: a normalized value of 0.25 fills
        // the left quarter at full height.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {t, 1};
        rt->anchoredPosition = {};
        rt->sizeDelta = {};
      }
    }
    if (auto* handle = FindDescendant(o, slider->handleName); handle && handle != &o) {
      if (auto* rt = ensureRect(*handle)) {
        // Equal anchors leave the knob its own sizeDelta; only the point it hangs on moves along
        // the slider.
        rt->anchorMin = rt->anchorMax = {t, 0.5f};
        rt->anchoredPosition = {};
      }
    }
  }
  if (auto* field = o.GetComponent<InputField>()) field->SyncShownText();
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (!IsCanvasRoot(o.child(i))) Prepare(o.child(i));
}

// A fitted row comes before a text on the same object, and an element with neither simply takes
// the space offered.
Vec2 UiLayout::Measure(SceneObject& o, Vec2 available) const {
  if (auto* row = ActiveRowLayout(o); row && (row->fitWidth || row->fitHeight)) {
    const Vec2 content = RowContentSize(o, *row, available);
    return {row->fitWidth ? content.x : available.x, row->fitHeight ? content.y : available.y};
  }
  if (auto* text = o.GetComponent<UiText>(); text && text->enabled()) {
    const float wrap = text->wrap ? available.x : 0;
    auto& m = text->measured_;
    // The cached size holds only while everything it was computed from is unchanged, including the
    // measure function, whose replacement raises the generation.
    if (m.measureGeneration != measureGeneration_ || m.fontSize != text->fontSize || m.wrapWidth != wrap ||
        m.text != text->text) {
      m.measureGeneration = measureGeneration_;
      m.size = measure_ ? measure_(text->text, text->fontSize, wrap) : EstimateTextSize(text->text, text->fontSize, wrap);
      m.text = text->text;
      m.fontSize = text->fontSize;
      m.wrapWidth = wrap;
    }
    return m.size;
  }
  return available;
}

// In a parent of 800 x 600, the default anchors, pivot and sizeDelta of 100 put the anchor point
// at (400, 300) and give {350, 250, 100, 100}.
UiRect UiLayout::LocalRect(SceneObject& o, Vec2 parent) const {
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt) return {0, 0, parent.x, parent.y};
  const float ax0 = rt->anchorMin.x * parent.x, ax1 = rt->anchorMax.x * parent.x;
  const float ay0 = rt->anchorMin.y * parent.y, ay1 = rt->anchorMax.y * parent.y;
  float w = ax1 - ax0 + rt->sizeDelta.x;
  float h = ay1 - ay0 + rt->sizeDelta.y;
  // The fitted size replaces w and h before the pivot is applied below, so the panel grows or
  // shrinks about its pivot. An axis that is not fitted keeps its anchored size.
  if (auto* row = ActiveRowLayout(o); row && (row->fitWidth || row->fitHeight)) {
    const Vec2 m = Measure(o, {w, h});
    w = m.x;
    h = m.y;
  }
  // With spread anchors the reference point lies between them at the pivot's fraction; with equal
  // anchors the middle term is zero.
  const float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x;
  const float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y;
  return {px - w * rt->pivot.x, py - h * rt->pivot.y, w, h};
}

Vec2 UiLayout::RowChildSize(SceneObject& child, const RowLayout& row, Vec2 inner) const {
  const bool horizontal = row.axis == LayoutAxis::Horizontal;
  const UiRect own = LocalRect(child, inner);
  Vec2 size{own.w, own.h};
  // Stretching comes before measuring, so a wrapped text in a column is measured at the column's
  // width and gets the matching height.
  if (row.expandChildCross) (horizontal ? size.y : size.x) = horizontal ? inner.y : inner.x;
  if (row.controlChildSize) {
    const Vec2 m = Measure(child, size);
    if (horizontal) {
      size.x = m.x;
      if (!row.expandChildCross) size.y = m.y;
    } else {
      size.y = m.y;
      if (!row.expandChildCross) size.x = m.x;
    }
  }
  return size;
}

Vec2 UiLayout::RowContentSize(SceneObject& o, const RowLayout& row, Vec2 size) const {
  const bool horizontal = row.axis == LayoutAxis::Horizontal;
  // Padding larger than the rectangle leaves an inner size of 0 rather than a negative one.
  const Vec2 inner{std::max(0.f, size.x - row.padding.left - row.padding.right),
                   std::max(0.f, size.y - row.padding.top - row.padding.bottom)};
  float main = 0, cross = 0;
  int n = 0;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject& c = o.child(i);
    if (!TakesPartInRow(c)) continue;
    const Vec2 s = RowChildSize(c, row, inner);
    main += horizontal ? s.x : s.y;
    cross = std::max(cross, horizontal ? s.y : s.x);
    ++n;
  }
  // Spacing goes between children only: three children 40 wide with spacing 10 and side padding 5
  // give 120 + 20 + 10 = 150. A row with no children measures just its padding.
  if (n > 1) main += row.spacing * static_cast<float>(n - 1);
  const float padX = row.padding.left + row.padding.right, padY = row.padding.top + row.padding.bottom;
  return horizontal ? Vec2{main + padX, cross + padY} : Vec2{cross + padX, main + padY};
}

// Works in two passes, because the row's total length must be known before alignment can set the
// first position. The rectangles are relative to the bottom-left corner of `o`.
std::vector<std::pair<SceneObject*, UiRect>> UiLayout::PlaceRow(SceneObject& o, const RowLayout& row,
                                                                Vec2 size) const {
  const bool horizontal = row.axis == LayoutAxis::Horizontal;
  const Padding& pad = row.padding;
  const Vec2 inner{std::max(0.f, size.x - pad.left - pad.right), std::max(0.f, size.y - pad.top - pad.bottom)};
  std::vector<std::pair<SceneObject*, UiRect>> out;
  float total = 0;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject& c = o.child(i);
    if (!TakesPartInRow(c)) continue;
    const Vec2 s = RowChildSize(c, row, inner);
    out.push_back({&c, {0, 0, s.x, s.y}});
    total += horizontal ? s.x : s.y;
  }
  if (out.size() > 1) total += row.spacing * static_cast<float>(out.size() - 1);
  // Relies on the order of the ChildAlignment values, three per line: MiddleRight is 5, so 5 % 3 =
  // 2 gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle).
  const int a = static_cast<int>(row.childAlignment);
  const float hAlign = (a % 3) * 0.5f;    // 0 left, 0.5 centre, 1 right
  const float vAlign = (a / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower
  if (horizontal) {
    // When the children are longer than the row the difference is negative: a left-aligned row
    // sticks out on the right, a centred one on both sides.
    float x = pad.left + (inner.x - total) * hAlign;
    for (auto& [c, r] : out) {
      r.x = x;
      r.y = pad.bottom + (inner.y - r.h) * (1 - vAlign);
      x += r.w + row.spacing;
    }
  } else {
    // y points up, so a column starts at its top edge and works downwards.
    float top = size.y - pad.top - (inner.y - total) * vAlign;
    for (auto& [c, r] : out) {
      r.y = top - r.h;
      r.x = pad.left + (inner.x - r.w) * hAlign;
      top = r.y - row.spacing;
    }
  }
  return out;
}

void UiLayout::Place(SceneObject& o, UiRect local, const UiAffine& parentToCanvas, ClipRect clip, bool root) {
  auto* rt = o.GetComponent<RectTransform>();
  UiAffine own = parentToCanvas;
  // The canvas root keeps the identity mapping; its own localPosition and localScale do not affect
  // the interface.
  if (!root) {
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 p{local.x + local.w * pivot.x, local.y + local.h * pivot.y};
    const Vec3 offset = o.localPosition();
    const Vec3 scale = o.localScale();
    // Then applies its argument first, so this reads backwards: move the pivot to the origin,
    // scale, move back with the offset, then apply the parent's mapping. With the pivot at 50 and
    // scale 2, a point at 0 lands at -50.
    own = parentToCanvas.Then(UiAffine::Move(p + offset.xy()))
              .Then(UiAffine::Scale({scale.x, scale.y}))
              .Then(UiAffine::Move(Vec2{} - p));
  }
  const Vec2 a = own.Apply({local.x, local.y});
  const Vec2 b = own.Apply({local.x + local.w, local.y + local.h});
  // A negative scale swaps the corners, so they are sorted to keep width and height positive.
  const UiRect canvasRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  if (rt) {
    rt->laidOut_ = true;
    rt->canvasRect_ = canvasRect;
    rt->layoutSize_ = {local.w, local.h};
    rt->clip_ = clip;
    rt->canvasScale_ = scale_;
    rt->screenHeight_ = static_cast<float>(screen_.height);
  }
  ClipRect childClip = clip;
  if (auto* sv = o.GetComponent<ScrollView>(); sv && sv->enabled()) {
    const UiRect s = CanvasToScreen(canvasRect, scale_, static_cast<float>(screen_.height));
    // The viewport's rectangle clips its descendants, not its own picture, and nested viewports
    // narrow the clip further. Clips are in pixels, hence the conversion.
    childClip = IntersectClip(clip, {s.x, s.y, s.w, s.h});
  }
  // Children get the unscaled size, since `own` already carries the scale; passing a scaled size
  // would apply it twice.
  PlaceChildren(o, {local.w, local.h}, own.Then(UiAffine::Move({local.x, local.y})), childClip);
}

void UiLayout::PlaceChildren(SceneObject& o, Vec2 size, const UiAffine& toCanvas, ClipRect clip) {
  std::vector<std::pair<SceneObject*, UiRect>> placed;
  if (auto* row = ActiveRowLayout(o)) placed = PlaceRow(o, *row, size);
  ScrollView* sv = o.GetComponent<ScrollView>();
  if (sv && !sv->enabled()) sv = nullptr;
  SceneObject* content = sv ? ScrollContent(o, *sv) : nullptr;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject& c = o.child(i);
    if (!c.activeSelf() || c.isDestroyed() || IsCanvasRoot(c)) continue;
    UiRect r;
    // Children that the row left out are not in `placed` and fall back to their anchors.
    auto it = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.first == &c; });
    r = it != placed.end() ? it->second : LocalRect(c, size);
    if (&c == content && sv->vertical) {
      sv->maxOffset_ = std::max(0.f, r.h - size.y);
      // A requested position is turned into an offset only here, where the content's new height is
      // known. For content 500 high in a viewport of 200 the maximum is 300; position 0 gives
      // offset 300 and r.y = 200 - 500 + 300 = 0, the content's bottom on the viewport's bottom.
      if (sv->pendingNormalized_) {
        sv->offset_ = (1 - std::clamp(*sv->pendingNormalized_, 0.f, 1.f)) * sv->maxOffset_;
        sv->pendingNormalized_.reset();
      }
      // Content that has shrunk since the last layout pulls the offset back into range.
      sv->offset_ = std::clamp(sv->offset_, 0.f, sv->maxOffset_);
      r.y = size.y - r.h + sv->offset_;
    }
    Place(c, r, toCanvas, clip, false);
  }
}

void UiLayout::LayoutCanvas(Canvas& canvas) {
  scale_ = canvas.EffectiveScale(screen_);
  SceneObject& root = canvas.object();
  Prepare(root);
  // The size is the screen divided by the scale, so the root rectangle covers the whole screen.
  const Vec2 size = canvas.Size(screen_);
  Place(root, {0, 0, size.x, size.y}, UiAffine{}, ClipRect{}, true);
}

}  // namespace fern
