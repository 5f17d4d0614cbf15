// The settings file's shared rules (frontend/settings_rules.h).
#include "frontend/settings_rules.h"

#include <algorithm>
#include <cmath>

#include "frontend/localization_manager.h"
#include "frontend/new_game_settings.h"

namespace fern {

namespace {

// Must match the narrowest width in kResolutions. Here the shrinking branch of DeviceScale meets
// the 0.5 step, so the scale does not jump.
constexpr int kSmallestTableWidth = 1024;

// T comes from the field's type, and `put` supplies the matching typed write. The field must
// already hold its default, since that is what gets queued when the key is absent.
template <class T, class Put>
void LoadOrWrite(const KeyValueCache& file, std::string_view key, T& field, Put put) {
  if (std::optional<T> stored = file.Find<T>(key)) field = *stored;
  else put(std::string(key), field);
}

}  // namespace

float DeviceScale(int width) {
  // A width of 512 gives 0.5 * 512 / 1024 = 0.25. The float factor comes first, which avoids an
  // integer division, and the floor of 1 keeps the scale above zero for a zero or negative width.
  if (width < kSmallestTableWidth) return 0.5f * std::max(width, 1) / kSmallestTableWidth;
  if (width <= 1500) return 0.5f;
  if (width <= 1600) return 0.67f;
  if (width <= 1900) return 0.8f;
  return 1.0f;
}

// Settings files store the index, so reordering kResolutions or inserting an entry before the end
// changes what an existing file selects.
std::optional<Resolution> ResolutionFor(int index) {
  if (index < 0 || index >= static_cast<int>(kResolutions.size())) return std::nullopt;
  return kResolutions[static_cast<std::size_t>(index)];
}

std::string ResolutionLabel(const Resolution& r) { return std::to_string(r.width) + " x " + std::to_string(r.height); }

int ClampNewGameCode(int code) { return std::clamp(code, 0, 2); }
int ClampSavedGameCode(int code) { return std::clamp(code, 0, 3); }
int ClampLanguage(int code) { return std::clamp(code, 0, 3); }
// NaN is tested first because its comparisons are all false, so std::clamp would hand it back
// unchanged.
float ClampUnit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, int& field) {
  LoadOrWrite(file, key, field, [&](std::string k, int v) { defaults.PutInt(std::move(k), v); });
}

void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, bool& field) {
  LoadOrWrite(file, key, field, [&](std::string k, bool v) { defaults.PutBool(std::move(k), v); });
}

void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, float& field) {
  LoadOrWrite(file, key, field, [&](std::string k, float v) { defaults.PutFloat(std::move(k), v); });
}

// Only the field is clamped: a stored 1.7 loads as 1 and stays 1.7 in the file.
void LoadOrWriteVolume(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, float firstRun,
                       float& field) {
  if (std::optional<float> stored = file.Find<float>(key)) field = ClampUnit(*stored);
  else defaults.PutFloat(std::string(key), firstRun);
}

void LoadOptionSettings(const KeyValueCache& file, KeyValueBatch& defaults, OptionSettings& o) {
  LoadOrWriteDefault(file, defaults, "showGrids", o.showGrids);
  LoadOrWriteDefault(file, defaults, "hasTutorialTooltips", o.hasTutorialTooltips);
  LoadOrWriteDefault(file, defaults, "mouseMainActions", o.mouseMainActions);
  LoadOrWriteDefault(file, defaults, "hasAutoStoreResources", o.hasAutoStoreResources);
  LoadOrWriteDefault(file, defaults, "confirmToScrap", o.confirmToScrap);
  LoadOrWriteDefault(file, defaults, "grayScale", o.grayScale);
  // Runs after the load so that it covers a stored value as well as the caller's default.
  o.grayScale = ClampUnit(o.grayScale);
  LoadOrWriteDefault(file, defaults, "isFullScreen", o.isFullScreen);
  LoadOrWriteDefault(file, defaults, "isVSync", o.isVSync);
  LoadOrWriteDefault(file, defaults, "currentResolution", o.currentResolution);
  LoadOrWriteDefault(file, defaults, "uiScale", o.uiScale);
  LoadOrWriteVolume(file, defaults, "soundFxVolume", 1.0f, o.soundFxVolume);
  // Without a stored key, a field at its initial 0.4 stays there for this scene while 1 is queued,
  // so a load after the commit gives 1.
  LoadOrWriteVolume(file, defaults, "ambientFxVolume", 1.0f, o.ambientFxVolume);
  LoadOrWriteVolume(file, defaults, "musicFxVolume", 0.75f, o.musicFxVolume);
}

// Saves directly through the store, with no batch to commit. A stored code of 9 returns 3 and is
// not rewritten.
int FirstLanguage(KeyValueStore& files, std::string_view settingsFile, std::string_view systemLanguage) {
  if (std::optional<int> stored = files.Find<int>(settingsFile, "language")) return ClampLanguage(*stored);
  const int language = LanguageCodeForSystemLanguage(systemLanguage);
  files.SaveInt(settingsFile, "language", language);
  return language;
}

int SelectedSlot(const KeyValueCache& settings) {
  const int slot = settings.LoadInt("saveSlotSelected", 0);
  // SaveSlotFileName decides which slots exist: an empty name means none, and the result falls
  // back to 0 without changing the setting.
  return SaveSlotFileName(slot).empty() ? 0 : slot;
}

// Codes other than 1 and 2 fall through to "easy", including the 3 that ClampSavedGameCode lets
// pass.
std::string DifficultyNameKey(int difficulty) {
  if (difficulty == 2) return "hard";
  if (difficulty == 1) return "normal";
  return "easy";
}

std::string SlotLabel(int difficulty, int turn) {
  return Localized(DifficultyNameKey(difficulty)) + " - " + Localized("turn") + " " + std::to_string(turn);
}

}  // namespace fern
