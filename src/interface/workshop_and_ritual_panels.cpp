// The workshop and ritual-stone panels come with the buildings' panels; while there are none,
// nothing can be open to redraw.
#include "interface/game_manager.h"

namespace fern {

void GameManager::RefreshRitualStonePanel() {}
void GameManager::RefreshWorkshopPanel() {}

}  // namespace fern
