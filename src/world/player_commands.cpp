// The player's hand on the map: the left click (select, walk, open a building, attack), the move
// and split or join highlights, the deselections, and the point and neighbourhood questions the
// panel and the group rules ask. Every point query walks listOfCharacterGroups from the front and
// takes the first active group that stands there.
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/camera_rts.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "interface/pooled_effect.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

using Control = CharacterObject::TypeOfCharacterObject;

// The three looks of a highlight: entries of possiblePointsSprites and their colours.
constexpr int kMoveSprite = 2, kSplitJoinSprite = 0, kTargetSprite = 1;
// The alpha of 45/255 is about 0.18, so the ground stays visible through the move highlight; the
// other two colours are opaque.
constexpr Color kMoveColor{1.0f, 1.0f, 1.0f, 45.0f / 255.0f};
constexpr Color kSplitJoinColor{0.7265931f, 0.9811321f, 0.8174325f, 1.0f};
constexpr Color kTargetColor{1.0f, 0.1650943f, 0.1740989f, 1.0f};
constexpr float kHighlightRise = 20.0f;

// The sight tint: a cell is lit when its base ground's red is above 0.6.
bool IsLit(const WalkableCell& cell) {
  // The comparison is strict, so a red of exactly 0.6 is unlit. DoPlayerActions refuses attacks on
  // unlit cells, which means that code changing the base ground's colour also changes what can be
  // attacked.
  return cell.GroundLayerRenderer(CellGroundLayer::BaseGround).color.r > 0.6f;
}

}  // namespace

// ---- the left click

