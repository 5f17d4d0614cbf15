#pragma once
// SmoothFollow2D: the view's lag behind the camera target, on the main camera object. Each frame
// the view's x and y move toward the target's by the engine's critically damped smoothing
// (SmoothDamp, smooth time `smoothTime`, no speed limit, one velocity per axis kept from frame to
// frame); the view's z stays. While the camera-follow option is on (GameManager.isFollowCamera)
// and a player group is selected, the view smooths toward that group instead and the target is put
// exactly on the group, so switching the option off leaves the view where the group was.
//
// The view is the engine's main camera (Engine::camera()); the camera object's own position is
// kept on the view's centre (`thisTransform`, taken when it starts), so anything reading the
// camera object's transform reads where the view is.
//
// CameraSlowFollower: the background layer's depth, on the background object: after the camera
// has moved in the frame it places its object at (view x / 1.1 + 265, view y / 1.1 + 147, 0).
#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

class SmoothFollow2D : public ComponentOf<SmoothFollow2D> {
 public:
  SceneObject* target = nullptr;       // the camera target; scene-set
  float smoothTime = 0.3f;
  SceneObject* thisTransform = nullptr;  // the camera's own object, taken at start
  Vec2 velocity{0, 0};                 // the smoothing's speed per axis, frame to frame
  GameManager* gameManager = nullptr;  // found at creation by tag "manager"
  MapGenerator* mapGenerator = nullptr;  // found at creation by tag "generator"

  // The hooks forward to out-of-line functions (no key function: see map_generator.h).
  void Awake() override { Created(); }
  void Start() override { Started(); }
  void Update() override { FollowStep(); }
  void Created();
  void Started();
  void FollowStep();
};

class CameraSlowFollower : public ComponentOf<CameraSlowFollower> {
 public:
  void LateUpdate() override { Follow(); }
  void Follow();
};

}  // namespace fern
