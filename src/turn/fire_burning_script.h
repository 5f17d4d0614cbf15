#pragma once
// FireBurningScript: the marker on a pooled fire effect (EffectKind 19) that tells which cell it
// burns on. It has no behaviour of its own; the fire's turns are kept on the cell
// (WalkableCell::fireBurningTurns).
#include "common/engine/component.h"
#include "common/hex/hex_point.h"

namespace fern {

class GameManager;
class MapGenerator;

class FireBurningScript : public ComponentOf<FireBurningScript> {
 public:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;  // the burning cell's CellNumber

  // The engine hook forwards to an out-of-line function, so the class has no key function and its
  // type information is emitted wherever it is used.
  void Awake() override { Created(); }
  void Created();  // finds "manager" and "generator"
};

}  // namespace fern
