// The speech balloon's part of the group template: its three icons (0 ripe fruit bush, 1 fish,
// 2 never shown), all hidden, and what keeps the balloon readable: its own sorting layer and order
// in front of the map's things (SortingLayerExposed, applied on the template too, so a copy is
// right from its first frame) and a slow pulse of its size while it is up (ScaleObject).
#include <algorithm>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "interface/presentation/scale_object.h"
#include "interface/presentation/sorting_layer_exposed.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

constexpr int kBalloonIcons = 3;

void ExposeLayer(SceneObject& part, const std::string& layer, int order) {
  SortingLayerExposed& exposed = part.AddComponent<SortingLayerExposed>();
  exposed.MySortingLayer = layer;
  exposed.MySortingOrderInLayer = order;
  exposed.SetLayer();
}

}  // namespace

void AddSpeechBalloonIcons(Engine& engine, const GameplaySceneValues& values, SceneObject& groupTemplate) {
  SceneObject* balloon = groupTemplate.FindChild("speechBalon");
  if (!balloon) return;
  const FloatingMarkerValues& v = values.floating;
  const SpriteInfo* cell = engine.sprites().Find(values.cell.groundSprite);
  const float unit = cell != nullptr ? cell->size.x : values.generator.cellSpriteSizeFallback.x;

  ExposeLayer(*balloon, v.speechBalloonSortingLayer, v.speechBalloonSortingOrder);
  ScaleObject& pulse = balloon->AddComponent<ScaleObject>();
  pulse.scaleTo = v.speechBalloonPulseScale;
  pulse.scaleTime = v.speechBalloonPulseSeconds;

  for (int i = 0; i < kBalloonIcons; ++i) {
    SceneObject& icon = engine.CreateObject("speechBalonIcon" + std::to_string(i), balloon);
    icon.SetLocalPosition(v.speechBalloonIconPosition * unit);
    const Sprite sprite = TableSprite(values.group.speechBalloonIconSprites, i);
    icon.AddComponent<SpriteRenderer>().sprite = sprite;
    // The icon's larger side fits the balloon, whatever size its picture has.
    const Vec2 size = engine.sprites().SizeOf(sprite);
    const float larger = std::max(size.x, size.y);
    const float scale = larger > 0.0f ? v.speechBalloonIconSize * unit / larger : 1.0f;
    icon.SetLocalScale({scale, scale, 1.0f});
    ExposeLayer(icon, v.speechBalloonSortingLayer, v.speechBalloonSortingOrder + 1);
    icon.SetActive(false);
  }
}

}  // namespace fern
