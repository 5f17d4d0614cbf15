// AlphaFader: the pulse on the object's interface image.
#include "interface/presentation/alpha_fader.h"

#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"

namespace fern {

ColorTarget* AlphaFader::PulseTarget() const { return object().GetComponent<UiImage>(); }

}  // namespace fern
