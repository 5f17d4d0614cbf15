#pragma once
// Tweens: values of scene objects driven over time (position, alpha, colour, scale, any float).
//
//   auto& tw = engine.tweens();
//   tw.MoveAlong(figure, {.start = s, .startControl = s + up, .endControl = t + up, .end = t}, 0.22f)
//     .SetEase(Ease::Linear);
//   co_await WaitWhileTweening(figure);
//   tw.Alpha(sprite, 0.f, 0.25f).SetDelay(0.5f).SetOnComplete([&] { sprite.SetActive(false); });
//   tw.Scale(cloud, {1.1f, 1.1f, 1}, 3.f).SetLoopPingPong();   // back and forth for ever
//
// Contract:
// - A tween is registered (IsTweening is true) the moment it is made, delay included. Its start
//   value is read when it begins (after the delay), so tweens chained by delays follow each other.
// - Every frame (step 3) the running tweens advance by the game delta (or the real delta with
//   SetIgnoreTimeScale) in the order they were made; several tweens of one value all write, so the
//   one made last wins.
// - The end value is written exactly, then the completion callback runs. A ping-pong tween never
//   completes. Cancel leaves the value where it is and runs no callback. Tweens of a destroyed
//   object are dropped.
// - Alpha and colour act on every ColorTarget component of the object (not its children); the
//   start value is the first target's. Alpha keeps each target's own red, green and blue.
// - Storage is a pool of stable slots with a free list and a compact list of running tweens, so
//   a frame costs what the running tweens cost, however large the pool (the game asks for 50000).
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/engine/easing.h"
#include "common/engine/math.h"
#include "common/engine/routine.h"

namespace fern {

class SceneObject;
class TweenManager;

// A cubic Bezier path: the curve leaves `start` towards `startControl` and arrives at `end` from
// the direction of `endControl`.
struct BezierPath {
  Vec3 start, startControl, endControl, end;
  Vec3 At(float t) const;
  Vec3 Tangent(float t) const;  // derivative along t
};

namespace tween_detail {
enum class Kind : std::uint8_t { Move, MoveLocal, Path, PathLocal, Alpha, Color, Scale, Value };
struct Slot {
  SceneObject* object = nullptr;
  Kind kind = Kind::Move;
  Ease ease = kDefaultEase;
  bool alive = false;
  bool begun = false;     // the delay is over and the start value read
  bool pingPong = false;
  bool orient = false;
  bool realTime = false;
  std::uint32_t generation = 0;
  std::uint32_t prev = 0, next = 0;  // the object's other tweens (kNone at the ends)
  float duration = 0, delay = 0, elapsed = 0;
  BezierPath path;                   // moves: start and end (and controls for paths)
  Color fromColor, toColor;          // alpha uses the a; Value uses fromColor.a / toColor.a
  std::function<void(float)> apply;  // Value
  std::function<void()> onComplete;
};
}  // namespace tween_detail

// Refers to one tween, to set it up right after it is made. Stays safe after the tween ended
// (the setters then do nothing and IsActive is false).
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoopPingPong();  // to the end value and back, for ever
  TweenHandle& SetOnComplete(std::function<void()> done);
  TweenHandle& SetOrientToPath(bool on);  // moves along a path: z rotation follows the path
  TweenHandle& SetIgnoreTimeScale(bool on = true);
  bool IsActive() const;
  void Cancel();

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* m, std::uint32_t slot, std::uint32_t generation)
      : manager_(m), slot_(slot), generation_(generation) {}
  tween_detail::Slot* Get() const;
  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Makes sure `slots` tweens fit without the pool growing during play.
  void SetCapacity(std::size_t slots);
  std::size_t capacity() const { return slots_.size(); }
  std::size_t activeCount() const { return active_.size() - dead_; }

  TweenHandle Move(SceneObject& object, Vec3 worldTo, float seconds);
  TweenHandle MoveLocal(SceneObject& object, Vec3 localTo, float seconds);
  TweenHandle MoveAlong(SceneObject& object, const BezierPath& worldPath, float seconds,
                        bool orientToPath = false);
  TweenHandle MoveAlongLocal(SceneObject& object, const BezierPath& localPath, float seconds,
                             bool orientToPath = false);
  TweenHandle Alpha(SceneObject& object, float to, float seconds);
  TweenHandle ColorTo(SceneObject& object, Color to, float seconds);
  TweenHandle Scale(SceneObject& object, Vec3 to, float seconds);
  // Any float from `from` to `to`, handed to `apply` every frame; tied to `object` for
  // IsTweening and Cancel.
  TweenHandle Value(SceneObject& object, float from, float to, float seconds,
                    std::function<void(float)> apply);

  bool IsTweening(const SceneObject& object) const { return IsTweening(&object); }
  bool IsTweening(const SceneObject* object) const { return byObject_.contains(object); }
  void Cancel(const SceneObject& object);
  // Every tween of these objects (a tree being destroyed, all marked destroyed).
  void CancelEach(const std::vector<SceneObject*>& destroyed);
  void CancelAll();

  // Frame step 3.
  void Advance(float gameDelta, float realDelta);

 private:
  friend class TweenHandle;
  using Slot = tween_detail::Slot;
  using Kind = tween_detail::Kind;
  TweenHandle Make(SceneObject& object, Kind kind, float seconds);
  void Begin(Slot& s);
  void Apply(Slot& s, float eased);
  void Remove(std::uint32_t index);  // unlinks and marks free (the active list compacts later)
  void CompactActive();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;    // free slots, the next one to use at the back
  std::vector<std::uint32_t> active_;  // running slots in the order made; dead ones until compacted
  std::size_t dead_ = 0;
  std::unordered_map<const SceneObject*, std::uint32_t> byObject_;  // the object's newest tween
  int advancing_ = 0;
};

// Waits while `object` has a tween running (for example until a flight lands).
WaitUntil WaitWhileTweening(const SceneObject& object);

}  // namespace fern
