// The texts the groups float over their heads and the sight's notice look up: each key is there in
// every language, so no player ever reads the missing-text placeholder over a group.
#include <gtest/gtest.h>

#include "common/engine/text_resources.h"

namespace fern {
namespace {

TEST(GroupTexts, EveryKeyTheGroupsLookUpIsInEveryLanguage) {
  const TextResources content;
  for (const char* language : {"english", "chinese", "portuguese", "spanish"}) {
    TextDictionary texts;
    ASSERT_TRUE(content.ReadLocalization(std::string("localizedUI_") + language, texts).loaded()) << language;
    for (const char* key : {"notEnoughAP", "noWoodRepair", "cantAttack", "buildingDmgDino", "notEnoughResources",
                            "success", "failed", "looted", "newWeaponsFound", "techBoost", "abandonedFound"}) {
      auto it = texts.find(key);
      ASSERT_NE(it, texts.end()) << language << " lacks " << key;
      EXPECT_FALSE(it->second.empty()) << language << " " << key;
    }
  }
}

}  // namespace
}  // namespace fern
