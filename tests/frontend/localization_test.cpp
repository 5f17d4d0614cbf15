// The text lookup: missing keys, switching language, bad resources, repeated keys, one instance.
#include "frontend/localization_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "common/engine/scene_object.h"
#include "common/engine/text_resources.h"
#include "common/engine/test_folder.h"
#include "support/headless_game.h"

namespace fern {
namespace {

using testing::FreshTestFolder;
using testing::LogCapture;
using testing::WriteFile;

// The reference stays usable only while the engine's object lives, so each test keeps its
// HeadlessGame in scope for as long as it uses the manager.
LocalizationManager& MakeManager(Engine& engine) {
  return engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
}

// The name goes without folder or extension, the same form LoadLocalizedText takes. A test must
// point contentFolder at the same folder before its first load, or these files are not the ones
// read.
void WriteResource(const std::filesystem::path& content, const std::string& name, const std::string& text) {
  WriteFile(content / "lang" / (name + ".json"), text);
}

TEST(Localization, MissingKeyGivesTheMissingText) {
  EXPECT_EQ(Localized("cave"), "Localized text not found");  // no instance at all
  testing::HeadlessGame game;
  LocalizationManager& texts = MakeManager(game.engine());
  // The free function Localized is called without a manager, so the last check of this test means
  // something only if this manager has become the instance.
  ASSERT_EQ(LocalizationManager::instance, &texts);
  texts.LoadLocalizedText("localizedUI_english");
  EXPECT_EQ(texts.GetLocalizedValue("cave"), "Cave");
  EXPECT_EQ(texts.GetLocalizedValue("noSuchKey"), "Localized text not found");
  EXPECT_EQ(Localized("noSuchKey"), "Localized text not found");
}

// Codes 1 to 3 each pick a language; 0 and the two codes outside the range, 7 and -1, give
// English. Both names come from one code, so the interface and perk texts cannot end up in
// different languages.
TEST(Localization, ResourceNamesByLanguageCode) {
  const std::pair<int, std::string> cases[] = {
      {0, "english"}, {1, "chinese"}, {2, "portuguese"}, {3, "spanish"}, {7, "english"}, {-1, "english"}};
  for (const auto& [code, language] : cases) {
    const auto [ui, perks] = LocalizationManager::ResourceNamesFor(code);
    EXPECT_EQ(ui, "localizedUI_" + language) << code;
    EXPECT_EQ(perks, "localizedPerks_" + language) << code;
  }
}

TEST(Localization, SwitchingLanguageEmptiesAndReloads) {
  testing::HeadlessGame game;
  LocalizationManager& texts = MakeManager(game.engine());
  LogCapture log;
  texts.LoadLocalizedText("localizedUI_english");
  texts.LoadLocalizedText("localizedPerks_english");
  EXPECT_EQ(texts.GetLocalizedValue("cave"), "Cave");
  EXPECT_EQ(texts.GetLocalizedValue("ritual12"), "Healing Rite");
  // Each load writes one line. This is an ASSERT because the next check indexes the second line.
  ASSERT_EQ(log.lines.size(), 2u);
  // The second line counts the whole dictionary, since the perks are added to the interface texts
  // already there instead of replacing them.
  EXPECT_EQ(log.lines[1], "Data loaded, dictionary contains: " + std::to_string(texts.localizedText.size()) + " entries");

  // This only empties; the caller loads the new files afterwards. The list of loaded names has to
  // go together with the texts, because a name still on it would be skipped and its texts would
  // stay missing.
  texts.SetToLoadNewLanguage();
  EXPECT_TRUE(texts.localizedText.empty());
  EXPECT_TRUE(texts.filesAlreadyLoaded.empty());
  EXPECT_TRUE(texts.isReady);  // stays ready for good
  texts.LoadLocalizedText("localizedUI_spanish");
  texts.LoadLocalizedText("localizedPerks_spanish");
  EXPECT_EQ(texts.GetLocalizedValue("cave"), "Cueva");
  EXPECT_EQ(texts.GetLocalizedValue("ritual12"), "Rito de Curación");
  EXPECT_EQ(texts.filesAlreadyLoaded, (std::vector<std::string>{"localizedUI_spanish", "localizedPerks_spanish"}));
}

TEST(Localization, MissingOrBrokenResourceLeavesTheDictionaryAndLogsOneLine) {
  const auto content = FreshTestFolder("localization");
  WriteResource(content, "good", R"({"items":[{"key":"a","value":"A"}]})");
  // The text breaks off after the first key, so it fails as JSON, while the next one is valid JSON
  // without an "items" list. Both must end the same way as a file that does not exist.
  WriteResource(content, "notJson", R"({"items":[{"key":"b", )");
  WriteResource(content, "noItems", R"({"entries":[]})");
  testing::HeadlessGame game;
  LocalizationManager& texts = MakeManager(game.engine());
  texts.contentFolder = content;

  // Nothing loaded yet: a bad resource does not make the texts ready.
  {
    LogCapture log;
    texts.LoadLocalizedText("missing");
    ASSERT_EQ(log.lines.size(), 1u);
    // With 0 as the start position, rfind can match only at the very beginning, so a result of 0
    // means the line starts with this text. What follows it is left open.
    EXPECT_EQ(log.lines[0].rfind("Cannot find file!", 0), 0u) << log.lines[0];
  }
  EXPECT_FALSE(texts.isReady);

  texts.LoadLocalizedText("good");
  // This is a copy, so the loop compares with the state before the failures and not with the live
  // dictionary.
  const auto before = texts.localizedText;
  for (const char* name : {"missing", "notJson", "noItems"}) {
    // A new capture for each name keeps the count to the line of that one load.
    LogCapture log;
    texts.LoadLocalizedText(name);
    EXPECT_EQ(log.lines.size(), 1u) << name;
    EXPECT_EQ(texts.localizedText, before) << name;
  }
  // A failed load does not put its name on the list, so it does not count as loaded.
  EXPECT_EQ(texts.filesAlreadyLoaded, std::vector<std::string>{"good"});
  EXPECT_EQ(texts.GetLocalizedValue("a"), "A");
}

TEST(Localization, LaterEntriesReplaceEarlierOnesAndAFileLoadsOncePerLanguage) {
  const auto content = FreshTestFolder("localization");
  // The key "k" stands twice in one file: the later entry wins, giving "two", and the second file
  // then turns it into "three". A repeated key is no error.
  WriteResource(content, "first", R"({"items":[{"key":"k","value":"one"},{"key":"k","value":"two"},{"key":"x","value":"X"}]})");
  WriteResource(content, "second", R"({"items":[{"key":"k","value":"three"}]})");
  testing::HeadlessGame game;
  LocalizationManager& texts = MakeManager(game.engine());
  texts.contentFolder = content;

  texts.LoadLocalizedText("first");
  EXPECT_EQ(texts.GetLocalizedValue("k"), "two");
  texts.LoadLocalizedText("second");
  EXPECT_EQ(texts.GetLocalizedValue("k"), "three");
  {
    LogCapture log;
    texts.LoadLocalizedText("first");  // already loaded since the last emptying: nothing happens
    EXPECT_TRUE(log.lines.empty());
  }
  // Had "first" been read again, "k" would be back at "two".
  EXPECT_EQ(texts.GetLocalizedValue("k"), "three");
  EXPECT_EQ(texts.GetLocalizedValue("x"), "X");
}

TEST(Localization, OneInstanceForTheWholeRun) {
  testing::HeadlessGame game;
  Engine& engine = game.engine();
  engine.RegisterScene("first", [](Engine& e) { MakeManager(e); });
  engine.RegisterScene("second", [](Engine& e) { MakeManager(e); });
  engine.LoadScene("first");
  // The pointer is kept across the scene change, which works only because the manager's object
  // outlives the scene that made it.
  LocalizationManager* first = LocalizationManager::instance;
  ASSERT_NE(first, nullptr);
  // Loading before the change lets the later lookup show that the texts survive along with the
  // object.
  first->LoadLocalizedText("localizedUI_english");

  engine.LoadScene("second");
  game.AdvanceFrames(1);  // the second copy's object goes at the end of the frame
  EXPECT_EQ(LocalizationManager::instance, first);
  EXPECT_EQ(first->GetLocalizedValue("cave"), "Cave");
  int managers = 0;
  for (std::size_t i = 0; i < engine.rootCount(); ++i)
    if (engine.root(i).GetComponent<LocalizationManager>() != nullptr) ++managers;
  EXPECT_EQ(managers, 1);
}

// Every language has a text for every key the English files have, and no key of its own.
TEST(Localization, EveryLanguageIsComplete) {
  const TextResources content;
  for (const char* kind : {"localizedUI_", "localizedPerks_"}) {
    TextDictionary english;
    ASSERT_TRUE(content.ReadLocalization(std::string(kind) + "english", english).loaded());
    EXPECT_FALSE(english.empty());
    for (const char* language : {"chinese", "portuguese", "spanish"}) {
      TextDictionary other;
      const auto result = content.ReadLocalization(std::string(kind) + language, other);
      ASSERT_TRUE(result.loaded()) << kind << language;
      EXPECT_EQ(result.skipped, 0u);
      for (const auto& [key, text] : english) {
        auto it = other.find(key);
        // The check has to stop the test here, as the next line dereferences the iterator.
        ASSERT_NE(it, other.end()) << kind << language << " lacks " << key;
        EXPECT_FALSE(it->second.empty()) << key;
      }
      // The loop has found every English key in the other dictionary, so equal sizes leave no room
      // for a key of its own.
      EXPECT_EQ(other.size(), english.size()) << kind << language;
    }
  }
}

// The keys the map, the groups and the camp look up are all there.
TEST(Localization, TheWorldsKeysExist) {
  const TextResources content;
  TextDictionary english;
  ASSERT_TRUE(content.ReadLocalization("localizedUI_english", english).loaded());
  for (const char* key : {"randomNames", "population", "catapult", "herbivore1", "herbivore2", "herbivore3",
                          "carnivore1", "carnivore2", "carnivore3", "cantAttack", "notEnoughAP", "newWeaponsFound",
                          "techBoost", "looted", "buildingDmgDino", "noWoodRepair", "abandonedFound", "cave", "on",
                          "off"})
    EXPECT_TRUE(english.count(key)) << key;
  // Survivor names are drawn from the comma list as they are, so none may be empty or padded.
  const std::string names = english.at("randomNames");
  std::set<std::string> seen;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = names.find(',', start);
    // For "Ann,Bo" the first comma is at 3, giving "Ann", and start moves to 4. The next find
    // gives npos; npos - 4 is still far longer than the text, so substr stops at its end and gives
    // "Bo".
    const std::string name = names.substr(start, comma - start);
    // A doubled comma, or one at either end of the list, would show up here as an empty name.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find(' '), std::string::npos) << name;
    seen.insert(name);
    // The last name is checked before leaving. Without the break, npos + 1 would wrap to 0 and the
    // walk would start over for ever.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The set drops repeats, so this asks for ten different names.
  EXPECT_GE(seen.size(), 10u);
}

}  // namespace
}  // namespace fern
