// CharacterStats as one line of text: 28 fields joined by ";", lists inside a field joined by ",".
// Reading keeps a record's initial value for every field that is missing or does not parse, so a
// short or damaged line gives a record with defaults rather than one read out of range.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/number_format.h"
#include "survivors/character_stats.h"

namespace fern {
namespace {

// Turns a survivor's record into one line of text, and builds a record from the fields of such a
// line. The writer appends fields in a fixed order and the reader picks them by position, so both
// must change together: 5 identity and vital fields, 6 items, 13 numbers, the perk list, the
// recovery count and two flags. Items and perks form a second level of commas, which Split takes
// apart on reading.
constexpr int kFieldCount = 28;
// This is 1 + 1 + 5 + 4 + 4. ReadItem sizes its table of 13 mod pointers from it, so a longer mod
// array in Item needs a higher count here, or filling the table would run past its end.
constexpr int kItemParts = 15;  // id, condition, 5 melee, 4 firearm and 4 body-armour mods

// Empty parts are kept so that positions never shift: "a,,b" gives three parts, and an empty text
// gives one empty part. The parts are views into text and are valid only while the caller's
// characters live.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Two digits after the point, whatever the locale.
std::string TwoDecimals(float value) {
  // The largest float has 39 digits before the point, so 64 characters also hold the sign, the
  // point and two decimals. 87.5 becomes 87.50.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

std::string ItemField(const std::optional<Item>& item) {
  // An empty slot is a lone 0 without a comma. ReadItem recognises it by the part count, so an
  // item numbered 0 still differs, as it has 15 parts.
  if (!item) return "0";
  std::string out = std::to_string(item->itemID);
  out += ',';
  out += TwoDecimals(item->condition);
  auto add = [&out](int v) {
    out += ',';
    out += std::to_string(v);
  };
  for (const int m : item->meleeMods) add(m);
  for (const int m : item->firearmMods) add(m);
  for (const int m : item->bodyArmorMods) add(m);
  return out;
}

std::optional<Item> ReadItem(std::string_view field) {
  const std::vector<std::string_view> parts = Split(field, ',');
  if (parts.size() <= 1) return std::nullopt;
  const std::optional<int> id = ParseInt(parts[0]);
  if (!id) return std::nullopt;
  // The catalogue fills the item first and the saved condition and mods go on top, so names and
  // bonuses follow the present catalogue rather than the line.
  Item item(*id);
  if (const std::optional<float> condition = ParseFloat(parts[1])) item.condition = *condition;
  // Parts 2..14 in order; a missing one counts as one that does not parse.
  std::array<int*, kItemParts - 2> mods{};
  // The order must match ItemField: parts 2-6 are melee mods, 7-10 firearm mods and 11-14
  // body-armour mods.
  std::size_t k = 0;
  for (int& m : item.meleeMods) mods[k++] = &m;
  for (int& m : item.firearmMods) mods[k++] = &m;
  for (int& m : item.bodyArmorMods) mods[k++] = &m;
  for (std::size_t i = 0; i < mods.size() && i + 2 < parts.size(); ++i)
    if (const std::optional<int> v = ParseInt(parts[i + 2])) *mods[i] = *v;
  return item;
}

// A ";" left in a name would split it in two and move each later field one place along.
std::string SafeName(std::string name) {
  std::replace(name.begin(), name.end(), ';', ' ');
  std::replace(name.begin(), name.end(), ',', ' ');
  return name;
}

}  // namespace

std::string CharacterStats::GetCharInfoInSaveFormat() const {
  std::vector<std::string> f;
  f.reserve(kFieldCount);
  f.push_back(std::to_string(characterID));
  f.push_back(SafeName(CharacterName));
  f.push_back(std::to_string(currentHealth));
  f.push_back(std::to_string(currentHunger));
  f.push_back(std::to_string(currentRadiation));
  for (const std::optional<Item>* slot : {&EquipmentWeaponItem, &EquipmentClothItem, &EquipmentHelmetItem,
                                          &EquipmentAcessoryItem1, &EquipmentAcessoryItem2,
                                          &EquipmentWeaponSecondaryItem})
    f.push_back(ItemField(*slot));
  for (const int v : {BaseStrength, BaseSpeed, BaseFocus, BaseEndurance, BaseIntelligence, strengthLevel, speedLevel,
                      focusLevel, enduranceLevel, intelligenceLevel, xp, currentLevel, unspendedLevelPoint})
    f.push_back(std::to_string(v));
  std::string perkField;
  // Commas go only between codes, so an empty list still gives one empty field and the recovery
  // count stays at index 25.
  for (std::size_t i = 0; i < perks->size(); ++i) {
    if (i > 0) perkField += ',';
    perkField += std::to_string((*perks)[i]);
  }
  f.push_back(perkField);
  f.push_back(std::to_string(recoveringLevel));
  f.push_back(IsFemale ? "True" : "False");
  f.push_back(hasAutoFeed ? "True" : "False");

  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i > 0) line += ';';
    line += f[i];
  }
  return line;
}

CharacterStats::CharacterStats(const std::vector<std::string>& characterInfo) {
  maxRadiation = 100;
  maxHunger = 250;
  auto field = [&](int i) -> std::optional<std::string_view> {
    if (i >= static_cast<int>(characterInfo.size())) return std::nullopt;
    return std::string_view(characterInfo[static_cast<std::size_t>(i)]);
  };
  auto readInt = [&](int i, int& target) {
    if (const auto text = field(i))
      if (const std::optional<int> v = ParseInt(*text)) target = *v;
  };
  readInt(0, characterID);
  if (const auto name = field(1)) CharacterName = std::string(*name);
  readInt(2, currentHealth);
  readInt(3, currentHunger);
  readInt(4, currentRadiation);
  std::optional<Item>* const slots[] = {&EquipmentWeaponItem, &EquipmentClothItem, &EquipmentHelmetItem,
                                        &EquipmentAcessoryItem1, &EquipmentAcessoryItem2,
                                        &EquipmentWeaponSecondaryItem};
  for (int k = 0; k < 6; ++k)
    if (const auto text = field(5 + k)) *slots[k] = ReadItem(*text);
  // Entry k is read from field 11 + k, in the writer's order: xp, at k = 10, comes from field 21.
  int* const numbers[] = {&BaseStrength, &BaseSpeed, &BaseFocus, &BaseEndurance, &BaseIntelligence,
                          &strengthLevel, &speedLevel, &focusLevel, &enduranceLevel, &intelligenceLevel,
                          &xp, &currentLevel, &unspendedLevelPoint};
  for (int k = 0; k < 13; ++k) readInt(11 + k, *numbers[k]);
  if (const auto text = field(24))
    for (const std::string_view part : Split(*text, ','))
      if (const std::optional<int> v = ParseInt(part)) AddPerk(*v);
  readInt(25, recoveringLevel);
  // Only the exact text True sets a flag; a missing field or another spelling gives false.
  IsFemale = field(26) == std::optional<std::string_view>("True");
  hasAutoFeed = field(27) == std::optional<std::string_view>("True");
}

}  // namespace fern
