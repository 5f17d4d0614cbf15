#pragma once
// PooledEffect: the behaviour of a copy of an effect template. Every time its object becomes
// active it plays its motion from the template's own look (so a copy that faded out last time
// shows fully again) and, `seconds` later, deactivates its object: it is free in its pool again.
// With `seconds` <= 0 it stays until its requester hides it (the cell marker).
//
// The drawn part is `body` (the object itself when none): a kind whose copies are turned about x
// draws on a child turned back, so the picture keeps its full height. A particle burst, where the
// effect has one, is a ParticleSystem on the body that plays when the object becomes active; its
// particles draw their own random numbers, never the game's.
#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/routine.h"

namespace fern {

class PooledEffect : public ComponentOf<PooledEffect> {
 public:
  enum class Motion {
    Still,  // shown as it is
    Pop,    // grows from 60 % in the first fifth, fades out over the last two fifths
    Rise,   // pops and drifts up 20 units
    Fade,   // shown whole, fades out over the second half
    Flash,  // grows from 40 % quickly and fades out over the whole time
  };

  float seconds = 1.0f;
  Motion motion = Motion::Still;
  Color baseColor = Color::White();   // the sprite's colour at the start of every play
  Vec3 baseScale{1.0f, 1.0f, 1.0f};   // the body's scale at its fullest
  SceneObject* body = nullptr;        // the drawn part; none: the object itself

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void OnEnable() override { Enabled(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }
  void Enabled();
  void Cloned(const CloneMap& map);
  Routine PlayAndRetire();
};

}  // namespace fern
