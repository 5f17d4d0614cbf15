#include "common/engine/pointer_system.h"

#include <algorithm>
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

Collider2D* PointerSystem::HitTest(Vec3 world) const {
  Collider2D* best = nullptr;
  std::tuple<int, int, std::uint64_t> bestKey{};
  for (Collider2D* c : colliders_) {
    const SceneObject& o = c->object();
    if (o.isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (!c->ContainsWorldPoint(world)) continue;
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
