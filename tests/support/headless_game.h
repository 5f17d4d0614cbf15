#pragma once
// HeadlessGame: an engine on the headless platform, as every game test starts from: a seeded
// generator, a fixed frame of 1/45 s (game and real time), and a temporary data folder that is
// removed afterwards.
//
//   fern::testing::HeadlessGame game(/*seed=*/7);
//   game.engine().RegisterScene("play", BuildPlay);
//   game.engine().LoadScene("play");
//   game.PressKey(fern::Key::Space);               // one frame with Space down
//   ASSERT_TRUE(game.RunUntil([&] { return done; }, 200));
//
// The engine is torn down with the fixture and runs OnDisable / OnDestroy and the end of every
// routine then: whatever those write into must outlive the HeadlessGame (declare it first).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/input.h"
#include "common/engine/math.h"

namespace fern::testing {

class HeadlessGame {
 public:
  static constexpr double kFrameSeconds = 1.0 / 45;

  explicit HeadlessGame(std::uint64_t seed = 1);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Engine& engine() { return *engine_; }
  HeadlessPlatform& platform() { return *platform_; }
  HeadlessAudioDevice& audio() { return platform_->headlessAudio(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void AdvanceFrames(int count) { engine_->RunFrames(count); }
  // Runs frames until `done` holds after one of them; false when `maxFrames` passed first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_->RunUntil(done, maxFrames); }

  // Runs one frame in which `key` goes down; it goes up in the frame after (the next one run).
  void PressKey(Key key);
  // Runs two frames: the pointer moves to `pixels` and `button` goes down in the first, up in the
  // second (a click, as the pointer layer sees it).
  void ClickScreen(Vec2 pixels, int button = 0);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace fern::testing
