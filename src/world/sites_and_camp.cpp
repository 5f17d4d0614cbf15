// MapGenerator: the starting cave and first group, the abandoned sites and the ruin of a new map.
//
// The rings are walking distances from the centre: two range searches through the player's
// walkability rule, the outer one minus the inner one. Sites and the ruin are drawn from a ring's
// cells at random, again while the drawn cell does not fit. The redraws are bounded: after a few
// misses the ring is checked for any fitting cell at all, and a ring without one places nothing
// (a MapSize outside the table gives the ruin an empty ring). Misses stop only after a very long
// run, and then the first fitting cell in ring order is taken, so the draws of any real map are
// exactly the plain redraw loop's.
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The amounts of the sites and the ruin by MapSize; the last row holds for any other size.
struct SiteAmounts {
  int siteOuterFromSide;  // outer range = side - this
  int siteInner;
  int houses, weaponsCaches, sciencePlaces;
  int ruinOuterFromSide;
  int ruinInner;
};
constexpr SiteAmounts kSiteAmounts[4] = {
    {9, 5, 5, 1, 1, 3, 20},
    {17, 7, 9, 2, 2, 4, 21},
    {22, 7, 14, 2, 4, 5, 22},
    {5, 8, 8, 2, 2, 5, 20},  // outside 0..2
};

const SiteAmounts& AmountsFor(int mapSize) {
  return kSiteAmounts[mapSize >= 0 && mapSize <= 2 ? mapSize : 3];
}

// Draws after which a ring is checked for any fitting cell, and draws after which the first
// fitting cell in ring order is taken instead of drawing on.
constexpr int kDrawsBeforeCheck = 64;
constexpr int kDrawsBeforeFallback = 1 << 20;

// A uniformly drawn candidate whose cell fits, or none when no candidate fits.
std::optional<int> DrawFittingCandidate(Random& random, const std::vector<int>& candidates,
                                        const std::function<bool(int)>& fits) {
  if (candidates.empty()) return std::nullopt;
  for (int draw = 1;; ++draw) {
    const int number = *random.RandomItem(candidates);
    if (fits(number)) return number;
    if (draw == kDrawsBeforeCheck || draw == kDrawsBeforeFallback) {
      int firstFitting = -1;
      for (int candidate : candidates)
        if (fits(candidate)) {
          firstFitting = candidate;
          break;
        }
      if (firstFitting < 0) return std::nullopt;
      if (draw == kDrawsBeforeFallback) return firstFitting;
    }
  }
}

// The CellNumbers at walking distance more than `inner` and at most `outer` from the centre, in
// the outer search's order.
std::vector<int> RingCandidates(MapGenerator& generator, int outer, int inner) {
  std::vector<int> candidates;
  WalkableCell* centreCell = generator.CellNumbered(generator.CellCount() / 2);
  if (!centreCell) return candidates;
  const HexPoint centre = generator.map.PositionToPoint(centreCell->object().localPosition().xy());
  const HexPointList outerPoints = generator.RangeSearch(centre, outer, &MapGenerator::IsCellAccessible);
  const HexPointList innerPoints = generator.RangeSearch(centre, inner, &MapGenerator::IsCellAccessible);
  std::unordered_set<int> near;
  for (HexPoint p : innerPoints) near.insert(generator.grid.NumberOf(p));
  for (HexPoint p : outerPoints) {
    const int number = generator.grid.NumberOf(p);
    if (!near.contains(number)) candidates.push_back(number);
  }
  return candidates;
}

}  // namespace

void MapGenerator::InsertStartingCave(int position) {
  WalkableCell* cell = CellNumbered(position);
  if (!cell || !locationPrefab) return;
  cell->ResetValues();
  cell->HasLocation = true;
  SceneObject& object = engine().Instantiate(*locationPrefab);
  object.SetPosition(cell->object().position());
  object.SetLocalEulerAngles({});
  Location* location = object.GetComponent<Location>();
  if (!location) return;
  location->myPoint = cell->myPoint;
  location->numberInGrid = cell->numberInGrid;
  location->SetCave(cell->myLayerOrder + 5);
  listOfLocations.push_back(location);
  listOfPlayerLocations.push_back(location);
}

void MapGenerator::InsertFirstPlayerCharacterGroup(int position) {
  WalkableCell* cell = CellNumbered(position);
  if (!cell) return;
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  if (!group) return;
  group->GenerateCharacterUnit(0);
  SceneObject& object = group->object();
  Vec3 euler = object.localEulerAngles();
  euler.y = 0.0f;  // about the vertical axis; the template's tilt about x stays
  object.SetLocalEulerAngles(euler);
  group->myPoint = cell->myPoint;
  object.SetPosition(cell->object().position() + characterVecCompensator);
  group->SetSortingLayer(cell->myLayerOrder);
  group->SetFirstSurvivorPlayerGroup();
  group->actionPoints = 2;
  cell->IsOcupied = true;
  SetLineOfSightForThisCharacter(group);
}

void MapGenerator::GenerateAbandonedLocations() {
  const SiteAmounts& amounts = AmountsFor(manager ? manager->mapSize : -1);
  const std::vector<int> candidates = RingCandidates(*this, mapWidth - amounts.siteOuterFromSide, amounts.siteInner);
  if (!abandonedLocationPrefab) return;
  const auto fits = [this](int number) {
    const WalkableCell* cell = CellNumbered(number);
    return cell && !cell->HasLocation && !cell->IsRiver && !cell->IsStone && !HasAbandonedLocation(cell->myPoint);
  };
  const int perKind[3] = {amounts.houses, amounts.weaponsCaches, amounts.sciencePlaces};
  for (int kind = 0; kind < 3; ++kind) {
    for (int n = 0; n < perKind[kind]; ++n) {
      const std::optional<int> drawn = DrawFittingCandidate(engine().random(), candidates, fits);
      if (!drawn) return;  // the ring is full: nothing more fits in it
      WalkableCell* cell = CellNumbered(*drawn);
      cell->ResetValues();
      SceneObject& object = engine().Instantiate(*abandonedLocationPrefab);
      object.SetPosition(cell->object().position());
      object.SetLocalEulerAngles({});
      AbandonedLocation* site = object.GetComponent<AbandonedLocation>();
      if (!site) return;
      site->myPoint = cell->myPoint;
      site->numberInGrid = *drawn;
      site->SetAbandonedLocation(kind);
      listofAbandonedLocations.push_back(site);
    }
  }
}

void MapGenerator::GenerateAbandonedRuin() {
  const SiteAmounts& amounts = AmountsFor(manager ? manager->mapSize : -1);
  const std::vector<int> candidates = RingCandidates(*this, mapWidth - amounts.ruinOuterFromSide, amounts.ruinInner);
  // Sites are not tested: the two rings never meet for MapSize 0 to 2.
  const auto fits = [this](int number) {
    const WalkableCell* cell = CellNumbered(number);
    return cell && !cell->HasLocation && !cell->IsRiver && !cell->IsStone;
  };
  const std::optional<int> drawn = DrawFittingCandidate(engine().random(), candidates, fits);
  if (!drawn) return;
  WalkableCell* cell = CellNumbered(*drawn);
  cell->ResetValues();
  cell->SetAbandonedRuin();
}

}  // namespace fern
