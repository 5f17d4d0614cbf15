#pragma once
// The codes of the new-game settings, written by the menu into the slot file and read by the play
// scene (GameManager's fields hold them as ints, so a value from a damaged file is kept as it is
// and the rules that read it say what an unknown value does), and the language codes.
#include <string>
#include <string_view>

#include "world/enum_code.h"

namespace fern {

// Sides 28, 33, 37; Huge (45) is read only from saved games.
enum class MapSize : int { Small = 0, Standard = 1, Large = 2, Huge = 3 };

enum class GameDifficulty : int { Easy = 0, Normal = 1, Hard = 2 };

enum class GamePace : int { Fast = 0, Standard = 1, Slower = 2 };

enum class EnemySpawnRate : int { Low = 0, Standard = 1, High = 2 };

enum class ItemsQuantity : int { Low = 0, Standard = 1, High = 2 };

enum class LanguageCode : int { English = 0, Chinese = 1, Portuguese = 2, Spanish = 3 };

class KeyValueCache;
class KeyValueStore;

// The settings file, shared by every scene.
inline constexpr std::string_view kSettingsFileName = "settings.txt";

// The slot file of a slot number: 0 "saveslot1.txt", 1 "saveslot2.txt", 2 "saveslot3.txt"; the
// empty name (no slot) for any other number.
std::string SaveSlotFileName(int slot);

// The new-game settings as the slot file keeps them, with the menu's defaults. "radiationAreas" is
// written with the others and read by nothing.
struct NewGameSettings {
  int mapSize = Code(MapSize::Standard);
  int enemySpawnRate = Code(EnemySpawnRate::Standard);
  int itemsQuantity = Code(ItemsQuantity::Standard);
  int gamePace = Code(GamePace::Standard);
  int gameDifficulty = Code(GameDifficulty::Easy);
  bool supplyCrate = true;
  bool vipMode = false;
  bool dayNightCycle = true;
  int radiationAreas = 1;
};

// The choices shared by the objects that keep them in fields of the same names (the menu, the
// game manager, NewGameSettings itself), copied from one to another, either way round;
// "radiationAreas" is the menu's alone.
template <class From, class To>
void CopyNewGameChoices(const From& from, To& to) {
  to.mapSize = from.mapSize;
  to.enemySpawnRate = from.enemySpawnRate;
  to.itemsQuantity = from.itemsQuantity;
  to.gamePace = from.gamePace;
  to.gameDifficulty = from.gameDifficulty;
  to.supplyCrate = from.supplyCrate;
  to.vipMode = from.vipMode;
  to.dayNightCycle = from.dayNightCycle;
}

// Reads each new-game key the slot file holds over `settings`; an absent key (or one of another
// type) keeps what `settings` had. "radiationAreas" is not read.
void ReadNewGameSettings(const KeyValueCache& slotFile, NewGameSettings& settings);

// Starts a journey on a slot as the menu does: the slot file is deleted and written again with the
// nine new-game keys (in one write), and the settings file names the slot as the one to play
// ("saveSlotSelected") for a new game ("isLoadGame" removed). False when a step failed.
bool StartJourneyOnSlot(KeyValueStore& store, int slot, const NewGameSettings& settings);

// A start of the play scene without the menu (the screen tests): the play scene needs
// "saveSlotSelected", so slot 0 is chosen unless the settings file already names a valid slot;
// there is no saved game to continue, so "isLoadGame" is removed. The slot file itself is left as it is, so the new-game
// keys a player put there are the settings of the game. Returns the slot.
int SelectSlotForDirectStart(KeyValueStore& store);

// The first-run language from the language the system reports: "Chinese" 1, "Portuguese" 2,
// "Spanish" 3, anything else (the separate simplified and traditional Chinese codes too) 0.
int LanguageCodeForSystemLanguage(std::string_view systemLanguage);

}  // namespace fern
