#pragma once
// The scene the executable shows until the game exists: the empty hexagonal grid of the standard
// map (side 33), one scene object per cell with a ground sprite and an outline, the camera fitting
// the whole map.
#include "common/engine/engine.h"

namespace fern {

inline constexpr const char* kGridPreviewScene = "grid_preview";
void RegisterGridPreview(Engine& engine);

}  // namespace fern
