// The weapon icons of the interface (the character panel and the recruiting panels).
#include "interface/game_manager.h"

namespace fern {

Sprite GameManager::GetImageOfTheWeaponUsing(int weaponID) const { return TableSprite(WeaponsUISprites, weaponID); }

}  // namespace fern
