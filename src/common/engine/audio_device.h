#pragma once
// AudioDevice: the sound output the platform provides. Clips are named as in content/audio;
// a voice is one playing clip. A voice id is never reused within a run.
#include <string>

namespace fern {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip; returns its voice, or -1 when the clip is unknown or cannot play.
  virtual int Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace fern
