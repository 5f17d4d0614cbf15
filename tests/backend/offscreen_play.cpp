/*
 * Runs the real play scene on an offscreen SDL platform so tests can step it, read its pixels and
 * check its panel layout. Construction goes from a temporary data folder to platform, engine,
 * systems, files and settings, and then the scene load; destruction runs engine, platform, folder.
 * Drawing reuses the draw list left by the engine's last frame, so a test runs frames first and
 * draws or shoots afterwards. The free functions at the end read the rectangles the UI layout has
 * already computed and draw nothing.
 */
#include "backend/offscreen_play.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "common/engine/gestures.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/ui_system.h"
#include "common/engine/world_draw_system.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/new_game_settings.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern::testing {
namespace {

// Before any test opens SDL: headless by default, also when the binary runs outside ctest; a
// caller's own choice stands (but for the renderer of a sanitizer build).
const bool kOffscreenDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The last argument of setenv is the overwrite flag: 0 keeps a value already in the environment,
  // 1 replaces it.
  setenv("SDL_RENDER_DRIVER", "software", kSanitizerBuild ? 1 : 0);
  return true;
}();

std::string FreshDataDir() {
  static std::atomic<int> counter{0};
  // The process id separates test binaries running at once, the counter separates instances within
  // one process: pid 4711 gets fernland-screen-4711-0, then fernland-screen-4711-1.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("fernland-screen-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace

SdlPlatformOptions OffscreenOptions(int width, int height) {
  SdlPlatformOptions options;
  options.width = width;
  options.height = height;
  options.vSync = false;
  options.resizable = false;
  return options;
}

OffscreenPlay::OffscreenPlay(int width, int height, const std::function<void(KeyValueStore&)>& settings)
    : width_(width), height_(height), dataDir_(FreshDataDir()) {
  platform_.emplace(OffscreenOptions(width, height));
  EngineConfig config;
  config.seed = 3;
  config.fixedFrameSeconds = 1.0 / kFramesPerSecond;
  engine_.emplace(*platform_, config);
  Engine& engine = *engine_;
  engine.InstallSystem<WorldDrawSystem>();
  engine.InstallSystem<PointerSystem>();
  engine.InstallSystem<UiSystem>();
  engine.InstallSystem<GestureSystem>();
  files_ = &engine.InstallSystem<GameFiles>(std::filesystem::path(dataDir_)).store();
  engine.sprites().Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json");
  SelectSlotForDirectStart(*files_);
  // Runs after the slot is selected and before the scene loads, so the scene starts with the
  // changed settings. The default argument is an empty function, and calling that would throw.
  if (settings) settings(*files_);
  RegisterGameplayScene(engine);
  engine.LoadScene(kGameplaySceneName);
}

OffscreenPlay::~OffscreenPlay() {
  // The scene writes its files as it is torn down: the folder goes last.
  engine_.reset();
  // The engine was built on a reference to this platform, so the platform must outlive it. The
  // error_code overload below keeps a failed removal from throwing out of the destructor.
  platform_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

GameManager* OffscreenPlay::manager() { return engine_->FindComponentWithTag<GameManager>("manager"); }
MapGenerator* OffscreenPlay::generator() { return engine_->FindComponentWithTag<MapGenerator>("generator"); }

void OffscreenPlay::DrawFrame() { platform_->DrawFrame(engine_->camera(), engine_->sprites(), engine_->lastDrawList()); }

void OffscreenPlay::Shoot(const char* variable, const std::string& suffix) {
  const char* prefix = std::getenv(variable);
  // A variable set to an empty string still counts as set; the file name is then the suffix alone.
  if (prefix == nullptr) return;
  DrawFrame();
  EXPECT_TRUE(platform_->SaveScreenshot(std::string(prefix) + suffix)) << variable;
}

UiRect ScreenRectOf(const SceneObject* part) {
  const RectTransform* rect = part != nullptr ? part->GetComponent<RectTransform>() : nullptr;
  return rect != nullptr ? rect->screenRect() : UiRect{};
}

void ExpectInside(const SceneObject* panel, int width, int height, const char* what) {
  // A fatal assertion leaves only this function; the calling test carries on.
  ASSERT_NE(panel, nullptr) << what;
  EXPECT_TRUE(panel->activeInHierarchy()) << what << " is shown";
  const UiRect r = ScreenRectOf(panel);
  EXPECT_GT(r.w, 0) << what;
  EXPECT_GE(r.x, 0) << what;
  EXPECT_GE(r.y, 0) << what;
  EXPECT_LE(r.x + r.w, static_cast<float>(width) + 0.5f) << what;
  EXPECT_LE(r.y + r.h, static_cast<float>(height) + 0.5f) << what;
}

std::vector<std::string> PartsOutside(const SceneObject& panel, int width, int height, PartRule rule) {
  constexpr float kSlack = 0.5f;
  // Only the near edges depend on the rule; the far edges get half a pixel either way. At width
  // 800 a right edge of 800.4 passes and 800.6 is reported.
  const float near = rule == PartRule::LaidOut ? -kSlack : 0.0f;
  std::vector<std::string> outside;
  std::vector<const SceneObject*> parts{&panel};
  // The list grows during the walk, hence the index instead of an iterator. Children are queued
  // before the checks below, so a part without a rectangle, or an empty one, still has its
  // children examined.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const SceneObject& part = *parts[i];
    for (std::size_t c = 0; c < part.childCount(); ++c)
      if (part.child(c).activeSelf()) parts.push_back(&part.child(c));
    const RectTransform* rect = part.GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const UiRect r = rect->screenRect();
    if (rule == PartRule::LaidOut && (!rect->laidOut() || r.w <= 0 || r.h <= 0)) continue;
    if (r.x < near || r.y < near || r.x + r.w > width + kSlack || r.y + r.h > height + kSlack)
      outside.push_back(part.name() + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                        std::to_string(r.w) + "x" + std::to_string(r.h));
  }
  return outside;
}

}  // namespace fern::testing
