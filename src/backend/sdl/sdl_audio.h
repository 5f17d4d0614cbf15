#pragma once
// SdlAudioDevice: the AudioDevice on SDL_mixer. A clip is content/audio/<name>.wav or .ogg, loaded
// on its first play and kept; a voice is one mixer channel for as long as its clip plays (channels
// are added when all are busy). When no audio device can be opened (no sound card, a server
// without audio) it logs one line and stays silent: Play returns -1 and nothing is ever playing.
#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/engine/audio_device.h"

namespace fern::sdl {

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(std::filesystem::path audioDir);
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  bool open() const { return open_; }

 private:
  Mix_Chunk* Clip(const std::string& name);
  int ChannelOf(int voice) const;  // -1 when the voice no longer owns a channel

  std::filesystem::path audioDir_;
  bool open_ = false;
  int nextVoice_ = 1;
  std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: missing, logged once
  std::vector<int> channelVoice_;                        // voice that last started on each channel
};

}  // namespace fern::sdl
