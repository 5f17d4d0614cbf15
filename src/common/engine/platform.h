#pragma once
// Platform: what the engine needs of the machine. The SDL platform (src/backend/sdl) is the real
// one; HeadlessPlatform (headless_platform.h) serves tests and tools without a window.
#include <string>

namespace fern {

class AudioDevice;
class Input;
class Screen;
struct DrawList;
class Engine;

class Platform {
 public:
  virtual ~Platform() = default;
  // Seconds on a monotonic clock; only differences matter.
  virtual double RealSeconds() = 0;
  // Samples this frame's input into `input` (after input.BeginFrame()). Returns false when the
  // player closed the window.
  virtual bool PollInput(Input& input) = 0;
  // Shows the frame. `engine` gives the camera and screen state.
  virtual void Render(const Engine& engine, const DrawList& list) = 0;
  // Called at the end of every frame: applies a pending change of the screen (screen.dirty: size,
  // full screen, vsync) and writes back the size and mode the window really has.
  virtual void ApplyScreen(Screen& screen) = 0;
  // Waits what is left of the frame so the frame rate stays at `framesPerSecond` (0: no cap).
  virtual void WaitForNextFrame(int framesPerSecond) = 0;
  virtual AudioDevice& audio() = 0;
};

}  // namespace fern
