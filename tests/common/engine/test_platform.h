#pragma once
// A bare platform for the engine's component tests: no window, a clock that only moves when told,
// and an audio device that records every call and answers IsPlaying as a test sets it.
#include <string>
#include <unordered_set>
#include <vector>

#include "common/engine/audio_device.h"
#include "common/engine/draw_list.h"
#include "common/engine/platform.h"

namespace fern::testing {

class RecordingAudio : public AudioDevice {
 public:
  struct Call {
    std::string what;  // "play", "stop", "volume"
    int voice = -1;
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool operator==(const Call&) const = default;
  };
  int Play(const std::string& clip, float volume, bool loop) override {
    if (unknownClips.count(clip)) return -1;
    const int voice = nextVoice++;
    calls.push_back({"play", voice, clip, volume, loop});
    playing.insert(voice);
    return voice;
  }
  void Stop(int voice) override {
    calls.push_back({"stop", voice, "", 0, false});
    playing.erase(voice);
  }
  void SetVolume(int voice, float volume) override { calls.push_back({"volume", voice, "", volume, false}); }
  bool IsPlaying(int voice) const override { return playing.count(voice) > 0; }

  std::vector<Call> calls;
  std::unordered_set<int> playing;  // a test erases a voice to end its clip
  std::unordered_set<std::string> unknownClips;
  int nextVoice = 1;
};

class TestPlatform : public Platform {
 public:
  double RealSeconds() override { return seconds; }
  bool PollInput(Input&) override { return true; }
  void Render(const Engine&, const DrawList& list) override { rendered = list; }
  void ApplyScreen(Screen&) override {}
  void WaitForNextFrame(int) override {}
  AudioDevice& audio() override { return sound; }

  double seconds = 0;
  RecordingAudio sound;
  DrawList rendered;
};

}  // namespace fern::testing
