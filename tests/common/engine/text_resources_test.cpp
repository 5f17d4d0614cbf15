/*
 * Checks how TextResources turns JSON files into dictionary entries and which paths it will read.
 * Most tests write small files into a scratch folder, point a TextResources at it and call
 * ReadLocalization or Read; a localization name such as mixed stands for lang/mixed.json. They
 * then compare the returned status and counts, the dictionary and the number of lines a LogCapture
 * collected.
 */
#include "common/engine/text_resources.h"

#include <gtest/gtest.h>

#include "common/engine/test_folder.h"

namespace fern {
namespace {

using fern::testing::FreshTestFolder;
using fern::testing::LogCapture;
using fern::testing::WriteFile;
using Status = TextResources::LocalizationResult::Status;

class TextResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = FreshTestFolder("fern_text"); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(TextResourcesTest, LoadsItemsInOrderAndALaterFileWins) {
  WriteFile(folder_ / "lang/localizedUI_english.json",
            R"({"items": [{"key": "play", "value": "Play"}, {"key": "quit", "value": "Quit"},
                          {"key": "play", "value": "Play!"}]})");
  WriteFile(folder_ / "lang/localizedPerks_english.json",
            R"({"items": [{"key": "perk0", "value": "Strong\nand <color=#FF0000>red</color>"},
                          {"key": "quit", "value": "Leave"}]})");
  TextResources texts(folder_);
  TextDictionary dict;
  LogCapture log;
  auto ui = texts.ReadLocalization("localizedUI_english", dict);
  EXPECT_EQ(ui.status, Status::Loaded);
  // Counts stored items, not distinct keys: play appears twice and counts twice, while the
  // dictionary holds just play and quit.
  EXPECT_EQ(ui.added, 3u);
  EXPECT_EQ(dict.at("play"), "Play!");
  auto perks = texts.ReadLocalization("localizedPerks_english", dict);
  EXPECT_TRUE(perks.loaded());
  EXPECT_EQ(dict.size(), 3u);
  EXPECT_EQ(dict.at("quit"), "Leave");
  EXPECT_EQ(dict.at("perk0"), "Strong\nand <color=#FF0000>red</color>");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TextResourcesTest, BadFilesLeaveTheDictionaryAsItWas) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
    Status status;
  };
  // The notJson text holds one complete item but never closes the array or the outer object, so
  // storing items before the parse has succeeded would show up.
  const Case cases[] = {
      {"missing", nullptr, Status::Missing},
      {"notJson", R"({"items": [{"key": "a", "value": "b"})", Status::Invalid},
      {"empty", "", Status::Invalid},
      {"noItems", R"({"entries": []})", Status::Invalid},
      {"itemsNotArray", R"({"items": {"key": "a", "value": "b"}})", Status::Invalid},
      {"topArray", R"([{"key": "a", "value": "b"}])", Status::Invalid},
  };
  TextResources texts(folder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content) WriteFile(folder_ / "lang" / (std::string(c.name) + ".json"), c.content);
    // A seeded entry tells an untouched dictionary from one that was cleared.
    TextDictionary dict{{"kept", "yes"}};
    LogCapture log;
    auto result = texts.ReadLocalization(c.name, dict);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(dict, (TextDictionary{{"kept", "yes"}}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.name), std::string::npos) << log.lines[0];
  }
}

TEST_F(TextResourcesTest, MalformedItemsAreSkippedTheRestLoads) {
  WriteFile(folder_ / "lang/mixed.json", R"({"items": [
      {"key": "good1", "value": "one"},
      "just a text",
      {"key": "noValue"},
      {"value": "no key"},
      {"key": 5, "value": "number key"},
      {"key": "numberValue", "value": 5},
      {"key": "nullValue", "value": null},
      [1, 2],
      {"key": "good2", "value": "two", "extra": true}
  ]})");
  TextResources texts(folder_);
  TextDictionary dict;
  LogCapture log;
  auto result = texts.ReadLocalization("mixed", dict);
  EXPECT_EQ(result.status, Status::Loaded);
  EXPECT_EQ(result.added, 2u);
  // The bare text, the array and the five objects with a missing or non-string key or value make
  // 7; an unknown member such as extra does not disqualify an item.
  EXPECT_EQ(result.skipped, 7u);
  EXPECT_EQ(dict, (TextDictionary{{"good1", "one"}, {"good2", "two"}}));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(TextResourcesTest, ReadsOnlyInsideTheContentFolder) {
  WriteFile(folder_ / "scenes/values.json", "{}");
  // This file really exists, so the refusal below cannot be put down to a missing one. It lies
  // beside folder_, where TearDown does not reach, hence the removal at the end.
  WriteFile(folder_.parent_path() / "outside.json", "{}");
  TextResources texts(folder_);
  LogCapture log;
  EXPECT_EQ(texts.Read("scenes/values.json"), "{}");
  EXPECT_FALSE(texts.Read("../outside.json"));
  // Joining an absolute path with std::filesystem drops the left side, so joining alone would
  // leave the content folder.
  EXPECT_FALSE(texts.Read("/etc/passwd"));
  EXPECT_FALSE(texts.Read("scenes"));  // a folder is no resource
  EXPECT_EQ(log.lines.size(), 3u);
  std::filesystem::remove(folder_.parent_path() / "outside.json");
}

TEST(TextResourcesContent, DefaultFolderIsTheBuildsContent) {
  EXPECT_EQ(TextResources().folder(), std::filesystem::path(FERN_CONTENT_DIR));
}

}  // namespace
}  // namespace fern
