#pragma once
// The lose screen's pieces under the scene's black fader: child 0 the words, child 1 the button
// back to the menu, both hidden until the lose sequence shows them (GameManager::LosePanelOn).
// Their texts are looked up when they are shown.
namespace fern {

class Engine;
class GameManager;
class SceneObject;

void BuildLoseScreen(Engine& engine, SceneObject& fader, GameManager& manager);

}  // namespace fern
