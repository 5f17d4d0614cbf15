// Line of sight and fog. Sight is recomputed one viewer at a time, by whatever changes that viewer
// (a group placed, moved, pushed, killed or disbanded; a home or watch tower set up, rebuilt,
// damaged, repaired or razed), never per frame. A recompute runs to its end without waiting.
//
// "Another viewer sees p": some active player group or active player location other than the one
// being recomputed has p in its pointsWithVisibility. Lists of inactive groups and objects do not
// count, whatever they still hold.
#include <algorithm>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/hex/hex_line.h"
#include "groups/character_object.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/cloud_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

constexpr Color kInSight = Color::White();
constexpr float kOwnCellTreeAlpha = 0.5f;  // the trees on a viewer's own cell let it show through

bool Holds(const HexPointList& points, HexPoint p) { return std::find(points.begin(), points.end(), p) != points.end(); }

bool IsPlayerGroup(const CharacterObject& group) { return group.typeOfCharacterControl == Control::playerSurvivor; }

bool IsActiveLocation(const Location& location) { return location.object().activeSelf(); }

// Everything on a cell that takes the sight tint: the four ground layers, both trees, road, stone.
// A cell made without the template's sub-objects has nothing to tint.
void TintCell(WalkableCell& cell, Color groundColor, Color treeColor) {
  if (cell.ground == nullptr || cell.trees == nullptr) return;
  for (int i = 0; i < kCellGroundLayerCount; ++i) cell.GroundLayerRenderer(static_cast<CellGroundLayer>(i)).color = groundColor;
  cell.BackTreeRenderer().color = treeColor;
  cell.FrontTreeRenderer().color = treeColor;
  cell.RoadRenderer().color = groundColor;
  cell.StoneRenderer().color = groundColor;
}

// One viewer being recomputed: a player group or a player location, never both.
struct Viewer {
  CharacterObject* group = nullptr;
  Location* location = nullptr;
  HexPointList& points() const { return group != nullptr ? group->pointsWithVisibility : location->pointsWithVisibility; }
  HexPoint point() const { return group != nullptr ? group->myPoint : location->myPoint; }
};

}  // namespace

// ---- queries

bool MapGenerator::OtherPlayerCharsHaveThisPoint(const CharacterObject* excludeThisChar, HexPoint thisPoint) const {
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group != excludeThisChar && IsPlayerGroup(*group) && group->isCharacterGroupActive &&
        Holds(group->pointsWithVisibility, thisPoint))
      return true;
  return false;
}

bool MapGenerator::OtherPlayerCharsHaveThisPoint(HexPoint thisPoint) const {
  return OtherPlayerCharsHaveThisPoint(nullptr, thisPoint);
}

bool MapGenerator::OtherPlayerLocationsHaveThisPoint(const Location* excludeThisLocation, HexPoint thisPoint) const {
  for (const Location* location : listOfPlayerLocations)
    if (location != excludeThisLocation && IsActiveLocation(*location) && Holds(location->pointsWithVisibility, thisPoint))
      return true;
  return false;
}

bool MapGenerator::OtherPlayerLocationsHaveThisPoint(HexPoint thisPoint) const {
  return OtherPlayerLocationsHaveThisPoint(nullptr, thisPoint);
}

AbandonedLocation* MapGenerator::GetAbandonedLocation(HexPoint thisPoint) const {
  for (AbandonedLocation* site : listofAbandonedLocations)
    if (site->myPoint == thisPoint) return site;
  return nullptr;
}

bool MapGenerator::HasAnyCharacterGroup(HexPoint thisPoint) const { return ReturnCharacterGroupIn(thisPoint) != nullptr; }

HexPointList MapGenerator::ListWithAllPlayerPointsWithVisibility() const {
  HexPointList all;
  for (const CharacterObject* group : listOfCharacterGroups)
    if (IsPlayerGroup(*group) && group->isCharacterGroupActive)
      for (HexPoint p : group->pointsWithVisibility)
        if (!Holds(all, p)) all.push_back(p);
  return all;
}

bool MapGenerator::CheckIfCellCanBeTargetUsingRaycast(const WalkableCell& fromCell, const WalkableCell& toCell) const {
  // The viewer's own cell (index 0) never blocks; the target's does.
  const HexPointList line = HexLine(fromCell.myPoint, toCell.myPoint);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const WalkableCell* cell = CellAt(line[i]);
    if (cell != nullptr && cell->HasTree()) return false;
  }
  return true;
}

// ---- recomputes

