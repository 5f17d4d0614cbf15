// The item slots and the workshop read every catalogue item's name key and the workshop's own
// words; each is there in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui_texts_check.h"
#include "survivors/item.h"

namespace fern {
namespace {

TEST(ItemTexts, EveryItemNameAndWorkshopWordIsInEveryLanguage) {
  std::vector<std::string> keys = {"turns", "itemQueue", "workshopTitle", "workshopRepairTab", "workshopManufactureTab",
                                   "workshopUpgradesTab", "scrapQuestion", "no", "close", "outOf", "fuel"};
  const int ranges[][2] = {{10, 13}, {200, 209}, {300, 314}, {400, 412}, {500, 514}, {600, 613}, {700, 714}, {800, 808}};
  for (const auto& range : ranges)
    for (int id = range[0]; id <= range[1]; ++id) keys.push_back(Item(id).name);
  testing::ExpectUiTextsInEveryLanguage(keys);
}

}  // namespace
}  // namespace fern
