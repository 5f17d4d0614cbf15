// AlphaFaderSprite: the pulse on the object's sprite.
#include "interface/presentation/alpha_fader_sprite.h"

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"

namespace fern {

ColorTarget* AlphaFaderSprite::PulseTarget() const { return object().GetComponent<SpriteRenderer>(); }

}  // namespace fern
