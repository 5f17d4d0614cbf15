#pragma once
// AlphaFader: a pulsing transparency for an interface image (the UiImage on the same object);
// the pulse is AlphaPulse's.
#include "common/engine/component.h"
#include "interface/presentation/alpha_pulse.h"

namespace fern {

class AlphaFader : public ComponentOf<AlphaFader, AlphaPulse> {
 protected:
  ColorTarget* PulseTarget() const override;
};

}  // namespace fern
