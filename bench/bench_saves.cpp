// Saving and loading a whole game with 60 groups and 40 buildings, on the largest new map (MapSize
// 2, 3997 cells) and on the largest map a save may hold (MapSize 3, side 45, 5941 cells). Saving:
// every record gathered and the slot replaced in one write. Loading: the play scene's first
// frame, in which the saved world is rebuilt (the scene's objects are made before the clock
// runs); most of it is making the cells from their template, as a new game's build does.
// Target: each at most 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/key_value_store.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

constexpr int kGroups = 60;
constexpr int kBuildings = 40;

struct SavedGame {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "fernland-bench-saves";
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>();
  std::unique_ptr<Engine> engine;

  explicit SavedGame(int mapSize) {
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<Engine>(*platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
    engine->InstallSystem<GameFiles>(dataDir);
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = mapSize;
    StartJourneyOnSlot(GameStore(*engine), 0, settings);
    RegisterGameplayScene(*engine);
    engine->LoadScene(kGameplaySceneName);
    // A new game keeps the world's side for a MapSize outside its table: the huge side, as the
    // loader builds it.
    if (mapSize == Code(MapSize::Huge)) generator().mapWidth = kHugeMapSide;
    engine->RunFrames(1 + 45);
  }
  ~SavedGame() {
    engine.reset();
    platform.reset();
    std::filesystem::remove_all(dataDir);
  }
  MapGenerator& generator() { return *engine->FindWithTag("generator")->GetComponent<MapGenerator>(); }
  GameManager& hub() { return *engine->FindWithTag("manager")->GetComponent<GameManager>(); }

  // Groups and buildings round the camp until there are 60 and 40.
  bool Populate() {
    MapGenerator& g = generator();
    const HexPoint cave = g.listOfPlayerLocations.front()->myPoint;
    int groups = 0;
    for (const CharacterObject* c : g.listOfCharacterGroups) groups += c->isCharacterGroupActive ? 1 : 0;
    int buildings = static_cast<int>(g.listOfLocations.size());
    for (int n = 0; n < g.CellCount(); ++n) {
      const WalkableCell& cell = *g.CellNumbered(n);
      if (Distance(cell.myPoint, cave) < 1 || Distance(cell.myPoint, cave) > 9 || cell.IsOcupied || cell.HasLocation ||
          cell.IsRiver)
        continue;
      if (buildings < kBuildings) {
        g.PlaceBuildSlot(buildings % 10, cell.myPoint, 20);
        ++buildings;
      } else if (groups < kGroups) {
        g.InsertCharacterRecruited(cell.myPoint, groups % 4);
        ++groups;
      }
    }
    return groups >= kGroups && buildings >= kBuildings;
  }
};

void SaveGameOf60Groups(benchmark::State& state) {
  SavedGame game(static_cast<int>(state.range(0)));
  if (!game.Populate()) {
    state.SkipWithError("no room for the groups and buildings");
    return;
  }
  for (auto _ : state)
    if (!game.hub().SaveGame()) state.SkipWithError("the save failed");
}
BENCHMARK(SaveGameOf60Groups)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void LoadGameOf60Groups(benchmark::State& state) {
  SavedGame game(static_cast<int>(state.range(0)));
  if (!game.Populate() || !game.hub().SaveGame()) {
    state.SkipWithError("no saved game to load");
    return;
  }
  KeyValueStore& files = GameStore(*game.engine);
  for (auto _ : state) {
    state.PauseTiming();
    files.SaveBool(kSettingsFileName, "isLoadGame", true);
    game.engine->LoadScene(kGameplaySceneName);
    state.ResumeTiming();
    game.engine->RunFrames(1);
  }
  if (!game.hub().isLoadGame) state.SkipWithError("the game did not load");
}
BENCHMARK(LoadGameOf60Groups)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern
