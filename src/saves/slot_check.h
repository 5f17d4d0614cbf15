#pragma once
// Whether a slot file holds a saved game that can be rebuilt, read from its cached copy without
// building anything: the menu asks it to label a slot, the loader before it builds the world.
//
// A saved map has exactly one text "tile" record per cell of the grid its "mapSize" gives
// ("tile0" up to the cell count minus 1, and no record past it). A slot with a journey's
// settings but no "tile0" (left before its first save) is a journey to start anew, not damage.
#include <string>

namespace fern {

class KeyValueCache;

namespace saves {

enum class SavedGameState {
  Empty,      // no keys at all (no file)
  Journey,    // a journey's settings and no saved map: plays as a new game with them
  Loadable,   // a saved map that fits its grid
  Damaged,    // tile records that do not fit the grid: refused, the file kept as it is
};

struct SavedGameCheck {
  SavedGameState state = SavedGameState::Empty;
  int mapSize = 1;        // the slot's "mapSize", clamped to 0..3 (absent: the default 1)
  int cellCount = 0;      // cells of that map's grid
  std::string problem;    // for Damaged: what does not fit, for the log
};

// The side of the grid a saved game of a MapSize is rebuilt on: 28, 33, 37, and 45 for the huge
// map a saved game may name; the size is clamped to 0..3 first.
int LoadedMapSide(int mapSize);
int HexCellCount(int side);  // 3 s (s - 1) + 1

SavedGameCheck CheckSavedGame(const KeyValueCache& slot);

}  // namespace saves
}  // namespace fern
