#pragma once
// The codes of a map cell: its terrain kind (held in WalkableCell::typeOfTile and saved as a
// number) and the four child sprites of its ground, by child index.
#include "world/enum_code.h"

namespace fern {

// What usefullValue means for each kind is told on WalkableCell.
enum class CellTileType : int {
  NormalGround = 0,
  ForestTypeA = 1,
  ForestTypeB = 2,
  ForestTypeC = 3,
  HighVegetation = 4,
  FruitBushes = 5,
  StoneMine = 6,
  AncientForest = 7,  // a felled forest: stumps
  IronVein = 8,
  AbandonedRuin = 9,
};

// Children of a cell's `ground` object.
enum class CellGroundLayer : int {
  BaseGround = 0,   // its colour carries the sight tint (red above 0.6: in sight)
  Deformation = 1,
  Overlay = 2,      // small vegetation, high vegetation, fruit bush or iron vein: one at a time
  River = 3,        // its own child 0 is the fish marker
};

inline constexpr int kCellGroundLayerCount = 4;

}  // namespace fern