void MapGenerator::DoPlayerActions(HexPoint thisPoint) {
  CharacterObject* clicked = nullptr;
  if (HasPlayerCharacterIn(thisPoint, clicked)) {
    // Read before selectedCharacterGroup is overwritten below; afterwards the comparison would be
    // true for every group.
    const bool wasSelected = selectedCharacterGroup == clicked;
    DeselectPreviousSelectedCharacter();
    // The build panel builds on the selected group's cell: another group closes it.
    if (!wasSelected && manager != nullptr) manager->CloseBuildPanelOnSelectionChange();
    selectedCharacterGroup = clicked;
    clicked->SelectCharacterGroup();
    if (!clicked->isCatapult && !clicked->isDino && manager != nullptr) {
      // The draw has five outcomes, 0 to 4. Four of them play the sounds of the group's current
      // jobs, and none if it has no job; the fifth, 0, plays a random entry of primitivesSounds
      // instead.
      if (engine().random().RangeInclusive(0, 4) != 0) {
        if (clicked->isFishing) GameManager::PlaySound(manager->pickFishSound);
        if (clicked->isChoppingWood) GameManager::PlaySound(manager->chopWoodSound);
        if (clicked->isMining) GameManager::PlaySound(manager->miningSound);
      } else if (auto sound = engine().random().RandomItem(manager->primitivesSounds)) {
        GameManager::PlaySound(*sound);
      }
    }
    // Only a second click on the group that was already selected does this; a click that newly
    // selects a group leaves its destination alone.
    if (wasSelected) clicked->RemovePositionToGo();
    return;
  }

  // From here on no active player group stands on the clicked point, so the click is a walk order,
  // a building or an attack, tried in that order.
  CharacterObject* selected = selectedCharacterGroup;
  WalkableCell* cell = CellAt(thisPoint);
  // A true answer keeps the click from becoming a walk order. With no manager the value is false
  // and walking stays possible.
  const bool extraMode = manager != nullptr && manager->IsNotSetToExtraAction();
  if (selected != nullptr && !extraMode && selected->typeOfCharacterControl == Control::playerSurvivor &&
      selected->canAction && ((cell != nullptr && IsCellAccessible(*cell)) || selected->isInsideCar)) {
    // Walking is tried first, so the attack code below sees only clicks that this test turned
    // down, such as one on an occupied cell by a group that is not inside a car.
    selected->MoveTo(thisPoint, false);
    return;
  }

  if (selected == nullptr) SelectPossibleLocation(thisPoint);
  // The checks below dereference selected without a null test, so HasSelectedPlayerCharacterGroup
  // must answer false when nothing is selected.
  if (cell == nullptr || !HasDinoCharacter(thisPoint) || !HasSelectedPlayerCharacterGroup() || !IsLit(*cell)) return;
  // An attack needs at least one action point and a target within weapon range, counted in hexes
  // regardless of obstacles: range 2 reaches a dinosaur 2 hexes away but not one at 3.
  if (selected->actionPoints >= 1 && selected->canAction &&
      RealDistanceFromPoints(selected->myPoint, thisPoint) <= selected->GetRangeFromWeapon() && !selected->isPopChar) {
    if (manager != nullptr) manager->DisableAnyExtraMode();
    // A catapult is excluded here and tested before the ranged case, so it uses its own attack
    // whatever HasRangedWeapon says.
    if (!selected->HasRangedWeapon() && !selected->isCatapult) {
      selected->AttackNearDino(thisPoint);
    } else if (selected->isCatapult) {
      selected->AttackWithCatapultAtDino(thisPoint);
    } else {
      selected->AttackRangedDino(thisPoint);
    }
  } else if (selected->isPopChar) {
    // An isPopChar group can't pass the attack test above, so it gets this text even when it has
    // points and the target is in range.
    selected->SetText(Localized("cantAttack"), Color{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f);
  } else if (selected->actionPoints <= 0 && manager != nullptr) {
    // Shown only when the points have run out; a target out of range with points left ends the
    // click without a message.
    manager->SetMessageNotEnoughActionPoints();
  }
}

// ---- highlights

namespace {

// Where a highlight is drawn. The move highlight lies on the ground, in the cell's ground layer
// under its trees, stones and buildings (a hex over a tree crown leaves seams across it); the
// others stand with the things on the map, in the layer of the pool's template.
enum class HighlightPlace { OnTheGround, OverTheCell };

// When the template has a PooledEffect with a body, only the body's renderer counts: if it has
// none the result is nullptr, with no fallback to the prefab's own.
const SpriteRenderer* TemplateRenderer(const SceneObject* prefab) {
  if (prefab == nullptr) return nullptr;
  if (const auto* effect = prefab->GetComponent<PooledEffect>(); effect != nullptr && effect->body != nullptr)
    return effect->body->GetComponent<SpriteRenderer>();
  return prefab->GetComponent<SpriteRenderer>();
}

// Takes one highlight from the pool, places and shows it, dresses it for its kind, then records
// the point in possiblePointsToUse. It removes nothing, so clearing older highlights is up to the
// callers.
void MarkCell(MapGenerator& g, HexPoint point, int spriteIndex, Color color, int sortingOrder,
              HighlightPlace place = HighlightPlace::OverTheCell) {
  SceneObject* highlight = g.ReturnOrCreateEffect(point, Code(EffectKind::possibleCellsForAction));
  // Returning here also leaves the point unrecorded, so possiblePointsToUse holds no cell without
  // a highlight object.
  if (highlight == nullptr) return;
  const PooledEffect* effect = highlight->GetComponent<PooledEffect>();
  // Sprite, colour and order go to the body when there is one, while position and activation go to
  // the whole object.
  SceneObject& drawn = effect != nullptr && effect->body != nullptr ? *effect->body : *highlight;
  // The rise is added to the current position, so it relies on the pool placing the object anew at
  // each handout; otherwise a reused highlight would climb from 20 to 40 and on.
  highlight->SetLocalPosition(highlight->localPosition() + Vec3{0.0f, kHighlightRise, 0.0f});
  // Shown first: a pooled effect takes its template's look back as it comes to life.
  highlight->SetActive(true);
  if (auto* renderer = drawn.GetComponent<SpriteRenderer>()) {
    // An index past the end of the list keeps the present sprite; colour and order are still
    // applied.
    if (spriteIndex < static_cast<int>(g.possiblePointsSprites.size())) renderer->sprite = g.possiblePointsSprites[spriteIndex];
    renderer->color = color;
    renderer->sortingOrder = sortingOrder;
    // The pool hands one object to every kind of highlight in turn, so the layer is set each time.
    const WalkableCell* cell = g.CellAt(point);
    const SpriteRenderer* model = place == HighlightPlace::OnTheGround && cell != nullptr
                                      ? &cell->GroundLayerRenderer(CellGroundLayer::BaseGround)
                                      : TemplateRenderer(g.possibleCellsForActionPrefab);
    // If no model renderer was found, the highlight keeps the layer it already has.
    if (model != nullptr) renderer->SetSortingLayerName(model->sortingLayerName());
  }
  g.possiblePointsToUse.push_back(point);
}

}  // namespace

void MapGenerator::SetPossibleMovePoints(CharacterObject* thisCharacter) {
  // Runs before the checks, so a call with a null group still clears the old highlights and
  // points.
  HideAllAvailableMovePoints();
  if (thisCharacter == nullptr || !grid.Contains(thisCharacter->myPoint)) return;
  // The action points are the search range: a group with 3 points gets the cells found within
  // range 3.
  const HexPointList reach = RangeSearch(thisCharacter->myPoint, thisCharacter->actionPoints,
                                         &MapGenerator::IsCellAccessible);
  // Starts at 1 to leave out the group's own cell, which relies on RangeSearch putting the start
  // first. An empty result simply skips the loop.
  for (std::size_t i = 1; i < reach.size(); ++i) {
    const WalkableCell& cell = *grid[reach[i]];
    // One above the ground's own order: ground at 10 puts the highlight at 11, just over its cell.
    MarkCell(*this, reach[i], kMoveSprite, kMoveColor, cell.GroundLayerRenderer(CellGroundLayer::BaseGround).sortingOrder + 1,
             HighlightPlace::OnTheGround);
  }
}

void MapGenerator::SetPossibleSplitJoinHexLocations() {
  if (selectedCharacterGroup == nullptr) return;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(selectedCharacterGroup->myPoint, d);
    // Empty neighbours and those with a player group both pass, the first for splitting and the
    // second for joining. Highlights already shown stay, because this method doesn't clear them.
    if (!grid.Contains(n) || HasCharacterOtherThanPlayerIn(n)) continue;
    MarkCell(*this, n, kSplitJoinSprite, kSplitJoinColor, grid[n]->myLayerOrder + 5);
  }
}

