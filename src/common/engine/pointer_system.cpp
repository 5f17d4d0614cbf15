#include "common/engine/pointer_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"

namespace fern {

PointerSample SamplePointer(const Input& input) {
  PointerSample s;
  if (!input.touches().empty()) {
    const Touch& t = input.touches().front();
    s.present = true;
    s.position = t.position;
    s.touchId = t.id;
    s.down[0] = t.phase == Touch::Phase::Began;
    s.up[0] = t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled;
    s.held[0] = !s.up[0];
    return s;
  }
  if (!input.mousePresent()) return s;
  s.present = true;
  s.position = input.mousePosition();
  for (int b = 0; b < 3; ++b) {
    s.down[b] = input.GetMouseButtonDown(b);
    s.held[b] = input.GetMouseButton(b);
    s.up[b] = input.GetMouseButtonUp(b);
  }
  s.clickCount = std::max(1, input.clickCount());
  return s;
}

PointerSystem::~PointerSystem() {
  for (Collider2D* c : colliders_) c->registeredWith_ = nullptr;
}

void PointerSystem::Register(Collider2D& collider) {
  if (collider.registeredWith_ == this) return;
  if (collider.registeredWith_) collider.registeredWith_->Unregister(collider);
  colliders_.push_back(&collider);
  collider.registeredWith_ = this;
}

void PointerSystem::Unregister(Collider2D& collider) {
  if (collider.registeredWith_ != this) return;
  auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it != colliders_.end()) {
    *it = colliders_.back();
    colliders_.pop_back();
  }
  collider.registeredWith_ = nullptr;
  if (hovered_ == &collider) hovered_ = nullptr;
  for (auto& p : pressed_)
    if (p == &collider) p = nullptr;
}

void PointerSystem::ScanTree(SceneObject& object) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  for (auto& c : object.components())
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->isActiveAndEnabled()) Register(*col);
  for (std::size_t i = 0; i < object.childCount(); ++i) ScanTree(object.child(i));
}

namespace {

// What a run of colliders under one parent share, worked out once per hit test: whether the parent
// is active, and (when nothing from it up turns about x or y) where it puts its children's origins
// in world x and y and how far at most it stretches them.
struct ParentFrame {
  const SceneObject* parent = nullptr;
  bool known = false, active = true, flat = false;
  Vec3 origin, ax, ay;
  float stretch = 0;

  void Take(const SceneObject* p) {
    parent = p;
    known = true;
    active = !p || p->activeInHierarchy();
    if (!p) {
      origin = {}, ax = {1, 0, 0}, ay = {0, 1, 0};
      flat = true;
    } else {
      origin = p->TransformPoint({0, 0, 0});
      ax = p->TransformPoint({1, 0, 0}) - origin;
      ay = p->TransformPoint({0, 1, 0}) - origin;
      const Vec3 az = p->TransformPoint({0, 0, 1}) - origin;
      flat = ax.z == 0 && ay.z == 0 && az.x == 0 && az.y == 0;
    }
    stretch = std::hypot(ax.x, ax.y) + std::hypot(ay.x, ay.y);
  }
};

// Whether the collider's shape lies surely too far from `world` to hold it: its object stands
// unturned about x and y under a flat parent, and the point lies beyond the farthest reach of the
// shape (with room for rounding). A collider this cannot rule out gets the exact test.
bool SurelyMisses(const Collider2D& c, const SceneObject& o, const ParentFrame& frame, Vec3 world) {
  const Vec3 e = o.localEulerAngles();
  if (!frame.flat || e.x != 0 || e.y != 0) return false;
  const Vec3 lp = o.localPosition(), s = o.localScale();
  const float cx = frame.origin.x + frame.ax.x * lp.x + frame.ay.x * lp.y;
  const float cy = frame.origin.y + frame.ax.y * lp.x + frame.ay.y * lp.y;
  const float reach = frame.stretch * std::max(std::fabs(s.x), std::fabs(s.y)) * c.LocalReach() * 1.001f + 1e-3f;
  const float dx = world.x - cx, dy = world.y - cy;
  return dx * dx + dy * dy > reach * reach;
}

}  // namespace

