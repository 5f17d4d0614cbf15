#pragma once
// MouseOver: hover and press feedback for an interface element or a map object. The pointer
// coming over the object shows `mouseOverObject` (the hover highlight) and leaving hides it; while
// `isButton` is set, a press grows the object by 0.03 on each axis and the release puts it back.
// The rest size is the local scale the object had when the component was created, for the whole
// life of the component. Disabling it hides the highlight and restores the rest size; enabling
// it again does nothing by itself.
#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class SceneObject;

class MouseOver : public ComponentOf<MouseOver> {
 public:
  SceneObject* mouseOverObject = nullptr;  // the hover highlight (may be none)
  Vec3 originalSize{1, 1, 1};              // taken when created
  bool isButton = true;

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnDisable() override { Disabled(); }
  void OnPointerEnter(const PointerEvent&) override { ShowHighlight(true); }
  void OnPointerExit(const PointerEvent&) override { ShowHighlight(false); }
  void OnPointerDown(const PointerEvent&) override { Pressed(); }
  void OnPointerUp(const PointerEvent&) override { Released(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }

  void Created();
  void Disabled();
  void ShowHighlight(bool shown);
  void Pressed();
  void Released();
  void Cloned(const CloneMap& map);
};

}  // namespace fern
