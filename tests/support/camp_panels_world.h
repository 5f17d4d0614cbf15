#pragma once
// CampPanelsWorld: a camp world (support/camp_world.h) of seed 11 with the cave, for the tests of
// the top bar, the build panel, the tech tree, the cheats and the tutorial. Reset() puts a spot
// and its neighbours back to bare ground with nobody about, no building but the cave, no
// technology, nothing under research and a stock of the test's choosing, and lets every panel
// animation end.
//
//   CampPanelsWorld world;
//   world.Reset(kSpot);
//   CharacterObject& band = world.SelectBandAt(kSpot);
//   world.manager().PressBuildButton();
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/camp_world.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"

namespace fern::testing {

class CampPanelsWorld : public CampWorld {
 public:
  CampPanelsWorld() : CampWorld(11, WithTheCave{}) {}

  void Reset(HexPoint at, int food = 0, int wood = 0, int stone = 0, int iron = 0) {
    ClearAround(at);
    for (Research& tech : manager().technologies) {
      tech.wasUnlocked = tech.wasPurchased = false;
      tech.technologyTurnsRemaining = 0;
    }
    manager().currentTechBeingResearch = -1;
    Stock(food, wood, stone, iron);
    Settle();
  }

  void SetStock(int food, int wood, int stone, int iron) { Stock(food, wood, stone, iron); }

  // A band of survivors standing at `at`, selected as a click selects it.
  CharacterObject& SelectBandAt(HexPoint at) {
    CharacterObject& band = Make(GroupMade::Survivors, at);
    generator().DoPlayerActions(at);
    return band;
  }
  // A group with its cell taken and its points for the turn.
  CharacterObject& Make(GroupMade made, HexPoint at) {
    CharacterObject& g = Group(made, at);
    Cell(at).IsOcupied = true;
    g.ResetActionPoints();
    return g;
  }
};

}  // namespace fern::testing