void MapGenerator::HideAllAvailableMovePoints() {
  // Highlights are switched off, not destroyed, so the pool can hand them out again. The point
  // list is emptied in the same call to keep the two in step.
  for (SceneObject* highlight : possibleCellsForActionList)
    if (highlight != nullptr && highlight->activeSelf()) highlight->SetActive(false);
  possiblePointsToUse.clear();
}

// All highlight kinds share one pool list, so this clears move and target highlights as well.
void MapGenerator::DisablePossibleSplitJoinHexLocations() { HideAllAvailableMovePoints(); }

void MapGenerator::SetPossibleTargetsForDriveByShooting() {
  if (selectedCharacterGroup == nullptr) return;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(selectedCharacterGroup->myPoint, d);
    if (grid.Contains(n) && HasDinoCharacter(n)) MarkCell(*this, n, kTargetSprite, kTargetColor, grid[n]->myLayerOrder + 5);
  }
}

void MapGenerator::SetPossibleThrowItemPoints() {
  if (selectedCharacterGroup == nullptr) return;
  // GiveAlwaysTrue replaces the walkability rule, so rivers and occupied cells are marked too. A
  // hexagon of radius 2 has 1 + 6 + 12 = 19 cells, fewer at the map's edge.
  for (HexPoint p : RangeSearch(selectedCharacterGroup->myPoint, 2, &MapGenerator::GiveAlwaysTrue))
    MarkCell(*this, p, kTargetSprite, kTargetColor, grid[p]->myLayerOrder + 5);
}

