// GameManager: the discovery panel that announces a technology the camp has just learned, and
// the prompt to choose the next research. Its parts are found by their place among the panel's
// children (child 2 the picture, 3 the title, 4 the description); any of them may be missing.
#include <string>

#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "frontend/localization_manager.h"

namespace fern {

void GameManager::SetNewDiscoveryPanel(int techDiscovered) {
  const std::string number = std::to_string(techDiscovered);
  OpenPanelWithAnimationScale(NewDiscoveryPanel);
  panel::SetImage(ChildAt(NewDiscoveryPanel, 2), TableSprite(technologiesSprites, techDiscovered));
  panel::SetText(ChildAt(NewDiscoveryPanel, 3), Localized("tech" + number));
  panel::SetText(ChildAt(NewDiscoveryPanel, 4), Localized("tech" + number + "Desc"));
  panel::SetShown(ButtonResearchTech, true);
}

void GameManager::CloseDiscoveryPanel() {
  PlaySound(soundClick);
  ClosePanelWithAnimationScale(NewDiscoveryPanel);
}

}  // namespace fern
