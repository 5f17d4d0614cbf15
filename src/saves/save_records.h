#pragma once
// The six record families of a saved game, each one field table (saves/field_table.h) that both
// writes and reads its record, row for row in the record's layout:
//
//   family prefix        record of                                   required / all fields
//   "tile"               a cell (WalkableCell), by CellNumber          12 / 13
//   "location"           a building (Location), list position          14 / 17
//   "deadDino"           a carcass, pool position (emptied ones too)    3 / 3
//   "AbandonedLocations" an abandoned site, list position               4 / 4
//   "technologies"       a technology (Research), TechIndex             8 / 8
//   "characterGroup"     an active group, counted without gaps         27 / 39
//
// A record's key is its prefix and its index in decimal ("tile0", "location12"), counted from 0.
// The tables hold the reading rules of each field; what a reader does around them (taking an
// object from a pool, skipping a damaged record) is MapGenerator's (saves/record_readers.cpp).
#include <string>
#include <string_view>

#include "saves/field_table.h"

namespace fern {

class AbandonedLocation;
class CharacterObject;
class DeadDinosaurScript;
class Location;
class WalkableCell;
struct Research;

namespace saves {

inline constexpr std::string_view kTileFamily = "tile";
inline constexpr std::string_view kLocationFamily = "location";
inline constexpr std::string_view kCarcassFamily = "deadDino";
inline constexpr std::string_view kSiteFamily = "AbandonedLocations";
inline constexpr std::string_view kTechnologyFamily = "technologies";
inline constexpr std::string_view kGroupFamily = "characterGroup";

std::string RecordKey(std::string_view family, int index);

const RecordTable<WalkableCell>& TileTable();
const RecordTable<Location>& LocationTable();
const RecordTable<DeadDinosaurScript>& CarcassTable();
const RecordTable<AbandonedLocation>& SiteTable();
const RecordTable<Research>& TechnologyTable();
const RecordTable<CharacterObject>& GroupTable();

// The field that names the record's cell, by family (-1: none).
inline constexpr int kLocationCellField = 1;
inline constexpr int kSiteCellField = 0;
inline constexpr int kCarcassCellField = 0;
inline constexpr int kGroupCellField = 2;

}  // namespace saves
}  // namespace fern
