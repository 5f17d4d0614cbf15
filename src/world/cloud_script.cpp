// CloudScript: the fog cloud's look, its idle swell and its fade when the cell is first seen.
#include "world/cloud_script.h"

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "world/map_generator.h"
#include "world/scene_links.h"

namespace fern {

namespace {
constexpr int kFogLooks = 4;
constexpr Vec3 kSwellScale{1.1f, 1.1f, 1.0f};
}  // namespace

void CloudScript::Created() { FindSceneLinks(engine(), generator); }

void CloudScript::Enabled() {
  // The draw is made whether or not the world is there, so the order of draws never depends on it.
  const int look = engine().random().RangeInclusive(0, kFogLooks - 1);
  if (generator != nullptr)
    if (auto* renderer = object().GetComponent<SpriteRenderer>()) renderer->sprite = TableSprite(generator->fogSprites, look);
  StartCoroutine("StartFlashing", StartFlashing());
}

void CloudScript::Disabled() { StopCoroutine("StartFlashing"); }

Routine CloudScript::StartFlashing() {
  co_await WaitRealSeconds(engine().random().Range(0.0f, kMaxFirstWait));
  if (engine().random().RangeInclusive(0, 2) != 0) co_return;  // two clouds in three stay still
  const float seconds = engine().random().Range(kMinSwellSeconds, kMaxSwellSeconds);
  engine().tweens().Scale(object(), kSwellScale, seconds).SetLoopPingPong();
}

void CloudScript::RemoveMe() {
  if (object().activeSelf()) StartCoroutine("RemoveCloud", RemoveCloud());
}

Routine CloudScript::RemoveCloud() {
  engine().tweens().Alpha(object(), 0.0f, kFadeSeconds);
  co_await WaitRealSeconds(kRemoveAfterSeconds);
  object().SetActive(false);
}

}  // namespace fern
