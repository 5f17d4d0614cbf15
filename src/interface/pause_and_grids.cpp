// The options the play scene's keys reach: the grid-lines switch, and opening and closing the
// pause panel and the tech tree. The pages of the pause panel are the options panel's own.
#include "common/engine/audio_source.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void GameManager::PressShowGrids() {
  GameManager::PlaySound(soundClick);
  showGrids = !showGrids;
  GameStore(engine()).SaveBool(settingsFile, "showGrids", showGrids);
  if (generator != nullptr) generator->SetGridOnTerrain(showGrids);
}

void GameManager::PressPauseSettings() {
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(PauseAndSettingsPanel);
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
