#pragma once
// The codes of the new-game settings, written by the menu into the slot file and read by the play
// scene (GameManager's fields hold them as ints, so a value from a damaged file is kept as it is
// and the rules that read it say what an unknown value does), and the language codes.
#include "world/enum_code.h"

namespace fern {

// Sides 28, 33, 37; Huge (45) is read only from saved games.
enum class MapSize : int { Small = 0, Standard = 1, Large = 2, Huge = 3 };

enum class GameDifficulty : int { Easy = 0, Normal = 1, Hard = 2 };

enum class GamePace : int { Fast = 0, Standard = 1, Slower = 2 };

enum class EnemySpawnRate : int { Low = 0, Standard = 1, High = 2 };

enum class ItemsQuantity : int { Low = 0, Standard = 1, High = 2 };

enum class LanguageCode : int { English = 0, Chinese = 1, Portuguese = 2, Spanish = 3 };

}  // namespace fern
