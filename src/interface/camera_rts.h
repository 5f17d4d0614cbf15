#pragma once
// CameraRTS: the player's control of the play scene's view, on the main camera object. It never
// moves the view itself: it moves the camera target (`target`, the one scene object every part of
// the game moves to show a place), and SmoothFollow2D brings the view after it. It owns the zoom.
//
// Input:
// - Keys, each frame: the "Horizontal" and "Vertical" axes (arrows, WASD) move the target by
//   axis x speed x 8 x frame time. Not while a name is being typed (GameManager.isNameEditing).
// - Drag and swipe (GestureSystem): the target moves against the pointer, by -delta x speed x frame
//   time, delta being the gesture's movement in screen pixels with y turned up; the system cursor
//   hides. `isSwipping` is set from the first movement until the drag or swipe ends; map cells
//   ignore the pointer while it is set, so the release that ends a drag selects nothing. The
//   cursor shows again when a swipe ends (the end of a plain drag leaves it hidden).
// - Pinch (two fingers; the gesture layer also turns the mouse wheel into pinch): HandleZoom. The
//   component itself reads no wheel.
//
// Bounds, each frame after the keys (and, like them, not while a name is typed): with W the map's
// side (MapGenerator.mapWidth), S the view's orthographic size and M = cameraOrthoValue, the target
// stays within x in [S - M - 90 W, M - S + 90 W] and y in [S - M - 70 W, M - S + 70 W], softly:
// a target beyond a bound goes half of the way back each frame (left, right, bottom, top tested in
// that order; its z becomes 0). Panning against a bound is slowed, not stopped.
//
// Zoom (HandleZoom, once per pinch event): targetZoom -= zoomFactor x deltaPinch, clamped to
// [minZoom, maxZoom]; then the size moves toward targetZoom by the fraction frame time x
// zoomLerpSpeed (at most 1). Spreading the fingers lowers the size, which zooms in. The size
// changes only while pinch events arrive.
//
// Subscriptions: OnEnable subscribes the five handlers to the installed GestureSystem (none
// installed: no gestures), OnDestroy removes them. A disabled camera keeps its subscriptions and
// enabling it again subscribes again, as the scene's camera is never disabled.
#include <vector>

#include "common/engine/component.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;
struct Gesture;

class CameraRTS : public ComponentOf<CameraRTS> {
 public:
  // The camera target (see above). Scene-set.
  SceneObject* target = nullptr;
  float speed = 1.0f;           // pan speed; a scene value
  bool isSwipping = false;      // a drag or swipe is moving the view
  float targetZoom = 400.0f;    // the orthographic size the zoom moves toward; a scene value
  float zoomFactor = 3.0f;
  float zoomLerpSpeed = 10.0f;
  float minZoom = 200.0f;
  float maxZoom = 800.0f;
  int cameraOrthoValue = 0;     // margin of the pan bounds; a scene value
  MapGenerator* mapGenerator = nullptr;  // found at creation by tag "generator"
  GameManager* gameManager = nullptr;    // found at creation by tag "manager"

  // The hooks forward to out-of-line functions (no key function: see map_generator.h).
  void Awake() override { Created(); }
  void OnEnable() override { SubscribeGestures(); }
  void OnDestroy() override { UnsubscribeGestures(); }
  void Update() override { KeyboardPanAndBounds(); }
  void Created();
  void SubscribeGestures();
  void UnsubscribeGestures();
  void KeyboardPanAndBounds();

  // Gesture handlers.
  void On_Swipe(const Gesture& gesture);
  void On_Drag(const Gesture& gesture);
  void On_DragEnd(const Gesture& gesture);
  void On_SwipeEnd(const Gesture& gesture);
  void On_Pinch(const Gesture& gesture);
  void HandleZoom(float deltaPinch);

  // The pan bounds for the current view (left, right, bottom, top), as the frame's pull-back uses
  // them.
  struct Bounds { float left, right, bottom, top; };
  Bounds PanBounds() const;

 private:
  void MoveTargetAgainst(const Gesture& gesture);
  void SetCursorVisible(bool visible);
  std::vector<int> gestureTokens_;
};

}  // namespace fern
