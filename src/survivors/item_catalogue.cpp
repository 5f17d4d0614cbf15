// The item catalogue: one row per item number. Rows list only what is not 0; a description key is
// the name key followed by "Desc" unless the row names its own.
#include <cstdint>

#include "survivors/item.h"

namespace fern {
namespace {

using T = Item::TypeOfItem;

// Holds the fixed table of items and copies one row of it into an Item. Both constructors store
// the number and hand it to SetItemById, which finds the row through RowOf and overwrites the
// fields that the table describes. The table is constant and shared, while each Item gets its own
// copy of the values, so changing an item never changes the catalogue. What belongs to a single
// item, such as its condition, quantity and mods, has no column here and survives a lookup.
struct Bonus {
  int str = 0, spd = 0, foc = 0, end = 0, intl = 0;
};
struct Restore {
  int hp = 0, rad = 0, hunger = 0;
};
// Rows are filled by position, so the order of these members is part of the table's format: moving
// or inserting one shifts the meaning of the values in the rows. Trailing members may be left out
// and take the defaults given here, but a value further along needs placeholders before it. The
// radio row, for example, writes a time of 0 just to reach its own description key.
struct Row {
  int id;
  const char* name;
  T type;
  int minAttack = 0, maxAttack = 0;
  Bonus bonus{};
  Restore restore{};
  int range = 0;
  std::array<int, 4> cost{};
  std::array<int, 4> scrap{};
  int time = 0;
  const char* desc = nullptr;
};

// These helpers serve items that raise a single attribute: End(2) is the same as {0, 0, 0, 2, 0}.
// A row that raises several writes the braces itself, in the order strength, speed, focus,
// endurance, intelligence, so militaryVest with {2, 0, 1, 1, 1} gives nothing to speed.
constexpr Bonus Str(int v) { return {v, 0, 0, 0, 0}; }
constexpr Bonus Spd(int v) { return {0, v, 0, 0, 0}; }
constexpr Bonus Foc(int v) { return {0, 0, v, 0, 0}; }
constexpr Bonus End(int v) { return {0, 0, 0, v, 0}; }
constexpr Bonus Int(int v) { return {0, 0, 0, 0, v}; }
// Food also restores 1 health beside the hunger, so Food(200) is {1, 0, 200}. A row that should
// feed without healing has to spell out its three values.
constexpr Restore Food(int hunger) { return {1, 0, hunger}; }
// Only health is set here. The radMeds row fits neither helper and writes {0, 40, 0}, where the
// middle value is radiation.
constexpr Restore Heal(int hp) { return {hp, 0, 0}; }

// An empty {} stands for a group of zeros and keeps the later columns in place. In the handgun
// row, 5 and 8 are the attack bounds, the two {} skip bonus and restore, 2 is the range, then come
// cost, scrap and a time of 60. Its scrap {1, 4, 1, 0} reads as 1 wood, 4 materials, 1 tools and
// no special materials. The row order does not matter to the lookup, but each number should appear
// once, since a second row with the same number would never be reached.
const Row kRows[] = {
    // Resources.
    {10, "tents", T::isResource, 0, 0, {}, {}, 0, {10, 10, 10, 10}, {}, 10},
    {11, "wood", T::isResource},
    {12, "materials", T::isResource},
    {13, "tools", T::isResource},
    // Firearms: attack, range, cost, scrap, time.
    {200, "handgun", T::isFireArm, 5, 8, {}, {}, 2, {6, 18, 4, 0}, {1, 4, 1, 0}, 60},
    {201, "uzi", T::isFireArm, 4, 11, {}, {}, 2, {8, 24, 8, 0}, {1, 5, 2, 0}, 80},
    {202, "subGun", T::isFireArm, 6, 12, {}, {}, 2, {10, 28, 10, 0}, {2, 6, 2, 0}, 90},
    {203, "assaultRifle", T::isFireArm, 10, 16, {}, {}, 2, {14, 36, 14, 0}, {2, 8, 3, 0}, 110},
    {204, "tacticalRifle", T::isFireArm, 12, 18, {}, {}, 2, {18, 40, 16, 0}, {3, 9, 3, 0}, 120},
    {205, "sniperRifle", T::isFireArm, 14, 20, {}, {}, 4, {30, 60, 25, 0}, {4, 15, 5, 0}, 110},
    {206, "shotgun", T::isFireArm, 10, 18, {}, {}, 1, {0, 35, 14, 0}, {0, 6, 2, 0}, 100},
    {207, "autoShotgun", T::isFireArm, 15, 25, {}, {}, 1, {0, 45, 18, 1}, {0, 9, 3, 0}, 130},
    {208, "launcher", T::isFireArm, 100, 150, {}, {}, 2, {0, 38, 15, 1}, {0, 8, 3, 0}, 140},
    {209, "minigun", T::isFireArm, 10, 40, {}, {}, 2, {0, 55, 22, 2}, {0, 12, 4, 1}, 150},
    // Melee weapons.
    {300, "knuckle", T::isMelee, 1, 2, {}, {}, 1, {0, 2, 1, 0}, {0, 1, 0, 0}, 2},
    {301, "knife", T::isMelee, 2, 3, {}, {}, 1, {0, 4, 2, 0}, {0, 1, 0, 0}, 8},
    {302, "wrench", T::isMelee, 3, 5, {}, {}, 1, {0, 6, 2, 0}, {0, 2, 0, 0}, 10, "wrenchesc"},
    {303, "baseballbat", T::isMelee, 3, 6, {}, {}, 1, {4, 4, 1, 0}, {1, 1, 0, 0}, 12},
    {304, "fireExtin", T::isMelee, 4, 6, {}, {}, 1, {0, 10, 3, 0}, {0, 3, 1, 0}, 14},
    {305, "fryingpan", T::isMelee, 2, 5, {}, {}, 1, {0, 6, 1, 0}, {0, 2, 0, 0}, 8},
    {306, "copBaton", T::isMelee, 4, 7, {}, {}, 1, {0, 8, 2, 0}, {0, 2, 1, 0}, 16},
    {307, "fireaxe", T::isMelee, 6, 10, {}, {}, 1, {4, 10, 4, 0}, {1, 3, 1, 0}, 24},
    {308, "militaryKnife", T::isMelee, 7, 10, {}, {}, 1, {0, 18, 10, 0}, {0, 4, 2, 0}, 0},
    {309, "guitar", T::isMelee, 2, 4, {}, {}, 1, {6, 4, 1, 0}, {2, 1, 0, 0}, 10},
    {310, "shovel", T::isMelee, 4, 8, {}, {}, 1, {4, 8, 2, 0}, {1, 2, 1, 0}, 18},
    {311, "sword", T::isMelee, 8, 13, {}, {}, 1, {0, 20, 8, 0}, {0, 5, 2, 0}, 30},
    {312, "katana", T::isMelee, 10, 15, {}, {}, 1, {0, 24, 10, 0}, {0, 6, 3, 0}, 38},
    {313, "sledgehammer", T::isMelee, 8, 16, {}, {}, 1, {4, 18, 6, 0}, {1, 5, 2, 0}, 34},
    {314, "chainsaw", T::isMelee, 12, 18, {}, {}, 1, {0, 50, 20, 1}, {0, 10, 4, 1}, 42},
    // Clothing.
    {400, "leatherjack", T::isArmor, 0, 0, End(1), {}, 0, {0, 8, 2, 0}, {0, 1, 0, 0}, 20},
    {401, "mechanicsuit", T::isArmor, 0, 0, {1, 0, 0, 1, 0}, {}, 0, {0, 10, 2, 0}, {0, 2, 0, 0}, 22},
    {402, "sportsuit", T::isArmor, 0, 0, Spd(2), {}, 0, {0, 8, 1, 0}, {0, 2, 0, 0}, 18},
    {403, "copVest", T::isArmor, 0, 0, End(2), {}, 0, {0, 12, 4, 0}, {0, 3, 1, 0}, 28},
    {404, "firecoat", T::isArmor, 0, 0, {0, 0, 1, 2, 0}, {}, 0, {0, 14, 4, 0}, {0, 3, 1, 0}, 30},
    {405, "fullleathercoat", T::isArmor, 0, 0, {1, 0, 0, 2, 0}, {}, 0, {0, 12, 3, 0}, {0, 3, 0, 0}, 26},
    {406, "martialsuit", T::isArmor, 0, 0, {1, 2, 0, 0, 0}, {}, 0, {0, 10, 2, 0}, {0, 2, 0, 0}, 24},
    {407, "labCoat", T::isArmor, 0, 0, Int(2), {}, 0, {0, 8, 1, 0}, {0, 2, 0, 0}, 18},
    {408, "bulletproofVest", T::isArmor, 0, 0, End(3), {}, 0, {0, 18, 6, 0}, {0, 4, 2, 0}, 40},
    {409, "huntingJacket", T::isArmor, 0, 0, {0, 0, 2, 1, 0}, {}, 0, {0, 12, 3, 0}, {0, 3, 1, 0}, 28},
    {410, "armouredCoat", T::isArmor, 0, 0, {2, 0, 0, 3, 0}, {}, 0, {10, 22, 6, 0}, {2, 2, 2, 0}, 46},
    {411, "businessSuit", T::isArmor, 0, 0, Int(1), {}, 0, {0, 10, 2, 0}, {0, 2, 0, 0}, 20},
    {412, "militaryVest", T::isArmor, 0, 0, {2, 0, 1, 1, 1}, {}, 0, {0, 12, 5, 0}, {0, 4, 1, 0}, 56},
    // Helmets.
    {500, "militaryHelm", T::isHelmet, 0, 0, {0, 0, 1, 2, 0}, {}, 0, {0, 16, 5, 0}, {0, 4, 1, 0}},
    {501, "motoHelm", T::isHelmet, 0, 0, End(2), {}, 0, {0, 10, 3, 0}, {0, 3, 1, 0}},
    {502, "safetyHat", T::isHelmet, 0, 0, End(1), {}, 0, {0, 6, 2, 0}, {0, 2, 0, 0}},
    {503, "bandana", T::isHelmet, 0, 0, Spd(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    {504, "sportsHelm", T::isHelmet, 0, 0, {0, 1, 0, 1, 0}, {}, 0, {0, 8, 2, 0}, {0, 2, 0, 0}},
    {505, "gasmask", T::isHelmet, 0, 0, {0, 0, 0, 2, 1}, {}, 0, {0, 14, 2, 1}, {0, 4, 0, 0}},
    {506, "cap", T::isHelmet, 0, 0, Foc(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    {507, "headscarf", T::isHelmet, 0, 0, Spd(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    {508, "beanie", T::isHelmet, 0, 0, End(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    {509, "astronautHelm", T::isHelmet, 0, 0, {0, 0, 0, 2, 2}, {}, 0, {0, 30, 10, 2}, {0, 8, 2, 1}},
    {510, "protectiveHelmet", T::isHelmet, 0, 0, {1, 2, 1, 1, 0}, {}, 0, {20, 0, 5, 0}, {3, 3, 1, 0}},
    {511, "cowboyHat", T::isHelmet, 0, 0, {0, 1, 1, 0, 0}, {}, 0, {0, 4, 0, 0}, {0, 1, 0, 0}},
    {512, "magicianHat", T::isHelmet, 0, 0, Int(2), {}, 0, {0, 4, 0, 0}, {0, 1, 0, 0}},
    {513, "graduationHad", T::isHelmet, 0, 0, Int(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    {514, "santaHat", T::isHelmet, 0, 0, End(1), {}, 0, {0, 2, 0, 0}, {0, 1, 0, 0}},
    // Accessories.
    {600, "binoculars", T::isAccessory, 0, 0, Foc(2), {}, 0, {0, 10, 3, 0}, {0, 3, 1, 0}},
    {601, "boots", T::isAccessory, 0, 0, Spd(1), {}, 0, {0, 6, 1, 0}, {0, 2, 0, 0}},
    {602, "nightgoggles", T::isAccessory, 0, 0, {0, 0, 2, 0, 1}, {}, 0, {0, 20, 6, 2}, {0, 5, 2, 1}},
    {603, "nerdglasses", T::isAccessory, 0, 0, Int(2), {}, 0, {0, 4, 1, 0}, {0, 1, 0, 0}},
    {604, "sunglasses", T::isAccessory, 0, 0, Foc(1), {}, 0, {0, 4, 1, 0}, {0, 1, 0, 0}},
    {605, "swissknife", T::isAccessory, 0, 0, {1, 0, 0, 0, 1}, {}, 0, {0, 8, 3, 0}, {0, 2, 1, 0}},
    {606, "trainers", T::isAccessory, 0, 0, Spd(2), {}, 0, {0, 6, 1, 0}, {0, 2, 0, 0}},
    {607, "smallbag", T::isAccessory, 0, 0, {}, {}, 0, {0, 20, 4, 1}, {0, 5, 1, 0}},
    {608, "leatherGloves", T::isAccessory, 0, 0, Str(1), {}, 0, {0, 6, 1, 0}, {0, 1, 0, 0}},
    {609, "boxerGlove", T::isAccessory, 0, 0, Str(2), {}, 0, {0, 6, 1, 0}, {0, 2, 0, 0}},
    {610, "rubberGloves", T::isAccessory, 0, 0, End(1), {}, 0, {0, 4, 0, 0}, {0, 1, 0, 0}},
    {611, "armorGauntlet", T::isAccessory, 0, 0, {2, 0, 0, 1, 0}, {}, 0, {0, 14, 4, 0}, {0, 4, 1, 0}},
    {612, "armorBoots", T::isAccessory, 0, 0, {0, 1, 0, 2, 0}, {}, 0, {0, 14, 4, 0}, {0, 4, 1, 0}},
    {613, "safetyBoots", T::isAccessory, 0, 0, {0, 1, 0, 1, 0}, {}, 0, {0, 8, 2, 0}, {0, 2, 0, 0}},
    // Consumables.
    {700, "cannedFood", T::isConsumable, 0, 0, {}, Food(200)},
    {701, "cannedFood", T::isConsumable, 0, 0, {}, Food(200)},
    {702, "cannedFood", T::isConsumable, 0, 0, {}, Food(200)},
    {703, "broccoli", T::isConsumable, 0, 0, {}, Food(80)},
    {704, "carrot", T::isConsumable, 0, 0, {}, Food(70)},
    {705, "potato", T::isConsumable, 0, 0, {}, Food(110)},
    {706, "tomato", T::isConsumable, 0, 0, {}, Food(80)},
    {707, "apple", T::isConsumable, 0, 0, {}, Food(90)},
    {708, "berries", T::isConsumable, 0, 0, {}, Food(70)},
    {709, "beef", T::isConsumable, 0, 0, {}, Food(180)},
    {710, "firstkit1", T::isConsumable, 0, 0, {}, Heal(8), 0, {0, 2, 1, 1}, {}, 8},
    {711, "firstkit2", T::isConsumable, 0, 0, {}, Heal(13), 0, {0, 4, 2, 1}, {}, 12},
    {712, "firstkit3", T::isConsumable, 0, 0, {}, Heal(18), 0, {0, 6, 3, 2}, {}, 18},
    {713, "radMeds", T::isConsumable, 0, 0, {}, {0, 40, 0}, 0, {0, 1, 0, 1}, {}, 8},
    {714, "adrenaline", T::isConsumable, 0, 0, {}, {}, 0, {0, 2, 1, 2}, {}, 12},
    // Junk: only what scrapping it gives.
    {800, "clock", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 2, 1, 0}},
    {801, "chip", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 1, 2, 1}},
    {802, "pot", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 3, 0, 0}},
    {803, "autoTool", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 4, 2, 0}},
    {804, "smartphone", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 2, 2, 1}},
    {805, "batteryitem", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 6, 1, 0}, 0, "batteryDesc"},
    {806, "radio", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 4, 2, 0}, 0, "radiodesc"},
    {807, "toasteroven", T::isJunk, 0, 0, {}, {}, 0, {}, {0, 5, 1, 0}},
    {808, "ducttape", T::isJunk, 0, 0, {}, {}, 0, {}, {1, 2, 0, 0}},
};

// A plain walk from the top that stops at the first match, so its cost grows with the table. The
// result is null for an unknown number; otherwise it points into the constant table and stays
// valid for the whole run.
const Row* RowOf(int id) {
  for (const Row& row : kRows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

// The initial values in the class are in place before the body runs, so the lookup only has to lay
// the row over them. An unknown number still ends up in itemID, which lets such an item be written
// out and read back under the same number.
Item::Item(int itemId) : itemID(itemId) { SetItemById(itemId); }

// The trailing underscore keeps the parameter apart from the member. The lookup does not write
// quantity, so the amount given here stays: Item(700, 3) is canned food with quantity 3.
Item::Item(int itemId, int quantity_) : itemID(itemId), quantity(quantity_) { SetItemById(itemId); }

// Building from the number rather than copying is what drops the mods and the quantity. An item
// 203 with condition 80, quantity 2 and some mods comes back as a plain 203 with condition 80,
// quantity 0 and mods at 0. Any other field changed by hand also returns to its catalogue value.
Item Item::RemadeFrom(const Item& newItem) {
  Item item(newItem.itemID);
  item.condition = newItem.condition;
  return item;
}

void Item::SetItemById(int item_id) {
  const Row* row = RowOf(item_id);
  // Leaving before the first write means that an unknown number never gives a half-filled item. On
  // an item that was already filled, the earlier values therefore stay as they were.
  if (row == nullptr) return;
  name = row->name;
  // The name must be assigned first, because the default key is built from it: "handgun" gives
  // "handgunDesc". A row's own key is taken whole, with nothing appended.
  desc = row->desc != nullptr ? std::string(row->desc) : name + "Desc";
  typeOfItem = row->type;
  // From here on zeros are copied too, which matters when an item is given another number: going
  // from 200 to 601 clears the attack values 5 and 8 and sets speed to 1. itemID itself is not
  // written here; the constructors set it.
  MinAttackBonus = row->minAttack;
  MaxAttackBonus = row->maxAttack;
  strenghBonus = row->bonus.str;
  speedBonus = row->bonus.spd;
  focusBonus = row->bonus.foc;
  enduranceBonus = row->bonus.end;
  intelligenceBonus = row->bonus.intl;
  hpRestore = row->restore.hp;
  radRestore = row->restore.rad;
  hungerRestore = row->restore.hunger;
  range = row->range;
  // Assigning a std::array copies its four values, so the item can change its own costs without
  // touching the row.
  cost = row->cost;
  scrapReward = row->scrap;
  timeToMake = row->time;
}

}  // namespace fern
