/*
 * Runs the interface each frame: it keeps the list of registered canvases, passes pointer and
 * keyboard input to their elements, has UiLayout place them and turns the result into draw items.
 * Hit tests and drawing both read the rectangles and clips that layout stored, so layout has to
 * come first. Presses, hover and focus are remembered as object pointers between frames;
 * AfterInput rebuilds live_ and checks them against it before they are used. Canvases register
 * themselves when enabled, and one scan of the scene adds active ones not yet registered.
 */
#include "common/engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/engine/engine.h"
#include "common/engine/rich_text.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/slider.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_layout.h"

namespace fern {

// ---- Canvas ----

namespace {
std::uint64_t NextCanvasSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Canvas::Canvas() : serial_(NextCanvasSerial()) {}
// A copy gets a serial of its own, so it sorts after the original at the same sortingOrder. The
// registration is not copied, as the system's list holds the original only.
Canvas::Canvas(const Canvas& other)
    : ComponentOf<Canvas>(other),
      scaleFactor(other.scaleFactor),
      referenceResolution(other.referenceResolution),
      sortingOrder(other.sortingOrder),
      serial_(NextCanvasSerial()) {}
// Leaves the system's list, which would otherwise keep a pointer to a destroyed canvas.
Canvas::~Canvas() {
  if (registeredWith_) registeredWith_->Unregister(*this);
}

// Only the width is compared with the reference: a reference of 1920 on a screen 960 wide gives
// 0.5, and Size then reports 1920 units across. The lower bound keeps the divisions by the scale
// away from zero.
float Canvas::EffectiveScale(const Screen& screen) const {
  float s = scaleFactor;
  if (referenceResolution.x > 0) s *= static_cast<float>(screen.width) / referenceResolution.x;
  return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::Size(const Screen& screen) const {
  const float s = EffectiveScale(screen);
  return {static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s};
}

// Without a UiSystem the canvas stays unregistered; ScanForCanvases can pick it up later.
void Canvas::OnEnable() {
  if (registeredWith_) return;
  if (auto* ui = engine().FindSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (registeredWith_) registeredWith_->Unregister(*this);
}

// ---- Text size estimate ----

namespace {

// Width of one code point in ems: wide scripts (CJK, emoji) take a full em.
float CodePointEms(std::uint32_t cp) { return cp >= 0x2E80 ? 1.0f : 0.55f; }

// Reads UTF-8 into code points. Bytes that cannot start a sequence count as one character each,
// and a sequence cut off by the end of the text yields what was read, so the loop always moves on.
std::vector<std::uint32_t> Decode(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // The mask drops the length bits of the first byte. For E2 82 AC the length is 3 and the mask
    // 0x0F, leaving 2; adding six bits from each following byte gives 0x20AC.
    std::uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

}  // namespace

// Stands in when no measure function is set. Colour tags take no room, and an empty text still
// counts as one line. "abc" at size 20 gives 3 * 11 = 33 wide and 24 high.
Vec2 EstimateTextSize(std::string_view text, float fontSize, float wrapWidth) {
  const std::string plain = StripRichText(text);
  float widest = 0;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = plain.find('\n', start);
    const auto cps = Decode(std::string_view(plain).substr(start, end == std::string::npos ? std::string::npos : end - start));
    // Greedy wrapping at spaces (or anywhere, for a word longer than the line).
    float lineW = 0, sinceSpace = 0;
    ++lines;
    for (std::uint32_t cp : cps) {
      const float w = CodePointEms(cp) * fontSize;
      // The lineW > 0 test lets every line take at least one character, even one wider than the
      // wrap width.
      if (wrapWidth > 0 && lineW + w > wrapWidth && lineW > 0) {
        widest = std::max(widest, wrapWidth);
        ++lines;
        // sinceSpace is the width of the word in progress, which moves to the new line. With wrap
        // 100, a line at 90 ending in a word of 30 and a next character of 11, the new line starts
        // at 30 and becomes 41. A word that fills the whole line is broken at this character
        // instead.
        lineW = cp == ' ' ? 0 : (sinceSpace < lineW ? sinceSpace : 0);
        sinceSpace = lineW;
        if (cp == ' ') continue;
      }
      lineW += w;
      sinceSpace = cp == ' ' ? 0 : sinceSpace + w;
      widest = std::max(widest, lineW);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {widest, static_cast<float>(lines) * fontSize * 1.2f};
}

// ---- UiSystem ----

UiSystem::UiSystem() = default;

// Canvases may outlive the system; clearing their back pointers keeps their destructors from
// calling it.
UiSystem::~UiSystem() {
  for (Canvas* c : canvases_) c->registeredWith_ = nullptr;
}

void UiSystem::SetTextMeasure(TextMeasure measure) {
  measure_ = std::move(measure);
  // Makes every size cached in a UiText stale, so the next layout measures with the new function.
  ++measureGeneration_;
}

// Registering twice with the same system does nothing, so the list holds no duplicates; a canvas
// of another system is moved over. needsLayout_ makes AfterInput lay it out before the pointer is
// tested.
void UiSystem::Register(Canvas& canvas) {
  if (canvas.registeredWith_ == this) return;
  if (canvas.registeredWith_) canvas.registeredWith_->Unregister(canvas);
  engine_ = &canvas.engine();
  needsLayout_ = true;
  canvases_.push_back(&canvas);
  canvas.registeredWith_ = this;
}

void UiSystem::Unregister(Canvas& canvas) {
  if (canvas.registeredWith_ != this) return;
  std::erase(canvases_, &canvas);
  canvas.registeredWith_ = nullptr;
}

const std::vector<Canvas*>& UiSystem::canvases() const {
  // Sorted on every call: a handful of canvases, and the game may change an order at any time.
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    // Canvases of equal order go by age, so the newer one is drawn later and takes the pointer
    // first.
    return std::make_tuple(a->sortingOrder, a->creationSerial()) < std::make_tuple(b->sortingOrder, b->creationSerial());
  });
  return canvases_;
}

// Inactive branches are skipped; a canvas there registers through OnEnable once it is enabled.
void UiSystem::ScanForCanvases(SceneObject& object) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  for (auto& c : object.components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) Register(*canvas);
  for (std::size_t i = 0; i < object.childCount(); ++i) ScanForCanvases(object.child(i));
}

namespace {

// Also walks inactive objects, because being hidden does not make a remembered pointer invalid.
// Objects of a nested canvas can be listed twice, which does not disturb the binary search.
void CollectTree(const SceneObject& o, std::vector<const SceneObject*>& out) {
  out.push_back(&o);
  for (std::size_t i = 0; i < o.childCount(); ++i) CollectTree(o.child(i), out);
}

bool IsRaycastTarget(const SceneObject& o) {
  if (auto* img = o.GetComponent<UiImage>(); img && img->enabled() && img->raycastTarget) return true;
  if (auto* txt = o.GetComponent<UiText>(); txt && txt->enabled() && txt->raycastTarget) return true;
  return false;
}

// Adds parents before children, the order AppendTree draws in, so the last hit is the topmost one.
// A child is tested even when the point misses its parent, since it may stick out.
void CollectHits(const SceneObject& o, Vec2 p, std::vector<SceneObject*>& hits) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  if (IsRaycastTarget(o)) {
    if (auto* rt = o.GetComponent<RectTransform>(); rt && rt->laidOut() && InsideClip(rt->clip(), p)) {
      const UiRect r = rt->screenRect();
      if (r.w > 0 && r.h > 0 && p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h)
        hits.push_back(const_cast<SceneObject*>(&o));
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (!IsCanvasRoot(o.child(i))) CollectHits(o.child(i), p, hits);
}

// The element a press acts on: the nearest control at or above the hit, else the hit itself.
SceneObject* PressTarget(SceneObject* hit) {
  // Lets a press on a button's label act on the button. Disabled controls are found too, and
  // HandlePointer decides whether they react.
  for (SceneObject* o = hit; o; o = o->parent()) {
    if (o->GetComponent<Button>() || o->GetComponent<Slider>() || o->GetComponent<InputField>()) return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return hit;
}

template <class T>
T* NearestUp(SceneObject* o) {
  // Unlike PressTarget this passes over disabled components, so an outer scroll view can act in
  // place of a disabled inner one.
  for (; o; o = o->parent()) {
    if (auto* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void SetSliderFromPointer(Slider& slider, Vec2 pixels) {
  auto* rt = slider.object().GetComponent<RectTransform>();
  if (!rt || !rt->laidOut()) return;
  const UiRect r = rt->screenRect();
  if (r.w <= 0) return;
  // Clamping keeps a drag past either end at that end. For a slider 200 pixels wide starting at x
  // = 100, a pointer at 150 gives t = 0.25, or 2.5 in a range of 0 to 10.
  const float t = std::clamp((pixels.x - r.x) / r.w, 0.f, 1.f);
  slider.SetValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
}

}  // namespace

std::vector<SceneObject*> UiSystem::RaycastAll(Vec2 screen) const {
  std::vector<SceneObject*> all;
  const auto& list = canvases();
  // Both the canvases and the hits within each are walked backwards, so the result runs from the
  // topmost element to the lowest.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const Canvas* canvas = *it;
    if (!canvas->isActiveAndEnabled()) continue;
    std::vector<SceneObject*> hits;
    CollectHits(canvas->object(), screen, hits);
    all.insert(all.end(), hits.rbegin(), hits.rend());
  }
  return all;
}

// Sorted by address for the binary search in Live. An object created after this call is not live
// until the list is next rebuilt.
void UiSystem::CollectLive() {
  live_.clear();
  for (Canvas* c : canvases()) CollectTree(c->object(), live_);
  std::sort(live_.begin(), live_.end(), std::less<>());
}

// Compares the address only and never reads through it, so it can be asked about an object that
// was already destroyed.
bool UiSystem::Live(const SceneObject* o) const { return o && std::binary_search(live_.begin(), live_.end(), o, std::less<>()); }

bool UiSystem::IsPointerOverUi() const {
  if (!engine_) return false;
  const std::int64_t frame = engine_->time().frameCount;
  // The answer is kept for the frame. HandlePointer normally fills it in; the raycast here serves
  // calls made earlier in the frame.
  if (overUiFrame_ != frame) {
    const PointerSample s = SamplePointer(engine_->input());
    overUi_ = s.present && !RaycastAll(s.position).empty();
    overUiFrame_ = frame;
  }
  return overUi_;
}

// A focused field wins over a control held with the left button; a press on a plain picture
// selects nothing.
SceneObject* UiSystem::selectedObject() const {
  if (Live(focused_)) return focused_;
  SceneObject* p = pressed_[0];
  if (Live(p) && (p->GetComponent<Button>() || p->GetComponent<Slider>() || p->GetComponent<InputField>()))
    return p;
  return nullptr;
}

InputField* UiSystem::focusedInputField() const {
  if (!Live(focused_)) return nullptr;
  auto* f = focused_->GetComponent<InputField>();
  return f && f->isFocused() ? f : nullptr;
}

void UiSystem::Focus(InputField* field) {
  // The old field ends its editing while focused_ still points at it, before the new one takes
  // over.
  if (InputField* old = focusedInputField(); old && old != field) old->DeactivateInputField();
  focused_ = field ? &field->object() : nullptr;
}

// The order matters: hover changes come first, then the end of editing, presses, dragging,
// releases and the wheel, so a press and release within one frame still make a full click.
void UiSystem::HandlePointer(Engine& engine, const PointerSample& s) {
  PointerEvent ev;
  ev.screenPosition = s.position;
  ev.worldPosition = engine.camera().ScreenToWorld(s.position);
  ev.clickCount = s.clickCount;
  ev.touchId = s.touchId;

  // With no pointer there are no hits, so everything hovered before receives its exit event below.
  const std::vector<SceneObject*> hits = s.present ? RaycastAll(s.position) : std::vector<SceneObject*>{};
  SceneObject* hit = hits.empty() ? nullptr : hits.front();
  overUi_ = hit != nullptr;
  overUiFrame_ = engine.time().frameCount;

  // Enter and exit along the chain from the hit up to its canvas.
  std::vector<SceneObject*> chain;
  for (SceneObject* o = hit; o; o = o->parent()) {
    chain.push_back(o);
    if (o->GetComponent<Canvas>()) break;
  }
  std::vector<SceneObject*> old;
  for (SceneObject* o : hoverChain_)
    if (Live(o)) old.push_back(o);
  hoverChain_ = chain;
  auto in = [](const std::vector<SceneObject*>& v, SceneObject* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  // Exits run from the innermost element outwards and enters from the outermost inwards. Elements
  // in both chains get neither, so moving between two labels of a panel does not leave the panel.
  for (SceneObject* o : old)
    if (!in(chain, o)) SendPointerEvent(*o, &Component::OnPointerExit, ev);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!in(old, *it)) SendPointerEvent(**it, &Component::OnPointerEnter, ev);

  SceneObject* target = hit ? PressTarget(hit) : nullptr;
  // A left press anywhere but on the field being edited ends its editing.
  if (s.down[0]) {
    if (InputField* f = focusedInputField(); f && &f->object() != target) f->DeactivateInputField();
  }
  for (int b = 0; b < 3; ++b) {
    if (!s.down[b] || !target) continue;
    ev.button = static_cast<PointerButton>(b);
    // The pressed element is remembered so that the release goes to it wherever the pointer is by
    // then.
    pressed_[b] = target;
    // The up and click events report the count of their press, not that of the frame of the
    // release.
    pressClicks_[b] = s.clickCount;
    if (b == 0) {
      pressPosition_ = s.position;
      pressScrolled_ = false;
      if (auto* button = target->GetComponent<Button>(); button && button->isActiveAndEnabled() && button->interactable)
        button->pressed_ = true;
      if (auto* slider = target->GetComponent<Slider>(); slider && slider->isActiveAndEnabled() && slider->interactable) {
        slider->dragging_ = true;
        // The slider jumps to the pointer on the press itself, without waiting for a drag.
        SetSliderFromPointer(*slider, s.position);
      }
      if (auto* field = target->GetComponent<InputField>(); field && field->isActiveAndEnabled() && field->interactable)
        field->ActivateInputField();
    }
    SendPointerEvent(*target, &Component::OnPointerDown, ev);
  }

  // Held left button: drag a slider or scroll a scroll view.
  if (Live(pressed_[0]) && s.held[0] && !s.down[0]) {
    SceneObject* p = pressed_[0];
    if (auto* slider = p->GetComponent<Slider>(); slider && slider->dragging_) {
      SetSliderFromPointer(*slider, s.position);
    } else if (auto* sv = NearestUp<ScrollView>(p)) {
      if (!pressScrolled_ && (s.position - pressPosition_).Length() > dragThreshold) {
        pressScrolled_ = true;
        // Starts from the press position, so the distance covered before the threshold is scrolled
        // as well and the content does not lag behind the pointer.
        lastPointer_ = pressPosition_;
      }
      if (pressScrolled_) {
        auto* rt = sv->object().GetComponent<RectTransform>();
        const float scale = rt ? rt->canvasScale() : 1.f;
        // Pixels run downwards, so dragging up increases the offset: 30 pixels up at canvas scale
        // 2 scrolls by 15 units.
        sv->ScrollBy(-(s.position.y - lastPointer_.y) / scale);
      }
    }
  }

  for (int b = 0; b < 3; ++b) {
    if (!s.up[b] || !pressed_[b]) continue;
    SceneObject* p = pressed_[b];
    // Cleared before the events go out, so a handler that asks for the selected object no longer
    // finds this press.
    pressed_[b] = nullptr;
    if (!Live(p)) continue;
    ev.button = static_cast<PointerButton>(b);
    ev.clickCount = pressClicks_[b];
    if (b == 0) {
      // Reset without asking whether the control is still enabled, so one disabled during the
      // press does not stay pressed.
      if (auto* button = p->GetComponent<Button>()) button->pressed_ = false;
      if (auto* slider = p->GetComponent<Slider>()) slider->dragging_ = false;
    }
    SendPointerEvent(*p, &Component::OnPointerUp, ev);
    const bool overIt = in(chain, p);
    // A click needs the release over the pressed element, and a left press that turned into
    // scrolling does not count as one.
    if (!overIt || (b == 0 && pressScrolled_)) continue;
    SendPointerEvent(*p, &Component::OnPointerClick, ev);
    if (b == 0)
      if (auto* button = p->GetComponent<Button>()) button->Click();
  }

  // Turning the wheel by +1 lowers the offset by scrollSensitivity, which moves the view towards
  // the top.
  if (const float wheel = engine.input().mouseWheel(); wheel != 0 && hit)
    if (auto* sv = NearestUp<ScrollView>(hit)) sv->ScrollBy(-wheel * sv->scrollSensitivity);
  // Kept until the next frame, where a drag scrolls by the difference.
  lastPointer_ = s.position;
}

void UiSystem::HandleTyping(Engine& engine) {
  InputField* f = focusedInputField();
  if (!f) return;
  const Input& in = engine.input();
  if (!in.typedText().empty()) f->Type(in.typedText());
  // A held Backspace goes on deleting at the platform's key repeat.
  for (int i = in.GetKeyDownRepeats(Key::Backspace); i > 0; --i) f->Backspace();
  // Return is handled last, so the end-edit handlers receive the text with this frame's typing in
  // it.
  if (in.GetKeyDown(Key::Return)) f->DeactivateInputField();
}

void UiSystem::AfterInput(Engine& engine) {
  engine_ = &engine;
  if (!scanned_) {
    // The scan has to come before the needsLayout_ test, because registering a canvas sets that
    // flag.
    scanned_ = true;
    for (std::size_t i = 0; i < engine.rootCount(); ++i) ScanForCanvases(engine.root(i));
  }
  // A canvas made outside a frame (a scene built before the first one) has not been laid out yet;
  // it must take the pointer in the first frame it is seen in.
  if (needsLayout_) ForceLayout(engine);
  // Runs after the layout, which may have registered further canvases, and before the checks that
  // rely on Live.
  CollectLive();
  if (!Live(focused_)) focused_ = nullptr;
  for (auto& p : pressed_)
    if (!Live(p)) p = nullptr;
  HandlePointer(engine, SamplePointer(engine.input()));
  HandleTyping(engine);
}

void UiSystem::ForceLayout(Engine& engine) {
  engine_ = &engine;
  if (!scanned_) {
    scanned_ = true;
    for (std::size_t i = 0; i < engine.rootCount(); ++i) ScanForCanvases(engine.root(i));
  }
  // Cleared before the work starts, so a canvas registered during the layout sets it again and is
  // laid out in the next pass.
  needsLayout_ = false;
  UiLayout layout(engine.screen(), measure_, measureGeneration_);
  // A copy: adding a RectTransform may wake components that make canvases.
  const std::vector<Canvas*> list = canvases();
  for (Canvas* c : list)
    if (c->isActiveAndEnabled()) layout.LayoutCanvas(*c);
}

// Placing happens here at the end of the frame, so pointer tests in the next AfterInput normally
// use the rectangles that were last drawn.
void UiSystem::BeforeDraw(Engine& engine) { ForceLayout(engine); }

namespace {

// Parents are added before their children, and later items belong on top.
void AppendTree(const SceneObject& o, DrawList& list) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  if (auto* rt = o.GetComponent<RectTransform>(); rt && rt->laidOut()) {
    const UiRect r = rt->screenRect();
    const ClipRect clip = rt->clip();
    // Decides only about the element's own items; the children are visited anyway, as they may lie
    // outside its rectangle.
    const bool visible = r.w > 0 && r.h > 0 &&
                         (clip.w == 0 || (r.x < clip.x + clip.w && r.x + r.w > clip.x && r.y < clip.y + clip.h &&
                                          r.y + r.h > clip.y && clip.h > 0));
    if (visible) {
      DrawItem item;
      item.screenSpace = true;
      item.center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
      item.size = {r.w, r.h};
      item.clip = clip;
      if (auto* img = o.GetComponent<UiImage>(); img && img->enabled()) {
        item.kind = img->sprite ? DrawKind::Sprite : DrawKind::Rect;
        item.sprite = img->sprite;
        Color c = img->color;
        if (auto* button = o.GetComponent<Button>(); button && button->enabled()) {
          const Color t = button->CurrentTint();
          // The tint multiplies each channel, alpha included: 0.8 with a tint of 0.5 gives 0.4.
          c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
        }
        item.color = c;
        item.fillAmount = std::clamp(img->fillAmount, 0.f, 1.f);
        list.items.push_back(item);
      }
      if (auto* txt = o.GetComponent<UiText>(); txt && txt->enabled() && !txt->text.empty()) {
        // Starts from the picture's item to share its rectangle and clip, so the sprite and fill
        // must be reset. Added second, the text lies over a picture on the same object.
        DrawItem t = item;
        t.kind = DrawKind::Text;
        t.sprite = {};
        t.fillAmount = 1;
        t.color = txt->color;
        t.text = txt->text;
        const Vec2 ls = rt->layoutSize();
        // Recovers the scale of the element and those above it from its drawn height. A layout
        // height of 50 at canvas scale 2 drawn 150 pixels high gives 150 / 100 = 1.5, so a font of
        // 24 becomes 24 * 2 * 1.5 = 72 pixels.
        const float objectScale = ls.y > 0 ? r.h / (ls.y * rt->canvasScale()) : 1.f;
        t.fontSize = txt->fontSize * rt->canvasScale() * objectScale;
        t.align = txt->align;
        t.wrap = txt->wrap;
        list.items.push_back(t);
      }
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (!IsCanvasRoot(o.child(i))) AppendTree(o.child(i), list);
}

}  // namespace

void UiSystem::AppendDrawItems(const Engine&, DrawList& list) const {
  for (const Canvas* c : canvases())
    if (c->isActiveAndEnabled()) AppendTree(c->object(), list);
}

// Forgets every remembered object of the scene. The canvas list stays, as canvases unregister
// themselves. Frame -1 makes the next IsPointerOverUi test afresh, and with live_ empty nothing
// counts as live until it is rebuilt.
void UiSystem::OnSceneUnload(Engine&) {
  hoverChain_.clear();
  for (auto& p : pressed_) p = nullptr;
  focused_ = nullptr;
  overUi_ = false;
  overUiFrame_ = -1;
  live_.clear();
}

// Does nothing in an engine without a UiSystem.
void ForceUiLayout(Engine& engine) {
  if (auto* ui = engine.FindSystem<UiSystem>()) ui->ForceLayout(engine);
}

bool IsPointerOverUi(const Engine& engine) {
  const auto* ui = engine.FindSystem<UiSystem>();
  return ui && ui->IsPointerOverUi();
}

}  // namespace fern
