#pragma once
// HeadlessPlatform: the platform for tests and tools. No window, no sound card, no real clock:
// - RealSeconds reads an internal clock that WaitForNextFrame advances by one frame time, so
//   real-time waits are as deterministic as game-time ones.
// - Input is queued by the test and applied in the PollInput of a chosen later frame.
// - Render keeps the last draw list; ApplyScreen grants whatever size was asked for.
// - The audio device records every Play and Stop; a voice plays until stopped, or for the length
//   the test set for its clip.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/engine/audio_device.h"
#include "common/engine/draw_list.h"
#include "common/engine/input.h"
#include "common/engine/platform.h"

namespace fern {

class HeadlessAudioDevice : public AudioDevice {
 public:
  struct Event {
    enum class Kind { Play, Stop } kind = Kind::Play;
    int voice = -1;
    std::string clip;
    float volume = 0;
    bool loop = false;
  };

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // Test controls.
  void SetClipLength(const std::string& clip, double seconds);  // a non-looping voice ends then
  void SetClipMissing(const std::string& clip);                 // Play of it returns -1
  void Advance(double seconds);                                 // called once a frame

  const std::vector<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  std::vector<int> playingVoices() const;  // in the order they started
  const std::string& clipOf(int voice) const;
  float volumeOf(int voice) const;         // 0 for a voice not playing
  int PlayCount(const std::string& clip) const;

 private:
  struct Voice {
    std::string clip;
    float volume = 0;
    bool loop = false;
    double left = -1;  // seconds until it ends; negative: until stopped
  };
  std::vector<Event> events_;
  std::unordered_map<int, Voice> voices_;
  std::unordered_map<std::string, double> clipLength_;
  std::unordered_set<std::string> missing_;
  int nextVoice_ = 1;
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(double frameSeconds = 1.0 / 45);

  double RealSeconds() override { return clock_; }
  bool PollInput(Input& input) override;
  void Render(const Engine& engine, const DrawList& list) override;
  void ApplyScreen(Screen& screen) override;
  void WaitForNextFrame(int framesPerSecond) override;
  AudioDevice& audio() override { return audio_; }
  HeadlessAudioDevice& headlessAudio() { return audio_; }

  // Input for a later frame: `framesAhead` 0 is the next frame's PollInput, 1 the one after.
  void QueueKeyPress(Key key, int framesAhead = 0);
  void QueueKeyRelease(Key key, int framesAhead = 0);
  void QueueKeyRepeat(Key key, int framesAhead = 0);  // the platform's repeat of a held key
  void QueueMouseMove(Vec2 pixels, int framesAhead = 0);
  void QueueMousePress(int button, int clickCount = 1, int framesAhead = 0);
  void QueueMouseRelease(int button, int framesAhead = 0);
  void QueueWheel(float notches, int framesAhead = 0);
  void QueueTouches(std::vector<Touch> touches, int framesAhead = 0);
  void QueueText(std::string utf8, int framesAhead = 0);
  void QueueMousePresent(bool present, int framesAhead = 0);
  // The player closes the window: the next PollInput reports it.
  void Close() { closed_ = true; }
  bool closed() const { return closed_; }

  void AdvanceClock(double seconds) { clock_ += seconds; }
  double frameSeconds() const { return frameSeconds_; }
  const DrawList& lastDrawList() const { return lastDrawList_; }
  std::int64_t renderedFrames() const { return renderedFrames_; }
  int screenApplications() const { return screenApplications_; }
  int lastFrameRateAsked() const { return lastFrameRate_; }

 private:
  void Queue(int framesAhead, std::function<void(Input&)> action);
  double frameSeconds_;
  double clock_ = 0;
  bool closed_ = false;
  std::deque<std::vector<std::function<void(Input&)>>> queue_;  // front: the next frame
  HeadlessAudioDevice audio_;
  DrawList lastDrawList_;
  std::int64_t renderedFrames_ = 0;
  int screenApplications_ = 0;
  int lastFrameRate_ = 0;
};

}  // namespace fern
