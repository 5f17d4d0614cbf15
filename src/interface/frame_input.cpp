// The play scene's hub, frame by frame: the keyboard shortcuts, the cycling of the selected
// player group and the extra (split or join) mode.
//
// Keys are read as "went down this frame"; two keys "together" must both go down in the same
// frame. The checks run in a fixed order and several may fire in one frame. While a name is
// being edited only F9+F10 and Escape act.
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/input.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/camera_rts.h"
#include "interface/character_panel_view.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {

bool Shown(const SceneObject* object) { return object != nullptr && object->activeSelf(); }

void Toggle(SceneObject* object) {
  if (object != nullptr) object->SetActive(!object->activeSelf());
}

// Where the view looks after a cycling step: just above the group.
constexpr float kCameraLiftOverGroup = 60.0f;

// One action per press: of the shown buttons that carry `key`, the one first in the key's order.
// The key that would open the build panel closes it while it is open.
void PressFirstShownAction(GameManager& hub, Key key) {
  const CharacterActionButton* first = nullptr;
  for (const CharacterActionButton& action : CharacterActionButtons())
    if (action.key == key && Shown(hub.*action.field) && (first == nullptr || action.keyOrder < first->keyOrder))
      first = &action;
  if (first == nullptr) return;
  if (first->press == &GameManager::PressBuildButton && Shown(hub.BuildPrimitivePanel)) hub.ClosePrimitiveBuildPanel();
  else (hub.*first->press)();
}

}  // namespace

void GameManager::HandleFrameKeys() {
  const Input& input = engine().input();
  const bool editing = isNameEditing;

  // 1. Next group.
  if (input.GetKeyDown(Key::X) && !editing) SelectNextPlayerGroup();

  // 2. The whole interface on or off, even while a name is edited.
  if (input.GetKeyDown(Key::F9) && input.GetKeyDown(Key::F10)) Toggle(canvas);

  // 3. The cheat panel.
  if (input.GetKeyDown(Key::P) && input.GetKeyDown(Key::O) && !editing) Toggle(CheatPanel);

  // 4. Redraw the selected group's figures.
  if (input.GetKeyDown(Key::V) && !editing && generator != nullptr && generator->HasSelectedPlayerCharacterGroup())
    SetNextSurvivorSelected();

  // 5. Grid lines.
  if (input.GetKeyDown(Key::C) && !editing) PressShowGrids();

  // 6. The character panel's actions, each only when its button is shown.
  const bool canAct = !editing && generator != nullptr && generator->selectedCharacterGroup != nullptr &&
                      generator->HasSelectedPlayerCharacterGroup();
  if (canAct)
    for (Key key : {Key::Q, Key::E, Key::T, Key::R})
      if (input.GetKeyDown(key)) PressFirstShownAction(*this, key);

  // 7. Escape, even while a name is edited: close what is open, else pause.
  if (input.GetKeyDown(Key::Escape)) {
    if (TooltipPerks != nullptr) TooltipPerks->SetActive(false);
    if (TooltipItems != nullptr) TooltipItems->SetActive(false);
    bool closedAny = false;
    if (Shown(TechTreePanel)) {
      PressCloseTechTree();
      closedAny = true;
    }
    if (Shown(InfoBuildingPanel)) {
      CloseInfoBuildingPanel();
      closedAny = true;
    }
    if (Shown(BuildPrimitivePanel)) {
      ClosePrimitiveBuildPanel();
      closedAny = true;
    }
    if (Shown(PauseAndSettingsPanel)) {
      CloseSettingsPanel();
      closedAny = true;
    }
    if (Shown(CharacterPanel)) {
      if (generator != nullptr) generator->DeselectAnyCharacterGroup();
      closedAny = true;
    }
    if (isSplitJoinEnable) {
      DisableAnyExtraMode();
      closedAny = true;
    }
    if (!closedAny) PressPauseSettings();
  }

  // 8. Space: the intro fader first, else the end of the turn.
  if (input.GetKeyDown(Key::Space) && !editing && !isLose) {
    if (Shown(BlackFader)) {
      BlackFader->SetActive(false);
    } else if (Shown(ButtonNextTurn) && !Shown(ButtonResearchTech) && generator != nullptr) {
      generator->ClickOn_NextTurn();
    }
  }
}

// Both directions share currentPlayerGroupIndexSelected; `forward` decides how an index outside
// the list is brought back and which way it moves after the selection.
namespace {

void SelectPlayerGroupStep(GameManager& hub, bool forward) {
  MapGenerator* world = hub.generator;
  if (world == nullptr) return;
  const std::vector<CharacterObject*> living = world->ReturnListOfPlayerCharacterGroups();
  const int count = static_cast<int>(living.size());
  if (count == 0) return;
  int& i = hub.currentPlayerGroupIndexSelected;
  if (forward) {
    if (world->selectedCharacterGroup == nullptr || i < 0 || i >= count) i = 0;
  } else if (i < 0 || i >= count) {
    i = count - 1;
  }
  world->DeselectAnyCharacterGroup();
  hub.DisableAnyExtraMode();
  CharacterObject* group = living[static_cast<std::size_t>(i)];
  world->selectedCharacterGroup = group;
  group->SelectCharacterGroup();
  if (auto* view = hub.engine().FindComponentWithTag<CameraRTS>("MainCamera"); view != nullptr && view->target)
    view->target->SetPosition(group->object().position() + Vec3{0.0f, kCameraLiftOverGroup, 0.0f});
  i += forward ? 1 : -1;
}

}  // namespace

void GameManager::SelectNextPlayerGroup() { SelectPlayerGroupStep(*this, true); }

void GameManager::PressPreviousCharacter() { SelectPlayerGroupStep(*this, false); }

void GameManager::PressDeselectChar() {
  if (soundClick != nullptr) soundClick->Play();
  if (generator != nullptr) generator->DeselectAnyCharacterGroup();
}

void GameManager::SetNextSurvivorSelected() {
  if (generator != nullptr && generator->selectedCharacterGroup != nullptr)
    generator->selectedCharacterGroup->RefreshCharacterPieceDisplaying();
}

// The extra modes: split or join targeting, and four the game never turns on.
bool GameManager::IsNotSetToExtraAction() const {
  return isSplitJoinEnable || isPushingCarMode || isThrowableItem || isPlaceItems || isDriveByShooting;
}

void GameManager::DisableAnyExtraMode() {
  isSplitJoinEnable = isPushingCarMode = isThrowableItem = isPlaceItems = isDriveByShooting = false;
  if (generator != nullptr) generator->DisablePossibleSplitJoinHexLocations();
}

void GameManager::SetHideCharacterGroupInfo() {
  if (CharacterPanel != nullptr) CharacterPanel->SetActive(false);
  isNameEditing = false;
}

}  // namespace fern
