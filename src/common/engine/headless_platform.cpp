/*
 * Replaces screen, sound and input with plain containers and counters, so a run depends only on
 * what its caller queued and how far it stepped. Each PollInput consumes one slot of the input
 * queue; each WaitForNextFrame moves the clock and the playing voices on by the same frame time.
 * The voice table holds what sounds now, the event list the history that PlayCount searches.
 */
#include "common/engine/headless_platform.h"

#include <algorithm>

#include "common/engine/screen.h"

namespace fern {

// ---- audio

int HeadlessAudioDevice::Play(const std::string& clip, float volume, bool loop) {
  // A refused clip uses up no voice number and records no event, so PlayCount leaves it out.
  if (clip.empty() || missing_.contains(clip)) return -1;
  const int voice = nextVoice_++;
  Voice v{clip, volume, loop, -1};
  // The length is read once, here: a later SetClipLength does not touch a voice already playing,
  // and a looping voice ignores it.
  if (!loop)
    if (auto it = clipLength_.find(clip); it != clipLength_.end()) v.left = it->second;
  voices_[voice] = v;
  events_.push_back({Event::Kind::Play, voice, clip, volume, loop});
  return voice;
}

void HeadlessAudioDevice::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  events_.push_back({Event::Kind::Stop, voice, it->second.clip, it->second.volume, it->second.loop});
  voices_.erase(it);
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudioDevice::IsPlaying(int voice) const { return voices_.contains(voice); }

void HeadlessAudioDevice::SetClipLength(const std::string& clip, double seconds) { clipLength_[clip] = seconds; }

void HeadlessAudioDevice::SetClipMissing(const std::string& clip) { missing_.insert(clip); }

void HeadlessAudioDevice::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // The first test keeps a voice with negative time from counting down. With 0.05 s left and
    // frames of 0.02 s, the third call takes it below zero and erases it, without a Stop event.
    if (v.left >= 0 && (v.left -= seconds) <= 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

std::vector<int> HeadlessAudioDevice::playingVoices() const {
  std::vector<int> out;
  for (auto& [id, v] : voices_) out.push_back(id);
  std::sort(out.begin(), out.end());  // ids grow with every Play
  return out;
}

// The reference points into the voice table, so it holds only until Stop or Advance erases that
// voice.
const std::string& HeadlessAudioDevice::clipOf(int voice) const {
  static const std::string kNone;
  auto it = voices_.find(voice);
  return it == voices_.end() ? kNone : it->second.clip;
}

float HeadlessAudioDevice::volumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.f : it->second.volume;
}

int HeadlessAudioDevice::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
    return e.kind == Event::Kind::Play && e.clip == clip;
  }));
}

// ---- platform

HeadlessPlatform::HeadlessPlatform(double frameSeconds) : frameSeconds_(frameSeconds) {}

bool HeadlessPlatform::PollInput(Input& input) {
  if (!queue_.empty()) {
    auto actions = std::move(queue_.front());
    // An empty slot is popped too, which is how frames count down to a later action.
    queue_.pop_front();
    for (auto& a : actions) a(input);
  }
  return !closed_;
}

void HeadlessPlatform::Render(const Engine&, const DrawList& list) {
  lastDrawList_ = list;
  ++renderedFrames_;
}

void HeadlessPlatform::ApplyScreen(Screen& screen) {
  ++screenApplications_;
  if (!screen.dirty) return;
  screen.width = screen.requested.width;
  screen.height = screen.requested.height;
}

// The asked rate is only noted; time moves by the fixed frame time whatever it is.
void HeadlessPlatform::WaitForNextFrame(int framesPerSecond) {
  lastFrameRate_ = framesPerSecond;
  clock_ += frameSeconds_;
  audio_.Advance(frameSeconds_);
}

void HeadlessPlatform::Queue(int framesAhead, std::function<void(Input&)> action) {
  // A negative count means the next frame. With an empty queue, 2 grows it to three slots: two
  // polls pop empty ones and the third runs the action.
  const auto slot = static_cast<std::size_t>(std::max(0, framesAhead));
  if (queue_.size() <= slot) queue_.resize(slot + 1);
  queue_[slot].push_back(std::move(action));
}

void HeadlessPlatform::QueueKeyPress(Key key, int ahead) {
  Queue(ahead, [key](Input& in) { in.PressKey(key); });
}
void HeadlessPlatform::QueueKeyRelease(Key key, int ahead) {
  Queue(ahead, [key](Input& in) { in.ReleaseKey(key); });
}
void HeadlessPlatform::QueueKeyRepeat(Key key, int ahead) {
  Queue(ahead, [key](Input& in) { in.RepeatKey(key); });
}
void HeadlessPlatform::QueueMouseMove(Vec2 pixels, int ahead) {
  Queue(ahead, [pixels](Input& in) { in.MoveMouse(pixels); });
}
void HeadlessPlatform::QueueMousePress(int button, int clickCount, int ahead) {
  Queue(ahead, [button, clickCount](Input& in) { in.PressMouse(button, clickCount); });
}
void HeadlessPlatform::QueueMouseRelease(int button, int ahead) {
  Queue(ahead, [button](Input& in) { in.ReleaseMouse(button); });
}
void HeadlessPlatform::QueueWheel(float notches, int ahead) {
  Queue(ahead, [notches](Input& in) { in.Scroll(notches); });
}
void HeadlessPlatform::QueueTouches(std::vector<Touch> touches, int ahead) {
  // SetTouches replaces the whole list and BeginFrame keeps it, so the touches stay until another
  // list is queued.
  Queue(ahead, [t = std::move(touches)](Input& in) { in.SetTouches(t); });
}
void HeadlessPlatform::QueueText(std::string utf8, int ahead) {
  Queue(ahead, [s = std::move(utf8)](Input& in) { in.TypeText(s); });
}
void HeadlessPlatform::QueueMousePresent(bool present, int ahead) {
  Queue(ahead, [present](Input& in) { in.SetMousePresent(present); });
}

}  // namespace fern
