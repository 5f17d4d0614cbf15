// The play scene's values: defaults and the reader of content/scenes/gameplay.json.
#include "world/scene_values.h"

#include <string>

namespace fern {

SpriteTable NumberedSprites(std::string_view prefix, int count) {
  SpriteTable table;
  table.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) table.push_back(Sprite::Named(std::string(prefix) + "_" + std::to_string(i)));
  return table;
}

SpriteTable MapGeneratorSceneValues::DefaultTreeSprites() {
  SpriteTable table = NumberedSprites("tree", 6);
  for (const Sprite& s : NumberedSprites("stump", 6)) table.push_back(s);
  return table;
}

std::array<EffectTemplateValues, kEffectKindCount> GameplaySceneValues::DefaultEffects() {
  std::array<EffectTemplateValues, kEffectKindCount> effects{};
  for (int kind = 0; kind < kEffectKindCount; ++kind)
    effects[static_cast<std::size_t>(kind)].sprite = Sprite::Named("effect_" + std::to_string(kind));
  // The cell marker stays until the highlight clearing hides it.
  effects[Code(EffectKind::possibleCellsForAction)].seconds = 0.0f;
  effects[Code(EffectKind::None)].sprite = Sprite{};
  // The carcass is not a timed effect: it fades out when its meat is gone.
  effects[Code(EffectKind::deadDino)].seconds = 0.0f;
  return effects;
}

std::filesystem::path DefaultGameplaySceneValuesPath() {
  return std::filesystem::path(FERN_CONTENT_DIR) / "scenes" / "gameplay.json";
}

}  // namespace fern
