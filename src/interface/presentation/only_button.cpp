// OnlyButton: the press growth of a button.
#include "interface/presentation/only_button.h"

#include "common/engine/scene_object.h"

namespace fern {

namespace {
constexpr float kPressGrowth = 0.03f;
}  // namespace

void OnlyButton::Created() { originalSize = object().localScale(); }

void OnlyButton::Pressed() { object().SetLocalScale(originalSize + Vec3{kPressGrowth, kPressGrowth, kPressGrowth}); }

void OnlyButton::Restore() { object().SetLocalScale(originalSize); }

}  // namespace fern
