#pragma once
// OnlyButton: press feedback for a button. A press grows the object by 0.03 on each axis; the
// release, or disabling the component (a button hidden while held), puts back the local scale the
// object had when the component was created.
#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class OnlyButton : public ComponentOf<OnlyButton> {
 public:
  Vec3 originalSize{1, 1, 1};  // taken when created

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnDisable() override { Restore(); }
  void OnPointerDown(const PointerEvent&) override { Pressed(); }
  void OnPointerUp(const PointerEvent&) override { Restore(); }

  void Created();
  void Pressed();
  void Restore();
};

}  // namespace fern
