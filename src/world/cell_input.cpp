// The map cell under the pointer: commands (select, move, attack, deselect, open a building on a
// double click), the pressed-cell marker, the attack cursor and the building hover label.
//
// The guard comes first in the over and press handling: a pointer over the interface, an
// interface element selected (a name being typed) or a view being dragged leaves the map alone.
// The release handling has no guard, so whatever a press showed is always hidden again.
#include "world/cell_input.h"

#include <algorithm>
#include <cmath>

#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/input.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/ui_system.h"
#include "groups/character_object.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The double-click window, in real (unscaled) seconds.
constexpr float kDoubleClickSeconds = 0.25f;
// A cell is in the player's sight when its base ground layer's red is above this.
constexpr float kInSightRed = 0.6f;

bool Shown(const SceneObject* object) { return object != nullptr && object->activeSelf(); }

bool ViewBeingDragged(const Engine& engine) {
  const auto* view = engine.FindComponentWithTag<CameraRTS>("MainCamera");
  return view != nullptr && view->isSwipping;
}

// The map keeps out while the pointer is over the interface, an element is selected or the view
// is being dragged.
bool PointerBelongsToInterface(const Engine& engine) {
  if (const auto* ui = engine.FindSystem<UiSystem>()) {
    if (ui->IsPointerOverUi() || ui->IsInterfaceElementSelected()) return true;
    const PointerSample pointer = SamplePointer(engine.input());
    if (pointer.present && ui->IsPointOverUi(pointer.position)) return true;
  }
  return ViewBeingDragged(engine);
}

}  // namespace

void AddCellPointerArea(SceneObject& cellTemplate, Vec2 cellSize) {
  Collider2D* area = cellTemplate.GetComponent<Collider2D>();
  if (area == nullptr) area = &cellTemplate.AddComponent<Collider2D>();
  area->shape = ColliderShape::Hexagon;
  // Corner to centre: half the height, or enough for the width's flat sides to touch.
  area->radius = std::max(cellSize.y * 0.5f, cellSize.x / std::sqrt(3.0f));
}

bool WalkableCell::IsPointerOverUIObject() const {
  const auto* ui = engine().FindSystem<UiSystem>();
  if (ui == nullptr) return false;
  const PointerSample pointer = SamplePointer(engine().input());
  return pointer.present && ui->IsPointOverUi(pointer.position);
}

void WalkableCell::HandlePointerOver() {
  if (PointerBelongsToInterface(engine())) return;
  if (manager == nullptr || generator == nullptr) return;

  // 1. Commands, only on the player's turn (the turn sequence hides the button while it runs).
  if (Shown(manager->ButtonNextTurn)) {
    const PointerSample pointer = SamplePointer(engine().input());
    if (pointer.up[static_cast<int>(PointerButton::Left)]) {
      generator->DoPlayerActions(myPoint);
      ++manager->numberOfClicks;
      ++doubleClickhere;
      StartCoroutine("StopNumberOfClicks", StopNumberOfClicks());
      if (manager->numberOfClicks > 1 && doubleClickhere > 1) {
        generator->SelectPossibleLocation(myPoint);
        manager->numberOfClicks = 0;
        doubleClickhere = 0;
      }
    }
    if (pointer.up[static_cast<int>(PointerButton::Right)]) generator->DeselectAnyCharacterGroup(myPoint);
  }

  // 2. The building's hover label, on the player's turn or not.
  if (generator->HasAnyLocation(myPoint) && !Shown(fogHex))
    if (Location* building = generator->GetLocationWithThePoint(myPoint)) building->SetLocationUIinformation();
}

Routine WalkableCell::StopNumberOfClicks() {
  co_await WaitRealSeconds(kDoubleClickSeconds);
  if (manager != nullptr) manager->numberOfClicks = 0;
  doubleClickhere = 0;
}

void WalkableCell::HandlePointerPress() {
  if (PointerBelongsToInterface(engine())) return;
  if (manager == nullptr || generator == nullptr) return;

  // 1. The pressed-cell marker on the outline.
  if (manager->hexSelection != nullptr && grid != nullptr) {
    manager->hexSelection->SetPosition(grid->position());
    manager->hexSelection->SetActive(true);
  }
  // 2. What the cell holds.
  RefreshTile(false);
  // 3. The attack cursor over a dinosaur in sight, while a player group is selected.
  if (generator->HasSelectedPlayerCharacterGroup()) {
    const bool dinosaurInSight = generator->HasDinoCharacter(myPoint) &&
                                 GroundLayerRenderer(CellGroundLayer::BaseGround).color.r > kInSightRed;
    if (dinosaurInSight) {
      if (manager->targetMouse != nullptr) {
        manager->targetMouse->SetActive(true);
        if (auto* image = manager->targetMouse->GetComponent<UiImage>();
            image != nullptr && !generator->targetMouseSprites.empty())
          image->sprite = generator->targetMouseSprites[0];
      }
      engine().screen().cursorVisible = false;
    } else {
      engine().screen().cursorVisible = true;
    }
  }
  // 4. The building's hover label.
  if (generator->HasAnyLocation(myPoint) && !Shown(fogHex))
    if (Location* building = generator->GetLocationWithThePoint(myPoint)) building->SetLocationUIinformation();
}

void WalkableCell::HandlePointerRelease() {
  if (manager == nullptr) return;
  SetActiveIfAny(manager->InfoTile, false);
  engine().screen().cursorVisible = true;
  SetActiveIfAny(manager->hexSelection, false);
  SetActiveIfAny(manager->targetMouse, false);
  if (generator != nullptr && generator->HasAnyLocation(myPoint))
    if (Location* building = generator->GetLocationWithThePoint(myPoint)) building->SetLocationUIinformationOut();
}

void WalkableCell::CheckForActionPanelActions() {
  if (manager == nullptr || generator == nullptr) return;
  CharacterObject* selected = generator->selectedCharacterGroup;
  if (selected == nullptr) return;
  CharacterObject* mate = generator->GetPlayerCharacterIn(myPoint);
  if (mate == nullptr || mate == selected) return;
  if (Distance(selected->myPoint, myPoint) != 1 || selected->isInsideCar) return;
  if (selected->actionPoints <= 0) {
    manager->SetMessageNotEnoughActionPoints();
    return;
  }
  manager->aux_pointClicked = myPoint;
  manager->OpenPanelWithAnimationScale(manager->ActionsPanel);
}

void AuxLocationOpener::FindLinks() {
  if (manager == nullptr) manager = engine().FindComponentWithTag<GameManager>("manager");
  if (generator == nullptr) generator = engine().FindComponentWithTag<MapGenerator>("generator");
}

void AuxLocationOpener::OpenWhenReleased() {
  if (manager == nullptr || generator == nullptr) return;
  if (PointerBelongsToInterface(engine())) return;
  if (!manager->mouseMainActions || !Shown(manager->ButtonNextTurn)) return;
  if (!SamplePointer(engine().input()).up[static_cast<int>(PointerButton::Left)]) return;
  SceneObject* parent = object().parent();
  const Location* building = parent != nullptr ? parent->GetComponent<Location>() : nullptr;
  if (building != nullptr) generator->SelectPossibleLocation(building->myPoint);
}

}  // namespace fern
