#pragma once
// AlphaFaderSprite: a pulsing transparency for a map sprite (the SpriteRenderer on the same
// object); the pulse is AlphaPulse's.
#include "common/engine/component.h"
#include "interface/presentation/alpha_pulse.h"

namespace fern {

class AlphaFaderSprite : public ComponentOf<AlphaFaderSprite, AlphaPulse> {
 protected:
  ColorTarget* PulseTarget() const override;
};

}  // namespace fern
