/*
 * Owns the data folder, the platform and the engine of a test, and feeds input through the
 * platform's queue. The input methods queue events by frame offset, then run the frames that
 * consume them.
 */
#include "support/headless_game.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fern::testing {
namespace {
// An existing folder makes create_directory return false without an error, so the loop tries the
// next number; a real error throws.
std::filesystem::path MakeDataDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto dir = base / ("fernland-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    if (std::filesystem::create_directory(dir, ec)) return dir;
    if (ec) throw std::filesystem::filesystem_error("cannot make a test data folder", dir, ec);
  }
}
}  // namespace

HeadlessGame::HeadlessGame(std::uint64_t seed)
    : dataDir_(MakeDataDir()), platform_(std::make_unique<HeadlessPlatform>(kFrameSeconds)) {
  EngineConfig config;
  config.seed = seed;
  config.fixedFrameSeconds = kFrameSeconds;
  engine_ = std::make_unique<Engine>(*platform_, config);
}

// The engine goes first because it uses the platform. The error code keeps a failed removal from
// throwing out of the destructor.
HeadlessGame::~HeadlessGame() {
  engine_.reset();
  platform_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessGame::PressKey(Key key) {
  platform_->QueueKeyPress(key, 0);
  platform_->QueueKeyRelease(key, 1);
  engine_->RunFrame();
}

void HeadlessGame::ClickScreen(Vec2 pixels, int button) {
  platform_->QueueMouseMove(pixels, 0);
  platform_->QueueMousePress(button, 1, 0);
  platform_->QueueMouseRelease(button, 1);
  engine_->RunFrames(2);
}

}  // namespace fern::testing
