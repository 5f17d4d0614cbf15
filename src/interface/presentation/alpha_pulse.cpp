// AlphaPulse: one rise and fall of the alpha, a step a frame, restarted while looping.
#include "interface/presentation/alpha_pulse.h"

#include "common/engine/color_target.h"
#include "common/engine/engine.h"
#include "common/engine/game_time.h"

namespace fern {

void AlphaPulse::Enabled() {
  canLoop = true;
  StartCoroutine("SetAlphaTo", SetAlphaTo());
}

void AlphaPulse::Disabled() {
  canLoop = false;
  StopAllCoroutines();
}

Routine AlphaPulse::SetAlphaTo() {
  ColorTarget* target = PulseTarget();
  if (!target) co_return;
  auto alpha = [target] { return target->GetColor().a; };
  auto setAlpha = [target](float a) {
    Color c = target->GetColor();
    c.a = a;
    target->SetColor(c);
  };
  // A fade time of 0 or less jumps to the limit in one step.
  auto step = [this] { return engine().time().deltaTime / fadeTime; };

  while (alpha() < alphaMaxLimit) {
    setAlpha(fadeTime > 0.0f ? alpha() + step() : alphaMaxLimit);
    co_await NextFrame();
  }
  co_await NextFrame();
  while (alpha() > alphaMinLimit) {
    setAlpha(fadeTime > 0.0f ? alpha() - step() : alphaMinLimit);
    co_await NextFrame();
  }
  // The next round takes its first step in this same frame.
  if (canLoop) StartCoroutine("SetAlphaTo", SetAlphaTo());
}

}  // namespace fern
