// MouseOver: the hover highlight and the press growth.
#include "interface/presentation/mouse_over.h"

#include "common/engine/clone_map.h"
#include "common/engine/scene_object.h"

namespace fern {

namespace {
// Added to each axis as an absolute amount, not a factor: a rest size of 1 becomes 1.03 and a rest
// size of 2 becomes 2.03.
constexpr float kPressGrowth = 0.03f;
}  // namespace

void MouseOver::Created() { originalSize = object().localScale(); }

void MouseOver::Cloned(const CloneMap& map) { mouseOverObject = map(mouseOverObject); }

void MouseOver::ShowHighlight(bool shown) {
  if (mouseOverObject) mouseOverObject->SetActive(shown);
}

void MouseOver::Pressed() {
  if (isButton) object().SetLocalScale(originalSize + Vec3{kPressGrowth, kPressGrowth, kPressGrowth});
}

void MouseOver::Released() {
  if (isButton) object().SetLocalScale(originalSize);
}

void MouseOver::Disabled() {
  ShowHighlight(false);
  // Restored without asking isButton, so a flag cleared while the object was held cannot leave it
  // grown.
  object().SetLocalScale(originalSize);
}

}  // namespace fern
