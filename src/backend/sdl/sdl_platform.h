#pragma once
// SdlPlatform: the real Platform on SDL2: a window with an accelerated renderer (the software one
// where no accelerated driver works, e.g. under SDL_VIDEODRIVER=offscreen or a bare X server),
// the performance counter as the clock, SDL events mapped onto fern::Input, the SdlRenderer for
// the frame, SdlAudioDevice for sound, and PNG screenshots of the frame being shown.
//
// Construction throws std::runtime_error when SDL cannot open a window at all.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/sdl/sdl_audio.h"
#include "backend/sdl/sdl_renderer.h"
#include "common/engine/input.h"
#include "common/engine/platform.h"

namespace fern {

struct SdlPlatformOptions {
  std::string title = "Fernland";
  int width = 1280;
  int height = 720;
  bool fullScreen = false;   // desktop full screen
  bool vSync = true;
  bool resizable = true;
  std::filesystem::path contentDir = FERN_CONTENT_DIR;  // clips under contentDir/audio
};

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(const SdlPlatformOptions& options = {});
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  double RealSeconds() override;
  bool PollInput(Input& input) override;
  void Render(const Engine& engine, const DrawList& list) override;
  void ApplyScreen(Screen& screen) override;
  void WaitForNextFrame(int framesPerSecond) override;
  AudioDevice& audio() override { return *audio_; }

  // Draws a frame without presenting it (tests and benchmarks read it back with ReadPixels).
  void DrawFrame(const Camera& camera, const SpriteCatalog& catalog, const DrawList& list);
  void Present() { SDL_RenderPresent(renderer_); }
  // The next Render also saves its frame as a PNG at `path`.
  void RequestScreenshot(std::filesystem::path path) { screenshot_ = std::move(path); }
  // Saves what is drawn now (before Present) as a PNG; false with a log line on failure.
  bool SaveScreenshot(const std::filesystem::path& path);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  sdl::SdlRenderer& frameRenderer() { return *frame_; }
  bool softwareRenderer() const { return software_; }

 private:
  void UpdateTouches(Input& input);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool vSync_ = true;
  bool cursorVisible_ = true;
  std::unique_ptr<sdl::SdlRenderer> frame_;
  std::unique_ptr<sdl::SdlAudioDevice> audio_;
  double frequency_ = 1;
  double nextFrameAt_ = 0;
  std::optional<std::filesystem::path> screenshot_;
  // Fingers down, by SDL finger id: what the Input saw last frame and what happened since.
  struct Finger {
    int id;
    Vec2 position, lastPosition;
    bool began = true, moved = false, ended = false, canceled = false;
  };
  std::map<SDL_FingerID, Finger> fingers_;
  int nextFingerId_ = 0;
};

}  // namespace fern
