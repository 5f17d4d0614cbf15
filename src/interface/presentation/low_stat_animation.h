#pragma once
// LowStatAnimation: a marker component the scenes carry on some interface elements; it has no
// fields and no behaviour.
#include "common/engine/component.h"

namespace fern {

class LowStatAnimation : public ComponentOf<LowStatAnimation> {};

}  // namespace fern
