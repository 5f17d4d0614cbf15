// The autosave of a new turn: on every multiple of the chosen interval the "saving" label shows
// and the whole game is written at once (the save hides the label when done).
#include "common/engine/scene_object.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"

namespace fern {

void GameManager::AutoSaveIfDue(int numberOfTurns) {
  const int interval = AutoSaveInterval(autoSave);
  if (interval <= 0 || numberOfTurns % interval != 0) return;
  if (SavingTextDisplay != nullptr) {
    if (auto* label = SavingTextDisplay->GetComponent<UiText>()) label->text = Localized("savingGame");
    SavingTextDisplay->SetActive(true);
  }
  SaveGame();
}

}  // namespace fern
