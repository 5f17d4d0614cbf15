// Items made from their catalogue number: the kind follows the number's range, rows fill in their
// bonuses and keys, a number without a row gives a bare item, and the catalogue copy keeps only
// the condition.
#include <gtest/gtest.h>

#include "survivors/item.h"

namespace fern {
namespace {

using T = Item::TypeOfItem;

// Walks every number of the eight inclusive ranges, so a wrong bound shows up as a wrong kind or
// an empty key; the streamed id names the failing item.
TEST(ItemTest, TheKindFollowsTheRangeAndEveryRowHasItsKeys) {
  struct Range {
    int first, last;
    T kind;
  };
  const Range ranges[] = {{10, 13, T::isResource},  {200, 209, T::isFireArm},   {300, 314, T::isMelee},
                          {400, 412, T::isArmor},    {500, 514, T::isHelmet},    {600, 613, T::isAccessory},
                          {700, 714, T::isConsumable}, {800, 808, T::isJunk}};
  int rows = 0;
  for (const Range& r : ranges)
    for (int id = r.first; id <= r.last; ++id, ++rows) {
      const Item item(id);
      EXPECT_EQ(item.typeOfItem, r.kind) << id;
      EXPECT_FALSE(item.name.empty()) << id;
      EXPECT_FALSE(item.desc.empty()) << id;
      EXPECT_EQ(item.condition, 200.0f) << id;
    }
  // Guards the table above against edits: 4 + 10 + 15 + 13 + 15 + 14 + 15 + 9 = 95 items.
  EXPECT_EQ(rows, 95);
  // The loop only asks that a key is not empty; these four pin the exact spelling, whose capitals
  // differ from row to row.
  EXPECT_EQ(Item(302).desc, "wrenchesc");
  EXPECT_EQ(Item(805).desc, "batteryDesc");
  EXPECT_EQ(Item(806).desc, "radiodesc");
  EXPECT_EQ(Item(205).desc, "sniperRifleDesc");
}

TEST(ItemTest, RowsAndBareItems) {
  const Item coat(410);
  EXPECT_EQ(coat.strenghBonus, 2);
  EXPECT_EQ(coat.enduranceBonus, 3);
  EXPECT_EQ(coat.cost, (std::array<int, 4>{10, 22, 6, 0}));
  EXPECT_EQ(coat.timeToMake, 46);
  EXPECT_EQ(coat.meleeMods, (std::array<int, 5>{}));
  const Item sniper(205);
  EXPECT_EQ(sniper.MinAttackBonus, 14);
  EXPECT_EQ(sniper.MaxAttackBonus, 20);
  EXPECT_EQ(sniper.range, 4);
  EXPECT_EQ(Item(713).radRestore, 40);
  EXPECT_EQ(Item(708).hungerRestore, 70);

  // 700..702 differ in their number only.
  Item a(700), b(702);
  b.itemID = 700;
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.hungerRestore, b.hungerRestore);
  EXPECT_EQ(a.hpRestore, b.hpRestore);

  // No range above reaches 2000, so these are the values an item has before any row is applied:
  // melee kind, no attack bonus, yet the full condition of 200.
  const Item bare(2000);
  EXPECT_TRUE(bare.name.empty());
  EXPECT_EQ(bare.typeOfItem, T::isMelee);
  EXPECT_EQ(bare.MaxAttackBonus, 0);
  EXPECT_EQ(bare.condition, 200.0f);

  EXPECT_EQ(Item(100, 12).quantity, 12);

  // Each changed field is set to something a fresh 311 lacks, so a copied field can be told from a
  // rebuilt one: 33 survives, while the 5 and the 4 return to 0.
  Item worn(311);
  worn.condition = 33;
  worn.meleeMods[2] = 5;
  worn.quantity = 4;
  const Item remade = Item::RemadeFrom(worn);
  EXPECT_EQ(remade.condition, 33.0f);
  EXPECT_EQ(remade.meleeMods[2], 0);
  EXPECT_EQ(remade.quantity, 0);
  EXPECT_EQ(remade.MinAttackBonus, worn.MinAttackBonus);
}

}  // namespace
}  // namespace fern
