#pragma once
// Item: one piece of equipment, food, medicine, resource or junk, a plain value made from its
// catalogue number. The catalogue (SetItemById) fills in everything that belongs to the number:
// the text keys of its name and description, its kind, attack and attribute bonuses, what it
// restores, its reach, what it costs to make and what scrapping it gives. A number the catalogue
// does not hold leaves the item as constructed: empty keys, kind melee, all values 0, condition 200.
//
// Catalogue ranges (the kind follows the range): 10-13 resources, 200-209 firearms, 300-314 melee
// weapons, 400-412 clothing, 500-514 helmets, 600-613 accessories, 700-714 consumables, 800-808
// junk. The modification arrays, quantity and radiation protection are 0 in every row.
//
// Copying an Item copies every field; Item::RemadeFrom is the catalogue copy that keeps only the
// condition of the original.
#include <array>
#include <string>

namespace fern {

class Item {
 public:
  enum class TypeOfItem : int {
    isMelee = 0,
    isFireArm = 1,
    isMine = 2,
    isArmor = 3,
    isHelmet = 4,
    isAccessory = 5,
    isResource = 6,
    isConsumable = 7,
    isAmmu = 8,
    isJunk = 9,
  };

  int itemID = 0;
  std::string name;  // text key of the name
  std::string desc;  // text key of the description
  TypeOfItem typeOfItem = TypeOfItem::isMelee;
  int MinAttackBonus = 0;
  int MaxAttackBonus = 0;
  int strenghBonus = 0;
  int speedBonus = 0;
  int focusBonus = 0;
  int enduranceBonus = 0;
  int intelligenceBonus = 0;
  int radProtection = 0;
  int hpRestore = 0;
  int radRestore = 0;
  int hungerRestore = 0;
  int quantity = 0;
  int range = 0;
  float condition = 200.0f;
  float maxCondition = 200.0f;
  std::array<int, 4> cost{};
  std::array<int, 4> scrapReward{};  // wood, materials, tools, special materials
  int timeToMake = 0;
  std::array<int, 5> meleeMods{};
  std::array<int, 4> firearmMods{};
  std::array<int, 4> bodyArmorMods{};

  explicit Item(int itemId);
  Item(int itemId, int quantity);
  // A new item of the other's number with the other's condition (its mods and quantity are not
  // taken over).
  static Item RemadeFrom(const Item& newItem);

  void SetItemById(int item_id);
  TypeOfItem GetTypeOfItem() const { return typeOfItem; }
};

}  // namespace fern
