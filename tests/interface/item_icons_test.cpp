// Item slots: the icon an item number picks from its range's table, the wear bar of weapons and
// clothes and the count of bullets.
#include <gtest/gtest.h>

#include "interface/game_manager.h"

namespace fern {
namespace {

TEST(ItemIcons, EachNumberPicksTheEntryOfItsRange) {
  const GameManager m;
  struct Case {
    int id;
    const char* icon;  // nullptr: no icon of its own
    bool bar;
  };
  const Case cases[] = {
      {10, "itemResource_0", false},   {14, "itemResource_4", false},  {20, "itemSchematic_0", false},
      {34, "itemSchematic_14", false}, {100, "itemAmmu_0", false},     {101, "itemAmmu_1", false},
      {102, "itemThrowable_0", false}, {103, "itemThrowable_1", false}, {104, "itemAmmu_2", false},
      {106, "itemAmmu_4", false},      {200, "itemFirearm_0", true},   {209, "itemFirearm_9", true},
      {300, "itemMelee_0", true},      {314, "itemMelee_14", true},    {412, "itemClothing_12", true},
      {505, "itemHelmet_5", true},     {613, "itemAccessory_13", true}, {700, "itemConsumable_0", false},
      {714, "itemConsumable_14", false}, {808, "itemJunk_8", false},
      {15, nullptr, false},            {107, nullptr, false},          {210, nullptr, false},
      {809, nullptr, false},           {2000, nullptr, false},         {-1, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const GameManager::ItemSlotView view = m.ItemSlotViewOf(Item(c.id));
    EXPECT_EQ(view.hasIcon, c.icon != nullptr);
    if (c.icon != nullptr) {
      EXPECT_EQ(view.icon, Sprite::Named(c.icon));
    }
    EXPECT_EQ(view.showCondition, c.bar);
    EXPECT_EQ(view.showQuantity, c.id == 100 || c.id == 101);
  }
  // Every table holds its range's highest index.
  for (const int id : {14, 34, 103, 106, 209, 314, 412, 514, 613, 714, 808})
    EXPECT_TRUE(m.ItemSlotViewOf(Item(id)).icon) << id;
}

TEST(ItemIcons, TheBarIsHalfFullAtHalfTheConditionAndTheCountIsTheQuantity) {
  const GameManager m;
  Item gun(203);
  gun.condition = 100;
  EXPECT_FLOAT_EQ(m.ItemSlotViewOf(gun).conditionFill, 0.5f);
  EXPECT_FLOAT_EQ(m.ItemSlotViewOf(Item(311)).conditionFill, 1.0f);
  EXPECT_EQ(m.ItemSlotViewOf(Item(101, 37)).quantity, "37");
}

}  // namespace
}  // namespace fern
