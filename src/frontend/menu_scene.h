#pragma once
// The scenes before play, made in code like the play scene (frontend/gameplay_scene.h):
//   "LoadingScene" (build index 0): the logo sequence, then the menu (frontend/loading_scene.h);
//   "menuScene" (build index 1): the menu, its panels and its options (frontend/menu_script.h).
// RegisterFrontScenes registers both, before the play scene, so the build indices are the ones
// the texts rely on (a text of the menu scene registers with the menu's controller).
#include <string_view>

namespace fern {

class Engine;
class MenuScript;

inline constexpr std::string_view kLoadingSceneName = "LoadingScene";
inline constexpr std::string_view kMenuSceneName = "menuScene";

// Makes the menu scene's objects in the engine's current scene; returns its controller.
MenuScript& BuildMenuScene(Engine& engine);
// Makes the loading scene's objects in the engine's current scene.
void BuildLoadingScene(Engine& engine);

// Registers "LoadingScene" and "menuScene"; call before RegisterGameplayScene.
void RegisterFrontScenes(Engine& engine);

}  // namespace fern
