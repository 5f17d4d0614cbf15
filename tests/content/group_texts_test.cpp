// The texts the groups float over their heads and the sight's notice look up: each key is there in
// every language, so no player ever reads the missing-text placeholder over a group.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "support/ui_texts_check.h"

namespace fern {
namespace {

TEST(GroupTexts, EveryKeyTheGroupsLookUpIsInEveryLanguage) {
  testing::ExpectUiTextsInEveryLanguage(std::initializer_list<std::string_view>{
      "notEnoughAP", "noWoodRepair", "cantAttack", "buildingDmgDino", "notEnoughResources", "success", "failed",
      "looted", "newWeaponsFound", "techBoost", "abandonedFound"});
}

}  // namespace
}  // namespace fern
