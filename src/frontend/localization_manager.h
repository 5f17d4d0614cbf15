#pragma once
// LocalizationManager: the one lookup from a text key to the text of the current language. It
// exists once for the whole run (its object survives scene loads; a second one destroys its own
// object) and holds one dictionary built from the two text resources of a language,
// "localizedUI_<language>" and "localizedPerks_<language>" (content/lang/), each a JSON object
// whose `items` array holds {"key", "value"} pairs.
//
// A missing key gives "Localized text not found"; a missing resource is logged ("Cannot find
// file!") and skipped. Every successful load logs "Data loaded, dictionary contains: N entries"
// and sets isReady for good.
//
// TranslateObject: an interface text whose text is the localized value of its key, set when it
// starts and again whenever the language changes.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/routine.h"

namespace fern {

class GameManager;
class MenuScript;

struct LocalizationItem {
  std::string key;
  std::string value;
};

struct LocalizationData {
  std::vector<LocalizationItem> items;
};

class LocalizationManager : public ComponentOf<LocalizationManager> {
 public:
  static inline LocalizationManager* instance = nullptr;  // the single instance

  std::unordered_map<std::string, std::string> localizedText;
  bool isReady = false;
  std::string missingTextString = "Localized text not found";
  std::vector<std::string> filesAlreadyLoaded;
  // The content folder the texts are read from (its lang/ folder); empty: the build's.
  std::filesystem::path contentFolder;

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnDestroy() override { Destroyed(); }
  void Created();    // becomes the instance (kept across scenes) or destroys its object
  void Destroyed();  // the instance forgets itself

  std::string GetLocalizedValue(std::string_view key) const;
  void SetToLoadNewLanguage();                    // empties the dictionary; isReady stays
  void LoadLocalizedText(const std::string& fileName);
  bool GetIsReady() const { return isReady; }

  // The two resource names of a LanguageCode (any unknown code: English).
  static std::pair<std::string, std::string> ResourceNamesFor(int languageCode);
};

// The text of `key` through the instance; the missing-text string when there is no instance.
std::string Localized(std::string_view key);

// The texts of a LanguageCode (its two resources) loaded anew through the instance, when there is
// one: what the menu and the play scene do at their start and when the player picks a language.
void LoadLanguage(int languageCode);
// The same, then the frames until the texts are ready.
Routine LoadLanguageAndWait(int languageCode);

class TranslateObject : public ComponentOf<TranslateObject> {
 public:
  std::string valueTranslation;  // the key, set on the scene
  MenuScript* mainMenu = nullptr;
  GameManager* manager = nullptr;

  void Start() override { Started(); }
  void Started();  // registers with its scene's controller and sets its text
  void RefreshValue();
};

}  // namespace fern
