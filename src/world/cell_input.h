#pragma once
// The map's pointer areas: every cell takes the pointer through a hexagonal collider on the cell
// template (the handlers are WalkableCell's, world/cell_input.cpp), and a building may carry an
// extra click area, AuxLocationOpener, that opens its panel.
#include "common/engine/component.h"
#include "common/engine/pointer_event.h"

namespace fern {

class Engine;
class GameManager;
class MapGenerator;
class SceneObject;

// Gives the cell template its pointer area: a pointy-top hexagon as tall as a cell, so the areas
// of neighbouring cells meet without gaps. `cellSize` is the cell's width and height in the map.
void AddCellPointerArea(SceneObject& cellTemplate, Vec2 cellSize);

// On a child of a building's object (with its own collider): a left release over it on the
// player's turn opens the building, when the option "mouse main actions" is on and the pointer is
// clear of the interface and of a view drag.
class AuxLocationOpener : public ComponentOf<AuxLocationOpener> {
 public:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;

  void Start() override { FindLinks(); }
  void OnPointerOver(const PointerEvent&) override { OpenWhenReleased(); }
  void FindLinks();
  void OpenWhenReleased();
};

}  // namespace fern
