#pragma once
// What the camp's buildings offer, decided in one place for the panel that shows the offer and for
// the button that acts on it, so a press can never do what the panel would not have offered.
//
// - The workshop sells the chosen weapon, and the ritual stone gives the chosen rite, to the first
//   player group (control type 0, list order) standing on the building's cell. A population group
//   or a catapult takes neither; a survivor group or a tamed dinosaur takes either, unless it
//   already owns that weapon or perk. A non-player group or a wild dinosaur on the cell counts as
//   nobody. The healing rite (12) is never "already had", so it can be repeated.
// - A building action acts only on the building the building panel shows (auxCurrentLocation)
//   when it is one of the player's, of the action's kind, finished and sound; anything else is
//   no building for it and the press does nothing.
//
// Defined in interface/recruit_panels.cpp (the workshop, the weapons, the shown building) and
// interface/ritual_panel.cpp (the rites).
#include <array>
#include <functional>

#include "common/hex/hex_point.h"
#include "settlement/camp_tables.h"

namespace fern {

class CharacterObject;
class GameManager;
class Location;
class MapGenerator;
enum class LocationKind : int;

enum class GroupOffer {
  NoPlayerGroup,  // nobody who could take it stands there
  WrongKind,      // a population group or a catapult
  AlreadyHas,     // owns the weapon, or has the perk
  Offered,
};

struct OfferOnCell {
  GroupOffer offer = GroupOffer::NoPlayerGroup;
  CharacterObject* group = nullptr;  // the player group it is about; none for NoPlayerGroup
};

// The rule both offers share: the first player group on the cell, refused by kind, then by what it
// already has.
OfferOnCell OfferToGroupOn(const MapGenerator& generator, HexPoint point,
                           const std::function<bool(const CharacterObject&)>& alreadyHas);
OfferOnCell WorkshopOfferOn(const MapGenerator& generator, HexPoint point, int weapon);
OfferOnCell RitualOfferOn(const MapGenerator& generator, HexPoint point, int ritual);
// The hint the panel shows in place of its control; nullptr when the control is offered.
const char* WorkshopHintKey(GroupOffer offer);
const char* RitualHintKey(GroupOffer offer);

// auxCurrentLocation when it is a finished, undamaged player building of `kind`, else none.
Location* ShownBuildingOfKind(const GameManager& manager, LocationKind kind);

// The weapon `step` (+1 or -1) places on from `from` that is discovered, wrapping 10 <-> 0; `from`
// itself when no other is (and 0 when nothing is discovered at all).
int StepDiscoveredWeapon(const int (&discovered)[kWeaponKindCount], int from, int step);
// The rites in paging order: 0 .. 10, 12, then 0 again (11 is never offered).
int NextRitual(int ritual);
int PreviousRitual(int ritual);
bool IsOfferedRitual(int ritual);  // 0..10 and 12

}  // namespace fern
