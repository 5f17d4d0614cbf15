/*
 * Drives values of scene objects over time from a pool of slots. Make takes a free slot, links it
 * into its object's chain and appends it to the active list; Advance walks that list each frame,
 * reads start values as delays end, eases the progress and writes the result. Remove only unlinks
 * a tween and marks it dead; its slot becomes reusable when Advance compacts the list after the
 * pass. A handle names a slot by index and generation, so an old one misses once the slot is
 * reused.
 */
#include "common/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/engine/color_target.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"

namespace fern {
namespace {
// Ends a chain of slots; 0 cannot serve, being a valid index.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Slack for the summed frame times, as for timed routines: a one-second tween on the 1/45 s clock
// ends on the 45th frame, whichever way the float sum rounds.
constexpr float kSlack = 1e-6f;

template <class F>
void ForEachColorTarget(SceneObject& o, F&& f) {
  // Goes by index with the size read afresh each round, so no iterator is held while f runs.
  for (std::size_t i = 0; i < o.components().size(); ++i)
    if (auto* t = dynamic_cast<ColorTarget*>(o.components()[i].get())) f(*t);
}

ColorTarget* FirstColorTarget(SceneObject& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<ColorTarget*>(c.get())) return t;
  return nullptr;
}

// The heading in the xy plane, from -180 to 180: (0, 1) gives 90. z is ignored.
float Degrees(Vec3 direction) {
  return std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
}
}  // namespace

// ---- paths

Vec3 BezierPath::At(float t) const {
  // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  const float u = 1 - t;
  return start * (u * u * u) + startControl * (3 * u * u * t) + endControl * (3 * u * t * t) + end * (t * t * t);
}

Vec3 BezierPath::Tangent(float t) const {
  const float u = 1 - t;
  return (startControl - start) * (3 * u * u) + (endControl - startControl) * (6 * u * t) +
         (end - endControl) * (3 * t * t);
}

// ---- handles