namespace {

// The steps shared by a group and a location. `maySee` is the guard of the new sight; `radius` is
// read only when it holds.
void Recompute(MapGenerator& g, const Viewer& viewer, bool maySee, int radius) {
  const auto anotherViewerSees = [&](HexPoint p) {
    return viewer.group != nullptr
               ? g.OtherPlayerCharsHaveThisPoint(viewer.group, p) || g.OtherPlayerLocationsHaveThisPoint(p)
               : g.OtherPlayerCharsHaveThisPoint(p) || g.OtherPlayerLocationsHaveThisPoint(viewer.location, p);
  };
  HexPointList& points = viewer.points();

  // 1. The old cells that nobody else sees go out of sight.
  for (HexPoint p : points)
    if (!anotherViewerSees(p))
      if (WalkableCell* cell = g.CellAt(p)) TintCell(*cell, g.outOfSightValue, g.outOfSightValue);

  // 2. Every non-player group is to be hidden unless another viewer sees it (or the cheat is on).
  for (CharacterObject* group : g.listOfCharacterGroups)
    group->willSetOutOfSight =
        !g.seeAllUnits && !(!IsPlayerGroup(*group) && group->isCharacterGroupActive && anotherViewerSees(group->myPoint));

  // 3. and 4. The union loses what only this viewer saw; the viewer's own list empties.
  for (HexPoint p : points)
    if (!anotherViewerSees(p)) {
      const auto it = std::find(g.visiblePoints.begin(), g.visiblePoints.end(), p);
      if (it != g.visiblePoints.end()) g.visiblePoints.erase(it);
    }
  points.clear();

  // 5. The new sight.
  const WalkableCell* from = g.CellAt(viewer.point());
  if (maySee && from != nullptr) {
    const HexPoint origin = viewer.point();
    for (HexPoint p : g.RangeSearch(origin, radius, &MapGenerator::GiveAlwaysTrue)) {
      WalkableCell* cell = g.CellAt(p);
      if (Distance(p, origin) > 1 && !g.CheckIfCellCanBeTargetUsingRaycast(*from, *cell)) continue;
      points.push_back(p);
      if (!Holds(g.visiblePoints, p)) g.visiblePoints.push_back(p);

      // First sight of a cell by a group: what it holds is announced.
      if (viewer.group != nullptr && !cell->wasTileDiscovered) {
        if (cell->IsFruitBushes() && cell->usefullValue <= 0) viewer.group->SetSpeechBalon(0);
        if (cell->HasFish) viewer.group->SetSpeechBalon(1);
        if (g.HasAbandonedLocation(p))
          if (AbandonedLocation* site = g.GetAbandonedLocation(p); site != nullptr && g.onFoundAbandonedSite)
            g.onFoundAbandonedSite(*site);
      }
      if (cell->fogHex != nullptr && cell->fogHex->activeSelf()) {
        cell->wasTileDiscovered = true;
        if (auto* cloud = cell->fogHex->GetComponent<CloudScript>()) cloud->RemoveMe();
      }
      Color tree = kInSight;
      if (p == origin) tree.a = kOwnCellTreeAlpha;
      TintCell(*cell, kInSight, tree);

      if (g.HasAnyCharacterGroup(p)) {
        CharacterObject* there = g.ReturnCharacterGroupIn(p);
        if (!IsPlayerGroup(*there)) {
          there->ShowCharacter();
          there->willSetOutOfSight = false;
        }
      }
    }
  }

  // 6. Whatever no viewer sees now is hidden.
  for (CharacterObject* group : g.listOfCharacterGroups)
    if (!IsPlayerGroup(*group) && group->willSetOutOfSight) group->HideCharacter();
}

}  // namespace

void MapGenerator::SetLineOfSightForThisCharacter(CharacterObject* thisChar) {
  if (thisChar == nullptr) return;
  const bool maySee = thisChar->isCharacterGroupActive;
  Recompute(*this, Viewer{.group = thisChar}, maySee, maySee ? thisChar->GetPlayerLineOfSight() : 0);
}

void MapGenerator::SetLineOfSightForThisLocation(Location* thisLocation) {
  if (thisLocation == nullptr) return;
  // Only the player's homes and watch towers ever see.
  if (!(thisLocation->IsHousing() || thisLocation->IsWatchTower()) || thisLocation->belongsToAI) return;
  const bool maySee = thisLocation->object().activeSelf() && !thisLocation->IsBuildingDamaged();
  Recompute(*this, Viewer{.location = thisLocation}, maySee, thisLocation->GetLineOfSight());
}

void MapGenerator::SetLineOfSightForAllLocations() {
  for (Location* location : listOfPlayerLocations) SetLineOfSightForThisLocation(location);
}

void MapGenerator::SetInitialLineOfSightForPlayerGroups() {
  const int count = CellCount();
  for (int n = 0; n < count; ++n) {
    WalkableCell* cell = CellNumbered(n);
    if (cell != nullptr && !Holds(visiblePoints, cell->myPoint)) TintCell(*cell, outOfSightValue, outOfSightValue);
  }
  for (CharacterObject* group : listOfCharacterGroups)
    if (IsPlayerGroup(*group) && group->isCharacterGroupActive) SetLineOfSightForThisCharacter(group);
}

void MapGenerator::SetLineOfSightForThisCharacterNPC(CharacterObject* thisChar) {
  if (thisChar == nullptr) return;
  if (OtherPlayerCharsHaveThisPoint(thisChar->myPoint) || OtherPlayerLocationsHaveThisPoint(thisChar->myPoint) ||
      seeAllUnits)
    thisChar->ShowCharacter();
  else
    thisChar->HideCharacter();
}

void MapGenerator::SetAllExplored() {
  // The cells count as discovered, so a later first sight announces nothing again.
  const int count = CellCount();
  for (int n = 0; n < count; ++n) {
    WalkableCell* cell = CellNumbered(n);
    if (cell == nullptr) continue;
    if (cell->fogHex != nullptr) cell->fogHex->SetActive(false);
    cell->wasTileDiscovered = true;
  }
}

}  // namespace fern
