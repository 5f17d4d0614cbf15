// Item slots: the icon of an item by its number, its wear as a bar and the count of bullets.
//
// Numbers come in ranges, each with its own icon table; a few numbers of the workshop (bullets,
// shells, rockets, throwing weapons) have icons but no catalogue row. A number outside every
// range has no icon, and the slot keeps whatever icon it showed before.
#include <string>

#include "interface/game_manager.h"
#include "interface/panel_kit.h"

namespace fern {

namespace {

struct IconRange {
  int first, last;
  SpriteTable GameManager::*table;
  int firstIndex;  // the table entry of `first`
};

// Ammunition is split around the two throwing weapons: 100, 101 and 104..106 share one table.
constexpr IconRange kIconRanges[] = {
    {10, 14, &GameManager::resourcesSprites, 0},     {20, 34, &GameManager::schematicsSprites, 0},
    {100, 101, &GameManager::ammuSprites, 0},        {102, 103, &GameManager::throwableWeaponSprites, 0},
    {104, 106, &GameManager::ammuSprites, 2},        {200, 209, &GameManager::firearmSprites, 0},
    {300, 314, &GameManager::meleeSprites, 0},       {400, 412, &GameManager::clothingSprites, 0},
    {500, 514, &GameManager::helmetsSprites, 0},     {600, 613, &GameManager::acessoriesSprites, 0},
    {700, 714, &GameManager::consumablesSprites, 0}, {800, 808, &GameManager::junkSprites, 0},
};

// Weapons and everything worn wear out; the bar shows how far.
bool ShowsCondition(int id) {
  return (id >= 200 && id <= 209) || (id >= 300 && id <= 314) || (id >= 400 && id <= 412) ||
         (id >= 500 && id <= 514) || (id >= 600 && id <= 613);
}

enum SlotChild : std::size_t { kCondition = 3, kIcon = 4, kQuantity = 5 };

}  // namespace

GameManager::ItemSlotView GameManager::ItemSlotViewOf(const Item& item) const {
  ItemSlotView view;
  const int id = item.itemID;
  for (const IconRange& range : kIconRanges) {
    if (id < range.first || id > range.last) continue;
    view.hasIcon = true;
    view.icon = TableSprite(this->*range.table, range.firstIndex + id - range.first);
    break;
  }
  if (ShowsCondition(id)) {
    view.showCondition = true;
    view.conditionFill = item.condition * 0.5f / 100.0f;
  }
  if (id == 100 || id == 101) {
    view.showQuantity = true;
    view.quantity = std::to_string(item.quantity);
  }
  return view;
}

void GameManager::SetCorrectItemImageAccordingToItem(SceneObject* itemSlot, const Item* item) {
  if (item == nullptr) return;
  const ItemSlotView view = ItemSlotViewOf(*item);
  SceneObject* bar = panel::ChildAt(itemSlot, kCondition);
  SceneObject* icon = panel::ChildAt(itemSlot, kIcon);
  SceneObject* quantity = panel::ChildAt(itemSlot, kQuantity);
  panel::SetShown(bar, false);
  panel::SetShown(quantity, false);
  panel::SetShown(icon, true);
  if (view.hasIcon) panel::SetImage(icon, view.icon);
  if (view.showCondition) {
    panel::SetShown(bar, true);
    panel::SetFill(bar, view.conditionFill);
  }
  if (view.showQuantity) {
    panel::SetText(quantity, view.quantity);
    panel::SetShown(quantity, true);
  }
}

}  // namespace fern
