// fernland: the game's executable. Opens the window, sets up the engine with its standard systems,
// the game's files and the art catalog, opens on the loading scene (which goes on to the menu, and
// the menu to the play scene) and runs frames until the window closes.
//   fernland [--data-dir DIR] [--screenshot PATH --frames N]
// --data-dir: where settings and saves live (default $XDG_DATA_HOME/fernland).
// --screenshot/--frames: runs N frames, saves the last one as a PNG and quits (for checks without
// a person at the screen). F12 saves a screenshot into the data directory at any time.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/sdl/sdl_platform.h"
#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/pointer_system.h"
#include "common/engine/ui/ui_system.h"
#include "common/engine/world_draw_system.h"
#include "frontend/game_files.h"
#include "frontend/gameplay_scene.h"
#include "frontend/menu_scene.h"

namespace {

struct Arguments {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> screenshot;
  int frames = 0;
};

// False with `problem` naming what was wrong, so the usage line is not all a person gets.
bool Parse(int argc, char** argv, Arguments& out, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool takesValue = arg == "--data-dir" || arg == "--screenshot" || arg == "--frames";
    if (!takesValue) {
      problem = "unknown option '" + std::string(arg) + "'";
      return false;
    }
    if (i + 1 >= argc) {
      problem = "option '" + std::string(arg) + "' needs a value";
      return false;
    }
    const std::string_view value = argv[++i];
    if (arg == "--data-dir") {
      out.dataDir = std::string(value);
    } else if (arg == "--screenshot") {
      out.screenshot = std::string(value);
    } else {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out.frames);
      if (error != std::errc() || end != value.data() + value.size() || out.frames < 1) {
        problem = "option '--frames' needs a whole number from 1 up, not '" + std::string(value) + "'";
        return false;
      }
    }
  }
  if (out.dataDir.empty()) out.dataDir = fern::KeyValueStore::DefaultFolder();
  if (out.screenshot && out.frames <= 0) out.frames = 1;
  return true;
}

std::filesystem::path ScreenshotName(const std::filesystem::path& dir) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return dir / (std::string("screenshot-") + stamp + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  std::string problem;
  if (!Parse(argc, argv, args, problem)) {
    std::fprintf(stderr, "fernland: %s\nusage: fernland [--data-dir DIR] [--screenshot PATH --frames N]\n",
                 problem.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(args.dataDir, ec);

  const std::filesystem::path content = FERN_CONTENT_DIR;
  fern::SdlPlatformOptions options;
  options.contentDir = content;
  std::optional<fern::SdlPlatform> platform;
  try {
    platform.emplace(options);
  } catch (const std::exception& e) {
    fern::Log(std::string("cannot open the game window: ") + e.what());
    return 1;
  }

  fern::Engine engine(*platform);
  // The standard systems, in the order their headers ask for: the world is drawn before the
  // interface, and gestures come after the pointer and interface systems have seen the input.
  engine.InstallSystem<fern::WorldDrawSystem>();
  engine.InstallSystem<fern::PointerSystem>();
  engine.InstallSystem<fern::UiSystem>();
  engine.InstallSystem<fern::GestureSystem>();
  engine.InstallSystem<fern::GameFiles>(args.dataDir);
  engine.sprites().Load(content / "art" / "manifest.json");
  // The build order: the loading scene, the menu, the play scene.
  fern::RegisterFrontScenes(engine);
  fern::RegisterGameplayScene(engine);
  engine.LoadScene(fern::kLoadingSceneName);

  for (int frame = 1; !engine.quitRequested(); ++frame) {
    if (args.screenshot && frame == args.frames) platform->RequestScreenshot(*args.screenshot);
    engine.RunFrame();
    if (args.screenshot && frame >= args.frames) break;
    if (engine.input().GetKeyDown(fern::Key::F12)) platform->RequestScreenshot(ScreenshotName(args.dataDir));
  }
  return 0;
}
