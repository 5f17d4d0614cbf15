#pragma once
// The play scene, "gameplay": the objects the documents' scene holds, made in code from
// content/scenes/gameplay.json: the GameManager object (tag "manager"), the MapGenerator object
// (tag "generator", the parent of the cells), the inactive holder of the templates and the
// templates themselves, and (with the interface) the canvas and its panels. Built in
// frontend/gameplay_scene.cpp.
#include <string_view>

namespace fern {

class Engine;
struct GameplaySceneValues;

inline constexpr std::string_view kGameplaySceneName = "gameplay";

// Makes the scene's objects in the engine's current scene (used by the registered scene and by
// tests that want the whole play scene).
void BuildGameplayScene(Engine& engine, const GameplaySceneValues& values);

// Registers "gameplay" with the engine, reading the scene values from their default file.
void RegisterGameplayScene(Engine& engine);

}  // namespace fern
