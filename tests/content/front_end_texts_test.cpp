// The texts of the scenes before play and of the pause panel: every key a built panel shows
// (each text fixed on an element, found by walking the scene) and every key drawn at run time is
// there in every language, so no label of the menu or the options shows the missing-text
// placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_scene.h"
#include "interface/game_manager.h"
#include "support/headless_game.h"
#include "support/play_scene.h"
#include "support/ui_texts_check.h"

namespace fern {
namespace {

void CollectKeys(const SceneObject& o, std::set<std::string>& keys) {
  if (const auto* t = o.GetComponent<TranslateObject>()) keys.insert(t->valueTranslation);
  for (std::size_t i = 0; i < o.childCount(); ++i) CollectKeys(o.child(i), keys);
}

void CollectScene(Engine& engine, std::set<std::string>& keys) {
  for (std::size_t i = 0; i < engine.rootCount(); ++i) CollectKeys(engine.root(i), keys);
}

TEST(FrontEndTexts, EveryKeyOfTheMenuAndThePausePanelIsInEveryLanguage) {
  std::set<std::string> keys = {
      // drawn at run time: the selectors' values, the slot labels, the play aids' states
      "small", "standard", "large", "low", "high", "fast", "slower", "easy", "normal", "hard", "on", "off",
      "turn", "emptySlot"};
  {
    testing::HeadlessGame game;
    game.engine().InstallSystem<GameFiles>(game.dataDir());
    BuildMenuScene(game.engine());
    CollectScene(game.engine(), keys);
  }
  {
    testing::PlayScene play;
    play.StartNewGame(MapSize::Small);
    CollectKeys(*play.manager().PauseAndSettingsPanel, keys);
  }
  // The walk found the menu's, the options' and the pause panel's own texts.
  for (const char* built : {"newGame", "optionResolution", "saveAndExit"}) ASSERT_TRUE(keys.count(built)) << built;
  testing::ExpectUiTextsInEveryLanguage(keys);
}

}  // namespace
}  // namespace fern
