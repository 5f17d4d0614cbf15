// The next-turn button: shown while the player may act; the turn sequence hides it while it runs.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/text.h"
#include "interface/tile_info.h"
#include "world/map_generator.h"

namespace fern {

SceneObject& BuildNextTurnButton(Engine& engine, SceneObject& canvas, MapGenerator& generator) {
  SceneObject& button = engine.CreateObject("ButtonNextTurn", &canvas);
  auto& rect = button.AddComponent<RectTransform>();
  rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  rect.pivot = {1.0f, 0.0f};
  rect.sizeDelta = {132.0f, 64.0f};
  rect.anchoredPosition = {-20.0f, 20.0f};
  auto& face = button.AddComponent<UiImage>();
  face.sprite = Sprite::Named("square");
  face.color = {0.30f, 0.42f, 0.16f, 0.95f};
  MapGenerator* world = &generator;
  button.AddComponent<Button>().AddOnClick([world] { world->ClickOn_NextTurn(); });

  const auto text = [&](const char* name, const std::string& value, float size, Vec2 position) {
    SceneObject& holder = engine.CreateObject(name, &button);
    auto& r = holder.AddComponent<RectTransform>();
    r.sizeDelta = {120.0f, 28.0f};
    r.anchoredPosition = position;
    auto& label = holder.AddComponent<UiText>();
    label.text = value;
    label.fontSize = size;
    label.wrap = false;
  };
  // Child 0 the arrow, child 1 the turn label.
  text("arrow", ">>", 26.0f, {0.0f, 10.0f});
  text("turnLabel", std::to_string(generator.GetTurnNumber()), 18.0f, {0.0f, -16.0f});
  return button;
}

}  // namespace fern
