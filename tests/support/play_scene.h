#pragma once
// PlayScene: the whole play scene built headless, as the game builds it: a seeded HeadlessGame
// with its temporary data folder as the game's files, the art catalog, the scene values of
// content/scenes/gameplay.json, and the menu's hand-over for a new game on slot 0.
//
//   fern::testing::PlayScene play(/*seed=*/7);
//   play.StartNewGame(fern::MapSize::Small);       // loads "gameplay" and runs its first frame
//   EXPECT_EQ(play.generator().CellCount(), 2269);
//   play.AdvanceFrames(135);                        // the opening fade is over
//
// The world is built in the first frame (when the hub starts), so after StartNewGame the map,
// the camp, the sites and the opening dinosaurs are there.
#include <cstdint>
#include <functional>

#include "common/engine/key_value_store.h"
#include "frontend/new_game_settings.h"
#include "support/headless_game.h"
#include "world/scene_values.h"

namespace fern {
class GameManager;
class MapGenerator;
}  // namespace fern

namespace fern::testing {

class PlayScene {
 public:
  explicit PlayScene(std::uint64_t seed = 1);

  // Writes the hand-over and the slot file, loads the scene and runs one frame. `adjust` may change
  // the scene values before the scene is built.
  void StartNewGame(MapSize size, const std::function<void(GameplaySceneValues&)>& adjust = {});
  void StartNewGame(const NewGameSettings& settings, const std::function<void(GameplaySceneValues&)>& adjust = {});

  // The menu's hand-over to continue the game saved on slot 0, then the scene loaded again (the
  // saved world is rebuilt in its first frame, which this runs). StartNewGame must have run first.
  void ContinueSavedGame();

  HeadlessGame& game() { return game_; }
  Engine& engine() { return game_.engine(); }
  KeyValueStore& files();
  GameManager& manager() const { return *manager_; }
  MapGenerator& generator() const { return *generator_; }
  void AdvanceFrames(int count) { game_.AdvanceFrames(count); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) { return game_.RunUntil(done, maxFrames); }

 private:
  HeadlessGame game_;
  GameManager* manager_ = nullptr;
  MapGenerator* generator_ = nullptr;
};

}  // namespace fern::testing
