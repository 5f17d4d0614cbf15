#pragma once
// OptionsPanel: the options in three pages (0 general, 1 video, 2 audio), one class for both
// panels that show them: the play scene's pause panel and the menu's settings panel. Its host
// (GameManager through an adapter, or MenuScript) owns the option fields, named like their
// settings keys, and says what a change does in its scene beyond being stored: the play scene
// shows the grid lines and the grayscale filter at once, the menu has neither; each scene has its
// own sounds and its own registered texts.
//
// Every handler stores its key in the settings file at once. Screen mode, vertical sync and
// resolution are asked of the screen only here, when the player presses them. A resolution
// index outside the table is stored as it is and sets no resolution.
//
// The built pages, found by their place among a part's children:
//   tabs ButtonGeneral, ButtonVideo, ButtonAudio: child 3 the mark of the open tab;
//   a switch (ButtonShowGrids ... ButtonFullScreen): child 0 the track, whose child 0 is the knob,
//     at x = -30 (design units) when the option is on and +30 when off;
//   GrayscaleSlider is the slider; ButtonUIScaler, SliderSoundFx, SliderAmbientFx, SliderMusic
//     hold the slider as child 0 and (the volumes) the percentage text as child 1;
//   ResolutionsContent: entry i is ResolutionIndex i, child 0 its label, child 1 its mark.
#include <memory>
#include <string>

#include "common/engine/component.h"

namespace fern {

class SceneObject;
class Engine;

// The host's option fields (each points into the host; none may be missing).
struct OptionFields {
  bool* showGrids = nullptr;
  bool* hasTutorialTooltips = nullptr;
  bool* mouseMainActions = nullptr;
  bool* hasAutoStoreResources = nullptr;
  bool* confirmToScrap = nullptr;
  float* grayScale = nullptr;
  bool* isFullScreen = nullptr;
  bool* isVSync = nullptr;
  int* currentResolution = nullptr;
  float* uiScale = nullptr;
  float* soundFxVolume = nullptr;
  float* ambientFxVolume = nullptr;
  float* musicFxVolume = nullptr;
  int* language = nullptr;
};

class OptionsHost {
 public:
  virtual ~OptionsHost() = default;
  virtual OptionFields Fields() = 0;
  virtual void PlayClick() = 0;
  virtual void ShowGridsChanged() {}   // the grid lines follow showGrids
  virtual void GrayscaleChanged() {}   // the grayscale filter follows grayScale
  virtual void SoundVolumeChanged() {}
  virtual void AmbientVolumeChanged() {}
  virtual void MusicVolumeChanged() {}
  virtual void LanguageChanged() = 0;  // the texts of `language` loaded, the registered texts redrawn
};

class OptionsPanel : public ComponentOf<OptionsPanel> {
 public:
  std::shared_ptr<OptionsHost> host;
  std::string settingsFile = "settings.txt";
  int currentOptionsPanelOpen = 0;  // the page shown when the panel opens again

  // The panel the pages are in (PauseAndSettingsPanel or SettingsPanel) and the built parts.
  SceneObject* panel = nullptr;
  SceneObject *SettingsGeneralPanel = nullptr, *SettingsVideoPanel = nullptr, *SettingsAudioPanel = nullptr;
  SceneObject *ButtonGeneral = nullptr, *ButtonVideo = nullptr, *ButtonAudio = nullptr;
  SceneObject *ButtonShowGrids = nullptr, *ButtonTutorialTooltips = nullptr, *ButtonMouseMainActions = nullptr,
              *ButtonAutoStore = nullptr, *ButtonConfirmScrap = nullptr, *ButtonVSync = nullptr,
              *ButtonFullScreen = nullptr;
  SceneObject *GrayscaleSlider = nullptr, *ButtonUIScaler = nullptr, *SliderSoundFx = nullptr,
              *SliderAmbientFx = nullptr, *SliderMusic = nullptr;
  SceneObject* ResolutionsContent = nullptr;

  // Page choice: the panel shown, and for 0..2 that page and its tab mark, refreshed; another
  // value changes no page.
  void PressSettingsOptionsPanel(int pressedOption);
  // The switches: flip, store, apply, redraw the page.
  void PressShowGrids();
  void PressTutorialTooltips();
  void PressMouseMainActions();
  void PressAutoStoreResources();
  void PressConfirmToScrap();
  void PressVSync();
  void PressFullScreen();
  void SetResolution(int resValue);
  // The sliders (no click sound).
  void PressGrayscaleChangeValue(float value);
  void PressUIScaleChangeValue(float value);
  void PressSoundChangeValue(float value);
  void PressAmbientChangeValue(float value);
  void PressMusicChangeValue(float value);
  void PressLanguage(int languageValue);

  void RefreshOptionsGeneral();
  void RefreshOptionsVideo();
  void RefreshOptionsAudio();
  void ResetResolutions();

  // A volume slider's text: the value times 100, truncated ("55" for 0.555).
  static std::string PercentText(float value);
};

// Builds the page tabs and the three pages into `panel` (the area below its title) and binds
// them to `options`, which is given the panel and the parts.
void BuildOptionsPages(Engine& engine, SceneObject& panel, OptionsPanel& options);

}  // namespace fern
