// The behaviour of the interface controls that is theirs rather than the UiSystem's.
#include <algorithm>
#include <cmath>

#include "common/engine/engine.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/slider.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_layout.h"
#include "common/engine/ui/ui_system.h"

namespace fern {

// ---- Button ----

void Button::AddOnClick(std::function<void(int)> handler, int argument) {
  handlers_.push_back({std::move(handler), argument});
}

void Button::AddOnClick(std::function<void()> handler) {
  // The wrapper ignores the int, so handlers of both kinds share one list and run in the order
  // added.
  handlers_.push_back({[h = std::move(handler)](int) { h(); }, 0});
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  // A copy: a handler may rebind the button's handlers.
  const auto bound = handlers_;
  for (const auto& b : bound) b.handler(b.argument);
}

Color Button::CurrentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

// ---- Slider ----

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed limits work too: from 10 down to 0, a value of 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

// Returns true only on a change, so SetValue stays silent otherwise: with wholeNumbers, 3.2 on a
// slider at 3 rounds to 3.
bool Slider::Assign(float v) {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return false;
  value_ = v;
  return true;
}

void Slider::SetValue(float v) {
  if (!Assign(v)) return;
  const auto handlers = handlers_;
  for (const auto& h : handlers) h(value_);
}

void Slider::SetValueWithoutNotify(float v) { Assign(v); }

// ---- InputField ----

namespace {

// The first `limit` code points of `s`.
std::string ClipCodePoints(std::string s, std::size_t limit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 code point, so only the others count. With limit
    // 2, "aéb" is cut at byte 3, where the third code point starts, and "aé" stays whole.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == limit) {
        s.resize(i);
        break;
      }
      ++n;
    }
  }
  return s;
}

}  // namespace

// Runs no handlers, unlike Type and Backspace; a limit of 0 or less means none.
void InputField::SetText(std::string text) {
  text_ = characterLimit > 0 ? ClipCodePoints(std::move(text), static_cast<std::size_t>(characterLimit))
                             : std::move(text);
}

void InputField::Type(const std::string& utf8) {
  std::string add;
  for (char c : utf8)
    if (c != '\n' && c != '\r') add += c;
  if (add.empty()) return;
  std::string next = text_ + add;
  if (characterLimit > 0) next = ClipCodePoints(std::move(next), static_cast<std::size_t>(characterLimit));
  // In a full field the new characters are clipped off again, and the handlers hear nothing.
  if (next == text_) return;
  text_ = std::move(next);
  const auto handlers = onChanged_;
  for (const auto& h : handlers) h(text_);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Steps back from the last byte to the start of its code point: in "aé" i goes from 2 to 1,
  // which leaves "a".
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.resize(i);
  const auto handlers = onChanged_;
  for (const auto& h : handlers) h(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable) return;
  // Set before Focus and the handlers run, so a call back into this method returns at once.
  focused_ = true;
  if (auto* ui = engine().FindSystem<UiSystem>()) ui->Focus(this);
  const auto handlers = onBegin_;
  for (const auto& h : handlers) h();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  // Clears the system's focus only if it is still on this field, as another one may have taken it.
  if (auto* ui = engine().FindSystem<UiSystem>(); ui && ui->focused_ == &object()) ui->focused_ = nullptr;
  const auto handlers = onEnd_;
  // A copy, so each handler gets the same text even if one of them clears the field.
  const std::string text = text_;
  for (const auto& h : handlers) h(text);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::SyncShownText() {
  for (auto* t : object().GetComponentsInChildren<UiText>(true)) {
    t->text = focused_ ? text_ + "|" : text_;
    break;
  }
}

// ---- ScrollView ----

void ScrollView::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, maxOffset_);
  pendingNormalized_.reset();
}

float ScrollView::verticalNormalizedPosition() const {
  if (pendingNormalized_) return *pendingNormalized_;
  // Offset 0 is position 1: an offset of 50 out of 200 gives 0.75.
  return maxOffset_ > 0 ? 1 - offset_ / maxOffset_ : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  position = std::clamp(position, 0.f, 1.f);
  offset_ = (1 - position) * maxOffset_;
  // While maxOffset_ is 0 the offset comes out as 0 for any position, so the position asked for is
  // kept as well.
  pendingNormalized_ = position;
}

// ---- RowLayout ----

void RowLayout::ForceLayout() { ForceUiLayout(engine()); }

// ---- FollowMouse ----

void FollowMouse::LateUpdate() {
  auto* rt = object().GetComponent<RectTransform>();
  if (!rt) return;
  const Canvas* canvas = nullptr;
  // The search starts at the parent, so once a canvas is found, the parent used below cannot be
  // null.
  for (SceneObject* o = object().parent(); o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
  if (!canvas) return;
  const Screen& screen = engine().screen();
  const float scale = canvas->EffectiveScale(screen);
  const Vec2 canvasSize = canvas->Size(screen);
  const PointerSample pointer = SamplePointer(engine().input());
  const Vec2 p = ScreenToCanvas(pointer.position, scale, static_cast<float>(screen.height));

  // The parent's rectangle (as last laid out), where the panel's anchor point lies.
  UiRect parent{0, 0, canvasSize.x, canvasSize.y};
  if (auto* prt = object().parent()->GetComponent<RectTransform>(); prt && prt->laidOut()) parent = prt->rect();
  const Vec2 anchor{parent.x + parent.w * rt->anchorMin.x, parent.y + parent.h * rt->anchorMin.y};
  pos = p - anchor;
  Vec2 target = pos + Vec2{distanceX, distanceY};

  // Inside the canvas: the far edges first, so a panel larger than the screen keeps its near edges.
  const Vec2 size = rt->laidOut() ? rt->layoutSize() : rt->sizeDelta;
  const float left = anchor.x + target.x - size.x * rt->pivot.x;
  const float bottom = anchor.y + target.y - size.y * rt->pivot.y;
  // On a canvas 1000 wide, a panel 300 wide with its left edge at 800 moves back by 100. One 1200
  // wide goes to -200 here, and the left2 step brings it to 0.
  if (left + size.x > canvasSize.x) target.x -= left + size.x - canvasSize.x;
  if (bottom + size.y > canvasSize.y) target.y -= bottom + size.y - canvasSize.y;
  const float left2 = anchor.x + target.x - size.x * rt->pivot.x;
  const float bottom2 = anchor.y + target.y - size.y * rt->pivot.y;
  if (left2 < 0) target.x -= left2;
  if (bottom2 < 0) target.y -= bottom2;
  rt->anchoredPosition = target;
}

}  // namespace fern