tween_detail::Slot* TweenHandle::Get() const {
  // The pointer holds only until slots_ grows, so it must not be kept across a call that may make
  // a tween.
  if (!manager_ || slot_ >= manager_->slots_.size()) return nullptr;
  auto& s = manager_->slots_[slot_];
  return s.alive && s.generation == generation_ ? &s : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* s = Get()) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Once the tween has begun its start value is read, so a later delay is ignored.
  if (auto* s = Get(); s && !s->begun) s->delay = std::max(0.f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetLoopPingPong() {
  if (auto* s = Get()) s->pingPong = true;
  return *this;
}
TweenHandle& TweenHandle::SetOnComplete(std::function<void()> done) {
  if (auto* s = Get()) s->onComplete = std::move(done);
  return *this;
}
TweenHandle& TweenHandle::SetOrientToPath(bool on) {
  if (auto* s = Get()) s->orient = on;
  return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool on) {
  if (auto* s = Get()) s->realTime = on;
  return *this;
}
bool TweenHandle::IsActive() const { return Get() != nullptr; }
void TweenHandle::Cancel() {
  if (Get()) manager_->Remove(slot_);
}

// ---- the manager

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::SetCapacity(std::size_t slots) {
  const std::size_t old = slots_.size();
  if (slots <= old) return;
  slots_.resize(slots);
  // Each slot index is in either free_ or active_, so this much room in both means neither
  // reallocates before the pool grows again.
  free_.reserve(slots);
  active_.reserve(slots);
  // Lowest index on top, so a fresh pool fills from the front.
  for (std::size_t i = slots; i-- > old;) free_.push_back(static_cast<std::uint32_t>(i));
}

TweenHandle TweenManager::Make(SceneObject& object, Kind kind, float seconds) {
  // Grows 0 to 64, then 128, 256 and so on. Slots of dead tweens still in active_ do not count as
  // free yet.
  if (free_.empty()) SetCapacity(std::max<std::size_t>(64, slots_.size() * 2));
  const std::uint32_t index = free_.back();
  free_.pop_back();
  Slot& s = slots_[index];
  // Taken before the reset below, which would put it back to 0 and let old handles match again.
  const std::uint32_t generation = s.generation + 1;
  s = Slot{};
  s.generation = generation;
  s.alive = true;
  s.object = &object;
  s.kind = kind;
  s.duration = std::max(0.f, seconds);
  // Newest first in the object's list.
  auto [it, fresh] = byObject_.try_emplace(&object, index);
  s.prev = kNone;
  s.next = fresh ? kNone : it->second;
  // With slot 5 newest and 8 being added, 8.next becomes 5, 5.prev becomes 8 and the map then
  // names 8.
  if (!fresh) {
    slots_[it->second].prev = index;
    it->second = index;
  }
  active_.push_back(index);
  return TweenHandle(this, index, generation);
}

TweenHandle TweenManager::Move(SceneObject& object, Vec3 worldTo, float seconds) {
  auto h = Make(object, Kind::Move, seconds);
  // Get cannot return null straight after Make. The start is left for Begin to read.
  h.Get()->path.end = worldTo;
  return h;
}

TweenHandle TweenManager::MoveLocal(SceneObject& object, Vec3 localTo, float seconds) {
  auto h = Make(object, Kind::MoveLocal, seconds);
  h.Get()->path.end = localTo;
  return h;
}

TweenHandle TweenManager::MoveAlong(SceneObject& object, const BezierPath& worldPath, float seconds,
                                    bool orientToPath) {
  auto h = Make(object, Kind::Path, seconds);
  h.Get()->path = worldPath;
  h.Get()->orient = orientToPath;
  return h;
}

TweenHandle TweenManager::MoveAlongLocal(SceneObject& object, const BezierPath& localPath, float seconds,
                                         bool orientToPath) {
  auto h = Make(object, Kind::PathLocal, seconds);
  h.Get()->path = localPath;
  h.Get()->orient = orientToPath;
  return h;
}

TweenHandle TweenManager::Alpha(SceneObject& object, float to, float seconds) {
  auto h = Make(object, Kind::Alpha, seconds);
  h.Get()->toColor.a = to;
  return h;
}

TweenHandle TweenManager::ColorTo(SceneObject& object, Color to, float seconds) {
  auto h = Make(object, Kind::Color, seconds);
  h.Get()->toColor = to;
  return h;
}

TweenHandle TweenManager::Scale(SceneObject& object, Vec3 to, float seconds) {
  auto h = Make(object, Kind::Scale, seconds);
  h.Get()->path.end = to;
  return h;
}

TweenHandle TweenManager::Value(SceneObject& object, float from, float to, float seconds,
                                std::function<void(float)> apply) {
  auto h = Make(object, Kind::Value, seconds);
  auto* s = h.Get();
  s->fromColor.a = from;
  s->toColor.a = to;
  s->apply = std::move(apply);
  return h;
}

void TweenManager::Remove(std::uint32_t index) {
  Slot& s = slots_[index];
  if (!s.alive) return;
  s.alive = false;
  // Three cases: a newer tween exists and is linked past this one; this is the newest, so the map
  // moves to the next older; or it is the only one, and erasing the entry makes IsTweening false.
  if (s.prev != kNone) {
    slots_[s.prev].next = s.next;
  } else if (s.next != kNone) {
    byObject_[s.object] = s.next;
  } else {
    byObject_.erase(s.object);
  }
  if (s.next != kNone) slots_[s.next].prev = s.prev;
  s.prev = s.next = kNone;
  ++dead_;
  // The slot returns to the free list when the active list is compacted; its callbacks stay
  // until then, since one of them may be the caller.
}

void TweenManager::Cancel(const SceneObject& object) {
  auto it = byObject_.find(&object);
  if (it == byObject_.end()) return;
  std::uint32_t index = it->second;
  while (index != kNone) {
    // Read first, since Remove resets the links.
    const std::uint32_t next = slots_[index].next;
    Remove(index);
    index = next;
  }
}

void TweenManager::CancelEach(const std::vector<SceneObject*>& destroyed) {
  if (destroyed.size() <= byObject_.size()) {
    for (const SceneObject* o : destroyed) Cancel(*o);
    return;
  }
  // Fewer tweened objects than doomed ones: look at each tweened object instead.
  std::vector<const SceneObject*> doomed;
  // Gathered before cancelling, because Cancel erases from byObject_ while this loop would be
  // walking it.
  for (const auto& [object, newest] : byObject_)
    if (object->isDestroyed()) doomed.push_back(object);
  for (const SceneObject* o : doomed) Cancel(*o);
}

void TweenManager::CancelAll() {
  // Remove leaves active_ itself alone, so walking it here is sound; slots already dead return
  // early.
  for (std::uint32_t index : active_) Remove(index);
}

void TweenManager::CompactActive() {
  // Compacts in place and keeps the order made, on which the last-writer-wins rule rests: 4, 7
  // (dead), 9 becomes 4, 9, and 7 goes to free_.
  std::size_t kept = 0;
  for (std::uint32_t index : active_) {
    Slot& s = slots_[index];
    if (s.alive) {
      active_[kept++] = index;
    } else {
      s.apply = nullptr;
      s.onComplete = nullptr;
      s.object = nullptr;
      free_.push_back(index);
    }
  }
  active_.resize(kept);
  dead_ = 0;
}

void TweenManager::Begin(Slot& s) {
  SceneObject& o = *s.object;
  switch (s.kind) {
    case Kind::Move: s.path.start = o.position(); break;
    case Kind::MoveLocal: s.path.start = o.localPosition(); break;
    case Kind::Scale: s.path.start = o.localScale(); break;
    case Kind::Alpha:
    case Kind::Color:
      // Without a target fromColor keeps its default, which does not matter as Apply then finds
      // nothing to write.
      if (auto* t = FirstColorTarget(o)) s.fromColor = t->GetColor();
      break;
    case Kind::Path:
    case Kind::PathLocal:
    case Kind::Value: break;
  }
}

void TweenManager::Apply(Slot& s, float e) {
  SceneObject& o = *s.object;
  switch (s.kind) {
    case Kind::Move: o.SetPosition(Vec3::Lerp(s.path.start, s.path.end, e)); break;
    case Kind::MoveLocal: o.SetLocalPosition(Vec3::Lerp(s.path.start, s.path.end, e)); break;
    case Kind::Scale: o.SetLocalScale(Vec3::Lerp(s.path.start, s.path.end, e)); break;
    case Kind::Path:
    case Kind::PathLocal: {
      const bool world = s.kind == Kind::Path;
      const Vec3 p = s.path.At(e);
      world ? o.SetPosition(p) : o.SetLocalPosition(p);
      if (s.orient) {
        const Vec3 d = s.path.Tangent(e);
        // A tangent without x and y gives no heading, as when a control point lies on its end
        // point, so the last rotation stays.
        if (d.x != 0 || d.y != 0) {
          float z = Degrees(d);
          // A world path gives a world heading, but the angle is set locally: heading 90 under a
          // parent turned by 30 gives 60. A local path's tangent is already in the parent's space.
          if (world && o.parent()) z -= o.parent()->worldRotationZ();
          Vec3 euler = o.localEulerAngles();
          euler.z = z;
          o.SetLocalEulerAngles(euler);
        }
      }
      break;
    }
    case Kind::Alpha: {
      const float a = s.fromColor.a + (s.toColor.a - s.fromColor.a) * e;
      ForEachColorTarget(o, [a](ColorTarget& t) {
        Color c = t.GetColor();
        c.a = a;
        t.SetColor(c);
      });
      break;
    }
    case Kind::Color: {
      const Color c = Color::Lerp(s.fromColor, s.toColor, e);
      ForEachColorTarget(o, [c](ColorTarget& t) { t.SetColor(c); });
      break;
    }
    case Kind::Value: break;  // in Advance: its callback may grow the pool
  }
}

void TweenManager::Advance(float gameDelta, float realDelta) {
  // Counts nested passes, so a callback that calls Advance cannot compact the list the outer pass
  // is still indexing.
  ++advancing_;
  // Tweens made during the pass (by callbacks) wait for the next frame.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t index = active_[i];
    Slot* s = &slots_[index];
    if (!s->alive) continue;
    float dt = s->realTime ? realDelta : gameDelta;
    if (!s->begun) {
      // The overshoot goes into the tween: a delay of 0.03 with a frame of 0.05 leaves 0.02 to
      // count as elapsed, so chained tweens do not lose part of a frame.
      s->delay -= dt;
      if (s->delay > kSlack) continue;
      dt = -s->delay;  // what is left of the frame after the delay
      s->delay = 0;
      // A delay ended by the slack may still be slightly above zero, which would make dt negative.
      dt = std::max(0.f, dt);
      s->begun = true;
      Begin(*s);
    }
    s->elapsed += dt;
    float t = 1;
    bool done = false;
    // Avoids dividing by zero: a plain tween jumps to its end and completes, a ping-pong one
    // writes its end value each frame.
    if (s->duration <= 0) {
      done = !s->pingPong;
    } else if (s->pingPong) {
      // Odd legs run backwards: elapsed 3.25 with duration 1 is leg 3, f = 0.25, so t = 0.75.
      const float legs = s->elapsed / s->duration;
      const float leg = std::floor(legs);
      const float f = legs - leg;
      t = std::fmod(leg, 2.f) == 0 ? f : 1 - f;
    } else {
      done = s->elapsed + kSlack >= s->duration;
      t = done ? 1.f : s->elapsed / s->duration;
    }
    // The last write bypasses the ease, so the end value does not depend on the curve.
    const float eased = done ? 1.f : ApplyEase(s->ease, t);
    const std::uint32_t generation = s->generation;
    if (s->kind == Kind::Value) {
      // Held in a local while it runs, because a tween made inside it may grow slots_ and move the
      // slot. That is also why s is fetched again afterwards.
      auto apply = std::move(s->apply);
      if (apply) apply(s->fromColor.a + (s->toColor.a - s->fromColor.a) * eased);
      s = &slots_[index];
      // Another generation means the slot now belongs to a different tween, which must not receive
      // this callback.
      if (s->generation != generation) continue;
      s->apply = std::move(apply);
      // Cancelled by its own callback, so the completion callback must not run.
      if (!s->alive) continue;
    } else {
      Apply(*s, eased);
    }
    if (done) {
      // Moved out and the tween removed before the call, so the callback no longer finds this
      // tween in IsTweening and may start new ones; s is not used after it.
      auto onComplete = std::move(s->onComplete);
      Remove(index);
      if (onComplete) onComplete();
    }
  }
  --advancing_;
  if (advancing_ == 0 && dead_ > 0) CompactActive();
}

WaitUntil WaitWhileTweening(const SceneObject& object) {
  // The predicate only looks the address up and never follows it, so it still works once the
  // object is destroyed and its tweens dropped. A ping-pong tween keeps the wait going until it is
  // cancelled.
  const TweenManager* tweens = &object.engine().tweens();
  const SceneObject* target = &object;
  return WaitUntil([tweens, target] { return !tweens->IsTweening(target); });
}

}  // namespace fern
