// MapGenerator: the readers of saved records, one record each. A reader checks the record before
// it takes or changes any object: too few fields, or a cell number outside the grid, and the
// record is skipped with one log line. Everything else about a field is its table's rule.
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "saves/save_records.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

using Fields = std::vector<std::string_view>;

// A short excerpt of a damaged record for the log (a damaged file may hold anything).
std::string Excerpt(std::string_view record) {
  constexpr std::size_t kMax = 60;
  std::string text(record.substr(0, kMax));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return record.size() > kMax ? text + "..." : text;
}

template <class Obj>
bool HasRequiredFields(const saves::RecordTable<Obj>& table, const Fields& fields, std::string_view record) {
  if (fields.size() >= table.required) return true;
  Log("saved game: a \"" + std::string(table.family) + "\" record has " + std::to_string(fields.size()) + " fields of the " +
      std::to_string(table.required) + " it needs; skipped (\"" + Excerpt(record) + "\")");
  return false;
}

// The cell a record names in field `index` (0 when the field does not parse), or none with one
// log line when the number is outside the grid.
template <class Obj>
WalkableCell* NamedCell(MapGenerator& world, const saves::RecordTable<Obj>& table, const Fields& fields,
                        std::size_t index, bool zeroWhenBad) {
  const std::optional<int> parsed = saves::ParseInt(fields[index]);
  WalkableCell* cell = nullptr;
  if (parsed || zeroWhenBad) cell = world.CellNumbered(parsed.value_or(0));
  if (cell == nullptr)
    Log("saved game: a \"" + std::string(table.family) + "\" record names the cell \"" + Excerpt(fields[index]) +
        "\", which is not on this map of " + std::to_string(world.CellCount()) + " cells; skipped");
  return cell;
}

}  // namespace

bool MapGenerator::SetTileFromTheString(WalkableCell* thisTile, std::string_view thisStringInfo) {
  if (thisTile == nullptr) return false;
  const Fields fields = saves::SplitFields(thisStringInfo);
  if (!HasRequiredFields(saves::TileTable(), fields, thisStringInfo)) return false;
  saves::ReadRecord(saves::TileTable(), *thisTile, this, fields);
  return true;
}

bool MapGenerator::SetLocationObjectsFromTheString(std::string_view thisStringInfo, int) {
  const auto& table = saves::LocationTable();
  const Fields fields = saves::SplitFields(thisStringInfo);
  if (!HasRequiredFields(table, fields, thisStringInfo)) return false;
  WalkableCell* cell = NamedCell(*this, table, fields, saves::kLocationCellField, true);
  if (cell == nullptr || locationPrefab == nullptr) return false;
  SceneObject& object = engine().Instantiate(*locationPrefab);
  object.SetPosition(cell->object().localPosition());
  object.SetLocalEulerAngles({});
  Location* location = object.GetComponent<Location>();
  if (location == nullptr) return false;
  saves::ReadRecord(table, *location, this, fields);
  listOfLocations.push_back(location);
  listOfPlayerLocations.push_back(location);
  return true;
}

bool MapGenerator::SetAbandonedLocationObjectsFromTheString(std::string_view thisStringInfo, int) {
  const auto& table = saves::SiteTable();
  const Fields fields = saves::SplitFields(thisStringInfo);
  if (!HasRequiredFields(table, fields, thisStringInfo)) return false;
  WalkableCell* cell = NamedCell(*this, table, fields, saves::kSiteCellField, true);
  if (cell == nullptr || abandonedLocationPrefab == nullptr) return false;
  SceneObject& object = engine().Instantiate(*abandonedLocationPrefab);
  object.SetPosition(cell->object().localPosition());
  AbandonedLocation* site = object.GetComponent<AbandonedLocation>();
  if (site == nullptr) return false;
  saves::ReadRecord(table, *site, this, fields);
  listofAbandonedLocations.push_back(site);
  return true;
}

bool MapGenerator::SetDeadDinosObjectsFromTheString(std::string_view thisStringInfo, int) {
  const auto& table = saves::CarcassTable();
  const Fields fields = saves::SplitFields(thisStringInfo);
  if (!HasRequiredFields(table, fields, thisStringInfo)) return false;
  WalkableCell* cell = NamedCell(*this, table, fields, saves::kCarcassCellField, true);
  if (cell == nullptr) return false;
  // Every record gets an object of its own, so the pool comes back as it was saved, emptied
  // carcasses included (inactive, free for the next death), and a save after a load writes the
  // same records again.
  SceneObject* carcass = InstantiateNewEffect(cell->myPoint, Code(EffectKind::deadDino));
  DeadDinosaurScript* script = carcass != nullptr ? carcass->GetComponent<DeadDinosaurScript>() : nullptr;
  if (script == nullptr) return false;
  carcass->SetActive(false);
  saves::ReadRecord(table, *script, this, fields);
  return true;
}

bool MapGenerator::SetCharacterGroupsFromTheString(std::string_view thisStringInfo, int) {
  const auto& table = saves::GroupTable();
  const Fields fields = saves::SplitFields(thisStringInfo);
  if (!HasRequiredFields(table, fields, thisStringInfo)) return false;
  // A group stands on a cell: one whose cell is unreadable or off the map is not placed at all.
  if (NamedCell(*this, table, fields, saves::kGroupCellField, false) == nullptr) return false;
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  if (group == nullptr) return false;
  Vec3 euler = group->object().localEulerAngles();
  euler.y = 0.0f;
  group->object().SetLocalEulerAngles(euler);
  saves::ReadRecord(table, *group, this, fields);
  return true;
}

std::vector<bool> MapGenerator::GetBoolListFromString(std::string_view stringList) {
  std::vector<bool> values;
  for (std::string_view entry : saves::SplitFields(stringList)) values.push_back(saves::ParseBool(entry));
  return values;
}

std::vector<int> MapGenerator::GetIntListFromString(std::string_view stringList) {
  std::vector<int> values;
  for (std::string_view entry : saves::SplitFields(stringList)) values.push_back(saves::ParseInt(entry).value_or(0));
  return values;
}

}  // namespace fern