Collider2D* PointerSystem::HitTest(Vec3 world) const {
  Collider2D* best = nullptr;
  std::tuple<int, int, std::uint64_t> bestKey{};
  ParentFrame frame;
  constexpr std::size_t kAhead = 8;  // the colliders lie all over memory: ask for them early
  for (std::size_t i = 0, n = colliders_.size(); i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(colliders_[i + kAhead]);
    if (i + kAhead / 2 < n) __builtin_prefetch(&colliders_[i + kAhead / 2]->object());
    Collider2D* c = colliders_[i];
    const SceneObject& o = c->object();
    if (o.isDestroyed() || !c->enabled() || !o.activeSelf()) continue;
    if (!frame.known || frame.parent != o.parent()) frame.Take(o.parent());
    if (!frame.active || SurelyMisses(*c, o, frame, world)) continue;
    if (!c->isActiveAndEnabled() || !c->ContainsWorldPoint(world)) continue;
    const auto key = std::make_tuple(c->effectiveLayerRank(), c->effectiveSortingOrder(), c->creationSerial());
    if (!best || key > bestKey) {
      best = c;
      bestKey = key;
    }
  }
  return best;
}

SceneObject* PointerSystem::hovered() const { return hovered_ ? &hovered_->object() : nullptr; }

void SendPointerEvent(SceneObject& object, PointerHook hook, const PointerEvent& event) {
  // A copy: a hook may add components to the object.
  std::vector<Component*> targets;
  targets.reserve(object.components().size());
  for (auto& c : object.components()) targets.push_back(c.get());
  for (Component* c : targets)
    if (c->isActiveAndEnabled()) (c->*hook)(event);
}

void PointerSystem::AfterInput(Engine& engine) {
  if (!scanned_) {
    scanned_ = true;
    for (std::size_t i = 0; i < engine.rootCount(); ++i) ScanTree(engine.root(i));
  }
  const PointerSample s = SamplePointer(engine.input());
  PointerEvent ev;
  ev.screenPosition = s.position;
  ev.worldPosition = engine.camera().ScreenToWorld(s.position);
  ev.clickCount = s.clickCount;
  ev.touchId = s.touchId;

  Collider2D* hit = s.present ? HitTest(ev.worldPosition) : nullptr;
  // A hook may disable a collider; Unregister then clears hovered_ and pressed_, and we check
  // `registeredWith_` before using a collider found earlier in the frame.
  auto alive = [this](Collider2D* c) { return c && c->registeredWith_ == this; };
  if (hit != hovered_) {
    Collider2D* old = hovered_;
    hovered_ = hit;
    if (alive(old)) SendPointerEvent(old->object(), &Component::OnPointerExit, ev);
    if (alive(hit)) SendPointerEvent(hit->object(), &Component::OnPointerEnter, ev);
    else if (hovered_ == hit) hovered_ = nullptr;
  }
  if (alive(hovered_)) SendPointerEvent(hovered_->object(), &Component::OnPointerOver, ev);

  for (int b = 0; b < 3; ++b) {
    if (!s.down[b] || !alive(hovered_)) continue;
    ev.button = static_cast<PointerButton>(b);
    pressed_[b] = hovered_;
    pressClicks_[b] = s.clickCount;
    SendPointerEvent(hovered_->object(), &Component::OnPointerDown, ev);
  }
  for (int b = 0; b < 3; ++b) {
    if (!s.up[b] || !pressed_[b]) continue;
    ev.button = static_cast<PointerButton>(b);
    Collider2D* p = pressed_[b];
    pressed_[b] = nullptr;
    ev.clickCount = pressClicks_[b];
    const bool overIt = p == hovered_;
    SendPointerEvent(p->object(), &Component::OnPointerUp, ev);
    if (overIt && alive(p)) SendPointerEvent(p->object(), &Component::OnPointerClick, ev);
  }
}

void PointerSystem::OnSceneUnload(Engine&) {
  hovered_ = nullptr;
  pressed_ = {};
}

}  // namespace fern
