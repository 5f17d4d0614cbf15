#pragma once
// The colour arithmetic the renderer's passes share: a 0..1 channel as the byte SDL takes, and the
// product of two colours (a tint over a picture's own colour).
#include <SDL.h>

#include <algorithm>

#include "common/engine/math.h"

namespace fern::sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace fern::sdl
