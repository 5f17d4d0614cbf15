#pragma once
// AudioSource: a sound the scene holds (a click, an ambient loop, a music track), played through
// the platform's AudioDevice (engine.platform().audio()).
//
// Play() starts the clip from its beginning, stopping what this source was playing; it does nothing
// while the component is not active and enabled, or when the clip is unknown to the device.
// Stop() silences it. isPlaying() asks the device, so a clip that ended by itself reads as stopped.
// The volume (0..1, clamped) may change while playing (fades do this every frame) and the change
// reaches the playing voice at once. Deactivating or destroying the source stops its sound; with
// `playOnEnable` it starts again when it becomes active and enabled.
#include <string>

#include "common/engine/component.h"

namespace fern {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // the settings; a copy is silent

  std::string clip;
  bool loop = false;
  bool playOnEnable = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float volume_ = 1;
  int voice_ = -1;
};

}  // namespace fern
