// The carcass template: DeadDinosaurScript on an inactive root (a new copy waits in the pool until
// it is laid) and six hidden body sprites as its children, in CarcassKind order.
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "world/dead_dinosaur_script.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

SceneObject& BuildCarcassTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder) {
  static constexpr const char* kNames[kCarcassKindCount] = {"herbivore1", "herbivore2", "herbivore3",
                                                            "carnivore1", "carnivore2", "carnivore3"};
  SceneObject& root = engine.CreateObject("deadDino", &holder);
  root.SetActive(false);
  DeadDinosaurScript& script = root.AddComponent<DeadDinosaurScript>();
  SceneObject* bodies[kCarcassKindCount] = {};
  for (int kind = 0; kind < kCarcassKindCount; ++kind) {
    SceneObject& body = engine.CreateObject(kNames[kind], &root);
    SpriteRenderer& renderer = body.AddComponent<SpriteRenderer>();
    renderer.sprite = values.carcass.bodySprites[static_cast<std::size_t>(kind)];
    // Named on every renderer: one left at its default draws under the ground.
    renderer.SetSortingLayerName(values.cell.objectSortingLayer);
    body.SetActive(false);
    bodies[kind] = &body;
  }
  script.herbivore1 = bodies[0];
  script.herbivore2 = bodies[1];
  script.herbivore3 = bodies[2];
  script.carnivore1 = bodies[3];
  script.carnivore2 = bodies[4];
  script.carnivore3 = bodies[5];
  return root;
}

}  // namespace fern
