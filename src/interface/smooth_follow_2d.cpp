// SmoothFollow2D and CameraSlowFollower: the view after its target, the background after the view.
#include "interface/smooth_follow_2d.h"

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/smooth_damp.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

// Each field is overwritten only when its lookup succeeds, so a reference set beforehand survives
// a failed search.
void SmoothFollow2D::Created() {
  if (auto* found = engine().FindComponentWithTag<GameManager>("manager")) gameManager = found;
  if (auto* found = engine().FindComponentWithTag<MapGenerator>("generator")) mapGenerator = found;
}

void SmoothFollow2D::Started() {
  thisTransform = &object();
  const Vec3 view = engine().camera().position;
  thisTransform->SetPosition({view.x, view.y, thisTransform->position().z});
}

// Works on a copy of the view and writes it back once, z untouched. Both branches share
// `velocity`, so changing between group and target carries the current speed over. With neither to
// follow, the view stays put.
void SmoothFollow2D::FollowStep() {
  Camera& camera = engine().camera();
  const float dt = engine().time().deltaTime;
  Vec3 view = camera.position;
  // The order matters: the pointers are tested before use, and line-of-control reaches
  // `selectedCharacterGroup` only once a group is reported selected.
  const bool followGroup = gameManager != nullptr && gameManager->isFollowCamera && mapGenerator != nullptr &&
                           mapGenerator->HasSelectedPlayerCharacterGroup();
  if (followGroup) {
    SceneObject& group = mapGenerator->selectedCharacterGroup->object();
    const Vec3 at = group.position();
    view.x = SmoothDamp(view.x, at.x, velocity.x, smoothTime, dt);
    view.y = SmoothDamp(view.y, at.y, velocity.y, smoothTime, dt);
    if (target != nullptr) target->SetPosition(at);
  } else if (target != nullptr) {
    const Vec3 at = target->position();
    view.x = SmoothDamp(view.x, at.x, velocity.x, smoothTime, dt);
    view.y = SmoothDamp(view.y, at.y, velocity.y, smoothTime, dt);
  }
  camera.position = view;
  // Copies the smoothed x and y but keeps the object's own z; `thisTransform` is null until
  // Started has run.
  if (thisTransform != nullptr) thisTransform->SetPosition({view.x, view.y, thisTransform->position().z});
}

void CameraSlowFollower::Follow() {
  const Vec3 view = engine().camera().position;
  // Dividing by 1.1 makes the background trail: when the view moves 110 units it moves 100, so it
  // slips 10 against the view. At view x 1100 it stands at 1265.
  object().SetPosition({view.x / 1.1f + 265.0f, view.y / 1.1f + 147.0f, 0.0f});
}

}  // namespace fern
