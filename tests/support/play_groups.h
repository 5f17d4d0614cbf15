#pragma once
// Groups made by hand in a whole new game (support/play_scene.h), for the group rules that read
// the hub (its tables, sounds, technologies and the night). The opening groups are taken off the
// map first, so the only groups about are the test's own.
//
//   PlayScene play(3);
//   play.StartNewGame(MapSize::Small);
//   PlayGroups groups(play);
//   CharacterObject& band = groups.Make(GroupMade::Survivors, {4, -2}, /*weaponOrKind=*/8);
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern::testing {

enum class GroupMade { Survivors, NpcSurvivors, Population, Catapult, TamedDinosaur, WildDinosaur };

class PlayGroups {
 public:
  explicit PlayGroups(PlayScene& play) : generator_(play.generator()) {
    for (CharacterObject* group : generator_.listOfCharacterGroups) group->isCharacterGroupActive = false;
  }

  // A pooled group made by its creator and standing, active, at `point`. `weaponOrKind` is the
  // weapon of survivors and the DinosaurKind of dinosaurs; the others ignore it. A tamed dinosaur
  // is a wild one turned into a player group.
  CharacterObject& Make(GroupMade made, HexPoint point, int weaponOrKind = 0) {
    CharacterObject& g = *generator_.CreateCharacterGroupOrReUseAndReturn();
    switch (made) {
      case GroupMade::Survivors: g.GenerateCharacterUnit(weaponOrKind); break;
      case GroupMade::NpcSurvivors:
        g.GenerateCharacterUnit(weaponOrKind);
        g.SetNPCSurvivorGroup();
        break;
      case GroupMade::Population: g.GenerateCharacterPopUnit(5); break;
      case GroupMade::Catapult: g.GenerateCharacterCatapult(); break;
      case GroupMade::TamedDinosaur:
      case GroupMade::WildDinosaur:
        g.CreateDinosaur(weaponOrKind, false);
        if (made == GroupMade::TamedDinosaur) {
          g.typeOfCharacterControl = CharacterObject::TypeOfCharacterObject::playerSurvivor;
          g.isDino = true;
          g.ShowCharacter();
        }
        break;
    }
    g.isCharacterGroupActive = true;
    g.myPoint = point;
    return g;
  }

 private:
  MapGenerator& generator_;
};

}  // namespace fern::testing
