#pragma once
// What the SDL tests share: the offscreen drivers, the platform at a fixed size, and the whole play
// scene built on it as a direct start makes it (seed 3, a fixed frame of 1/45 s, a temporary data
// folder removed afterwards).
//
// Linked into the SDL test binary, this file picks the offscreen video, dummy audio and software
// render drivers at start-up for every test in it, unless the environment already names others
// (so a person can run the binary on a real screen).
//
//   fern::testing::OffscreenPlay play(1280, 720);
//   play.engine().RunFrames(3 * OffscreenPlay::kFramesPerSecond + 2);  // the opening fade is over
//   ASSERT_NE(play.manager(), nullptr);
//   play.Shoot("FERN_PANEL_SHOT", "-house.png");   // saved only when the variable names a prefix
//
// The panel checks read the laid-out rectangles (common/engine/ui/rect_transform.h): a part is
// inside when it lies within the screen, with half a pixel to spare at the far edges.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/sdl_platform.h"
#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/ui/rect_transform.h"

// A sanitizer build always draws with the software renderer, whatever the environment says: the
// OpenGL driver leaks at exit and the leak report would fail every test that opened it.
#if defined(__SANITIZE_ADDRESS__)
#define FERN_TESTS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FERN_TESTS_SANITIZED 1
#endif
#endif

namespace fern {
namespace testing {
#ifdef FERN_TESTS_SANITIZED
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
}  // namespace testing

class GameManager;
class MapGenerator;
class SceneObject;
}  // namespace fern

namespace fern::testing {

// Platform options for a test: a window of exactly that size, no vertical sync, not resizable.
SdlPlatformOptions OffscreenOptions(int width, int height);

class OffscreenPlay {
 public:
  static constexpr int kFramesPerSecond = 45;

  // Builds the platform and engine, the systems the game installs, the art catalog and the files,
  // selects the slot of a direct start, lets `settings` change the settings file, and loads the
  // play scene (its first frames are the test's to run).
  OffscreenPlay(int width, int height, const std::function<void(KeyValueStore&)>& settings = {});
  ~OffscreenPlay();
  OffscreenPlay(const OffscreenPlay&) = delete;
  OffscreenPlay& operator=(const OffscreenPlay&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SdlPlatform& platform() { return *platform_; }
  Engine& engine() { return *engine_; }
  KeyValueStore& files() { return *files_; }
  // The hub and the world object by their tags; null while the scene has none.
  GameManager* manager();
  MapGenerator* generator();

  // Draws the engine's last draw list into the frame.
  void DrawFrame();
  // When the environment variable `variable` is set, draws the frame and saves it as its value
  // followed by `suffix` (a prefix and "-house.png", or a whole path and nothing).
  void Shoot(const char* variable, const std::string& suffix = {});

 private:
  int width_, height_;
  std::string dataDir_;
  std::optional<SdlPlatform> platform_;
  std::optional<Engine> engine_;
  KeyValueStore* files_ = nullptr;
};

// The rectangle of a part on screen; empty for none or one without a RectTransform.
UiRect ScreenRectOf(const SceneObject* part);

// `panel` is shown, has a width, and its own rectangle lies inside a screen of that size.
void ExpectInside(const SceneObject* panel, int width, int height, const char* what);

// Which parts count in PartsOutside.
enum class PartRule {
  LaidOut,  // parts laid out and not empty, half a pixel to spare on every side
  Every,    // every part with a rectangle, as it stands; none to spare at the top and left
};

// The shown parts of `panel` (the panel itself, and down through the shown children) whose
// rectangle leaves the screen, each as "name at x,y wxh".
std::vector<std::string> PartsOutside(const SceneObject& panel, int width, int height,
                                      PartRule rule = PartRule::LaidOut);

}  // namespace fern::testing