void MapGenerator::SetPossiblePlaceItemPoints() {
  if (selectedCharacterGroup == nullptr) return;
  // Same as for throwing but with radius 1, which is 1 + 6 = 7 cells at most.
  for (HexPoint p : RangeSearch(selectedCharacterGroup->myPoint, 1, &MapGenerator::GiveAlwaysTrue))
    MarkCell(*this, p, kTargetSprite, kTargetColor, grid[p]->myLayerOrder + 5);
}

// ---- deselection and buildings

void MapGenerator::DeselectAnyCharacterGroup(HexPoint thisPoint) {
  DeselectAnyCharacterGroup();
  if (manager == nullptr) return;
  if (manager->hexPointToGo != nullptr) manager->hexPointToGo->SetActive(false);
  // A building on the point is opened and the method ends there, so the closing code below can't
  // shut the panel just refreshed.
  if (HasPlayerLocation(thisPoint)) {
    SelectPossibleLocation(thisPoint);
    return;
  }
  // The raze panel is closed along with the info panel, and the selection effect is switched off
  // on the building that auxCurrentLocation still refers to.
  if (manager->InfoBuildingPanel != nullptr && manager->InfoBuildingPanel->activeSelf()) {
    manager->ClosePanelWithAnimationScale(manager->InfoBuildingPanel);
    manager->ClosePanelWithAnimationScale(manager->RazeBuildingPanel);
    if (manager->auxCurrentLocation != nullptr)
      if (auto* location = manager->auxCurrentLocation->GetComponent<Location>())
        if (location->SelectedEffect != nullptr) location->SelectedEffect->SetActive(false);
  }
}

void MapGenerator::DeselectAnyCharacterGroup() {
  if (manager != nullptr) manager->ClosePanelWithAnimationScale(manager->EnterHousePanel);
  HideAllAvailableMovePoints();
  // Goes through every group, not just the selected one, so no other group keeps its selected look
  // or its information UI.
  for (CharacterObject* group : listOfCharacterGroups) {
    group->DeselectCharacterGroup();
    group->RemoveInformationUI();
  }
  // Cleared before the manager's calls below, so whatever they read of the selection is already
  // empty.
  selectedCharacterGroup = nullptr;
  if (manager != nullptr) {
    manager->SetHideCharacterGroupInfo();
    manager->CloseBuildPanelOnSelectionChange();
  }
}

void MapGenerator::DeselectPreviousSelectedCharacter() {
  // The pointer itself is left as it was; DoPlayerActions assigns the new group right after this
  // call. Use DeselectAnyCharacterGroup to end with nothing selected.
  if (selectedCharacterGroup != nullptr) selectedCharacterGroup->DeselectCharacterGroup();
}

void MapGenerator::SelectPossibleLocation(HexPoint thisPoint) {
  if (!HasPlayerLocation(thisPoint) || manager == nullptr) return;
  // The refresh comes first because auxCurrentLocation is read after it, both for the null check
  // and for the camera position.
  manager->RefreshInfoBuildingPanel(thisPoint);
  if (manager->auxCurrentLocation == nullptr) return;
  if (auto* camera = engine().FindComponentWithTag<CameraRTS>("MainCamera"))
    if (camera->target != nullptr) camera->target->SetPosition(manager->auxCurrentLocation->position());
}

// ---- point queries

bool MapGenerator::HasPlayerCharacterIn(HexPoint thisPoint, CharacterObject*& thisCharacter) const {
  // Cleared up front, so a false result leaves the caller with nullptr and not an older group.
  thisCharacter = nullptr;
  for (CharacterObject* group : listOfCharacterGroups) {
    if (group->isCharacterGroupActive && group->myPoint == thisPoint &&
        group->typeOfCharacterControl == Control::playerSurvivor) {
      thisCharacter = group;
      return true;
    }
  }
  return false;
}

