// The survivor's save line: its 28 fields and the item fields inside it, a write-read-write round
// trip, and lines that are short, damaged or carry separators in the name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/random.h"
#include "survivors/character_stats.h"

namespace fern {
namespace {

// Splits a line and keeps empty fields, so n separators always give n + 1 fields: "a;;b" gives
// three and an empty line gives one empty field. The tests rely on this, because a survivor
// without perks writes an empty field, and dropping it would shift the fields after it.
std::vector<std::string> Fields(const std::string& line, char separator = ';') {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    out.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

TEST(CharacterStatsSaveTest, AnEmptyHandedSurvivorsLine) {
  CharacterStats s;
  s.characterID = 4;
  s.CharacterName = "Dunn";
  s.currentHealth = -2;
  const std::string line = s.GetCharInfoInSaveFormat();
  // An empty item slot is written as 0, while an empty perk list leaves field 24 blank. The 12
  // after it is the starting value of recoveringLevel. Health is written as it is, even below 0.
  EXPECT_EQ(line, "4;Dunn;-2;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;;12;False;False");
  EXPECT_EQ(Fields(line).size(), 28u);
}

// Items stand in fields 5 to 10. Inside one the separator is a comma: id, condition with two
// decimals, then the mods, five for melee, four for firearms and four for body armour. So
// meleeMods[4] is the fifth mod and bodyArmorMods[3] the last. The condition 12.345 is rounded to
// 12.35.
TEST(CharacterStatsSaveTest, AnItemFieldHoldsIdConditionAndThirteenMods) {
  CharacterStats s;
  s.EquipmentWeaponItem = Item(201);
  s.EquipmentWeaponItem->condition = 150;
  s.EquipmentAcessoryItem2 = Item(607);
  s.EquipmentAcessoryItem2->condition = 12.345f;
  s.EquipmentAcessoryItem2->meleeMods[4] = 3;
  s.EquipmentAcessoryItem2->bodyArmorMods[3] = -1;
  const std::vector<std::string> f = Fields(s.GetCharInfoInSaveFormat());
  EXPECT_EQ(f[5], "201,150.00,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(f[9], "607,12.35,0,0,0,0,3,0,0,0,0,0,0,0,-1");
  for (const int empty : {6, 7, 8, 10}) EXPECT_EQ(f[static_cast<std::size_t>(empty)], "0") << empty;
}

// Comparing the second line with the first covers all written fields at once. The checks after it
// are for what the line can't show: values that are not saved and come back as defaults, and item
// values looked up again by id.
TEST(CharacterStatsSaveTest, WritingAndReadingBackGivesTheSameLine) {
  Random random(4);
  CharacterStats s(27, random);
  s.currentHealth = 9;
  s.currentHunger = 133;
  s.currentRadiation = 41;
  // The codes are out of numeric order on purpose of the check below: the list must come back in
  // the order in which the perks were added.
  s.AddPerk(105);
  s.AddPerk(19);
  s.AddPerk(51);
  s.xp = 77;
  s.currentLevel = 3;
  s.unspendedLevelPoint = 2;
  s.speedLevel = 5;
  s.recoveringLevel = 7;
  s.hasAutoFeed = true;
  s.EquipmentClothItem = Item(412);
  // 99.5 fits in two decimals, so it can come back exactly; a finer value would be rounded by the
  // save.
  s.EquipmentClothItem->condition = 99.5f;
  s.EquipmentClothItem->firearmMods = {1, 2, 3, 4};
  s.EquipmentHelmetItem = Item(505);
  s.EquipmentWeaponSecondaryItem = Item(314);

  const std::string line = s.GetCharInfoInSaveFormat();
  const CharacterStats back(Fields(line));
  EXPECT_EQ(back.GetCharInfoInSaveFormat(), line);
  EXPECT_EQ(back.CharacterName, s.CharacterName);
  EXPECT_TRUE(back.IsFemale);
  EXPECT_EQ(back.GetPerkList(), s.GetPerkList());
  EXPECT_EQ(back.maxHunger, 250);
  EXPECT_EQ(back.maxRadiation, 100);
  EXPECT_EQ(back.maxHealth, 0) << "not in the line";
  ASSERT_TRUE(back.EquipmentClothItem);
  EXPECT_EQ(back.EquipmentClothItem->condition, 99.5f);
  EXPECT_EQ(back.EquipmentClothItem->strenghBonus, 2) << "catalogue values of the id";
  EXPECT_EQ(back.EquipmentClothItem->firearmMods[3], 4);
  EXPECT_EQ(back.BonusStrength, 0) << "until RefreshStats";
  EXPECT_FALSE(back.EquipmentWeaponItem);
}

// A survivor's name is typed text: the separators of the line never get into it.
TEST(CharacterStatsSaveTest, SeparatorsInTheNameDoNotBreakTheLine) {
  CharacterStats s;
  s.CharacterName = "Rok;the,Tall";
  s.AddPerk(3);
  const std::string line = s.GetCharInfoInSaveFormat();
  // The count comes first, since one separator left in the name would push all later fields out of
  // place. Both kinds are replaced by a blank when writing, so the name that comes back differs
  // from the one typed.
  ASSERT_EQ(Fields(line).size(), 28u);
  const CharacterStats back(Fields(line));
  EXPECT_EQ(back.CharacterName, "Rok the Tall");
  EXPECT_EQ(back.GetPerkList(), std::vector<int>{3});
}

// Every field that is missing or does not parse keeps the initial value.
TEST(CharacterStatsSaveTest, DamagedAndShortLinesKeepTheDefaults) {
  // A valid line that each row spoils in one field. The rows use field 2 for health, 5 for the
  // weapon, 22 for the level, 24 for the perks and 27 for the auto-feed flag.
  const std::string good = "5;Eskar;20;100;3;300,80.00,1,0,0,0,0,0,0,0,0,0,0,0,0;0;0;0;0;0;"
                           "2;3;4;5;6;250;380;500;720;980;10;1;0;1,2;12;False;True";
  struct Row {
    const char* what;
    int field;
    std::string text;
    std::function<void(const CharacterStats&)> check;
  };
  // An item needs an id above 0 and a second field, or the slot stays empty. After that it is
  // lenient: a bad condition becomes 200 and missing mods stay 0. A bad perk is skipped without
  // losing its neighbours. Whole numbers must parse to the end, so 1.5 is refused rather than cut
  // to 1, and only the exact word True sets a flag.
  const Row rows[] = {
      {"a health that is no number", 2, "lots", [](const CharacterStats& s) { EXPECT_EQ(s.currentHealth, 0); }},
      {"an item without an id", 5, "knife,80.00", [](const CharacterStats& s) { EXPECT_FALSE(s.EquipmentWeaponItem); }},
      {"an item field of 0", 5, "0", [](const CharacterStats& s) { EXPECT_FALSE(s.EquipmentWeaponItem); }},
      {"a lone id", 5, "300", [](const CharacterStats& s) { EXPECT_FALSE(s.EquipmentWeaponItem); }},
      {"an item cut short", 5, "300,55.5,4",
       [](const CharacterStats& s) {
         ASSERT_TRUE(s.EquipmentWeaponItem);
         EXPECT_EQ(s.EquipmentWeaponItem->condition, 55.5f);
         EXPECT_EQ(s.EquipmentWeaponItem->meleeMods[0], 4);
         EXPECT_EQ(s.EquipmentWeaponItem->meleeMods[1], 0);
       }},
      {"a bad condition", 5, "300,worn,0,0,0,0,0,0,0,0,0,0,0,0,0",
       [](const CharacterStats& s) { EXPECT_EQ(s.EquipmentWeaponItem->condition, 200.0f); }},
      {"a bad perk among good ones", 24, "1,x,2",
       [](const CharacterStats& s) { EXPECT_EQ(s.GetPerkList(), (std::vector<int>{1, 2})); }},
      {"lower-case true", 27, "true", [](const CharacterStats& s) { EXPECT_FALSE(s.hasAutoFeed); }},
      {"a bad level", 22, "1.5", [](const CharacterStats& s) { EXPECT_EQ(s.currentLevel, 0); }},
  };
  for (const Row& r : rows) {
    // Split anew for each row, so the damage of one row does not reach the next.
    std::vector<std::string> f = Fields(good);
    ASSERT_EQ(f.size(), 28u);
    f[static_cast<std::size_t>(r.field)] = r.text;
    SCOPED_TRACE(r.what);
    r.check(CharacterStats(f));
  }

  // Cut after the attributes: what is there is read, the rest keeps its initial value.
  std::vector<std::string> shortLine = Fields(good);
  // Sixteen fields are 0 to 15, which ends with the five attributes in 11 to 15. The training
  // counters start at 16, so strengthLevel is the first value lost.
  shortLine.resize(16);
  const CharacterStats s(shortLine);
  EXPECT_EQ(s.characterID, 5);
  EXPECT_EQ(s.BaseIntelligence, 6);
  EXPECT_EQ(s.strengthLevel, 0);
  EXPECT_EQ(s.recoveringLevel, 12);
  EXPECT_TRUE(s.GetPerkList().empty());
  EXPECT_FALSE(s.hasAutoFeed);
  // Even no fields at all make a usable record, with the starting values.
  const CharacterStats none(std::vector<std::string>{});
  EXPECT_EQ(none.maxHunger, 250);
  EXPECT_EQ(none.CharacterName, "");
}

}  // namespace
}  // namespace fern
