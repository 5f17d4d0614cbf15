#pragma once
// The character panel, its disband question and the three shared tooltip panels, made in code
// under the play scene's canvas. Each part is built with its children in the order the panel's
// refresh and the tooltips find them (interface/game_manager.h lists the places) and is linked
// into GameManager. Everything starts hidden; selecting a group shows the panel.
namespace fern {

class Engine;
class GameManager;
class SceneObject;

void BuildCharacterPanel(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildTooltipPanels(Engine& engine, SceneObject& canvas, GameManager& manager);

}  // namespace fern
