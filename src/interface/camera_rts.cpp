// CameraRTS: keys, drag, swipe and pinch on the camera target and the zoom, with the soft bounds.
#include "interface/camera_rts.h"

#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void CameraRTS::Created() {
  // A copy made from a live camera must not think it owns the original's subscriptions.
  gestureTokens_.clear();
  // The pointer changes only when the lookup finds something, so a failed search leaves the
  // existing value. PanBounds and KeyboardPanAndBounds therefore still test for null.
  if (auto* found = engine().FindComponentWithTag<MapGenerator>("generator")) mapGenerator = found;
  if (auto* found = engine().FindComponentWithTag<GameManager>("manager")) gameManager = found;
}

void CameraRTS::SubscribeGestures() {
  auto* gestures = engine().FindSystem<GestureSystem>();
  if (gestures == nullptr) return;
  // The lambdas hold a raw `this`, so the tokens must be kept until UnsubscribeGestures hands them
  // back; a subscription that outlived the component would call into a destroyed object.
  gestureTokens_.push_back(gestures->Subscribe(GestureType::Swipe, [this](const Gesture& g) { On_Swipe(g); }));
  gestureTokens_.push_back(gestures->Subscribe(GestureType::Drag, [this](const Gesture& g) { On_Drag(g); }));
  gestureTokens_.push_back(gestures->Subscribe(GestureType::DragEnd, [this](const Gesture& g) { On_DragEnd(g); }));
  gestureTokens_.push_back(gestures->Subscribe(GestureType::SwipeEnd, [this](const Gesture& g) { On_SwipeEnd(g); }));
  gestureTokens_.push_back(gestures->Subscribe(GestureType::Pinch, [this](const Gesture& g) { On_Pinch(g); }));
}

void CameraRTS::UnsubscribeGestures() {
  if (auto* gestures = engine().FindSystem<GestureSystem>())
    for (int token : gestureTokens_) gestures->Unsubscribe(token);
  // Tokens are dropped even when no gesture system is found, so a second call has nothing left to
  // remove.
  gestureTokens_.clear();
}

CameraRTS::Bounds CameraRTS::PanBounds() const {
  // Without a generator the map side counts as 0 and only the view size and margin remain. With W
  // = 10, S = 400 and M = 0 the result is x in [-500, 500] and y in [-300, 300]; raising S to 500
  // narrows x to [-400, 400].
  const float w = mapGenerator != nullptr ? static_cast<float>(mapGenerator->mapWidth) : 0.0f;
  const float s = engine().camera().orthographicSize;
  const float m = static_cast<float>(cameraOrthoValue);
  return {s - m - 90.0f * w, m - s + 90.0f * w, s - m - 70.0f * w, m - s + 70.0f * w};
}

void CameraRTS::KeyboardPanAndBounds() {
  if (gameManager != nullptr && gameManager->isNameEditing) return;
  if (target == nullptr) return;
  const Input& input = engine().input();
  const float dt = engine().time().deltaTime;
  // The keys and all four pull-backs work on this copy, and the target is written once at the end.
  Vec3 at = target->position();
  at.x += input.GetAxisHorizontal() * speed * 8.0f * dt;
  at.y += input.GetAxisVertical() * speed * 8.0f * dt;

  // Each bound on its own, in the fixed order; a coordinate beyond one goes half-way back.
  const Bounds b = PanBounds();
  auto pullBack = [&at](float& coordinate, float bound) {
    // With a left bound of -500, a target at -540 goes to -520 in this frame and to -510 in the
    // next.
    coordinate += (bound - coordinate) * 0.5f;
    at.z = 0;
  };
  if (at.x < b.left) pullBack(at.x, b.left);
  if (at.x > b.right) pullBack(at.x, b.right);
  if (at.y < b.bottom) pullBack(at.y, b.bottom);
  if (at.y > b.top) pullBack(at.y, b.top);
  target->SetPosition(at);
}

void CameraRTS::MoveTargetAgainst(const Gesture& gesture) {
  SetCursorVisible(false);
  if (target != nullptr) {
    const float dt = engine().time().deltaTime;
    const Vec2 d = gesture.deltaYUp();
    // The minus signs make the view follow the target away from the pointer's movement, so the map
    // seems to be dragged along. At speed 1 and a frame time of 0.02, a delta of 10 to the right
    // moves the target by -0.2.
    target->SetPosition(target->position() + Vec3{-d.x * speed * dt, -d.y * speed * dt, 0});
  }
  // Set even when there is no target, so the gesture still counts as a drag for whoever reads the
  // flag.
  isSwipping = true;
}

void CameraRTS::On_Swipe(const Gesture& gesture) { MoveTargetAgainst(gesture); }
void CameraRTS::On_Drag(const Gesture& gesture) { MoveTargetAgainst(gesture); }
void CameraRTS::On_DragEnd(const Gesture&) { isSwipping = false; }

void CameraRTS::On_SwipeEnd(const Gesture&) {
  isSwipping = false;
  SetCursorVisible(true);
}

void CameraRTS::On_Pinch(const Gesture& gesture) { HandleZoom(gesture.deltaPinch); }

void CameraRTS::HandleZoom(float deltaPinch) {
  // From a targetZoom of 400 with factor 3, a pinch of 20 gives 340. Clamping the stored value,
  // not just the size, means that pinching past a limit builds up no excess to undo.
  targetZoom = std::clamp(targetZoom - zoomFactor * deltaPinch, minZoom, maxZoom);
  Camera& camera = engine().camera();
  // At most 1, so a long frame lands on targetZoom instead of overshooting it. A frame time of
  // 0.016 at speed 10 gives 0.16, which takes a size of 400 to 390.4 when the target is 340.
  const float t = std::clamp(engine().time().deltaTime * zoomLerpSpeed, 0.0f, 1.0f);
  camera.orthographicSize += (targetZoom - camera.orthographicSize) * t;
}

void CameraRTS::SetCursorVisible(bool visible) { engine().screen().cursorVisible = visible; }

}  // namespace fern
