#pragma once
// The window as the game asks for it. The game writes these fields; the platform applies them at the
// end of the frame and writes back what it really got (width, height, fullScreen).
#include <string>

namespace fern {

struct Resolution {
  int width = 1280;
  int height = 720;
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  int width = 1280;          // current drawable size in pixels
  int height = 720;
  bool fullScreen = false;
  bool vSync = true;
  int targetFrameRate = 45;  // frames a second; 0 or less: as fast as possible
  bool runInBackground = true;
  int sleepTimeout = -1;     // seconds before the screen may sleep; -1 never
  std::string systemLanguage = "English";
  bool cursorVisible = true;  // the system pointer; the platform shows or hides it each frame

  // Asks for a new size and mode; takes effect at the end of the frame.
  void SetResolution(int w, int h, bool full) { requested = {w, h}; fullScreen = full; dirty = true; }
  Resolution requested{1280, 720};
  bool dirty = false;        // a change waits to be applied by the platform
};

}  // namespace fern
