// Rebuilding a saved world: the grid of the saved MapSize exactly as a new game builds it, then
// the records family by family from one cached copy of the slot file (cells, buildings, sites,
// carcasses, then groups), the first line of sight, the river looks and the top bar.
//
// Nothing is built from a slot whose tile records do not fit the grid (saves/slot_check.h): the
// load is refused with one log line and the file is left for the player. Within a slot that fits,
// a damaged record is skipped by its reader and the rest still loads; at most the 13 technology
// records the game has are read.
#include <algorithm>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "interface/game_manager.h"
#include "interface/smooth_follow_2d.h"
#include "saves/save_records.h"
#include "saves/slot_check.h"
#include "settlement/research.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace saves {

int LoadedMapSide(int mapSize) {
  const int size = std::clamp(mapSize, 0, 3);
  return size == 3 ? kHugeMapSide : kMapSizeTable[size].side;
}

int HexCellCount(int side) { return side < 1 ? 0 : 3 * side * (side - 1) + 1; }

SavedGameCheck CheckSavedGame(const KeyValueCache& slot) {
  SavedGameCheck check;
  check.mapSize = std::clamp(slot.LoadInt("mapSize", 1), 0, 3);
  check.cellCount = HexCellCount(LoadedMapSide(check.mapSize));
  if (slot.size() == 0) return check;
  if (!slot.KeyExists(RecordKey(kTileFamily, 0))) {
    check.state = SavedGameState::Journey;
    return check;
  }
  check.state = SavedGameState::Damaged;
  for (int n = 0; n < check.cellCount; ++n) {
    if (!slot.Find<std::string>(RecordKey(kTileFamily, n))) {
      check.problem = "its cell record " + std::to_string(n) + " is missing or not a text (its map has " +
                      std::to_string(check.cellCount) + " cells)";
      return check;
    }
  }
  if (slot.KeyExists(RecordKey(kTileFamily, check.cellCount))) {
    check.problem = "it holds more cell records than the " + std::to_string(check.cellCount) + " its map has";
    return check;
  }
  check.state = SavedGameState::Loadable;
  return check;
}

}  // namespace saves

namespace {

// Gathers family N = 0, 1, ... up to its first missing (or non-text) record.
std::vector<std::string> GatherRecords(const KeyValueCache& slot, std::string_view family) {
  std::vector<std::string> records;
  for (int n = 0;; ++n) {
    std::optional<std::string> record = slot.Find<std::string>(saves::RecordKey(family, n));
    if (!record) return records;
    records.push_back(std::move(*record));
  }
}

}  // namespace

bool MapGenerator::BuildLoadGame() {
  if (manager == nullptr || manager->savegameFile.empty()) {
    Log("loading: no save slot to continue from; nothing was built");
    return false;
  }
  const KeyValueCache slot = GameStore(engine()).Cache(manager->savegameFile);
  const saves::SavedGameCheck check = saves::CheckSavedGame(slot);
  if (check.state != saves::SavedGameState::Loadable) {
    Log("loading: " + manager->savegameFile + " cannot be continued" +
        (check.problem.empty() ? std::string(": it holds no saved map") : ": " + check.problem) +
        "; the file is kept as it is");
    return false;
  }
  // 1. The side of the saved MapSize (the huge map keeps the spawn distances).
  manager->mapSize = check.mapSize;
  if (check.mapSize <= 2) SetMapSide(check.mapSize);
  else mapWidth = saves::LoadedMapSide(check.mapSize);
  // 2. The grid and one cell per point, as a new game makes them; the tile buffer.
  CreateGridCells();
  // 3. - 5.
  LoadSavedGameInfo();
  SetLayerOrder();
  GenerateTerrainVisualStuff();
  // 6. - 9.
  GenerateBaseGrasslandWithLoadInfo();
  InsertListOfCharsWithLoadInfo();
  SetInitialLineOfSightForPlayerGroups();
  SetRiverTiles();
  manager->RefreshTopBarInfo();
  return true;
}

void MapGenerator::LoadSavedGameInfo() {
  if (manager == nullptr || manager->savegameFile.empty()) return;
  const KeyValueCache slot = GameStore(engine()).Cache(manager->savegameFile);
  // The camera target where the view was; the turn the game was saved at.
  if (SmoothFollow2D* follow = engine().FindComponentWithTag<SmoothFollow2D>("MainCamera"))
    if (follow->target != nullptr)
      follow->target->SetPosition({slot.LoadFloat("cameraPosX", 0.0f), slot.LoadFloat("cameraPosY", 0.0f), 0.0f});
  turnCounter = slot.LoadInt("turnCounter", turnCounter);

  // The technologies at once, onto the tables the hub made for the game's pace.
  const std::size_t technologies = std::min<std::size_t>(manager->technologies.size(), kTechnologyCount);
  for (std::size_t n = 0; n < technologies; ++n) {
    std::optional<std::string> record = slot.Find<std::string>(saves::RecordKey(saves::kTechnologyFamily, static_cast<int>(n)));
    if (!record) break;
    if (saves::SplitFields(*record).size() < saves::TechnologyTable().required) {
      Log("saved game: technology record " + std::to_string(n) + " is too short; skipped");
      continue;
    }
    manager->technologies[n].SetResearchInfo(*record);
  }
  if (slot.KeyExists(saves::RecordKey(saves::kTechnologyFamily, kTechnologyCount)))
    Log("saved game: more than " + std::to_string(kTechnologyCount) + " technology records; the others are ignored");

  const std::size_t cells = allMapCellsSaveFormat.size();
  for (std::size_t n = 0; n < cells; ++n)
    allMapCellsSaveFormat[n] = slot.LoadText(saves::RecordKey(saves::kTileFamily, static_cast<int>(n)), "");
  allLocationsSaveFormat = GatherRecords(slot, saves::kLocationFamily);
  allAbandonedLocationSaveFormat = GatherRecords(slot, saves::kSiteFamily);
  allDeadDinosSaveFormat = GatherRecords(slot, saves::kCarcassFamily);
  allListOfCharacters = GatherRecords(slot, saves::kGroupFamily);
}

void MapGenerator::GenerateBaseGrasslandWithLoadInfo() {
  const int count = std::min(CellCount(), static_cast<int>(allMapCellsSaveFormat.size()));
  for (int n = 0; n < count; ++n) SetTileFromTheString(CellNumbered(n), allMapCellsSaveFormat[static_cast<std::size_t>(n)]);
  for (std::size_t i = 0; i < allLocationsSaveFormat.size(); ++i)
    SetLocationObjectsFromTheString(allLocationsSaveFormat[i], static_cast<int>(i));
  for (std::size_t i = 0; i < allAbandonedLocationSaveFormat.size(); ++i)
    SetAbandonedLocationObjectsFromTheString(allAbandonedLocationSaveFormat[i], static_cast<int>(i));
  for (std::size_t i = 0; i < allDeadDinosSaveFormat.size(); ++i)
    SetDeadDinosObjectsFromTheString(allDeadDinosSaveFormat[i], static_cast<int>(i));
}

void MapGenerator::InsertListOfCharsWithLoadInfo() {
  for (std::size_t i = 0; i < allListOfCharacters.size(); ++i)
    SetCharacterGroupsFromTheString(allListOfCharacters[i], static_cast<int>(i));
}

}  // namespace fern
