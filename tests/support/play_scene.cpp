/*
 * Runs the real play scene on a headless engine. Each way in writes its choices to the game's
 * store first, then loads the scene, finds the hub and the world by tag, and runs one frame. The
 * pointers manager_ and generator_ refer to the scene loaded last.
 */
#include "support/play_scene.h"

#include <stdexcept>

#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern::testing {

PlayScene::PlayScene(std::uint64_t seed) : game_(seed) {
  // Game files live in the fixture's temporary folder, so saves vanish with it.
  engine().InstallSystem<GameFiles>(game_.dataDir());
  engine().sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
}

KeyValueStore& PlayScene::files() { return GameStore(engine()); }

void PlayScene::StartNewGame(MapSize size, const std::function<void(GameplaySceneValues&)>& adjust) {
  NewGameSettings settings;
  settings.mapSize = Code(size);
  StartNewGame(settings, adjust);
}

void PlayScene::StartNewGame(const NewGameSettings& settings, const std::function<void(GameplaySceneValues&)>& adjust) {
  if (!StartJourneyOnSlot(files(), 0, settings)) throw std::runtime_error("cannot write the test's slot file");
  // The builder keeps its own copy of adjust because it outlives this call. A later load builds
  // the scene again from freshly read values with the same adjustment.
  engine().RegisterScene(std::string(kGameplaySceneName), [adjust](Engine& e) {
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    if (adjust) adjust(values);
    BuildGameplayScene(e, values);
  });
  engine().LoadScene(kGameplaySceneName);
  SceneObject* hub = engine().FindWithTag("manager");
  SceneObject* world = engine().FindWithTag("generator");
  if (hub == nullptr || world == nullptr) throw std::runtime_error("the play scene has no hub or world object");
  manager_ = hub->GetComponent<GameManager>();
  generator_ = world->GetComponent<MapGenerator>();
  game_.AdvanceFrames(1);
}

// Relies on the scene registered by StartNewGame, so that call comes first, and reads slot 0, the
// one it wrote. References to the hub, world or groups taken before this call belong to the
// earlier scene and must be fetched again.
void PlayScene::ContinueSavedGame() {
  files().SaveInt(kSettingsFileName, "saveSlotSelected", 0);
  files().SaveBool(kSettingsFileName, "isLoadGame", true);
  engine().LoadScene(kGameplaySceneName);
  SceneObject* hub = engine().FindWithTag("manager");
  SceneObject* world = engine().FindWithTag("generator");
  if (hub == nullptr || world == nullptr) throw std::runtime_error("the play scene has no hub or world object");
  manager_ = hub->GetComponent<GameManager>();
  generator_ = world->GetComponent<MapGenerator>();
  game_.AdvanceFrames(1);
}

}  // namespace fern::testing
