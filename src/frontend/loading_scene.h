#pragma once
// Loading: the controller of the first scene of every run. When it is created it completes the
// display keys of the settings file ("isFullScreen", "isVSync", "currentResolution", "uiScale";
// load-or-write-default) without applying them to the screen, and sets the interface scale for
// the screen's width; then it plays the logo sequence of about ten seconds with the intro sound
// and loads "menuScene". It takes no input.
//
// The display values it writes on a first run describe the window as it is: its mode, its vertical
// sync, and the resolution entry of its size (1280 x 720 when the size is not in the table).
#include <string>

#include "common/engine/component.h"
#include "common/engine/routine.h"

namespace fern {

class AudioSource;
class SceneObject;

class Loading : public ComponentOf<Loading> {
 public:
  SceneObject* canvas = nullptr;
  AudioSource* soundIntro = nullptr;
  // The logo's four pictures, each starting fully transparent: the circular logo, its glow, the
  // glow behind the title, the title.
  SceneObject *circularLogo = nullptr, *shadowCircular = nullptr, *shadownName = nullptr, *gameName = nullptr;
  bool isFullScreen = false;
  bool isVSync = false;
  int currentResolution = 3;
  float uiScale = 1.0f;
  float originalCanvasScale = 1.0f;
  std::string settingsFile = "settings.txt";

  void Awake() override { Created(); }
  void Start() override { SceneStarted(); }
  void Created();
  void SceneStarted();
  void SetScaleFactorAccordingToDevice();
  void SetInitialSettings() {}  // nothing applies the display keys here
  Routine StartLoading();
  // Raises the source from silence to full volume over `fadeTime` seconds (the stored volumes do
  // not reach the loading scene; `soundType` is not used).
  Routine FadeInSound(AudioSource* audioSource, float fadeTime, int soundType);
};

}  // namespace fern
