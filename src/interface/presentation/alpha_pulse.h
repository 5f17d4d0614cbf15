#pragma once
// AlphaPulse: the transparency pulse shared by AlphaFader (an interface image) and
// AlphaFaderSprite (a map sprite); each names the colour it drives.
//
// While enabled the alpha climbs by frame time / fadeTime a frame until it reaches
// alphaMaxLimit, holds one frame, falls the same way to alphaMinLimit and starts over; nothing
// clamps it, so each limit is passed by at most one step. Disabling stops the pulse where it is;
// enabling starts climbing again from there. With the defaults a picture goes from clear to opaque
// in a second and back in a second.
#include "common/engine/component.h"
#include "common/engine/routine.h"

namespace fern {

class ColorTarget;

class AlphaPulse : public Component {
 public:
  float fadeTime = 1.0f;  // seconds for a whole 0-to-1 change
  float alphaMaxLimit = 1.0f;
  float alphaMinLimit = 0.0f;
  bool canLoop = false;

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void OnEnable() override { Enabled(); }
  void OnDisable() override { Disabled(); }

  void Enabled();   // canLoop on, the pulse starts
  void Disabled();  // canLoop off, every routine of the component stops
  Routine SetAlphaTo();

 protected:
  // The colour the pulse drives; none: the pulse does nothing.
  virtual ColorTarget* PulseTarget() const = 0;
};

}  // namespace fern
