#pragma once
// WalkField: a whole new game (support/play_scene.h) cleared for the walking and click tests: the
// opening groups are off the map with their cells freed, no abandoned site is left on the list
// (a test puts back the ones it wants) and the cells the test names are plain, free, lit ground.
// Groups are made by the pool (support/play_groups.h) and stood on their cells as the placement
// does: the cell occupied, the object on the cell, two action points and free to act. The hub
// gets a bare destination marker when the scene has none.
//
//   WalkField field(5);
//   CharacterObject& band = field.Place(GroupMade::Survivors, {2, 0});
//   band.MoveTo({5, 0}, false);
//   field.play.AdvanceFrames(30);
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class WalkField {
 public:
  explicit WalkField(std::uint64_t seed = 5) : play(seed) {
    play.StartNewGame(MapSize::Small);
    groups_.emplace_back(play);
    sites = g().listofAbandonedLocations;
    g().listofAbandonedLocations.clear();
    g().selectedCharacterGroup = nullptr;
    for (int n = 0; n < g().CellCount(); ++n) g().CellNumbered(n)->IsOcupied = false;
    // The destination marker, which the scene does not place yet.
    if (m().hexPointToGo == nullptr) {
      m().hexPointToGo = &play.engine().CreateObject("hexPointToGo");
      m().hexPointToGo->SetActive(false);
    }
  }

  MapGenerator& g() { return play.generator(); }
  GameManager& m() { return play.manager(); }
  WalkableCell& Cell(HexPoint p) { return *g().CellAt(p); }

  // Plain, free, lit ground: no river, no location, no site.
  void Clear(HexPoint p) {
    WalkableCell& cell = Cell(p);
    cell.IsRiver = cell.IsRiverPassage = false;
    cell.IsOcupied = false;
    Light(p, true);
  }
  void Light(HexPoint p, bool lit) {
    cell_color(p).r = lit ? 1.0f : 0.3f;
  }

  CharacterObject& Place(GroupMade made, HexPoint p, int weaponOrKind = 0) {
    Clear(p);
    CharacterObject& group = groups_.front().Make(made, p, weaponOrKind);
    Cell(p).IsOcupied = true;
    group.object().SetPosition(Cell(p).object().position() + g().characterVecCompensator);
    group.actionPoints = 2;
    group.canAction = true;
    return group;
  }

  // One of the game's own sites, moved onto a cell and given a kind.
  AbandonedLocation& PutSite(HexPoint p, int kind) {
    AbandonedLocation& site = *sites.at(used_++);
    site.myPoint = p;
    site.typeOfAbandonLocation = kind;
    site.object().SetActive(true);
    g().listofAbandonedLocations.push_back(&site);
    return site;
  }

  PlayScene play;
  std::vector<AbandonedLocation*> sites;  // the game's sites, off the list until put back

 private:
  Color& cell_color(HexPoint p) { return Cell(p).GroundLayerRenderer(CellGroundLayer::BaseGround).color; }
  std::vector<PlayGroups> groups_;
  std::size_t used_ = 0;
};

}  // namespace fern::testing
