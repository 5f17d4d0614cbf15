#pragma once
// The character panel, its disband question and the three shared tooltip panels, made in code
// under the play scene's canvas with the panel kit (interface/panel_kit.h). Each part is declared
// with its children in the order the panel's refresh and the tooltips find them
// (interface/game_manager.h lists the places) and is linked into GameManager. Everything starts
// hidden; selecting a group shows the panel.
//
// The panel's refresh comes in two halves (interface/character_panel.cpp):
// ComputeCharacterPanelView reads the group, its cell and the hub into a plain view and touches no
// widget; ApplyCharacterPanelView writes a view into the panel with the kit's null-safe setters.
// GameManager::ShowAndRefreshCharacterGroupInfo runs one after the other.
//
// The offered-action table: one row per action button, in the order of the action row (the
// buttons' child order). A row owns everything about its button: name, hub field, handler, which
// offer shows it, tooltip, picture and keyboard key. A key presses, of the shown rows that carry
// it, the one with the lowest keyOrder (interface/frame_input.cpp reads the table).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/engine/input.h"
#include "common/engine/sprite.h"
#include "interface/game_manager.h"

namespace fern {

class CharacterObject;
class Engine;
class SceneObject;

struct CharacterActionButton {
  const char* name;
  SceneObject* GameManager::*field;
  void (GameManager::*press)();
  bool GameManager::OfferedActions::*offered;
  int tooltipNumber;  // also gives the caption: the tooltip's title
  const char* icon;   // sprite name
  Key key;            // a letter
  int keyOrder;       // among the rows of one key, the lower goes first
};
std::span<const CharacterActionButton> CharacterActionButtons();

struct CharacterPanelView {
  Sprite portrait;
  std::string name;
  float healthFill = 0;
  Color healthColour = Color::White();
  std::string healthText;
  float experienceFill = 0;
  bool levelUpShown = false;
  std::string actionPoints;
  std::vector<int> perks;  // the PerkNumbers shown, in the group's order
  // A population group shows its numbers instead of the weapon and skills.
  bool population = false;
  std::string populationSize, starvesIn;
  Sprite weaponIcon;
  bool rangeShown = false;
  std::string range;
  std::array<std::string, 6> totals;  // fighting, hunting, fishing, wood, mining, gathering
  bool miningShown = false;
  bool weaponArrowsShown = false;
  GameManager::OfferedActions offered;
};
CharacterPanelView ComputeCharacterPanelView(const GameManager& hub, const CharacterObject& group);
void ApplyCharacterPanelView(GameManager& hub, const CharacterPanelView& view);

void BuildCharacterPanel(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildTooltipPanels(Engine& engine, SceneObject& canvas, GameManager& manager);

}  // namespace fern
