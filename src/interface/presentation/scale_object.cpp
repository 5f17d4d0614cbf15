// ScaleObject: the endless back-and-forth of the object's scale.
#include "interface/presentation/scale_object.h"

#include "common/engine/engine.h"
#include "common/engine/tween.h"

namespace fern {

void ScaleObject::Enabled() {
  // A soft turn at both ends reads as breathing rather than bouncing.
  engine().tweens().Scale(object(), {scaleTo, scaleTo, scaleTo}, scaleTime).SetEase(Ease::InOutSine).SetLoopPingPong();
}

void ScaleObject::Disabled() { engine().tweens().Cancel(object()); }

}  // namespace fern
