#pragma once
// The rules every scene applies to the settings file: load-or-write-default, the device scale, the
// resolution table, and the ranges a number read from the settings or a slot file is held to.
//
// Load-or-write-default: a key the file holds is loaded into the field; an absent one (or one of
// another type) is written with the field's value, except the three volumes, which are written
// with their first-run values (1, 1, 0.75) while the field keeps its own for the rest of the
// scene. The writes are gathered in a batch the caller commits once.
//
// Ranges: files are written by the game but may have been edited or damaged, so every number is
// brought into its range where it is read: the new-game codes 0..2 (0..3 for a saved game, which
// may hold the huge map), the language 0..3, volumes and the grayscale strength 0..1.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/engine/key_value_store.h"
#include "common/engine/screen.h"

namespace fern {

// The interface scale for a screen `width` pixels wide: 0.5 up to 1500, 0.67 up to 1600, 0.8 up
// to 1900, 1 above. Below the smallest resolution of the table (1024) the scale shrinks with the
// width, so a window smaller than the game is meant for shows the 1024-pixel layout in small
// instead of panels lying over each other.
float DeviceScale(int width);

// The resolution list of the options, by ResolutionIndex (entry 2 is 1280 x 1042).
inline constexpr std::array<Resolution, 15> kResolutions{{
    {1024, 768}, {1280, 800}, {1280, 1042}, {1280, 720}, {1360, 768}, {1366, 768}, {1440, 900}, {1600, 900},
    {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1080}, {3440, 1440}, {3840, 2160}}};
// The entry of an index; none for any other value (which is stored but selects nothing).
std::optional<Resolution> ResolutionFor(int index);
std::string ResolutionLabel(const Resolution& r);  // "1280 x 720"

// The ranges of numbers read from files.
int ClampNewGameCode(int code);    // 0..2
int ClampSavedGameCode(int code);  // 0..3
int ClampLanguage(int code);       // 0..3
float ClampUnit(float value);      // 0..1 (a NaN gives 0)

// Load-or-write-default of one key (the int, bool and float keys of the settings file).
void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, int& field);
void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, bool& field);
void LoadOrWriteDefault(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, float& field);
// A volume: a stored value is loaded (held to 0..1); an absent one is written as `firstRun`.
void LoadOrWriteVolume(const KeyValueCache& file, KeyValueBatch& defaults, std::string_view key, float firstRun,
                       float& field);

// The options both the menu and the play scene read from the settings file, as fields named like
// their keys, with the first-run values.
struct OptionSettings {
  bool showGrids = false;
  bool hasTutorialTooltips = true;
  bool mouseMainActions = true;
  bool hasAutoStoreResources = true;
  bool confirmToScrap = false;
  float grayScale = 0.0f;
  bool isFullScreen = false;
  bool isVSync = false;
  int currentResolution = 0;
  float uiScale = 1.0f;
  float soundFxVolume = 1.0f;
  float ambientFxVolume = 0.4f;
  float musicFxVolume = 0.6f;
};
// Load-or-write-default of every options key in the order the scenes read them ("showGrids" ..
// "musicFxVolume"); the grayscale strength is held to 0..1.
void LoadOptionSettings(const KeyValueCache& file, KeyValueBatch& defaults, OptionSettings& options);

// The first-run language: the stored code (held to 0..3), or, when there is none, the code of the
// system language, which is then stored.
int FirstLanguage(KeyValueStore& files, std::string_view settingsFile, std::string_view systemLanguage);

// The slot the play scene plays: "saveSlotSelected" when it names slot 0, 1 or 2; slot 0 when it
// is absent or names none (so a game is always kept in a slot file).
int SelectedSlot(const KeyValueCache& settings);

// A saved slot's label: the localized difficulty name (2 "hard", 1 "normal", else "easy"), " - ",
// the localized "turn", " " and the turn number.
std::string DifficultyNameKey(int difficulty);
std::string SlotLabel(int difficulty, int turn);

}  // namespace fern
