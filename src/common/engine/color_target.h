#pragma once
// ColorTarget: a component with a colour that tweens and fades can drive (sprite renderers, text
// meshes, UI images and texts). Alpha is the colour's `a`.
#include "common/engine/math.h"

namespace fern {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace fern
