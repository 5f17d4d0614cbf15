// The new-game settings in the slot files and the hand-over to the play scene.
#include "frontend/new_game_settings.h"

#include <optional>

#include "common/engine/key_value_store.h"

namespace fern {

// Maps slot numbers to slot files and carries a new game's choices through the key-value store to
// the play scene. This function is the range check for the rest: slot 0 gives "saveslot1.txt",
// while 3 or -1 gives the empty name that both start functions test for. The keys
// StartJourneyOnSlot writes are those ReadNewGameSettings later looks for, except
// "radiationAreas".
std::string SaveSlotFileName(int slot) {
  if (slot < 0 || slot > 2) return {};
  return "saveslot" + std::to_string(slot + 1) + ".txt";
}

void ReadNewGameSettings(const KeyValueCache& slotFile, NewGameSettings& settings) {
  auto readInt = [&](std::string_view key, int& field) {
    if (std::optional<int> v = slotFile.Find<int>(key)) field = *v;
  };
  auto readBool = [&](std::string_view key, bool& field) {
    if (std::optional<bool> v = slotFile.Find<bool>(key)) field = *v;
  };
  readInt("gameDifficulty", settings.gameDifficulty);
  readInt("mapSize", settings.mapSize);
  readInt("enemySpawnRate", settings.enemySpawnRate);
  readBool("supplyCrate", settings.supplyCrate);
  readBool("vipMode", settings.vipMode);
  readBool("dayNightCycle", settings.dayNightCycle);
  readInt("itemsQuantity", settings.itemsQuantity);
  readInt("gamePace", settings.gamePace);
}

bool StartJourneyOnSlot(KeyValueStore& store, int slot, const NewGameSettings& settings) {
  const std::string file = SaveSlotFileName(slot);
  if (file.empty()) return false;
  // A journey starts from an empty slot: whatever game it held is given up here.
  if (!store.DeleteFile(file)) return false;
  KeyValueBatch batch = store.BeginBatch(file);
  batch.PutInt("mapSize", settings.mapSize);
  batch.PutInt("enemySpawnRate", settings.enemySpawnRate);
  batch.PutBool("supplyCrate", settings.supplyCrate);
  batch.PutBool("vipMode", settings.vipMode);
  batch.PutBool("dayNightCycle", settings.dayNightCycle);
  batch.PutInt("itemsQuantity", settings.itemsQuantity);
  batch.PutInt("gamePace", settings.gamePace);
  batch.PutInt("radiationAreas", settings.radiationAreas);
  batch.PutInt("gameDifficulty", settings.gameDifficulty);
  if (!batch.Commit()) return false;
  // Reached only after the commit succeeds, so a slot whose write failed is not named as the one
  // to play. The && also leaves "isLoadGame" alone when saving the slot number fails.
  return store.SaveInt(kSettingsFileName, "saveSlotSelected", slot) &&
         store.DeleteKey(kSettingsFileName, "isLoadGame");
}

int SelectSlotForDirectStart(KeyValueStore& store) {
  // The default -1 lies outside 0..2, so an absent key takes the same path as a stored bad number:
  // slot 0 is chosen and saved.
  int slot = store.LoadInt(kSettingsFileName, "saveSlotSelected", -1);
  if (SaveSlotFileName(slot).empty()) {
    slot = 0;
    store.SaveInt(kSettingsFileName, "saveSlotSelected", slot);
  }
  store.DeleteKey(kSettingsFileName, "isLoadGame");
  return slot;
}

int LanguageCodeForSystemLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "Chinese") return Code(LanguageCode::Chinese);
  if (systemLanguage == "Portuguese") return Code(LanguageCode::Portuguese);
  if (systemLanguage == "Spanish") return Code(LanguageCode::Spanish);
  return Code(LanguageCode::English);
}

}  // namespace fern
