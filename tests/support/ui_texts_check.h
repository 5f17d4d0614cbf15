#pragma once
// The check every text test ends with: each key has a text, not empty, in the interface texts of
// all four languages (content/lang/localizedUI_<language>.json), so no player reads the
// missing-text placeholder. A language whose file does not load fails once and is skipped.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/engine/text_resources.h"

namespace fern::testing {

inline constexpr const char* kTextLanguages[] = {"english", "chinese", "portuguese", "spanish"};

template <class Keys>
void ExpectUiTextsInEveryLanguage(const Keys& keys) {
  const TextResources content;
  for (const char* language : kTextLanguages) {
    TextDictionary texts;
    if (!content.ReadLocalization(std::string("localizedUI_") + language, texts).loaded()) {
      ADD_FAILURE() << language << " does not load";
      continue;
    }
    for (std::string_view key : keys) {
      auto it = texts.find(std::string(key));
      if (it == texts.end()) {
        ADD_FAILURE() << language << " lacks " << key;
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << language << " " << key;
    }
  }
}

}  // namespace fern::testing