// Matches any control type except playerSurvivor, so it covers more than dinosaurs.
bool MapGenerator::HasCharacterOtherThanPlayerIn(HexPoint thisPoint) const {
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->myPoint == thisPoint &&
        group->typeOfCharacterControl != Control::playerSurvivor)
      return true;
  return false;
}

bool MapGenerator::HasPlayerLocation(HexPoint thisPoint) const {
  // Null entries are skipped in this list, whereas the group scans above expect none.
  for (const Location* location : listOfPlayerLocations)
    if (location != nullptr && location->myPoint == thisPoint) return true;
  return false;
}

int MapGenerator::RealDistanceFromPoints(HexPoint pointA, HexPoint pointB) {
  // The grid is a whole hexagon with no rule on the cells, so the path is as long as the hex
  // distance; no search is needed.
  return Distance(pointA, pointB);
}

void MapGenerator::RemoveAnyCharacterJob(CharacterObject* thisCharacterGroup) {
  if (thisCharacterGroup == nullptr) return;
  thisCharacterGroup->isChoppingWood = false;
  thisCharacterGroup->isFishing = false;
  thisCharacterGroup->isMining = false;
  thisCharacterGroup->isRepairing = false;
}

// ---- neighbourhood queries

bool MapGenerator::HasRiverFishNearby(HexPoint thisPoint) const { return GetRiverFishNearby(thisPoint) != nullptr; }

WalkableCell* MapGenerator::GetRiverFishNearby(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    // Contains must come before the index, since a neighbour of an edge cell can lie off the grid.
    // The first match in kAllHexDirections order wins, and the cell at thisPoint itself is not
    // looked at.
    if (grid.Contains(n) && grid[n]->HasFish) return grid[n];
  }
  return nullptr;
}

bool MapGenerator::HasStoneNearby(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    if (grid.Contains(n) && grid[n]->IsStone) return true;
  }
  return false;
}

int MapGenerator::NumberOfNearbyPlayerCharacter(HexPoint thisPoint) const {
  int count = 0;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    // Counts neighbouring cells, not groups: two player groups on one cell add 1, and the result
    // never exceeds 6.
    if (grid.Contains(n) && HasPlayerCharacterIn(n)) ++count;
  }
  return count;
}

bool MapGenerator::HasNearbyDinosaurs(HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    if (grid.Contains(n) && HasDinoCharacter(n)) return true;
  }
  return false;
}

void MapGenerator::IntimidateAllDinosaursNearby(HexPoint thisPoint) {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisPoint, d);
    if (!grid.Contains(n) || !HasDinoCharacter(n)) continue;
    CharacterObject* group = ReturnCharacterGroupIn(n);
    // Carnivore3 is immune. ReturnCharacterGroupIn gives one group, so at most one per
    // neighbouring cell is intimidated.
    if (group != nullptr && group->typeOfDinosaurCharacter != Code(DinosaurKind::Carnivore3)) group->GetIntimidated();
  }
}

bool MapGenerator::PointIsNeighbour(const CharacterObject& thisCharacter, HexPoint thisPoint) const {
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(thisCharacter.myPoint, d);
    // A point off the grid is no neighbour, even when it touches the group's cell, and the group's
    // own point gives false as well.
    if (grid.Contains(n) && n == thisPoint) return true;
  }
  return false;
}

bool MapGenerator::IsCurrentPositionForestThatCanBeChopped(const CharacterObject& thisCharacter) const {
  const WalkableCell* cell = CellAt(thisCharacter.myPoint);
  // Only the cell under the group is examined; trees on the cells around it do not count.
  return cell != nullptr && cell->HasChoppableTree();
}

}  // namespace fern
