#pragma once
// GestureSystem: drag, swipe and pinch from the raw input, for the camera and anything else that
// pans or zooms. Install it AFTER the PointerSystem and the UiSystem: a release that ends a drag is
// then still seen as part of the drag by the pointer handlers of that frame (map cells ignore the
// pointer while the camera is being dragged, and the end of the drag clears that in its handler).
//
// Gestures (all positions and movements in screen pixels, origin top-left, y DOWN; a handler that
// moves something in the y-up world negates delta.y, see Gesture::deltaYUp):
//   DragStart   the left mouse button or one touch moved more than `dragThreshold` from where it
//               went down; `delta` is the whole movement so far
//   Drag        every frame after that in which it moved; `delta` is the movement since the last event
//   DragEnd     the button or touch came up (or a second finger came down: then never a swipe)
//   Swipe       at the release of a drag that was moving fast (`swipeMinSpeed`, measured over the
//               last `swipeWindowSeconds`): `swipeDirection` (unit), `swipeSpeed` (pixels a second),
//               `delta` (movement since the last event). Comes after DragEnd, then SwipeEnd.
//   SwipeEnd    right after Swipe
//   Pinch       two touches changed their distance: `deltaPinch` (pixels, + when spreading), or the
//               mouse wheel turned: each notch is `wheelPinchPixels` of pinch (+ away from the
//               user = zoom in), spread over `wheelPinchFrames` frames so a zoom that eases toward its
//               goal per event moves smoothly
//   PinchEnd    one of the two touches came up
// By default a press or wheel turn over a raycast UI element makes no gesture (a slider, a scroll
// view or a panel keeps its input); see `ignoreOverUi`.
//
// Read them either way:
//   for (const Gesture& g : gestures.events()) ...          this frame's events, in order
//   int token = gestures.Subscribe(GestureType::Drag, fn);  called during AfterInput
//   gestures.Unsubscribe(token);
#include <deque>
#include <functional>
#include <vector>

#include "common/engine/engine_system.h"
#include "common/engine/math.h"

namespace fern {

enum class GestureType { DragStart, Drag, DragEnd, Swipe, SwipeEnd, Pinch, PinchEnd };

struct Gesture {
  GestureType type = GestureType::Drag;
  Vec2 position;          // where the pointer (or the two fingers' middle) is now
  Vec2 startPosition;     // where the press began
  Vec2 delta;             // movement since the gesture's last event
  Vec2 swipeDirection;    // Swipe: unit vector of the flick
  float swipeSpeed = 0;   // Swipe: pixels a second
  float deltaPinch = 0;   // Pinch: change of the fingers' distance, pixels
  int touchCount = 0;     // 0: the mouse
  Vec2 deltaYUp() const { return {delta.x, -delta.y}; }
};

class GestureSystem : public EngineSystem {
 public:
  using Handler = std::function<void(const Gesture&)>;

  // Settings.
  float dragThreshold = 8;        // pixels
  float swipeMinSpeed = 900;      // pixels a second at release
  float swipeWindowSeconds = 0.1f;
  float wheelPinchPixels = 12;
  int wheelPinchFrames = 6;
  bool ignoreOverUi = true;

  void AfterInput(Engine& engine) override;
  void OnSceneUnload(Engine& engine) override;

  const std::vector<Gesture>& events() const { return events_; }
  bool dragging() const { return dragging_; }
  bool pinching() const { return pinching_; }

  int Subscribe(GestureType type, Handler handler);
  void Unsubscribe(int token);

 private:
  void Emit(Gesture g);
  void EndDrag(Vec2 position, bool mayBeSwipe = true);
  void Track(Engine& engine);
  bool OverUi(Engine& engine, Vec2 position) const;

  struct Subscription { int token; GestureType type; Handler handler; };
  std::vector<Subscription> subscriptions_;
  int nextToken_ = 1;
  std::vector<Gesture> events_;

  // One-pointer drag.
  bool pressed_ = false;      // the left button or the one touch is down and may become a drag
  bool dragging_ = false;
  int pressTouchId_ = -2;     // -1 the mouse, -2 none
  Vec2 pressStart_, lastEventPos_, lastPos_;
  struct Sample { double t; Vec2 p; };
  std::deque<Sample> recent_;
  double clock_ = 0;          // real seconds, summed from the frames' unscaled deltas
  // Two-finger pinch.
  bool pinching_ = false;
  float lastPinchDistance_ = 0;
  // Wheel turned into pinch.
  float wheelLeft_ = 0;
  int wheelFramesLeft_ = 0;
};

}  // namespace fern
