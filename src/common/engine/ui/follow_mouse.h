#pragma once
// FollowMouse: keeps a tooltip panel at the pointer, offset by (distanceX, distanceY) canvas units
// (y up), and inside the screen. Each frame after the update hooks it maps the pointer into the
// rectangle of the panel's parent (`pos`, relative to the panel's anchor point there) and sets the
// panel's anchored position to pos + offset, moved back inside the canvas when the panel would
// stick out.
#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class FollowMouse : public ComponentOf<FollowMouse> {
 public:
  float distanceX = 0;
  float distanceY = 0;
  Vec2 pos;

  void SetValues(float valueX, float valueY) { distanceX = valueX; distanceY = valueY; }
  void LateUpdate() override;
};

}  // namespace fern
