/*
 * Builds the bare world in the constructor and leaves it to the tests to fill. The hub comes
 * first, because the world object then needs a pointer to it, and the templates are set before the
 * grid is made. After that only AdvanceSeconds moves the game on.
 */
#include "support/sites_scene.h"

#include <cmath>

#include "common/engine/scene_object.h"
#include "world/templates.h"

namespace fern::testing {

namespace {

// The hub without its scene start-up: the tests here make the world themselves.
class QuietManager : public GameManager {
 public:
  // Both start-up hooks are empty, so frames can run without the hub loading files or building a
  // second map.
  void Awake() override {}
  void Start() override {}
};

}  // namespace

SitesScene::SitesScene(std::uint64_t seed, int mapSize) : game_(seed) {
  Engine& e = engine();
  SceneObject& managerObject = e.CreateObject("GameManager");
  managerObject.SetTag("manager");
  manager_ = &managerObject.AddComponent<QuietManager>();
  manager_->mapSize = mapSize;

  SceneObject& generatorObject = e.CreateObject("MapGenerator");
  generatorObject.SetTag("generator");
  generator_ = &generatorObject.AddComponent<MapGenerator>();
  manager_->generator = generator_;

  SceneObject& holder = e.CreateObject("templates");
  holder.SetActive(false);
  MapGenerator& g = *generator_;
  g.cellPrefab = &BuildCellTemplate(e, values_, holder);
  g.characterPrefab = &BuildCharacterTemplate(e, values_, holder);
  g.locationPrefab = &BuildLocationTemplate(e, values_, holder);
  g.abandonedLocationPrefab = &BuildAbandonedLocationTemplate(e, values_, holder);
  g.deadDinoPrefab = &BuildCarcassTemplate(e, values_, holder);
  BuildEffectTemplates(e, values_, holder, g);

  g.SetMapSide(mapSize);
  g.CreateGridCells();
  g.SetLayerOrder();
}

void SitesScene::AdvanceSeconds(float seconds) {
  // Rounds up and adds one frame, so a float error in the division can't leave the run short; 0
  // seconds still runs one frame.
  game_.AdvanceFrames(static_cast<int>(std::ceil(seconds / HeadlessGame::kFrameSeconds)) + 1);
}

}  // namespace fern::testing
