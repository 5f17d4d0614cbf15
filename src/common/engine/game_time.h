#pragma once
// Time as the game reads it. Game time runs at timeScale; real time does not (pause menus use it).
#include <cstdint>

namespace fern {

struct GameTime {
  float deltaTime = 0;              // game seconds of this frame (real delta x timeScale)
  float unscaledDeltaTime = 0;      // real seconds of this frame
  double time = 0;                  // game seconds since start
  double realtimeSinceStartup = 0;  // real seconds since start
  std::int64_t frameCount = 0;      // frames begun so far; the first frame is 1
  float timeScale = 1;
};

}  // namespace fern
