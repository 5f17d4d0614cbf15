// The texts the play scene's interface looks up: the message log and the notifications, the
// tooltips, the character panel, the tile information and the building names. Each key is there in
// every language, so no line of the log or tooltip shows the missing-text placeholder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/engine/text_resources.h"

namespace fern {
namespace {

// Checks the localization files against a table of keys kept here. KeysByUser groups the interface
// keys by the part of the interface that shows them; the group name is used only to say in a
// failure message where a text belongs. The first test looks up each key of the table in the
// localizedUI_ file of four languages. The second needs no table: it builds its keys from the perk
// number and looks in the localizedPerks_ files. The two tests share no dictionary, and a key new
// to the interface is covered only once it is added to the table.
const std::vector<std::pair<const char*, std::vector<const char*>>>& KeysByUser() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // key may stand in several groups, as "campRaided" does in the log and the notifications; it is
  // then simply looked up once per group.
  static const std::vector<std::pair<const char*, std::vector<const char*>>> keys = {
      {"message log",
       {"notEnoughAP", "campRaided", "outOf", "battery", "fuel", "inventoryIsFull", "itemConsume",
        "notEnoughResources", "noFirearmsForRangeAttack", "notEnoughAmmo", "carWrecked", "charLowHP", "hasDied",
        "scrapfor", "wood", "materials", "tools", "xmaterials", "cantscrap", "requiresWireFence", "alreadyBuilding",
        "cannotRepairUnderAttack", "hasbuilt", "alreadyWoodCollecting", "alreadySearchingloot",
        "cantWoodInventoryFull", "woodCollected", "autoStoreAtCampMessage", "carSeatFullPart1", "carSeatFullPart2",
        "gotMutationAnd", "newSurvivorFound", "itemabouttobreak", "equippedWeaponBroke", "equippedClothBroke",
        "equippedHelmetBroke", "equippedAcessoryBroke", "survivorsSearchingLoot", "priestHeal"}},
      {"building names",
       {"canwire", "woodwall", "spikedwall", "woodhouse", "watchTower", "solarpanel", "watertower", "wirefence",
        "electricfence", "motionsensor", "emergencySiren", "workshop", "garage", "lab", "commtower", "canwireDesc",
        "woodwallDesc", "spikedwallDesc", "woodhouseDesc", "watchTowerDesc", "solarpanelDesc", "watertowerDesc",
        "wirefenceDesc", "electricfenceDesc", "motionsensorDesc", "emergencySirenDesc", "workshopDesc",
        "garageDesc", "labDesc", "commtowerDesc"}},
      {"notifications",
       {"lostpop", "popGrew", "BuildingConstructionComplete", "BuildingRepairingComplete", "houseUpgradeComplete",
        "charLowHP", "hasDied", "notPopToResearch", "abandonedFound", "campRaided", "dinoWasDomesticated",
        "lootfound", "carWrecked", "hasbeenfinished", "enemyAtRange", "newLocationFound", "fullyexplored",
        "newSurvivorFound", "charStarving", "charHighRad", "hasLearnSchematic", "hasBeenCrafted"}},
      {"large tooltips",
       {"night", "nightDesc", "rain", "rainDesc", "gather", "gatherDesc", "collectwood", "collectwoodDesc",
        "collectFish", "collectFishDesc", "build", "buildDesc", "techTree", "techTreeDesc", "collectstone",
        "collectstoneDesc", "collectFarm", "collectFarmDesc", "collectFoodDino", "collectFoodDinoDesc",
        "intimidate", "intimidateDesc", "food", "foodDesc", "production", "productionDesc1", "productionDesc2",
        "research", "researchDesc", "removeVegetation", "removeVegetationDesc", "popSettle", "popEnterDesc",
        "disband", "disbandDesc", "repair", "repairDesc", "showgrids", "showgridsDesc", "cameraFollow",
        "cameraFollowDesc", "autoTurn", "autoTurnDesc", "nextSurvivor", "nextSurvivorDesc", "showBuildingInfo",
        "showBuildingInfoDesc", "eatMeat", "eatMeatDesc", "eatFruit", "eatFruitDesc", "locateNextHome",
        "locateNextHomeDesc"}},
      {"small tooltips", {"food", "wood", "stone", "iron", "population", "campDefense", "levelupchar"}},
      {"character panel and tile information",
       {"turn", "turns", "farmReadyIn", "herbivore1", "herbivore2", "herbivore3", "carnivore1", "carnivore2",
        "carnivore3", "fightingSkill", "huntingSkill", "fishingSkill", "lumberSkill", "miningSkill", "gatherAmount",
        "weaponRange", "actionPoints", "health", "people", "starveIn", "disbandQuestion", "yes", "no",
        "messageLog", "tileFruitBush", "tileFish", "tileCarcass", "tileFarm", "tileForest", "tileStone",
        "tilePlains", "tileFord", "tileRiver", "tileHighVegetation", "tileAbandonedHouse", "tileIronVein",
        "tileWeaponsCache", "tileSciencePlace"}},
  };
  return keys;
}

TEST(InterfaceTexts, EveryKeyTheInterfaceLooksUpIsInEveryLanguage) {
  const TextResources content;
  for (const char* language : {"english", "chinese", "portuguese", "spanish"}) {
    // A new dictionary for each language: in a shared one, a key read from the English file would
    // hide that the Spanish file lacks it.
    TextDictionary texts;
    // A file that does not load ends the test here, so the failure names the language instead of
    // the first key missing from an empty dictionary.
    ASSERT_TRUE(content.ReadLocalization(std::string("localizedUI_") + language, texts).loaded()) << language;
    for (const auto& [user, keys] : KeysByUser()) {
      for (const char* key : keys) {
        auto it = texts.find(key);
        // This has to be an ASSERT because the next line reads through the iterator. It also ends
        // the test, so one run reports only the first missing key, while empty texts are all
        // reported up to that point.
        ASSERT_NE(it, texts.end()) << language << " lacks " << key << " (" << user << ")";
        EXPECT_FALSE(it->second.empty()) << language << " " << key;
      }
    }
  }
}

// The perk tooltip reads "ritual<N>" and "ritual<N>Desc" for the twelve perks a group can hold.
TEST(InterfaceTexts, EveryPerkHasANameAndADescription) {
  const TextResources content;
  for (const char* language : {"english", "chinese", "portuguese", "spanish"}) {
    TextDictionary texts;
    // Only the perk file is read, so a "ritual" key that stood in the interface file instead would
    // fail here.
    ASSERT_TRUE(content.ReadLocalization(std::string("localizedPerks_") + language, texts).loaded()) << language;
    // Perks 0 to 11, so the keys run from "ritual0" and "ritual0Desc" to "ritual11" and
    // "ritual11Desc", 24 for each language.
    for (int perk = 0; perk < 12; ++perk) {
      const std::string name = "ritual" + std::to_string(perk);
      // Only the presence of the key is checked here; an empty text would pass.
      EXPECT_TRUE(texts.contains(name)) << language << " " << name;
      EXPECT_TRUE(texts.contains(name + "Desc")) << language << " " << name << "Desc";
    }
  }
}

}  // namespace
}  // namespace fern
