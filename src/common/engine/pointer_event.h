#pragma once
// What a pointer hook is told: where the pointer is and which button acted.
#include "common/engine/math.h"

namespace fern {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEvent {
  Vec2 screenPosition;      // pixels, origin top-left
  Vec3 worldPosition;       // through the main camera
  PointerButton button = PointerButton::Left;
  int clickCount = 1;       // 2 for a double click
  int touchId = -1;         // -1 for the mouse
};

}  // namespace fern
