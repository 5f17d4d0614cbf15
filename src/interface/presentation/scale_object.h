#pragma once
// ScaleObject: a pulse of size. While enabled, the object's scale goes to (scaleTo, scaleTo,
// scaleTo) over `scaleTime` seconds and back, for ever; disabling it cancels every tween of the
// object, leaving the scale wherever it was (the next pulse starts from there).
#include "common/engine/component.h"

namespace fern {

class ScaleObject : public ComponentOf<ScaleObject> {
 public:
  float scaleTo = 1.1f;
  float scaleTime = 0.5f;  // seconds one way

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void OnEnable() override { Enabled(); }
  void OnDisable() override { Disabled(); }

  void Enabled();
  void Disabled();
};

}  // namespace fern
