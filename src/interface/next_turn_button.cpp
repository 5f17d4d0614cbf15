// The next-turn button (shown while the player may act; the turn sequence hides it while it runs)
// and what the new turn shows beside it: the night icon, the "saving" label and the night overlay
// over the map.
#include <string>

#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"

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
  // The label is written once the texts are loaded (GameManager::ShowTurnLabel).
  text("turnLabel", std::to_string(generator.GetTurnNumber()), 18.0f, {0.0f, -16.0f});
  return button;
}

void BuildTurnDisplays(Engine& engine, SceneObject& canvas, GameManager& manager, MapGenerator& generator) {
  // The night icon, above the next-turn button.
  if (manager.NightInfoIcon == nullptr) {
    SceneObject& icon = engine.CreateObject("NightInfoIcon", &canvas);
    auto& rect = icon.AddComponent<RectTransform>();
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.pivot = {1.0f, 0.0f};
    rect.sizeDelta = {48.0f, 48.0f};
    rect.anchoredPosition = {-20.0f, 92.0f};
    auto& image = icon.AddComponent<UiImage>();
    image.sprite = Sprite::Named("nightIcon");
    image.raycastTarget = false;
    icon.SetActive(false);
    manager.NightInfoIcon = &icon;
  }
  // The autosave's label, left of the button while a save runs.
  if (manager.SavingTextDisplay == nullptr) {
    SceneObject& saving = engine.CreateObject("SavingTextDisplay", &canvas);
    auto& rect = saving.AddComponent<RectTransform>();
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.pivot = {1.0f, 0.0f};
    rect.sizeDelta = {160.0f, 28.0f};
    rect.anchoredPosition = {-160.0f, 30.0f};
    auto& label = saving.AddComponent<UiText>();
    // Its text is written when it shows (GameManager::AutoSaveIfDue), once the texts are loaded.
    label.fontSize = 18.0f;
    label.wrap = false;
    saving.SetActive(false);
    manager.SavingTextDisplay = &saving;
  }
  // The night overlay: one tinted square far larger than the largest map, above the ground, the
  // groups and the fog. It starts clear and hidden; the new turn sets it.
  if (generator.NightSpriteGame == nullptr) {
    SceneObject& overlay = engine.CreateObject("NightSpriteGame");
    overlay.SetLocalScale({100000.0f, 100000.0f, 1.0f});
    auto& sprite = overlay.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Named("square");
    sprite.color = {0.0f, 0.0f, 32.0f / 255.0f, 0.0f};
    sprite.SetSortingLayerName("MapFog");
    sprite.sortingOrder = 32000;
    overlay.SetActive(false);
    generator.NightSpriteGame = &overlay;
  }
}

}  // namespace fern
