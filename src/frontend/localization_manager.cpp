// The text lookup of the current language, the controller's language switch and the interface
// texts that follow it.
#include "frontend/localization_manager.h"

#include <algorithm>
#include <system_error>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/engine/text_resources.h"
#include "common/engine/ui/text.h"
#include "frontend/game_files.h"
#include "frontend/menu_script.h"
#include "interface/game_manager.h"

namespace fern {

namespace {
// The menu scene's place in the build order: its texts register with the menu's controller.
constexpr int kMenuSceneBuildIndex = 1;
}  // namespace

void LocalizationManager::Created() {
  if (instance != nullptr && instance != this) {
    // One dictionary for the whole run: a later scene's copy gives way to the first.
    engine().Destroy(object());
    return;
  }
  instance = this;
  if (object().parent() == nullptr) engine().DontDestroyOnLoad(object());
}

void LocalizationManager::Destroyed() {
  if (instance == this) instance = nullptr;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  auto it = localizedText.find(std::string(key));
  return it == localizedText.end() ? missingTextString : it->second;
}

void LocalizationManager::SetToLoadNewLanguage() {
  localizedText.clear();
  filesAlreadyLoaded.clear();
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  const TextResources resources = contentFolder.empty() ? TextResources() : TextResources(contentFolder);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(resources.folder() / "lang" / (fileName + ".json"), ec)) {
    Log("Cannot find file! (" + fileName + ")");
    return;
  }
  if (std::find(filesAlreadyLoaded.begin(), filesAlreadyLoaded.end(), fileName) != filesAlreadyLoaded.end())
    return;
  // A file that is not a text resource leaves the dictionary as it was (the reader says why).
  const TextResources::LocalizationResult result = resources.ReadLocalization(fileName, localizedText);
  if (!result.loaded()) return;
  filesAlreadyLoaded.push_back(fileName);
  Log("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
  isReady = true;
}

std::pair<std::string, std::string> LocalizationManager::ResourceNamesFor(int languageCode) {
  std::string language = "english";
  switch (languageCode) {
    case Code(LanguageCode::Chinese): language = "chinese"; break;
    case Code(LanguageCode::Portuguese): language = "portuguese"; break;
    case Code(LanguageCode::Spanish): language = "spanish"; break;
    default: break;
  }
  return {"localizedUI_" + language, "localizedPerks_" + language};
}

void LoadLanguage(int languageCode) {
  LocalizationManager* texts = LocalizationManager::instance;
  if (texts == nullptr) return;
  texts->SetToLoadNewLanguage();
  const auto [ui, perks] = LocalizationManager::ResourceNamesFor(languageCode);
  texts->LoadLocalizedText(ui);
  texts->LoadLocalizedText(perks);
}

Routine LoadLanguageAndWait(int languageCode) {
  LoadLanguage(languageCode);
  while (LocalizationManager::instance == nullptr || !LocalizationManager::instance->isReady) co_await NextFrame();
}

std::string Localized(std::string_view key) {
  if (LocalizationManager::instance == nullptr) return "Localized text not found";
  return LocalizationManager::instance->GetLocalizedValue(key);
}

// ---- the play scene's controller

void GameManager::CheckLanguage() { LoadLanguage(language); }

Routine GameManager::StartLocatization() { co_await LoadLanguageAndWait(language); }

void GameManager::PressLanguage(int languageValue) {
  // The click sound belongs to the options panel's buttons, which come with the interface.
  language = languageValue;
  GameStore(engine()).SaveInt(settingsFile, "language", language);
  CheckLanguage();
  for (TranslateObject* text : objectsTextToTranslate)
    if (text != nullptr) text->RefreshValue();
}

// ---- texts fixed on interface elements

void TranslateObject::Started() {
  if (engine().activeSceneBuildIndex() != kMenuSceneBuildIndex) {
    if (auto* found = engine().FindComponentWithTag<GameManager>("manager")) manager = found;
    if (manager != nullptr) manager->objectsTextToTranslate.push_back(this);
  } else {
    if (auto* found = engine().FindComponentWithTag<MenuScript>(kMenuSceneTag)) mainMenu = found;
    if (mainMenu != nullptr) mainMenu->objectsTextToTranslate.push_back(this);
  }
  RefreshValue();
}

void TranslateObject::RefreshValue() {
  const std::string text = Localized(valueTranslation);
  if (UiText* ui = object().GetComponent<UiText>()) ui->text = text;
  if (TextMesh* mesh = object().GetComponent<TextMesh>()) mesh->text = text;
}

}  // namespace fern
