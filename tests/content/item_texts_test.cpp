// The item slots and the workshop read every catalogue item's name key and the workshop's own
// words; each is there in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/text_resources.h"
#include "survivors/item.h"

namespace fern {
namespace {

TEST(ItemTexts, EveryItemNameAndWorkshopWordIsInEveryLanguage) {
  std::vector<std::string> keys = {"turns", "itemQueue", "workshopTitle", "workshopRepairTab", "workshopManufactureTab",
                                   "workshopUpgradesTab", "scrapQuestion", "no", "close", "outOf", "fuel"};
  const int ranges[][2] = {{10, 13}, {200, 209}, {300, 314}, {400, 412}, {500, 514}, {600, 613}, {700, 714}, {800, 808}};
  for (const auto& range : ranges)
    for (int id = range[0]; id <= range[1]; ++id) keys.push_back(Item(id).name);
  const TextResources content;
  for (const char* language : {"english", "chinese", "portuguese", "spanish"}) {
    TextDictionary texts;
    ASSERT_TRUE(content.ReadLocalization(std::string("localizedUI_") + language, texts).loaded()) << language;
    for (const std::string& key : keys) {
      auto it = texts.find(key);
      ASSERT_NE(it, texts.end()) << language << " lacks " << key;
      EXPECT_FALSE(it->second.empty()) << language << " " << key;
    }
  }
}

}  // namespace
}  // namespace fern
