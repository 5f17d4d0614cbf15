// The options the play scene's keys reach: the grid-lines switch, and opening and closing the
// pause panel and the tech tree. The pages of the pause panel are the options panel's own
// (frontend/options_panel.h, built by interface/pause_panel.cpp).
#include "common/engine/audio_source.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/options_panel.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void GameManager::PressShowGrids() {
  // Key C and the general page's switch are one option: the page redraws too.
  if (optionsPanel != nullptr) {
    optionsPanel->PressShowGrids();
    return;
  }
  GameManager::PlaySound(soundClick);
  showGrids = !showGrids;
  GameStore(engine()).SaveBool(settingsFile, "showGrids", showGrids);
  if (generator != nullptr) generator->SetGridOnTerrain(showGrids);
}

void GameManager::PressPauseSettings() {
  // A lost game has no pause: its way out is the lose screen's alone.
  if (isLose) return;
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(PauseAndSettingsPanel);
  RefreshPlayAids();
  if (optionsPanel != nullptr) PressSettingsOptionsPanel(optionsPanel->currentOptionsPanelOpen);
}

void GameManager::CloseSettingsPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(PauseAndSettingsPanel);
}

void GameManager::PressCloseTechTree() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(TechTreePanel);
}

}  // namespace fern
