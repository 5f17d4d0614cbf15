#pragma once
// The play scene's pause panel (PauseAndSettingsPanel): the three options pages shared with the
// menu, the play aids (auto-turn, camera follow, buildings information, autosave: each a button
// whose child 1 is its label), resume, and save and exit. Built in interface/pause_panel.cpp.
namespace fern {

class Engine;
class GameManager;
class SceneObject;

void BuildPausePanel(Engine& engine, SceneObject& canvas, GameManager& manager);

}  // namespace fern
