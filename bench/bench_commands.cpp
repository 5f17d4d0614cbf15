// The player's left click that orders a walk across the largest new map (3997 cells): the path
// search from one side to the other, the walk's first hop (cells, action points, line of sight,
// the hop tween) and the move highlights of the group's next reach. The world is a whole new game
// built by the play scene; the group is put back on its start cell between clicks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

struct LargeNewGame {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "fernland-bench-commands";
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>();
  std::unique_ptr<Engine> engine;
  MapGenerator* generator = nullptr;

  LargeNewGame() {
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<Engine>(*platform, EngineConfig{.seed = 1, .fixedFrameSeconds = 1.0 / 45});
    engine->InstallSystem<GameFiles>(dataDir);
    engine->sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Large);
    StartJourneyOnSlot(GameStore(*engine), 0, settings);
    engine->RegisterScene(std::string(kGameplaySceneName), [](Engine& e) {
      GameplaySceneValues values;
      LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
      BuildGameplayScene(e, values);
    });
    engine->LoadScene(kGameplaySceneName);
    generator = engine->FindWithTag("generator")->GetComponent<MapGenerator>();
    engine->RunFrames(1 + 45);
  }
  ~LargeNewGame() {
    engine.reset();
    platform.reset();
    std::filesystem::remove_all(dataDir);
  }
};

// The free cell of row 0 nearest the given end of the row.
HexPoint FreeCellOfRow(MapGenerator& g, int fromX, int step) {
  for (int x = fromX; g.CellAt({x, 0}) != nullptr; x += step) {
    const WalkableCell& cell = *g.CellAt({x, 0});
    if (g.IsCellAccessible(cell)) return {x, 0};
  }
  return {0, 0};
}

void ClickAWalkAcrossTheLargeMap(benchmark::State& state) {
  LargeNewGame game;
  MapGenerator& g = *game.generator;
  if (g.CellCount() != 3997) state.SkipWithError("not the large map");
  CharacterObject* band = nullptr;
  for (CharacterObject* group : g.listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor)
      band = group;
  if (band == nullptr) {
    state.SkipWithError("no player group");
    return;
  }
  const int side = g.GetMapWidth();
  const HexPoint start = FreeCellOfRow(g, -(side - 1), 1);
  const HexPoint goal = FreeCellOfRow(g, side - 1, -1);
  g.CellAt(band->myPoint)->IsOcupied = false;
  const auto standAtStart = [&] {
    band->StopCoroutine("MoveCharacter");
    game.engine->tweens().Cancel(band->object());
    g.CellAt(band->myPoint)->IsOcupied = false;
    band->myPoint = start;
    g.CellAt(start)->IsOcupied = true;
    band->object().SetPosition(g.CellAt(start)->object().position() + g.characterVecCompensator);
    band->actionPoints = static_cast<int>(state.range(0));
    band->canAction = true;
  };
  standAtStart();
  g.selectedCharacterGroup = band;
  std::size_t highlighted = 0;
  for (auto _ : state) {
    g.DoPlayerActions(goal);
    // The character panel's refresh redraws the highlights once the walk has begun.
    g.SetPossibleMovePoints(band);
    highlighted = g.possiblePointsToUse.size();
    state.PauseTiming();
    if (band->myPoint == start) state.SkipWithError("the click ordered no walk");
    standAtStart();
    state.ResumeTiming();
  }
  state.counters["distance"] = g.RealDistanceFromPoints(start, goal);
  state.counters["highlighted"] = static_cast<double>(highlighted);
}
BENCHMARK(ClickAWalkAcrossTheLargeMap)->Arg(2)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fern
