// The texts the camp looks up: the build panel, the tech tree and its discovery panel, the building
// information panel with its sub-panels and choosers, the top bar's growth line, the cheat panel and
// the tutorial. Each key is there, with a text, in every language, read the way the game reads a
// language (both files into one dictionary); the files of every language hold the same keys, none
// twice; and the pieces the panels glue to numbers leave room for them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/engine/text_resources.h"

namespace fern {
namespace {

constexpr const char* kLanguages[] = {"english", "chinese", "portuguese", "spanish"};

// "<prefix>0" .. "<prefix><last><suffix>", the keys the code builds from a number.
std::vector<std::string> Numbered(const std::string& prefix, int last, const std::string& suffix = "") {
  std::vector<std::string> keys;
  for (int n = 0; n <= last; ++n) keys.push_back(prefix + std::to_string(n) + suffix);
  return keys;
}

const std::vector<std::pair<const char*, std::vector<std::string>>>& KeysByUser() {
  static const std::vector<std::pair<const char*, std::vector<std::string>>> keys = [] {
    std::vector<std::pair<const char*, std::vector<std::string>>> table = {
        {"building names",
         {"cave", "house1", "house2", "house3", "spikewall", "workshopNoLine", "huntingstone", "ritualstone",
          "watchTower", "farm", "beastpit", "machworkshopNoLine", "temple"}},
        {"build panel",
         {"buildPanelTitle", "build", "accept", "close", "notEnoughResources", "notEnoughAP", "housingDesc",
          "spikewallDesc", "workshopDesc", "huntingstoneDesc", "ritualstoneDesc", "watchTowerDesc", "farmDesc",
          "beastpitDesc", "machworkshopDesc", "templeDesc"}},
        {"tech tree", {"techTree", "chooseResearch", "newDiscovery", "researchDone", "techNeeds", "learning",
                       "turnsRemaining", "turn", "turns"}},
        {"building information panel",
         {"condition", "repairingQuote", "buildingDmg", "buildingQuote", "underConstruction", "damaged", "repair",
          "people", "population", "bonuses", "fireplaceBonus", "house1Bonus", "house2Bonus", "house3Bonus",
          "upgrades", "upgradeToHouse1", "upgradeToHouse2", "upgradeToHouse3", "upgradeFireplace", "upgradeStart",
          "alreadyUpgrading", "farmReady", "farmReadyIn", "foodStored", "food", "wood", "stone", "iron",
          "locateNextHome", "on", "off"}},
        {"recruiting and the workshops",
         {"recruit", "recruitGroup", "recruitCatapult", "catapult", "swapWeapon", "swapInfoUnit",
          "swapWrongInfoUnit", "unitAlreadyHasWeapon", "notEnoughPop", "cantRecruitIsOccupied"}},
        {"evacuation, entering and razing",
         {"evacuate", "evacuateQuestion", "enterQuestion", "cantmovetIsOccupied", "raze", "razeQuestion", "yes",
          "no"}},
        {"ritual stone",
         {"ritual", "performRitual", "ritualInfoUnit", "ritualWrongInfoUnit", "ritualAlreadyHas",
          "charAlreadyhavePerk", "notEnoughPopToPerform", "success", "failed"}},
        {"top bar", {"growth", "popGrowing", "popInXTurns", "popCantGrow", "buildMoreHouses", "popStarving",
                     "production", "research"}},
        {"cheat panel", {"cheats"}},
        {"tutorial",
         {"tutorialIntro", "tutorial1", "tutorial2", "tutorial3", "tutorial4", "tutorial5", "tutorial6",
          "tutorialBuildCamp", "tutorialLocationFound", "tutorialCarInfo", "next", "gotIt"}},
    };
    auto append = [&table](const char* user, const std::vector<std::string>& more) {
      for (auto& [name, list] : table)
        if (std::string(name) == user) list.insert(list.end(), more.begin(), more.end());
    };
    // The discovery panel reads "tech" + N and "tech" + N + "Desc"; the ritual stone pages through
    // "ritual" + N for the perks 0 to 10 and the healing rite 12.
    append("tech tree", Numbered("tech", 12));
    append("tech tree", Numbered("tech", 12, "Desc"));
    append("ritual stone", Numbered("ritual", 12));
    append("ritual stone", Numbered("ritual", 12, "Desc"));
    append("cheat panel", Numbered("cheat", 11));
    return table;
  }();
  return keys;
}

// One language as the game loads it: the interface file, then the perk file.
TextDictionary LoadLanguage(const char* language) {
  const TextResources content;
  TextDictionary texts;
  EXPECT_TRUE(content.ReadLocalization(std::string("localizedUI_") + language, texts).loaded()) << language;
  EXPECT_TRUE(content.ReadLocalization(std::string("localizedPerks_") + language, texts).loaded()) << language;
  return texts;
}

TEST(CampTexts, EveryKeyTheCampLooksUpHasATextInEveryLanguage) {
  for (const char* language : kLanguages) {
    const TextDictionary texts = LoadLanguage(language);
    for (const auto& [user, keys] : KeysByUser()) {
      for (const std::string& key : keys) {
        auto it = texts.find(key);
        ASSERT_NE(it, texts.end()) << language << " lacks " << key << " (" << user << ")";
        EXPECT_FALSE(it->second.empty()) << language << " " << key << " (" << user << ")";
      }
    }
  }
}

// A key given twice in a file, or in both files of a language, silently hides one of its texts; a
// key only some languages have shows the placeholder in the others.
TEST(CampTexts, EveryLanguageHoldsTheSameKeysEachOnce) {
  const TextResources content;
  for (const char* file : {"localizedUI_", "localizedPerks_"}) {
    TextDictionary english;
    ASSERT_TRUE(content.ReadLocalization(std::string(file) + "english", english).loaded());
    for (const char* language : kLanguages) {
      TextDictionary texts;
      const auto result = content.ReadLocalization(std::string(file) + language, texts);
      ASSERT_TRUE(result.loaded()) << file << language;
      EXPECT_EQ(result.skipped, 0u) << file << language << ": malformed items";
      EXPECT_EQ(result.added, texts.size()) << file << language << " repeats a key";
      for (const auto& [key, text] : english)
        EXPECT_TRUE(texts.contains(key)) << file << language << " lacks " << key;
      for (const auto& [key, text] : texts)
        EXPECT_TRUE(english.contains(key)) << file << language << " has " << key << ", english has not";
    }
  }
  for (const char* language : kLanguages) {
    TextDictionary ui, perks;
    content.ReadLocalization(std::string("localizedUI_") + language, ui);
    content.ReadLocalization(std::string("localizedPerks_") + language, perks);
    for (const auto& [key, text] : perks) EXPECT_FALSE(ui.contains(key)) << language << " has " << key << " twice";
  }
}

// The panels write a number right after "learning" ("Learning: 7 turns left") and put the sign
// before "popInXTurns" themselves ("+1 person in 12 turns", "-1 person in 5 turns").
TEST(CampTexts, TheTextsGluedToNumbersLeaveRoomForThem) {
  for (const char* language : kLanguages) {
    const TextDictionary texts = LoadLanguage(language);
    const std::string learning = texts.at("learning");
    const bool spaced = learning.ends_with(" ") || learning.ends_with(":") || learning.ends_with("\xEF\xBC\x9A");
    EXPECT_TRUE(spaced) << language << " learning \"" << learning << "\" runs into the number";
    const std::string growth = texts.at("popInXTurns");
    EXPECT_TRUE(!growth.starts_with("+") && !growth.starts_with("-")) << language << " popInXTurns has a sign";
  }
}

}  // namespace
}  // namespace fern
