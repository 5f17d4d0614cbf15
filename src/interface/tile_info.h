#pragma once
// The tile-information panel and the map's pointer markers, made in code for the play scene.
//
// The panel (GameManager::InfoTile) has fourteen entries, its children 0..13, one per thing a cell
// can hold (fruit bush, fish, carcass, farm, forest, stone, ground, ford, river, high vegetation,
// abandoned house, iron vein, weapons cache, science place). Each entry's child 0 holds the icon
// image as its child 2; children 1 and 2 are its texts, child 3 its name. WalkableCell::RefreshTile
// fills it.
//
// Also made here: the pressed-cell marker (hexSelection, on the map), the selected group's
// destination marker (hexPointToGo, when the scene has none), the attack cursor
// (targetMouse, an interface image that follows the pointer), and the cells' pointer area on the
// cell template, so every cell of a new map takes the pointer. The cells take commands only while
// the next-turn button is shown, so when the scene has none yet one is made too
// (interface/next_turn_button.cpp).
namespace fern {

class Engine;
class GameManager;
class MapGenerator;
class SceneObject;

inline constexpr int kTileInfoEntryCount = 14;

void BuildTileInfoPanel(Engine& engine, SceneObject& canvas, GameManager& manager, MapGenerator& generator);

// The next-turn button at the lower right: a click ends the turn (MapGenerator::ClickOn_NextTurn);
// its child 1 is the turn label.
SceneObject& BuildNextTurnButton(Engine& engine, SceneObject& canvas, MapGenerator& generator);
// The night icon, the autosave's "saving" label and the night overlay (interface/next_turn_button.cpp).
void BuildTurnDisplays(Engine& engine, SceneObject& canvas, GameManager& manager, MapGenerator& generator);

}  // namespace fern
